// A unit that refuses: each refusal is answered at once by asking again, but refused and
// unanswered sends of one command share its four tries, so that a unit refusing for good,
// or in step with lost replies, ends in "Command Over Time" instead of being asked for
// ever.
#include "FakeLink.h"
#include "link/CommandSender.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QtTest>

using namespace talvimo;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(talvimo::SessionReport)

namespace {

const QByteArray kConnected = QByteArray::fromHex("0B080100000103");

// The unit's answer to a command: its reply code, the command's address, the status.
QByteArray answer(const QByteArray &command, bool accepted)
{
    DeviceFrame reply;
    reply.start = kFrameStart;
    reply.command = std::uint8_t(command.at(1) + 1);
    reply.length = 1;
    reply.address = std::uint16_t((std::uint8_t(command.at(3)) << 8) | std::uint8_t(command.at(4)));
    reply.data[0] = accepted ? 1 : 0;
    return reply.encode();
}

// How many times the last command went on the line, one after another.
int sendsOfLastCommand(const QByteArrayList &written)
{
    int sends = 0;
    for (qsizetype i = written.size() - 1; i >= 0 && written.at(i) == written.last(); --i)
        ++sends;
    return sends;
}

} // namespace

class tst_Refusals : public QObject
{
    Q_OBJECT

private slots:
    void refusedAndUnansweredShareFourTries_data();
    void refusedAndUnansweredShareFourTries();
    void refusedConnectKeepsThePollGoing();
    void aLateRefusalAfterSuccessDoesNotGiveUp();
};

void tst_Refusals::refusedAndUnansweredShareFourTries_data()
{
    QTest::addColumn<QString>("script"); // per step: R refuse, A accept, S say nothing
    QTest::addColumn<bool>("gaveUp");
    QTest::addColumn<int>("refused"); // in the give-up's detail

    QTest::newRow("refused four times") << "RRRR" << true << 4;
    QTest::newRow("refused three times, then accepted") << "RRRA" << false << 0;
    QTest::newRow("refused three times, then no answer") << "RRRS" << true << 3;
    QTest::newRow("no answer three times, then refused") << "SSSR" << true << 1;
    QTest::newRow("refused in step with lost replies") << "RSRS" << true << 2;
    QTest::newRow("no answer at all: the resend's own give-up") << "SSSS" << true << 0;
    QTest::newRow("an accepted reply starts the count afresh") << "RRRARRRA" << false << 0;
    QTest::newRow("... and the next command again has four") << "RRRARRRR" << true << 4;
}

void tst_Refusals::refusedAndUnansweredShareFourTries()
{
    QFETCH(QString, script);
    QFETCH(bool, gaveUp);
    QFETCH(int, refused);

    FakeLink link;
    HeadlessHost host;
    Engine engine(host, link, Timing{10ms, 5ms, 30ms});
    QSignalSpy ended(&engine, &Engine::sessionEnded);
    engine.session().startDownload();
    QVERIFY(QTest::qWaitFor([&] { return !link.written.isEmpty(); }, 5000));
    link.receive(kConnected);
    QVERIFY(!engine.session().polling());

    for (QChar step : script) {
        QVERIFY2(ended.isEmpty(), "ended before the script did");
        const QByteArray command = link.written.last();
        if (step == u'S') {
            const qsizetype before = link.written.size();
            QVERIFY(QTest::qWaitFor(
                [&] { return link.written.size() > before || !ended.isEmpty(); }, 5000));
        } else {
            link.receive(answer(command, step == u'A'));
        }
    }

    QCOMPARE(ended.size(), gaveUp ? 1 : 0);
    if (!gaveUp) {
        QVERIFY(engine.sender().pending()); // the transfer goes on
        return;
    }
    const auto report = ended.first().first().value<SessionReport>();
    QCOMPARE(report.outcome, Outcome::GaveUp);
    QCOMPARE(host.informationShown(), QStringList{"Command Over Time"});
    QVERIFY(!link.isOpen());
    QVERIFY(!engine.sender().pending());
    // The first transmission and three more, whether resent or asked again: never later
    // than an unanswered command gives up.
    QCOMPARE(sendsOfLastCommand(link.written), CommandSender::kMaxSends);
    QCOMPARE(report.detail,
             refused == 0
                 ? QString()
                 : QStringLiteral("the unit refused %1 of the command's 4 tries").arg(refused));
}

void tst_Refusals::refusedConnectKeepsThePollGoing()
{
    // A refused connect is no command of the transfer: the poll asks again on its own
    // rhythm until the unit accepts, however often it refuses.
    FakeLink link;
    HeadlessHost host;
    Engine engine(host, link, Timing{5ms, 5ms, 30ms});
    QSignalSpy ended(&engine, &Engine::sessionEnded);
    engine.session().startUpload();
    const QByteArray refusedConnect = QByteArray::fromHex("0B080100000002");
    for (int i = 0; i < 3 * CommandSender::kMaxSends; ++i) {
        const qsizetype before = link.written.size();
        QVERIFY(QTest::qWaitFor([&] { return link.written.size() > before; }, 5000));
        link.receive(refusedConnect);
    }
    QVERIFY(engine.session().polling());
    QVERIFY(ended.isEmpty());
    link.receive(kConnected);
    QCOMPARE(link.written.last(), QByteArray::fromHex("0B030100000009")); // read at 0
}

void tst_Refusals::aLateRefusalAfterSuccessDoesNotGiveUp()
{
    // The port stays open a moment after "DownLoad Success". Refusals of the last chunk
    // arriving then (the unit answered it twice) may ask again, as a refused chunk is, but
    // must not end the finished transfer in "Command Over Time"; the close ends them.
    FakeLink link;
    HeadlessHost host;
    Engine engine(host, link, Timing{5ms, 50ms, 10s});
    QSignalSpy ended(&engine, &Engine::sessionEnded);
    engine.session().startDownload();
    QVERIFY(QTest::qWaitFor([&] { return !link.written.isEmpty(); }, 5000));
    link.receive(kConnected);
    for (int step = 0; ended.isEmpty() && step < 100; ++step)
        link.receive(answer(link.written.last(), true));
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().value<SessionReport>().outcome, Outcome::Success);
    QVERIFY(link.isOpen());

    const QByteArray last = link.written.last();
    for (int i = 0; i < 2 * CommandSender::kMaxSends; ++i)
        link.receive(answer(last, false));
    QTRY_VERIFY_WITH_TIMEOUT(!link.isOpen(), 5000);
    QVERIFY(!engine.sender().pending());
    QCOMPARE(host.informationShown(), QStringList{"DownLoad Success"});
    QCOMPARE(ended.size(), 1);
}

QTEST_GUILESS_MAIN(tst_Refusals)
#include "tst_refusals.moc"
