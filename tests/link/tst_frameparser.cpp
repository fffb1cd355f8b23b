/*
 * Tests DeviceFrame's encoding and FrameParser's reading of the bytes a unit sends. A frame is the
 * start byte 0x0B, the command, the length, the address high and low, that many data bytes, and an
 * XOR checksum of every byte before it, so 6 + length bytes in all. The parser is fed chunks
 * through mycomReceiveData and signals chunkArrived for every chunk. It also signals frameReady
 * for each frame whose checksum matches, and it keeps a partial frame across chunks. The tests
 * check that rxInFrame, rxIndex and rxChecksum return to zero after a frame or a drop.
 */
#include "link/DeviceFrame.h"
#include "link/FrameParser.h"

#include <QtTest>

using namespace talvimo;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A frame with its checksum appended, from the bytes before it.
QByteArray framed(const QByteArray &head)
{
    // For 0B 02 01 00 80 01 the appended byte is 0x0B^0x02^0x01^0x80^0x01 = 0x89.
    return head + char(xorChecksum(head.constData(), int(head.size())));
}

// Everything the parser makes happen, in order: "chunk" per chunk, then each verified
// frame's bytes as hex.
struct Recorder
{
    // The lambdas capture this with no context object and are never disconnected, so the parser
    // must not emit once the Recorder is gone. Each test declares the Recorder after the parser,
    // in the same scope.
    explicit Recorder(FrameParser &parser)
    {
        QObject::connect(&parser, &FrameParser::chunkArrived, [this] { events << "chunk"; });
        QObject::connect(&parser, &FrameParser::frameReady, [this](const DeviceFrame &f) {
            // Re-encoding records the frame as parsed, so a field read wrongly shows in the hex
            // even when the bytes came in right.
            events << QString::fromLatin1(f.encode().toHex(' '));
            frames << f;
        });
    }
    QStringList events;
    QList<DeviceFrame> frames;
};

QString hexOf(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace

class tst_FrameParser : public QObject
{
    Q_OBJECT

private slots:
    void encodesTheUnitsFrames_data();
    void encodesTheUnitsFrames();
    void parsesChunks_data();
    void parsesChunks();
    void assemblesAddressHighByteFirst();
    void keepsPartialFrameAcrossChunks();
    void replyWithoutDataKeepsResetStatus();
    void failingReceiverDiscardsRestOfChunkOnly();
};

void tst_FrameParser::encodesTheUnitsFrames_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("connect") << shortCommand(Connect, 0) << hex("0B 07 01 00 00 00 0D");
    QTest::newRow("read request 0x80")
        << shortCommand(ReadRequest, 0x80) << hex("0B 03 01 00 80 00 89");
    QTest::newRow("prepare 3072") << shortCommand(PrepareBlock, 3072)
                                  << hex("0B 05 01 0C 00 00 03");
    DeviceFrame empty;
    empty.command = WriteReply;
    empty.address = 0x0180;
    // Length 0 makes six bytes, with checksum 0x0B^0x02^0x01^0x80 = 0x88.
    QTest::newRow("no data") << empty.encode() << hex("0B 02 00 01 80 88");
}

void tst_FrameParser::encodesTheUnitsFrames()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, expected);
    QCOMPARE(hexOf(encoded), hexOf(expected));
}

void tst_FrameParser::parsesChunks_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("events");

    const QByteArray connectReply = hex("0B 08 01 00 00 01 03");
    const QString connectHex = hexOf(connectReply);
    const QByteArray writeReply = framed(hex("0B 02 01 00 80 01"));
    const QString writeHex = hexOf(writeReply);

    QTest::newRow("connect reply")
        << QByteArrayList{connectReply} << QStringList{"chunk", connectHex};
    // Checksum 0x02 instead of 0x03 drops the frame, but the chunk still counts.
    QTest::newRow("bad checksum dropped")
        << QByteArrayList{hex("0B 08 01 00 00 01 02")} << QStringList{"chunk"};
    QTest::newRow("noise only, lamp still toggles")
        << QByteArrayList{hex("00 FF 12 34")} << QStringList{"chunk"};
    QTest::newRow("noise before a frame")
        << QByteArrayList{hex("00 FF 12") + connectReply} << QStringList{"chunk", connectHex};
    QTest::newRow("two frames in one chunk")
        << QByteArrayList{connectReply + writeReply} << QStringList{"chunk", connectHex, writeHex};

    QByteArrayList bytewise;
    QStringList bytewiseEvents;
    for (char b : connectReply) {
        bytewise << QByteArray(1, b);
        bytewiseEvents << "chunk";
    }
    bytewiseEvents << connectHex;
    // Seven one-byte chunks give seven chunk events, and the frame comes only after its checksum
    // byte.
    QTest::newRow("one byte per chunk") << bytewise << bytewiseEvents;

    // 0x0B as command, length, both address bytes and data: framed by position only.
    const QByteArray elevens = framed(hex("0B 0B 0B 0B 0B") + QByteArray(11, '\x0B'));
    // Length 0x0B gives 5 + 11 + 1 = 17 bytes, and none of the inner 0x0B bytes restarts the
    // frame.
    QTest::newRow("0x0B inside a frame")
        << QByteArrayList{elevens} << QStringList{"chunk", hexOf(elevens)};
    const QByteArray checksumEleven = framed(hex("0B 04 01 00 00 05"));
    // 0x0B^0x04^0x01^0x05 = 0x0B, so the frame ends in the start byte's value.
    QCOMPARE(checksumEleven.back(), '\x0B');
    QTest::newRow("0x0B as checksum")
        << QByteArrayList{checksumEleven} << QStringList{"chunk", hexOf(checksumEleven)};

    const QByteArray noData = framed(hex("0B 02 00 01 80"));
    QTest::newRow("length 0 is six bytes")
        << QByteArrayList{noData + connectReply} << QStringList{"chunk", hexOf(noData), connectHex};

    QByteArray longest = hex("0B 04 FF 00 00");
    for (int i = 0; i < 255; ++i)
        longest.append(char(i));
    longest = framed(longest);
    QCOMPARE(longest.size(), 261);
    // 5 + 255 + 1 = 261 bytes, split into 100 and 161, so the frame spans two chunks.
    QTest::newRow("length 255 is 261 bytes") << QByteArrayList{longest.left(100), longest.mid(100)}
                                             << QStringList{"chunk", "chunk", hexOf(longest)};

    // A write reply loses its status byte on the line: its checksum byte becomes the data,
    // the next frame's start byte its checksum. Both frames are lost; the third survives.
    const QByteArray damaged = framed(hex("0B 02 01 00 00 01")).remove(5, 1);
    const QByteArray third = framed(hex("0B 02 01 01 00 01"));
    // damaged is 0B 02 01 00 00 09. Its 0x09 becomes the data and writeReply's 0x0B the checksum,
    // which fails against the computed 0x01. The rest of writeReply, 02 01 00 80 01 89, holds no
    // 0x0B, so the next frame to start is third.
    QTest::newRow("a lost byte costs the following frame too")
        << QByteArrayList{damaged + writeReply + third} << QStringList{"chunk", hexOf(third)};
}

