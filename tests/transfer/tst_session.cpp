/*
 * Tests the Session's lifecycle on an in-memory link: opening the port named by the selector,
 * polling with connect frames until the unit answers, and stopping and restarting in each state.
 * It also covers closing after a success box and giving up on a silent unit. The Rig wires an
 * Engine to a FakeLink and a HeadlessHost, and its lamp helpers read back the host's Port and
 * Activity lamps. The first Timing value is the poll interval, as restartKeepsThePollsRhythm
 * measures. The defaults are short enough for polls and give-ups to happen within the tests'
 * waits. Results are read from the link's written and opened lists, the host's statuses and boxes,
 * and the engine's pending command.
 */
#include "FakeLink.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QtTest>

using namespace talvimo;
using namespace std::chrono_literals;

namespace {

const QByteArray kConnect = QByteArray::fromHex("0B07010000000D");
const QByteArray kConnected = QByteArray::fromHex("0B080100000103");

// A window's worth of engine on an in-memory link, with short timer intervals.
struct Rig
{
    // The link and host are declared before the engine, so they exist when the engine is built
    // with them.
    explicit Rig(Timing timing = Timing{20ms, 5ms, 20ms}) : engine(host, link, timing) {}
    Session &session() { return engine.session(); }
    LampColor port() const { return host.lampColor(Lamp::Port); }
    LampColor activity() const { return host.lampColor(Lamp::Activity); }

    FakeLink link;
    HeadlessHost host;
    Engine engine;
};

} // namespace

class tst_Session : public QObject
{
    Q_OBJECT

private slots:
    void startOnPortThatWillNotOpen_data();
    void startOnPortThatWillNotOpen();
    void pollsUntilTheUnitAnswers();
    void opensThePortTheSelectorNames_data();
    void opensThePortTheSelectorNames();
    void stopWhileConnecting();
    void stopInIdle();
    void stopAndRestartEndThePendingCommand();
    void restartAfterConnectTakesTheSameConnectReplyAgain();
    void restartKeepsThePollsRhythm();
    void failedRestartWhileConnectingKeepsPolling();
    void readWhileDownloadConnectingBecomesUpload();
    void successClosesThePortAfterTheBox();
    void lateDuplicateAfterSuccessEndsQuietly();
    void aStartDuringTheCloseAfterSuccessKeepsItsPort_data();
    void aStartDuringTheCloseAfterSuccessKeepsItsPort();
    void silentUnitGivesUpAndClosesThePort();
};

void tst_Session::startOnPortThatWillNotOpen_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<QStringList>("statuses");
    // Read Settings shows "UpLoading...." before it opens the port, so the error follows it. Save
    // Settings shows only the error.
    QTest::newRow("Save Settings") << true << QStringList{"Com Is Error"};
    QTest::newRow("Read Settings") << false << QStringList{"UpLoading....", "Com Is Error"};
}

void tst_Session::startOnPortThatWillNotOpen()
{
    QFETCH(bool, download);
    QFETCH(QStringList, statuses);
    Rig rig;
    QSignalSpy shown(&rig.host, &HeadlessHost::statusShown);
    rig.link.failOpen = true;
    download ? rig.session().startDownload() : rig.session().startUpload();

    QStringList seen;
    for (const auto &args : shown)
        seen << args.first().toString();
    QCOMPARE(seen, statuses);
    QCOMPARE(rig.port(), kLampRed);
    QCOMPARE(rig.activity(), kLampRed);
    QVERIFY(!rig.session().polling());
    // The direction is set even though the port never opened: 1 for download, 0 for upload.
    QCOMPARE(rig.session().transferDirection(), download ? 1 : 0);
    // What the start did before the opening stays done: the image was prepared.
    QCOMPARE(rig.engine.image().GetByte(28), download ? std::uint8_t(24) : std::uint8_t(0xFF));
}

