// Load Profile in the window: a file that cannot be read as a profile is refused with a
// box that says why, and every field stays as it was; text in UTF-8 or UTF-16 shows as
// written.
#include "FileDialogChoice.h"
#include "ModalScript.h"
#include "TestFiles.h"
#include "umset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds non-ASCII letters, so each encoding row shows whether they survive decoding. After a good
// load, r1 must equal this text exactly.
const QString kText = QString::fromUtf8("Caf\u00E9 \u00FCber");

} // namespace

class TestWindowProfile : public QObject
{
    Q_OBJECT

private slots:
    void loadProfile_data();
    void loadProfile();
};

// The first four rows load the same profile in different encodings. The rest must be refused, each
// with its reason in the box's informative text.
void TestWindowProfile::loadProfile_data()
{
    QTest::addColumn<QByteArray>("file"); // "-": no file at all
    QTest::addColumn<QString>("reason");  // empty: the profile loads

    const QString profile = QStringLiteral("[OTH]\r\nr1=") + kText + QStringLiteral("\r\n");
    QTest::newRow("UTF-8") << profile.toUtf8() << QString();
    QTest::newRow("UTF-8 with byte order mark") << "\xEF\xBB\xBF" + profile.toUtf8() << QString();
    QTest::newRow("UTF-16") << "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(profile)
                            << QString();
    // toLatin1 gives single-byte text for these letters. It must still load and show as written.
    QTest::newRow("Windows-1252") << profile.toLatin1() << QString();

    // Dropping the last byte leaves an odd number of UTF-16 bytes, which cannot be decoded.
    QTest::newRow("UTF-16 cut short")
        << ("\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(profile)).chopped(1)
        << "no valid UTF-16";
    QTest::newRow("binary") << QByteArray::fromHex("89504e470d0a1a0a0000000d49484452")
                            << "no text file";
    QTest::newRow("empty") << QByteArray() << "empty";
    // "-" makes loadProfile write no file, so the path names nothing.
    QTest::newRow("missing") << QByteArray("-") << "does not exist";
}

void TestWindowProfile::loadProfile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, reason);

    Tfrm_mset window;
    talvimo::FieldModel &fields = window.engine().fields();
    auto *r1 = window.findChild<QLineEdit *>(QStringLiteral("edt_r1"));
    auto *siren = window.findChild<QCheckBox *>(QStringLiteral("CheckBox2"));
    auto *port = window.findChild<QComboBox *>(QStringLiteral("cbox_com"));
    // Each field is set away from the profile's values before loading, so a refused load can be
    // seen leaving all of them untouched.
    r1->setText(QStringLiteral("typed before"));
    fields.setText(talvimo::fieldIndex(u"edt_call1"), QStringLiteral("0401234567"));
    siren->setChecked(true);
    port->setCurrentText(QStringLiteral("com3"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.sf"));
    if (file != "-")
        QVERIFY(writeBytes(path, file));
    QMessageBox *box = nullptr;
    QString title, text, informative;
    // The script answers modal widgets in order: the file dialog first, given the path, then the
    // message box, whose texts are kept before OK closes it.
    ModalScript script{[&](QWidget *modal) { chooseInFileDialog(modal, path); },
                       [&](QWidget *modal) {
                           box = qobject_cast<QMessageBox *>(modal);
                           QVERIFY(box);
                           title = box->windowTitle();
                           text = box->text();
                           informative = box->informativeText();
                           box->button(QMessageBox::Ok)->click();
                       }};
    window.findChild<QPushButton *>(QStringLiteral("btn_read"))->click();

    if (reason.isEmpty()) {
        // One handler left unused means no box opened.
        QCOMPARE(script.remaining(), 1); // no box
        QCOMPARE(r1->text(), kText);
        // The profile names only r1, yet loading it resets the rest: call1 empties, the siren
        // clears and the port returns to com1.
        QCOMPARE(fields.text(u"edt_call1"), QString()); // the file's load default
        QVERIFY(!siren->isChecked());
        QCOMPARE(port->currentText(), QStringLiteral("com1"));
        return;
    }
    QCOMPARE(script.remaining(), 0);
    QCOMPARE(title, QStringLiteral("Information"));
    QCOMPARE(text, QStringLiteral("Profile Not Loaded"));
    QVERIFY2(informative.contains(reason), qPrintable(informative));
    // After a refusal, all four values match what was set before the load.
    QCOMPARE(r1->text(), QStringLiteral("typed before"));
    QCOMPARE(fields.text(u"edt_call1"), QStringLiteral("0401234567"));
    QVERIFY(siren->isChecked());
    QCOMPARE(port->currentText(), QStringLiteral("com3"));
}

QTEST_MAIN(TestWindowProfile)
#include "tst_windowprofile.moc"
