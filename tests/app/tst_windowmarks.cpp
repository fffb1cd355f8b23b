// What the window tells about values that will not reach the unit as they show: the
// marks and their tooltips, after typing, an upload and a loaded profile alike; the SMS
// texts' character count; the factory-password hint.
#include "StatusNote.h"
#include "settings/Profile.h"
#include "umset.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The corner colour of a warning mark. Tests compare one grabbed pixel against it to tell a marked
// edit from an unmarked one, so it must match the window's drawing exactly.
const QColor kWarning(0xd9, 0x82, 0x2b);
// The quieter corner colour that factoryPassword expects while the factory-password hint shows. It
// differs from the warning colour, so the two kinds of mark can be told apart.
const QColor kQuiet(0x7a, 0x8c, 0xa3);

// The colour of the edit's top right corner, where a mark shows.
QColor corner(QLineEdit *edit)
{
    // grab() renders the edit as it is drawn at this moment, so the pixel reflects the mark after
    // the last change to the value.
    const QImage image = edit->grab().toImage();
    // Samples the pixel two columns in from the right edge and one row down from the top.
    return image.pixelColor(image.width() - 2, 1);
}

} // namespace

// init() gives each test a fresh window and cleanup() drops it, so marks, focus and status notes
// from one row never carry into the next.
class TestWindowMarks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_window.reset(); }

    void marks_data();
    void marks();
    void markFollowsTyping();
    void smsCount_data();
    void smsCount();
    void factoryPassword();

private:
    // Finds the edit by object name and returns null when no child has that name; marks() checks
    // for null before using it.
    QLineEdit *edit(const QString &name) { return m_window->findChild<QLineEdit *>(name); }
    StatusNote *note() { return m_window->findChild<StatusNote *>(QStringLiteral("statusNote")); }
    // Writes through the engine's field model rather than the widget, the same path an upload
    // takes. fieldIndex maps the edit's name to its slot in the model.
    void setField(const QString &name, const QString &text)
    {
        m_window->engine().fields().setText(talvimo::fieldIndex(name), text);
    }

    // The window is owned here so cleanup() can destroy it between tests. Every findChild lookup
    // needs it alive.
    std::unique_ptr<Tfrm_mset> m_window;
};

void TestWindowMarks::init()
{
    m_window = std::make_unique<Tfrm_mset>();
    m_window->show();
    // Waits until the window is active, because the status-note checks depend on an edit in it
    // holding keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Rows sit on both sides of each bound. A phone number of 20 passes and one of 21 is marked. An
// SMS of 63 passes, while 64 and 65 are marked with different reasons.
void TestWindowMarks::marks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("via"); // "typing", "upload" (set by the engine), "profile"
    QTest::addColumn<QString>("why"); // the tooltip; empty: not marked

    QTest::newRow("phone of 20 fits") << "edt_call1" << QString(20, u'7') << "profile"
                                      << "";
    QTest::newRow("phone of 21, loaded") << "edt_call1" << QString(21, u'7') << "profile"
                                         << "longer than 20 characters: not sent";
    QTest::newRow("phone of 21, uploaded") << "edt_key2" << QString(21, u'7') << "upload"
                                           << "longer than 20 characters: not sent";
    // Three characters of this text fall outside the set the SMS is sent in, so the tooltip counts
    // them. The Windows-1252 row below fits the set and stays unmarked.
    QTest::newRow("SMS outside the set, typed") << "edt_wdt1"
                                                << "Mum fell – Łódź ✓"
                                                << "typing"
                                                << "3 characters will be sent as ?";
    QTest::newRow("SMS Windows-1252, typed") << "edt_wdt1"
                                             << "Grüße, €5 – ok"
                                             << "typing"
                                             << "";
    QTest::newRow("SMS of 65, loaded") << "edt_h2" << QString(65, u'x') << "profile"
                                       << "longer than 64 characters: not sent";
    // At 64 characters edt_h3 does not reach the "not sent" reason, which starts above 64. It is
    // still over 63, so its tooltip warns that the unit finds no end to it.
    QTest::newRow("SMS of 64, loaded") << "edt_h3" << QString(64, u'x') << "profile"
                                       << "longer than 63 characters: the unit finds no end to it";
    QTest::newRow("SMS of 63, loaded") << "edt_h3" << QString(63, u'x') << "profile"
                                       << "";
    QTest::newRow("letters in a number, loaded")
        << "edt_gsms1"
        << "+49abc"
        << "profile"
        << "only digits and a leading \"+\" can be entered here";
    QTest::newRow("a number spelt in words, uploaded")
        << "edt_call1"
        << "0800 FLOWERS"
        << "upload"
        << "only digits and a leading \"+\" can be entered here";
    QTest::newRow("a letter in the password, loaded")
        << "edt_mm"
        << "12a4"
        << "profile"
        << "only digits and a leading \"+\" can be entered here";
    // The field's rule keeps a negative hour, and the tooltip names the byte it becomes: -5 + 256
    // = 251.
    QTest::newRow("negative hour kept by its rule") << "edt_gkh1"
                                                    << "-5"
                                                    << "profile"
                                                    << "-5 is sent as 251";
    // 30 is over the hour's bound, so the rule lowers it and no mark remains. marks() expects "24"
    // for this value.
    QTest::newRow("hour over its bound is ruled down") << "edt_gkh1"
                                                       << "30"
                                                       << "upload"
                                                       << "";
    // Five digits where only four are sent, so the tooltip quotes the first four, "8062".
    QTest::newRow("password of 5, loaded") << "edt_mm"
                                           << "80625"
                                           << "profile"
                                           << "longer than 4 characters: only \"8062\" is sent";
}