void tst_Session::pollsUntilTheUnitAnswers()
{
    Rig rig;
    rig.session().startUpload();
    QCOMPARE(rig.host.status(), QStringLiteral("UpLoading...."));
    QCOMPARE(rig.port(), kLampGreen);
    QCOMPARE(rig.activity(), kLampRed);

    QList<LampColor> lamps;
    // The activity lamp is sampled on each write, so the list shows it alternating green and red
    // from poll to poll.
    connect(&rig.link, &FakeLink::wrote, this, [&] { lamps << rig.activity(); });
    // At least four polls at the 20 ms interval.
    QTRY_VERIFY_WITH_TIMEOUT(rig.link.written.size() >= 4, 2000);
    QCOMPARE(rig.host.status(), QStringLiteral("Connecting device...."));
    for (const QByteArray &bytes : rig.link.written)
        QCOMPARE(bytes, kConnect);
    QCOMPARE(lamps.mid(0, 4), (QList<LampColor>{kLampGreen, kLampRed, kLampGreen, kLampRed}));
    QVERIFY(!rig.engine.sender().pending()); // the poll is not kept for resending

    // The connect reply ends polling, clears the status and sends the upload's first read.
    rig.link.receive(kConnected);
    QVERIFY(!rig.session().polling());
    QCOMPARE(rig.host.status(), QString());
    QCOMPARE(rig.link.written.last(), QByteArray::fromHex("0B03010000 0009"));
}

void tst_Session::opensThePortTheSelectorNames_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("device");
    // The selector is stripped of surrounding blanks and control characters. Inner blanks stay.
    QTest::newRow("blanks around") << " ttyUSB1 "
                                   << "ttyUSB1";
    QTest::newRow("control characters around") << "\t/dev/pts/7\r\n"
                                               << "/dev/pts/7";
    QTest::newRow("inner blank kept") << " my port "
                                      << "my port";
#ifndef Q_OS_WIN
    // Off Windows, com3 and com5 in any case map to /dev/ttyS2 and /dev/ttyS4. com6 and com10 pass
    // unchanged on every platform.
    QTest::newRow("com3 in any case") << "CoM3"
                                      << "/dev/ttyS2";
    QTest::newRow("com5") << "com5"
                          << "/dev/ttyS4";
#endif
    QTest::newRow("com6 as it stands") << "com6"
                                       << "com6";
    QTest::newRow("com10 as it stands") << "com10"
                                        << "com10";
}

void tst_Session::opensThePortTheSelectorNames()
{
    QFETCH(QString, selector);
    QFETCH(QString, device);
    Rig rig;
    rig.engine.fields().setPortName(selector);
    rig.session().startDownload();
    // Exactly one open, with the normalised name.
    QCOMPARE(rig.link.opened, QStringList{device});
}

void tst_Session::stopWhileConnecting()
{
    Rig rig;
    rig.session().startDownload();
    // Waits for the first poll, so the stop lands while connecting.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.link.written.isEmpty(), 2000);
    rig.session().stop();
    QVERIFY(!rig.session().polling());
    QVERIFY(!rig.link.isOpen());
    QCOMPARE(rig.port(), kLampRed);
    QCOMPARE(rig.activity(), kLampRed);
    QCOMPARE(rig.host.status(), QStringLiteral("Com Is Close"));
}

void tst_Session::stopInIdle()
{
    Rig rig;
    // The lamp is set green first, so the test shows that a stop from idle still turns it red.
    rig.host.setLamp(Lamp::Activity, kLampGreen);
    rig.session().stop();
    QCOMPARE(rig.port(), kLampRed);
    QCOMPARE(rig.activity(), kLampRed);
    QCOMPARE(rig.host.status(), QStringLiteral("Com Is Close"));
    // A stop from idle opens nothing.
    QVERIFY(rig.link.opened.isEmpty());
}