void tst_FrameParser::parsesChunks()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, events);

    FrameParser parser;
    Recorder recorder(parser);
    for (const QByteArray &chunk : chunks)
        parser.mycomReceiveData(chunk);
    QCOMPARE(recorder.events, events);
    // Every row ends on a whole frame or on noise, so the parser must be back at rest with no
    // index or running checksum left.
    QVERIFY(!parser.rxInFrame());
    QCOMPARE(parser.rxIndex(), 0);
    QCOMPARE(parser.rxChecksum(), std::uint8_t(0));
}

void tst_FrameParser::assemblesAddressHighByteFirst()
{
    FrameParser parser;
    Recorder recorder(parser);
    parser.mycomReceiveData(framed(hex("0B 04 02 0D 80 AA 55")));
    QCOMPARE(recorder.frames.size(), 1);
    const DeviceFrame &frame = recorder.frames.first();
    // 0x0D then 0x80 gives 0x0D80 = 3456; the other order would be 0x800D.
    QCOMPARE(frame.address, std::uint16_t(3456));
    QCOMPARE(frame.command, std::uint8_t(ReadReply));
    QCOMPARE(frame.length, std::uint8_t(2));
    QCOMPARE(frame.data[0], std::uint8_t(0xAA));
    QCOMPARE(frame.data[1], std::uint8_t(0x55));
}

void tst_FrameParser::keepsPartialFrameAcrossChunks()
{
    FrameParser parser;
    Recorder recorder(parser);
    parser.mycomReceiveData(hex("0B 08 01"));
    QVERIFY(parser.rxInFrame());
    QCOMPARE(parser.rxIndex(), 3);
    QCOMPARE(parser.rxChecksum(), std::uint8_t(0x0B ^ 0x08 ^ 0x01));
    // An incomplete frame has no time limit: whatever comes next completes it.
    parser.mycomReceiveData(hex("00 00 01 03"));
    QCOMPARE(recorder.frames.size(), 1);
    QCOMPARE(recorder.frames.first().status(), std::uint8_t(1));
}

void tst_FrameParser::replyWithoutDataKeepsResetStatus()
{
    FrameParser parser;
    Recorder recorder(parser);
    const QByteArray noData = framed(hex("0B 06 00 02 00"));
    parser.mycomReceiveData(noData);
    // The frame carries no data, so its status is a byte the parser still held. It is 0x00 from a
    // new parser, then 0xFF, which the reset after the first frame leaves in its buffer.
    QCOMPARE(recorder.frames.last().status(), std::uint8_t(0x00)); // before any reset
    parser.mycomReceiveData(noData);
    QCOMPARE(recorder.frames.last().status(), std::uint8_t(0xFF)); // what a reset leaves
    QCOMPARE(parser.rxFrame().data[254], std::uint8_t(0xFF));
    QCOMPARE(parser.rxFrame().data[255], std::uint8_t(0x00)); // never addressed, never reset
}

void tst_FrameParser::failingReceiverDiscardsRestOfChunkOnly()
{
    FrameParser parser;
    int handled = 0;
    // The test calls mycomReceiveData with no try, so the throw must stop inside the parser or the
    // test would end here.
    connect(&parser, &FrameParser::frameReady, this, [&handled](const DeviceFrame &) {
        if (++handled == 1)
            throw std::runtime_error("receiver failed");
    });
    const QByteArray reply = hex("0B 08 01 00 00 01 03");
    parser.mycomReceiveData(reply + reply);
    QCOMPARE(handled, 1); // the second frame of the failed chunk is discarded
    QVERIFY(!parser.rxInFrame());
    parser.mycomReceiveData(reply);
    // The next chunk's frame reaches the slot, so the failure left no half-read frame behind.
    QCOMPARE(handled, 2); // and the next chunk parses from a clean state
}

QTEST_GUILESS_MAIN(tst_FrameParser)
#include "tst_frameparser.moc"