void TestWindowMarks::marks()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, via);
    QFETCH(QString, why);
    QLineEdit *target = edit(name);
    QVERIFY(target);
    // edt_mm may already carry the factory-password hint, so its starting tooltip is accepted as
    // it is. Every other edit must start with no tooltip.
    QCOMPARE(target->toolTip(), name == u"edt_mm" ? target->toolTip() : QString());
    // Before the value arrives, no edit shows the warning corner.
    QVERIFY(corner(target) != kWarning);

    if (via == u"typing") {
        target->setFocus();
        target->selectAll();
        // Key_unknown with the character as text inserts characters that no key code covers, such
        // as Ł or ✓. The selectAll above makes the first character replace the old content.
        for (QChar c : value) // as a keyboard layout with these characters types them
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else if (via == u"upload") {
        setField(name, value);
    } else {
        // The profile case writes a file from a separate FieldModel that holds only this field. It
        // then loads that file into the window's model, so the mark must follow a load as it
        // follows typing.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("p.sf"));
        talvimo::FieldModel written;
        written.setText(talvimo::fieldIndex(name), value);
        QVERIFY(talvimo::SaveProfile(written, file));
        talvimo::LoadProfile(m_window->engine().fields(), file);
    }
    // Only the hour row starts with '3'; its 30 shows ruled down to 24. Every other value must
    // show exactly as given.
    QCOMPARE(target->text(), value.startsWith(u'3') ? QStringLiteral("24") : value);
    QCOMPARE(target->toolTip(), why);
    // The warning corner shows exactly when the row expects a tooltip reason.
    QCOMPARE(corner(target) == kWarning, !why.isEmpty());
    // The value itself is left as it stands: marks only warn.
    QCOMPARE(m_window->engine().fields().text(talvimo::fieldIndex(name)), target->text());
}

// Marks edt_own with 21 digits through the model, then deletes one. At 20 the tooltip, the corner
// and the status note all clear.
void TestWindowMarks::markFollowsTyping()
{
    QLineEdit *phone = edit(QStringLiteral("edt_own"));
    setField(QStringLiteral("edt_own"), QString(21, u'1'));
    QCOMPARE(phone->toolTip(), QStringLiteral("longer than 20 characters: not sent"));
    phone->setFocus();
    // With focus on the marked edit, the status note repeats its tooltip in the warning tone.
    QCOMPARE(note()->text(), QStringLiteral("longer than 20 characters: not sent"));
    QCOMPARE(note()->shown().tone, StatusNote::Tone::Warning);

    // end(false) moves the cursor to the end without selecting, so Backspace removes only the last
    // digit: 21 becomes 20.
    phone->end(false);
    QTest::keyClick(phone, Qt::Key_Backspace);
    QCOMPARE(phone->toolTip(), QString());
    QVERIFY(corner(phone) != kWarning);
    QCOMPARE(note()->text(), QString());
}