void tst_Session::stopAndRestartEndThePendingCommand()
{
    Rig rig(Timing{20ms, 5ms, 10s});
    rig.session().startDownload();
    rig.link.receive(kConnected); // prepare 0 goes out and waits for its reply
    QVERIFY(rig.engine.sender().pending());
    rig.session().stop();
    // A command left pending would later time out and report "Command Over Time" on a stopped
    // session.
    QVERIFY(!rig.engine.sender().pending()); // so no "Command Over Time" after Stop

    rig.session().startDownload();
    rig.link.receive(kConnected);
    QVERIFY(rig.engine.sender().pending());
    rig.session().startUpload();
    QVERIFY(!rig.engine.sender().pending()); // nor after a new start
    QVERIFY(rig.session().polling());
}

void tst_Session::restartAfterConnectTakesTheSameConnectReplyAgain()
{
    Rig rig(Timing{20ms, 5ms, 10s});
    rig.session().startDownload();
    rig.link.receive(kConnected);
    // The new session's connect reply may have the same bytes as the last reply. It must not be
    // dropped as a repeat, or the restart would poll for ever.
    rig.session().startDownload(); // the same unit answers the new poll with the same bytes
    rig.link.written.clear();
    rig.link.receive(kConnected);
    QVERIFY(!rig.session().polling());
    QCOMPARE(rig.link.written.value(0), QByteArray::fromHex("0B05010000000F"));
}

void tst_Session::restartKeepsThePollsRhythm()
{
    // A 1000 ms poll, so the time left can be read before it fires.
    Rig rig(Timing{1000ms, 5ms, 10s});
    rig.session().startDownload();
    // Waits until at least 100 ms of the interval have passed.
    QTRY_VERIFY_WITH_TIMEOUT(rig.session().pollRemainingTime() < 900, 2000);
    const int remaining = rig.session().pollRemainingTime();
    rig.session().startDownload(); // closes and reopens the port; the poll runs on
    // The restart must not restart the poll timer: the time left can only have shrunk.
    QVERIFY(rig.session().pollRemainingTime() <= remaining);
    // The restart closed the port and opened it again.
    QCOMPARE(rig.link.opened.size(), 2);
}

void tst_Session::failedRestartWhileConnectingKeepsPolling()
{
    Rig rig;
    rig.session().startDownload();
    rig.link.failOpen = true;
    // The reopen fails. The port is closed and red with "Com Is Error", but the first start's
    // polling keeps running.
    rig.session().startDownload();
    QCOMPARE(rig.host.status(), QStringLiteral("Com Is Error"));
    QVERIFY(!rig.link.isOpen());
    QCOMPARE(rig.port(), kLampRed);
    QVERIFY(rig.session().polling());
    QSignalSpy shown(&rig.host, &HeadlessHost::statusShown);
    // The next poll's "Connecting device...." status arrives even though the port is closed.
    QVERIFY(shown.wait(2000));
    QCOMPARE(rig.host.status(), QStringLiteral("Connecting device...."));
    QVERIFY(rig.link.written.isEmpty()); // its writes go nowhere
}

void tst_Session::readWhileDownloadConnectingBecomesUpload()
{
    Rig rig;
    rig.session().startDownload();
    // The download start filled the image from the fields.
    QCOMPARE(rig.engine.image().GetByte(0), std::uint8_t('8'));
    // An upload started while the download is connecting takes over. It clears the image, and the
    // connect reply then sends only the read at 0.
    rig.session().startUpload();
    QCOMPARE(rig.engine.image().GetByte(0), std::uint8_t(0xFF)); // cleared, not encoded
    rig.link.written.clear();
    rig.link.receive(kConnected);
    QCOMPARE(rig.link.written, QByteArrayList{QByteArray::fromHex("0B030100000009")});
}

void tst_Session::successClosesThePortAfterTheBox()
{
    Rig rig;
    bool openWhileShown = false;
    // Records whether the port was still open while the box was shown.
    rig.host.whileShown = [&](const QString &) { openWhileShown = rig.link.isOpen(); };
    rig.session().startDownload();
    rig.link.receive(kConnected);
    rig.link.receive(QByteArray::fromHex("0B02010D8001 84")); // last chunk written
    QCOMPARE(rig.host.informationShown(), QStringList{"DownLoad Success"});
    QVERIFY(openWhileShown);
    // The port closes only after the box. Then both lamps are red and the status is empty.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.link.isOpen(), 2000);
    QVERIFY(!rig.session().closing());
    QCOMPARE(rig.port(), kLampRed);
    QCOMPARE(rig.activity(), kLampRed);
    QCOMPARE(rig.host.status(), QString());
}

