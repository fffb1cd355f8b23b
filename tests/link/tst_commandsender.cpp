/*
 * Tests that CommandSender puts each command on the fake link as exact bytes and keeps a copy to
 * resend. Each send writes once and counts one try. While a command is pending, a timer resends
 * the same bytes until four tries have gone out; then gaveUp fires and the wait ends. stopRetry
 * ends the wait early, and a new send replaces the pending command and restarts the count. The
 * link is shared by all tests, so init clears its record and reopens it before each.
 */
#include "FakeLink.h"
#include "link/CommandSender.h"

#include <QtTest>

using namespace talvimo;
using namespace std::chrono_literals;

namespace {

QByteArray hex(const char *text)
{
    // Spaces only make the tables readable: "0B 05" becomes the two bytes 0x0B 0x05.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

DeviceFrame chunkWrite(std::uint16_t address, std::uint8_t fill)
{
    DeviceFrame frame;
    frame.command = WriteChunk;
    frame.length = 128;
    frame.address = address;
    // Fills every data byte, though a length of 128 sends only the first 128.
    frame.data.fill(fill);
    return frame;
}

} // namespace

class tst_CommandSender : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sendsBytesExactly_data();
    void sendsBytesExactly();
    void chunkWriteComputesItsOwnStartAndChecksum();
    void resendsThreeTimesThenGivesUp();
    void verifiedFrameEndsTheWait();
    void newSendReplacesPendingCommand();
    void closedPortStillGivesUpInTime();

private:
    FakeLink link;
};

void tst_CommandSender::init()
{
    // The link outlives each test, and closedPortStillGivesUpInTime closes it, so without the
    // reopen the next test would find it shut.
    link.written.clear();
    if (!link.isOpen())
        link.open(QStringLiteral("fake"));
}

void tst_CommandSender::sendsBytesExactly_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("expected");
    // Each frame is start 0x0B, command, length 1, address high then low, one zero data byte, then
    // the XOR of the six bytes before it. For prepare 512 the address 0x0200 gives 02 00, and
    // 0x0B^0x05^0x01^0x02 = 0x0D.
    QTest::newRow("prepare 0") << 5 << 0 << hex("0B 05 01 00 00 00 0F");
    QTest::newRow("prepare 512") << 5 << 512 << hex("0B 05 01 02 00 00 0D");
    QTest::newRow("prepare 3072") << 5 << 3072 << hex("0B 05 01 0C 00 00 03");
    QTest::newRow("read 0") << 3 << 0 << hex("0B 03 01 00 00 00 09");
    QTest::newRow("read 128") << 3 << 128 << hex("0B 03 01 00 80 00 89");
    QTest::newRow("read 3456") << 3 << 3456 << hex("0B 03 01 0D 80 00 84");
}

void tst_CommandSender::sendsBytesExactly()
{
    QFETCH(int, command);
    QFETCH(int, address);
    QFETCH(QByteArray, expected);
    // Ten seconds keeps the resend timer from firing while the test checks the single write.
    CommandSender sender(link, 10s);
    if (command == PrepareBlock)
        sender.SendBlockPrepare(std::uint16_t(address));
    else
        sender.SendReadRequest(std::uint16_t(address));
    QCOMPARE(link.written, QByteArrayList{expected});
    QCOMPARE(sender.retryBytes(), expected);
    QCOMPARE(sender.retries(), 1);
    QVERIFY(sender.pending());
}

void tst_CommandSender::chunkWriteComputesItsOwnStartAndChecksum()
{
    CommandSender sender(link, 10s);
    DeviceFrame frame = chunkWrite(0x0D80, 0x5A);
    frame.start = 0x00;     // ignored: the start byte on the line is always 0x0B
    frame.checksum = 0x77;  // ignored: computed afresh
    frame.data[200] = 0x99; // beyond the length: never sent
    sender.SendFrame(frame);

    QCOMPARE(link.written.size(), 1);
    const QByteArray bytes = link.written.first();
    // 134 bytes are five header bytes, 128 data bytes and the checksum.
    QCOMPARE(bytes.size(), 134);
    QCOMPARE(bytes.left(5), hex("0B 01 80 0D 80"));
    QCOMPARE(bytes.mid(5, 128), QByteArray(128, '\x5A'));
    QCOMPARE(quint8(bytes.back()), quint8(0x0B ^ 0x01 ^ 0x80 ^ 0x0D ^ 0x80)); // 128 x 5A cancel
    QCOMPARE(sender.retryBytes().size(), 134);
}

void tst_CommandSender::resendsThreeTimesThenGivesUp()
{
    CommandSender sender(link, 20ms);
    QSignalSpy gaveUp(&sender, &CommandSender::gaveUp);
    const DeviceFrame first = chunkWrite(0x0080, 0x11);
    sender.SendFrame(first);
    QVERIFY(gaveUp.wait(2000));

    // The same bytes four times in all; a later change of the frame does not matter.
    QCOMPARE(link.written.size(), 4);
    for (const QByteArray &bytes : link.written)
        QCOMPARE(bytes, first.encode());
    // retries() counts the first send too, so four writes read as 4, not 3.
    QCOMPARE(sender.retries(), 4);
    QVERIFY(!sender.pending()); // no tick until the next send
    QCOMPARE(gaveUp.size(), 1);
}

void tst_CommandSender::verifiedFrameEndsTheWait()
{
    CommandSender sender(link, 20ms);
    sender.SendReadRequest(0);
    sender.stopRetry(); // what the parser does for a verified frame
    QVERIFY(!sender.pending());
    QCOMPARE(link.written.size(), 1);
}

void tst_CommandSender::newSendReplacesPendingCommand()
{
    CommandSender sender(link, 20ms);
    QSignalSpy gaveUp(&sender, &CommandSender::gaveUp);
    int countAfterReplace = 0;
    QByteArray bytesAfterReplace;
    // The handler counts writes, so the third write is the first command's second resend.
    connect(&link, &FakeLink::wrote, &sender, [&] {
        if (link.written.size() != 3)
            return;
        QTimer::singleShot(0, &sender, [&] { // after the second resend, a new command
            sender.SendReadRequest(128);
            countAfterReplace = sender.retries();
            bytesAfterReplace = sender.retryBytes();
        });
    });
    sender.SendReadRequest(0);
    QVERIFY(gaveUp.wait(2000));
    // 3 of the first command, then 4 of the second: its count started afresh.
    QCOMPARE(countAfterReplace, 1);
    QCOMPARE(bytesAfterReplace, hex("0B 03 01 00 80 00 89"));
    // Seven writes are three of the read at 0, then the four tries of the read at 128, whose
    // exhaustion ends the spy's wait.
    QCOMPARE(link.written.size(), 7);
    QCOMPARE(link.written.count(hex("0B 03 01 00 80 00 89")), 4);
}

void tst_CommandSender::closedPortStillGivesUpInTime()
{
    link.close();
    CommandSender sender(link, 20ms);
    QSignalSpy gaveUp(&sender, &CommandSender::gaveUp);
    sender.SendBlockPrepare(0);
    QCOMPARE(sender.retries(), 1); // counts as sent although the write was refused
    QVERIFY(gaveUp.wait(2000));
    // A closed FakeLink records nothing, yet the resend timer still runs out and gaveUp fires.
    QVERIFY(link.written.isEmpty());
}

QTEST_GUILESS_MAIN(tst_CommandSender)
#include "tst_commandsender.moc"
