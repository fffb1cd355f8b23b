// Transfers through the window against the simulated unit on a pseudo-terminal: the
// progress in the status bar, the question before a download that is writing the unit
// is cut short, the note that a half-written unit must be written again, and marks that
// never hold a transfer back.
#include "MYStatusBar.h"
#include "PtyUnit.h"
#include "StatusNote.h"
#include "TransferProgress.h"
#include "settings/Conversion.h"
#include "umset.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace talvimo;
using namespace std::chrono_literals;

namespace {

const QString kQuestion =
    QStringLiteral("The unit is being written; stopping now leaves it incomplete.");

// Answers every box the window opens, as the installer would: OK to information boxes,
// and the chosen button to the question.
class Installer : public QObject
{
public:
    explicit Installer(QString answer = {}) : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == m_last)
                return;
            m_last = box;
            seen << box->text();
            if (box->text() != kQuestion) {
                box->button(QMessageBox::Ok)->click();
                return;
            }
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == m_answer)
                    button->click();
            }
        });
        m_poll.start(5);
    }

    QStringList seen;

private:
    QString m_answer;
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
};

} // namespace

class TestWindowTransfer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void progressFollowsTheTransfer_data();
    void progressFollowsTheTransfer();
    void askedBeforeAWritingDownloadIsCut_data();
    void askedBeforeAWritingDownloadIsCut();
    void noQuestionWhenNothingIsBeingWritten_data();
    void noQuestionWhenNothingIsBeingWritten();
    void halfWrittenUnitIsReported_data();
    void halfWrittenUnitIsReported();

private:
    // A unit on a fresh pseudo-terminal, named in the window's port selector.
    void startUnit(const unitsim::UnitFaults &faults = {});
    QPushButton *button(const char *name)
    {
        return m_window->findChild<QPushButton *>(QLatin1StringView(name));
    }
    QString status() { return m_window->findChild<TMYStatusBar *>()->panelText(5); }
    StatusNote *note() { return m_window->findChild<StatusNote *>(); }
    TransferProgress *progress() { return m_window->findChild<TransferProgress *>(); }
    bool chunkWritten() const
    {
        const auto &active = m_window->engine().activeSession();
        return active && active->isDownload() && active->chunkWritten;
    }
    QByteArray imageOfTheWindow()
    {
        SettingsImage image;
        image.ClearImage();
        FormToImage(m_window->engine().fields(), image);
        return image.bytes(0, 3584).toByteArray();
    }

    std::unique_ptr<unitsim::PtyUnit> m_unit;
    std::unique_ptr<Tfrm_mset> m_window;
};

void TestWindowTransfer::init()
{
    m_window = std::make_unique<Tfrm_mset>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestWindowTransfer::cleanup()
{
    m_window.reset();
    m_unit.reset();
}

void TestWindowTransfer::startUnit(const unitsim::UnitFaults &faults)
{
    m_unit = std::make_unique<unitsim::PtyUnit>(faults);
    QString why;
    QVERIFY2(m_unit->open(&why), qPrintable(why));
    m_window->engine().fields().setPortName(m_unit->devicePath());
}

void TestWindowTransfer::progressFollowsTheTransfer_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("Save Settings") << true;
    QTest::newRow("Read Settings") << false;
}

void TestWindowTransfer::progressFollowsTheTransfer()
{
    QFETCH(bool, download);
    unitsim::UnitFaults faults;
    faults.ignoreConnects = 2; // a few polls first
    startUnit(faults);
    m_unit->protocol().setMemory(QByteArray(3584, 'u'));
    // A value the unit will not get as it shows: marked, and sent all the same.
    m_window->engine().fields().setText(fieldIndex(u"edt_call1"), QString(21, u'5'));
    Installer installer;

    // What the status bar shows each time the unit acknowledges more.
    struct Seen
    {
        bool visible;
        int value;
        QString text;
        QString status;
    };
    QList<Seen> seen;
    // Queued, as the bar follows the engine: once the next command is out.
    connect(
        &m_window->engine(), &Engine::progressChanged, this,
        [&](int bytes) {
            seen.append({progress()->isVisible(), bytes, progress()->text(), status()});
            QCOMPARE(progress()->value(), bytes);
            QCOMPARE(progress()->font().pixelSize(), 11);
        },
        Qt::QueuedConnection);

    QVERIFY(!progress()->isVisible());
    button(download ? "btn_down" : "btn_load")->click();
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connecting device...."), 5000);
    QVERIFY(!progress()->isVisible()); // while the unit does not answer yet
    const QString success =
        download ? QStringLiteral("DownLoad Success") : QStringLiteral("UpLoad Success");
    QTRY_COMPARE_WITH_TIMEOUT(installer.seen, QStringList{success}, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->lampColor(Lamp::Port), kLampRed, 2000);

    QVERIFY(!progress()->isVisible());
    QCOMPARE(status(), QString()); // the specified text after the connect answer
    QCOMPARE(seen.size(), 28);     // each of the 28 chunks
    for (qsizetype i = 0; i < seen.size(); ++i) {
        QVERIFY(seen.at(i).visible);
        QCOMPARE(seen.at(i).value, int(i + 1) * 128);
        QCOMPARE(seen.at(i).status, QString());
    }
    QCOMPARE(seen.last().text,
             download ? QStringLiteral("Writing 100 %") : QStringLiteral("Reading 100 %"));
    if (download) // the marked number went out as the check said: its slot stays erased
        QCOMPARE(m_unit->protocol().memory(), imageOfTheWindow());
}

void TestWindowTransfer::askedBeforeAWritingDownloadIsCut_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer");
    for (const char *action : {"close", "btn_down", "btn_load"}) {
        for (const char *answer : {"Keep Writing", "Stop Writing"})
            QTest::addRow("%s, %s", action, answer) << action << answer;
    }
}

