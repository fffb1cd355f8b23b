// The resend of an unanswered command through the real link and a pseudo-terminal: the
// same bytes four times, one interval apart, then the give-up; a verified reply ends the
// wait, a corrupted one does not. One test runs the real 2000 ms timeline.

#include "PtyUnit.h"
#include "link/CommandSender.h"
#include "link/FrameParser.h"
#include "link/SerialLink.h"

#include <QtTest>
#include <memory>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const QByteArray prepare512 = hex("0B 05 01 02 00 00 0D");

} // namespace

class tst_ResendTimeline : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void silentUnitGetsFourTransmissionsThenGiveUp();
    void newSendRestartsTheTimeline();
    void verifiedReplyEndsTheWait();
    void lostReplyIsAnsweredByTheResend();
    void corruptedRepliesDoNotEndTheWait();
    void realTimeGiveUpAfterEightSeconds();

private:
    // The configurator's side, wired as the engine wires it: every chunk to the parser,
    // every verified frame stops the resend.
    void start(const UnitFaults &faults, std::chrono::milliseconds interval);

    std::unique_ptr<PtyUnit> unit;
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<FrameParser> parser;
    std::unique_ptr<CommandSender> sender;
    QElapsedTimer clock;
    QList<qint64> heardAt; // ms on `clock` at which the unit received each command
};

void tst_ResendTimeline::start(const UnitFaults &faults, std::chrono::milliseconds interval)
{
    unit = std::make_unique<PtyUnit>(faults);
    QVERIFY(unit->open());
    link = std::make_unique<SerialLink>();
    QVERIFY(link->open(unit->devicePath()));
    parser = std::make_unique<FrameParser>();
    sender = std::make_unique<CommandSender>(*link, interval);
    connect(link.get(), &Link::chunkReceived, parser.get(),
            [this](const QByteArray &chunk) { parser->mycomReceiveData(chunk); });
    connect(parser.get(), &FrameParser::frameReady, sender.get(), &CommandSender::stopRetry);
    heardAt.clear();
    connect(unit.get(), &PtyUnit::commandReceived, this,
            [this] { heardAt.append(clock.elapsed()); });
    clock.start();
}

void tst_ResendTimeline::cleanup()
{
    sender.reset();
    parser.reset();
    link.reset();
    unit.reset();
}

void tst_ResendTimeline::silentUnitGetsFourTransmissionsThenGiveUp()
{
    UnitFaults silent;
    silent.dropEvery = 1; // it hears everything and no answer ever reaches the line
    start(silent, 50ms);
    QSignalSpy gaveUp(sender.get(), &CommandSender::gaveUp);

    sender->SendBlockPrepare(512);
    QVERIFY(gaveUp.wait(5000));
    const qint64 gaveUpAt = clock.elapsed();
    QCOMPARE(gaveUp.size(), 1);
    QVERIFY(!sender->pending());
    QCOMPARE(sender->retries(), CommandSender::kMaxSends);
    QVERIFY(gaveUpAt >= 4 * 50);

    // The same seven bytes, four times, whole; nothing after the give-up.
    QTRY_COMPARE_WITH_TIMEOUT(unit->received(), prepare512.repeated(4), 5000);
    QCOMPARE(heardAt.size(), 4);
    for (int i = 1; i < 4; ++i)
        QVERIFY2(heardAt.at(i) > heardAt.at(i - 1), "resends follow one another");
    QVERIFY(!gaveUp.wait(200));
    QCOMPARE(unit->received().size(), 4 * 7);
}

void tst_ResendTimeline::newSendRestartsTheTimeline()
{
    UnitFaults silent;
    silent.dropEvery = 1;
    start(silent, 100ms);
    QSignalSpy gaveUp(sender.get(), &CommandSender::gaveUp);

    // Halfway through the first command's wait, another command replaces it.
    sender->SendBlockPrepare(512);
    qint64 replacedAt = -1;
    QTimer::singleShot(50, this, [&] {
        replacedAt = clock.elapsed();
        sender->SendReadRequest(3456);
    });
    QVERIFY(gaveUp.wait(5000));
    QVERIFY(clock.elapsed() - replacedAt >= 4 * 100);
    QTRY_COMPARE_WITH_TIMEOUT(unit->received(),
                              prepare512 + hex("0B 03 01 0D 80 00 84").repeated(4), 5000);
}

void tst_ResendTimeline::verifiedReplyEndsTheWait()
{
    start({}, 100ms);
    QSignalSpy chunks(link.get(), &Link::chunkReceived);
    sender->SendBlockPrepare(512);
    QVERIFY(sender->pending());
    QVERIFY(chunks.wait(5000));
    QCOMPARE(chunks.first().first().toByteArray(), hex("0B 06 01 02 00 01 0F"));
    QVERIFY(!sender->pending());
    QCOMPARE(sender->retries(), 1);
    QCOMPARE(unit->received(), prepare512);
}

void tst_ResendTimeline::lostReplyIsAnsweredByTheResend()
{
    UnitFaults faults;
    faults.dropEvery = 2; // the connect reply gets through, the prepare's first reply not
    start(faults, 100ms);
    QSignalSpy chunks(link.get(), &Link::chunkReceived);
    QVERIFY(link->write(hex("0B 07 01 00 00 00 0D")));
    QVERIFY(chunks.wait(5000));

    sender->SendBlockPrepare(512);
    QTRY_VERIFY_WITH_TIMEOUT(!sender->pending(), 5000);
    QCOMPARE(sender->retries(), 2);
    QCOMPARE(unit->received(), hex("0B 07 01 00 00 00 0D") + prepare512 + prepare512);
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks.last().first().toByteArray(), hex("0B 06 01 02 00 01 0F"));
}

void tst_ResendTimeline::corruptedRepliesDoNotEndTheWait()
{
    UnitFaults faults;
    faults.corruptEvery = 1; // every reply arrives, none passes its checksum
    start(faults, 50ms);
    QSignalSpy gaveUp(sender.get(), &CommandSender::gaveUp);
    QSignalSpy chunks(link.get(), &Link::chunkReceived);
    sender->SendBlockPrepare(512);
    QVERIFY(gaveUp.wait(5000));
    QTRY_COMPARE_WITH_TIMEOUT(unit->received(), prepare512.repeated(4), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 4, 5000);
}

void tst_ResendTimeline::realTimeGiveUpAfterEightSeconds()
{
    UnitFaults silent;
    silent.dropEvery = 1;
    start(silent, std::chrono::milliseconds(2000)); // the interval the window runs with
    QSignalSpy gaveUp(sender.get(), &CommandSender::gaveUp);

    QElapsedTimer sinceFirst;
    sinceFirst.start();
    sender->SendBlockPrepare(512);
    QVERIFY(gaveUp.wait(15000));
    const qint64 elapsed = sinceFirst.elapsed();

    // Four intervals after the first transmission; a precise timer is never early, and
    // a second late would be a fault, not a slow machine.
    QVERIFY2(elapsed >= 8000 && elapsed < 9000, qPrintable(QString::number(elapsed)));
    QTRY_COMPARE_WITH_TIMEOUT(heardAt.size(), 4, 5000);
    const qint64 first = heardAt.first();
    for (int i = 1; i < 4; ++i) {
        const qint64 at = heardAt.at(i) - first;
        QVERIFY2(std::abs(at - i * 2000) < 500,
                 qPrintable(QStringLiteral("resend %1 heard at %2 ms").arg(i).arg(at)));
    }
    QCOMPARE(unit->received(), prepare512.repeated(4));
}

QTEST_GUILESS_MAIN(tst_ResendTimeline)
#include "tst_resendtimeline.moc"