// The count is in characters, not UTF-16 units. "Talvimo is working well." gives 24, and a
// character beyond 16 bits counts once: "SOS " is 4, plus one makes 5.
void TestWindowMarks::smsCount_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<StatusNote::Tone>("tone");
    QTest::newRow("start text") << "Talvimo is working well."
                                << ""
                                << "24 of 63 characters" << StatusNote::Tone::Plain;
    QTest::newRow("typed to 63") << QString(60, u'a') << "bcd"
                                 << "63 of 63 characters" << StatusNote::Tone::Plain;
    // 63 a's plus "b" makes 64, over the count of 63. The reason from the marks table is appended
    // after a dash, and the tone turns to warning.
    QTest::newRow("64 fits the slot but not an SMS")
        << QString(63, u'a') << "b"
        << "64 of 63 characters \u2014 longer than 63 characters: the unit finds no end to it"
        << StatusNote::Tone::Warning;
    QTest::newRow("a character past 16 bits counts once")
        << "SOS " << QString::fromUcs4(U"\U0001F198")
        << "5 of 63 characters \u2014 1 character will be sent as ?" << StatusNote::Tone::Warning;
}

void TestWindowMarks::smsCount()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(StatusNote::Tone, tone);
    QLineEdit *sms = edit(QStringLiteral("edt_r2"));
    // The start text goes through the model while the box lacks focus, so no note may appear yet.
    setField(QStringLiteral("edt_r2"), start);
    QCOMPARE(note()->text(), QString()); // only while the box has the keyboard
    sms->setFocus();
    // Moves the cursor to the end so typed text appends: 60 a's plus "bcd" makes 63.
    sms->end(false);
    if (!typed.isEmpty())
        QTest::sendKeyEvent(QTest::Click, sms, Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(note()->text(), shown);
    QCOMPARE(note()->shown().tone, tone);

    // The note leaves with the keyboard, to a box with nothing to say.
    edit(QStringLiteral("edt_own"))->setFocus();
    QCOMPARE(note()->text(), QString());
}

// A fresh window shows the factory password 8062 with a quiet hint. Typing another password clears
// the hint, and loading a profile that has no password brings both back.
void TestWindowMarks::factoryPassword()
{
    const QString hint =
        QStringLiteral("factory password: change it so that only you can reconfigure the unit");
    QLineEdit *password = edit(QStringLiteral("edt_mm"));
    QCOMPARE(password->text(), QStringLiteral("8062"));
    QCOMPARE(password->toolTip(), hint);
    QCOMPARE(corner(password), kQuiet); // a quiet corner, no warning frame
    password->setFocus();
    QCOMPARE(note()->text(), hint);
    QCOMPARE(note()->shown().tone, StatusNote::Tone::Plain);

    password->selectAll();
    // "4711" replaces the selected factory value, and with any other value the hint goes.
    QTest::keyClicks(password, QStringLiteral("4711"));
    QCOMPARE(password->toolTip(), QString());
    QVERIFY(corner(password) != kQuiet);
    QCOMPARE(note()->text(), QString());

    // A profile without a password brings the factory one back, and the hint with it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile noPassword(dir.filePath(QStringLiteral("no-password.sf")));
    QVERIFY(noPassword.open(QIODevice::WriteOnly));
    // The profile has only a TEL section with own and no password key, so loading falls back to
    // the factory password.
    noPassword.write("[TEL]\r\nown=0401234567\r\n");
    noPassword.close();
    QVERIFY(talvimo::LoadProfile(m_window->engine().fields(), noPassword.fileName()));
    QCOMPARE(password->text(), QStringLiteral("8062"));
    QCOMPARE(password->toolTip(), hint);
    // The model holds 8062 as well, so the restored value is not only in the widget.
    QCOMPARE(m_window->engine().fields().text(u"edt_mm"), QStringLiteral("8062"));
}

QTEST_MAIN(TestWindowMarks)
#include "tst_windowmarks.moc"