void tst_Session::lateDuplicateAfterSuccessEndsQuietly()
{
    Rig rig(Timing{20ms, 5ms, 20ms});
    // The unit's second answer to chunk 3328 arrives during the box and is handled after it.
    rig.host.whileShown = [&](const QString &) {
        // The unit answered a chunk twice; the second answer waits for the box.
        rig.link.receive(QByteArray::fromHex("0B02010D0001 04")); // write 3328 accepted
    };
    rig.session().startDownload();
    rig.link.receive(kConnected);
    rig.link.receive(QByteArray::fromHex("0B02010D8001 84")); // last chunk written
    // The command and address bytes show that the held reply resent chunk 3456.
    QCOMPARE(rig.link.written.last().mid(1, 4), QByteArray::fromHex("01800D80")); // 3456 again
    QTRY_VERIFY_WITH_TIMEOUT(!rig.link.isOpen(), 2000);
    // The close clears that resend, so it cannot time out after the success.
    QVERIFY(!rig.engine.sender().pending()); // so no "Command Over Time" follows
    QCOMPARE(rig.host.informationShown(), QStringList{"DownLoad Success"});
}

void tst_Session::silentUnitGivesUpAndClosesThePort()
{
    Rig rig;
    rig.session().startDownload();
    rig.link.receive(kConnected);
    QSignalSpy opened(&rig.host, &HeadlessHost::informationOpened);
    // With no reply, the prepare is sent its four times and then the "Command Over Time" box
    // opens.
    QVERIFY(opened.wait(2000));
    QCOMPARE(opened.first().first().toString(), QStringLiteral("Command Over Time"));
    QVERIFY(!rig.link.isOpen());
    QCOMPARE(rig.port(), kLampRed);
    QCOMPARE(rig.activity(), kLampRed);
    // fromHex skips the blank. This is the prepare 0 frame: the first transmission and three
    // resends.
    QCOMPARE(rig.link.written.count(QByteArray::fromHex("0B050100000 00F")), 4);
    QVERIFY(!rig.engine.sender().pending());
}

void tst_Session::aStartDuringTheCloseAfterSuccessKeepsItsPort_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("Save Settings") << true;
    QTest::newRow("Read Settings") << false;
}

void tst_Session::aStartDuringTheCloseAfterSuccessKeepsItsPort()
{
    // The close that follows a success must not shut the port under the next session,
    // which would poll on for ever into a closed port.
    QFETCH(bool, download);
    // A 200 ms third interval, so the close after success comes well within the waits below.
    Rig rig(Timing{20ms, 5ms, 200ms});
    rig.session().startDownload();
    rig.link.receive(kConnected);
    rig.link.receive(QByteArray::fromHex("0B02010D8001 84")); // last chunk written
    // The success box has shown, and the close is waiting.
    QVERIFY(rig.session().closing());
    download ? rig.session().startDownload() : rig.session().startUpload();
    // The new start cancels the close, so the port stays open for its polls.
    QVERIFY(!rig.session().closing());
    QSignalSpy written(&rig.link, &FakeLink::wrote);
    QVERIFY(written.wait(2000)); // a poll, well after the close would have come
    // Two polls after the start, so the close's moment has passed and the port must still be open
    // and green.
    QVERIFY(written.wait(2000));
    QVERIFY(rig.link.isOpen());
    QCOMPARE(rig.port(), kLampGreen);
    QCOMPARE(rig.link.written.last(), kConnect);
}

QTEST_GUILESS_MAIN(tst_Session)
#include "tst_session.moc"
