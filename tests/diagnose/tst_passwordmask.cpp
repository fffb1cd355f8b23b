// The password's bytes in a trace: masked in the frames that carry the unit's memory from
// address 0, wherever the frame stands in the stream and however the stream is cut.
#include "diagnose/PasswordMask.h"
#include "link/DeviceFrame.h"

#include <QtTest>

using namespace talvimo;

namespace {

// In the expected hex below, a frame encodes as the start byte 0b, the command, the data length,
// the address with the high byte first, the data and one closing byte. The data must fit the
// frame's data buffer, and length keeps only the low eight bits of the size.
QByteArray frame(std::uint8_t command, std::uint16_t address, const QByteArray &data)
{
    DeviceFrame f;
    f.start = kFrameStart;
    f.command = command;
    f.length = std::uint8_t(data.size());
    f.address = address;
    std::copy(data.begin(), data.end(), f.data.begin());
    return f.encode();
}

// "7351" and the four bytes after it in memory.
const QByteArray kMemory = QByteArray("7351") + QByteArray::fromHex("08000800");

} // namespace

class tst_PasswordMask : public QObject
{
    Q_OBJECT

private slots:
    void thePasswordIsMaskedWhereverItStands_data();
    void thePasswordIsMaskedWhereverItStands();
};

// Masked bytes show as **. These are the data at addresses 0 to 3 of a write or a read reply, plus
// that frame's closing byte. The same bytes at address 4, a write reply's status and a read
// request stay visible.
void tst_PasswordMask::thePasswordIsMaskedWhereverItStands_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("piece"); // bytes handed over at a time; 0: all at once
    QTest::addColumn<QByteArray>("hex");

    const QByteArray write = frame(WriteChunk, 0, kMemory);
    QTest::newRow("a write from address 0")
        << write << 0 << QByteArray("0b 01 08 00 00 ** ** ** ** 08 00 08 00 **");
    QTest::newRow("the same byte by byte")
        << write << 1 << QByteArray("0b 01 08 00 00 ** ** ** ** 08 00 08 00 **");
    QTest::newRow("the same in pieces of three")
        << write << 3 << QByteArray("0b 01 08 00 00 ** ** ** ** 08 00 08 00 **");
    QTest::newRow("a read reply after noise and a stray start byte")
        << QByteArray::fromHex("ff0b") + frame(ReadReply, 0, kMemory) << 2
        << QByteArray("ff 0b 0b 04 08 00 00 ** ** ** ** 08 00 08 00 **");
    QTest::newRow("a read reply from address 2: half of it")
        << frame(ReadReply, 2, kMemory.mid(2, 4)) << 0
        << QByteArray("0b 04 04 00 02 ** ** 08 00 **");
    QTest::newRow("two frames, the second holding it")
        << shortCommand(PrepareBlock, 0) + write << 4
        << QByteArray("0b 05 01 00 00 00 0f 0b 01 08 00 00 ** ** ** ** 08 00 08 00 **");
    QTest::newRow("a write after the password")
        << frame(WriteChunk, 4, kMemory) << 0
        << QByteArray("0b 01 08 00 04 37 33 35 31 08 00 08 00 ") +
               frame(WriteChunk, 4, kMemory).right(1).toHex();
    QTest::newRow("a write reply's status")
        << frame(WriteReply, 0, "\x01") << 0
        << QByteArray("0b 02 01 00 00 01 ") + frame(WriteReply, 0, "\x01").right(1).toHex();
    QTest::newRow("a read request")
        << shortCommand(ReadRequest, 0) << 1 << QByteArray("0b 03 01 00 00 00 09");
}

// Cuts the stream into pieces of piece bytes, the last one shorter, or takes it as one piece when
// piece is 0. Each piece's hex is joined with spaces. For example, the 14-byte write in pieces of
// three goes in as 3, 3, 3, 3 and 2 bytes, so the mask must carry a frame across the cuts.
void tst_PasswordMask::thePasswordIsMaskedWhereverItStands()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, piece);
    QFETCH(QByteArray, hex);
    PasswordMask mask;
    QByteArrayList parts;
    for (qsizetype at = 0; at<stream.size(); at += piece> 0 ? piece : stream.size())
        parts << mask.hex(QByteArrayView(stream).sliced(
            at, std::min<qsizetype>(piece > 0 ? piece : stream.size(), stream.size() - at)));
    QCOMPARE(parts.join(' '), hex);
    // The password's bytes in hex may appear only where the row expects them in the clear.
    QVERIFY(!parts.join(' ').contains("37 33 35 31") || hex.contains("37 33 35 31"));

    // A new stream starts afresh: the same again gives the same.
    mask.reset();
    // One call with the whole stream must give what the pieces gave together.
    QCOMPARE(mask.hex(stream), hex);
}

QTEST_GUILESS_MAIN(tst_PasswordMask)
#include "tst_passwordmask.moc"