void TestWindowTransfer::askedBeforeAWritingDownloadIsCut()
{
    QFETCH(QString, action);
    QFETCH(QString, answer);
    unitsim::UnitFaults faults;
    faults.latency = 15ms; // time to act while the unit is being written
    startUnit(faults);
    Installer installer(answer);
    QSignalSpy started(&m_window->engine(), &Engine::sessionStarted);

    button("btn_down")->click();
    QTRY_VERIFY_WITH_TIMEOUT(chunkWritten(), 5000);
    bool closed = false;
    if (action == u"close")
        closed = m_window->close();
    else
        m_window->findChild<QPushButton *>(action)->click();
    QCOMPARE(installer.seen.value(0), kQuestion);

    if (answer == u"Keep Writing") {
        QVERIFY(!closed);
        QVERIFY(m_window->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(
            installer.seen, (QStringList{kQuestion, QStringLiteral("DownLoad Success")}), 15000);
        QCOMPARE(started.size(), 1); // the same download went on to its end
        QCOMPARE(m_unit->protocol().memory(), imageOfTheWindow());
        QCOMPARE(note()->text(), QString());
        return;
    }
    if (action == u"close") {
        QVERIFY(closed);
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->engine().link().isOpen());
        QVERIFY(!m_window->engine().activeSession());
        return;
    }
    const bool download = action == u"btn_down";
    QTRY_COMPARE_WITH_TIMEOUT(
        installer.seen.value(1),
        download ? QStringLiteral("DownLoad Success") : QStringLiteral("UpLoad Success"), 15000);
    QCOMPARE(started.size(), 2);
    // A download written again from the start leaves a whole unit; reading does not.
    QCOMPARE(note()->text(),
             download ? QString()
                      : QStringLiteral("Unit only partly written: press Save Settings again"));
}

void TestWindowTransfer::noQuestionWhenNothingIsBeingWritten_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("status"); // the message panel after the action
    QTest::newRow("download still polling, close") << "polling"
                                                   << "close"
                                                   << "Connecting device....";
    QTest::newRow("upload, Save Settings") << "upload"
                                           << "btn_down"
                                           << "";
    QTest::newRow("writing download, Stop") << "writing"
                                            << "btn_stop"
                                            << "Com Is Close";
}

void TestWindowTransfer::noQuestionWhenNothingIsBeingWritten()
{
    QFETCH(QString, running);
    QFETCH(QString, action);
    QFETCH(QString, status);
    unitsim::UnitFaults faults;
    faults.latency = 15ms;
    faults.ignoreConnects = running == u"polling" ? 1000 : 0;
    startUnit(faults);
    Installer installer(QStringLiteral("Keep Writing"));

    if (running == u"upload") {
        button("btn_load")->click();
        QTRY_VERIFY_WITH_TIMEOUT(m_window->engine().activeSession()->bytesAcknowledged > 0, 5000);
    } else {
        button("btn_down")->click();
        if (running == u"writing")
            QTRY_VERIFY_WITH_TIMEOUT(chunkWritten(), 5000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(this->status(), QStringLiteral("Connecting device...."),
                                      5000);
    }
    if (action == u"close") {
        QVERIFY(m_window->close());
    } else {
        button(qPrintable(action))->click();
        QCOMPARE(this->status(), status);
    }
    QVERIFY(!installer.seen.contains(kQuestion));
}

void TestWindowTransfer::halfWrittenUnitIsReported_data()
{
    QTest::addColumn<QString>("cut");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("box");    // the box the cut brings, if any
    QTest::addColumn<QString>("status"); // the message panel after it
    QTest::newRow("Stop") << "stop"
                          << "Unit only partly written: press Save Settings again"
                          << ""
                          << "Com Is Close";
    // The device goes away under the open port: no answer comes, and after the resends
    // the command is given up on, 8 s after it was sent.
    QTest::newRow("port lost") << "vanish"
                               << "Port lost: unit only partly written, press Save Settings again"
                               << "Command Over Time"
                               << "";
}

void TestWindowTransfer::halfWrittenUnitIsReported()
{
    QFETCH(QString, cut);
    QFETCH(QString, note);
    QFETCH(QString, box);
    QFETCH(QString, status);
    unitsim::UnitFaults faults;
    faults.latency = 15ms;
    faults.vanishAfter = cut == u"vanish" ? 8 : 0;
    startUnit(faults);
    Installer installer;

    button("btn_down")->click();
    QTRY_VERIFY_WITH_TIMEOUT(chunkWritten(), 5000);
    QCOMPARE(this->note()->text(), QString());
    if (cut == u"stop")
        button("btn_stop")->click();
    if (!box.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(installer.seen, QStringList{box}, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->engine().activeSession(), 15000);
    QCOMPARE(this->status(), status); // the specified texts stay where they are
    QCOMPARE(this->note()->text(), note);
    QCOMPARE(this->note()->shown().tone, StatusNote::Tone::Alarm);
    QVERIFY(this->note()->toolTip().contains(QLatin1String("write it again")));
    if (cut != u"stop")
        return;

    // The note stays while other fields take the keyboard, and goes once the unit is
    // written whole.
    m_window->findChild<QWidget *>(QStringLiteral("edt_own"))->setFocus();
    QCOMPARE(this->note()->text(), note);
    button("btn_down")->click();
    QTRY_COMPARE_WITH_TIMEOUT(installer.seen, QStringList{QStringLiteral("DownLoad Success")},
                              15000);
    QCOMPARE(this->note()->text(), QString());
}

QTEST_MAIN(TestWindowTransfer)
#include "tst_windowtransfer.moc"
