// The simulated unit: its protocol core as a table of commands and replies, each fault
// option, the pseudo-terminal front's line model, and the talvimo-unit-sim executable.

#include "PowerCycle.h"
#include "PtyUnit.h"
#include "UnitProtocol.h"
#include "link/FrameParser.h"
#include "link/SerialLink.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

// Registering UnitFaults as a metatype lets faults_data() hold it in a data column and lets
// faults() QFETCH it back.
Q_DECLARE_METATYPE(talvimo::unitsim::UnitFaults)

namespace {

// Spaces are removed before decoding, so a frame can be written out as readable byte pairs such as
// "0B 07 01".
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// A frame laid out here, independently of the code under test.
QByteArray frame(int command, int address, const QByteArray &data)
{
    // The header is the start byte 0x0B, the command code, the data length in one byte, then the
    // 16-bit address high byte first. For a 128-byte chunk at 0x080 that gives 0B 01 80 00 80.
    QByteArray bytes;
    bytes.append(char(0x0B)).append(char(command)).append(char(data.size()));
    bytes.append(char(address >> 8)).append(char(address & 0xFF)).append(data);
    // The checksum is the XOR of every byte before it, the 0x0B start included. For a connect at 0
    // with data 00: 0B^07 = 0C, ^01 = 0D, and the zeros leave it at 0D, which matches
    // connectCommand.
    char sum = 0;
    for (char b : bytes)
        sum = char(sum ^ b);
    return bytes.append(sum);
}

// A write (command 1) always carries a full 128-byte chunk of one fill byte. Its acknowledgement
// is command 2 with data 01 when stored and 00 when refused.
QByteArray writeChunk(int address, char fill)
{
    return frame(1, address, QByteArray(128, fill));
}

// Memory contents that differ at every address of a chunk and from block to block.
QByteArray memoryPattern()
{
    // Multiplying by the odd 7 keeps the 256 addresses of any 256-byte run distinct, and i / 256
    // shifts each run by one. Address 0 holds 0, address 1 holds 7, and address 256 holds (1792 +
    // 1) & 0xFF = 1.
    QByteArray bytes(UnitProtocol::kMemorySize, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// This is frame(7, 0, 00). Its reply, frame(8, 0, 01), checks to 03: 0B^08 = 03, ^01 = 02, ^01 =
// 03.
const QByteArray connectCommand = hex("0B 07 01 00 00 00 0D");
const QByteArray connectReply = hex("0B 08 01 00 00 01 03");

// Only the bytes are kept and splitAt is dropped, so the tests can compare what was sent
// regardless of any pause marked inside a reply.
QByteArrayList replyBytes(const QList<Reply> &replies)
{
    QByteArrayList bytes;
    for (const Reply &reply : replies)
        bytes.append(reply.bytes);
    return bytes;
}

} // namespace

// Three groups of tests: UnitProtocol is fed bytes directly, PtyUnit is driven through a
// SerialLink on its pseudo-terminal, and the built simulator runs as a child process.
class tst_UnitSim : public QObject
{
    Q_OBJECT

private slots:
    // The protocol core
    void replies_data();
    void replies();
    void writeStoresWhatFits();
    void commandsInAnyPieces();
    void downloadAndUploadOfAllBlocks();
    void faults_data();
    void faults();
    void splitMarksEveryNthReply();

    // The pseudo-terminal front
    void baudRateModelsTheLine();
    void latencyDelaysTheReply();
    void splitReplyArrivesAsTwoChunks();
    void vanishingUnitClosesTheDevice();
    void powerCycleAfterATransferKeepsTheMemory();

    // The executable
    void executableAnswersConnect();
    void executableDumpsMemoryOnExit_data();
    void executableDumpsMemoryOnExit();
    void executableStartsFromMemoryFile();
    void executableDumpsIntoADeviceWithoutReplacingIt();
    void executableMakesAndRemovesLink();
    void executablePassesFaultOptions();
    void executableExitsWhenDeviceVanishes();
    void executableKeepsStuckCells();
    void executableHelpListsEveryOption();
    void executableRejectsBadArguments_data();
    void executableRejectsBadArguments();

private:
    // Runs the simulator and returns the first line it prints, trimmed. The tests take that line
    // as the device path; it is empty when the process does not start or prints nothing within 5
    // s.
    QString startSimulator(QProcess &process, const QStringList &arguments);
};

void tst_UnitSim::replies_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply"); // empty: no answer at all

    // Read replies are compared against this pattern, which replies() also loads into the unit, so
    // every read row must agree with memoryPattern().
    const QByteArray memory = memoryPattern();
    QTest::newRow("connect") << connectCommand << connectReply;
    // The address of a connect does not matter: the reply stays at address 0 whatever the command
    // names.
    QTest::newRow("connect, any address") << frame(7, 0x1234, hex("00")) << connectReply;
    QTest::newRow("prepare 0") << hex("0B 05 01 00 00 00 0F") << hex("0B 06 01 00 00 01 0D");
    // 3072 is 0x0C00. The reply echoes the address and carries data 01; its checksum is
    // 0B^06^01^0C^00^01 = 01.
    QTest::newRow("prepare 3072") << hex("0B 05 01 0C 00 00 03") << hex("0B 06 01 0C 00 01 01");
    // 700 is 0x02BC, an address off the 512-byte grid, and the prepare is still accepted:
    // 0B^06^01^02^BC^01 = B3.
    QTest::newRow("prepare 700") << frame(5, 700, hex("00")) << hex("0B 06 01 02 BC 01 B3");
    QTest::newRow("write 0x080") << writeChunk(0x080, 0x0B) << hex("0B 02 01 00 80 01 89");
    QTest::newRow("write 0xD80, the last") << writeChunk(0xD80, 1) << hex("0B 02 01 0D 80 01 84");
    // 0xD81 + 128 = 0xE01 runs one byte past the 3584-byte (0xE00) memory, so the write is refused
    // with data 00.
    QTest::newRow("write 0xD81, one past") << writeChunk(0xD81, 1) << hex("0B 02 01 0D 81 00 84");
    QTest::newRow("write 0xE00") << writeChunk(0xE00, 1) << hex("0B 02 01 0E 00 00 06");
    // A read (command 3) is answered with command 4 carrying the 128 bytes from the requested
    // address.
    QTest::newRow("read 0") << hex("0B 03 01 00 00 00 09") << frame(4, 0, memory.first(128));
    QTest::newRow("read 0x080") << hex("0B 03 01 00 80 00 89")
                                << frame(4, 0x80, memory.sliced(0x80, 128));
    QTest::newRow("read 100, off the grid")
        << frame(3, 100, hex("00")) << frame(4, 100, memory.sliced(100, 128));
    QTest::newRow("read 0xD80, the last")
        << hex("0B 03 01 0D 80 00 84") << frame(4, 0xD80, memory.sliced(0xD80, 128));
    // From 0xDC0 only 0xE00 - 0xDC0 = 64 bytes remain, so the reply is shortened to them instead
    // of being refused.
    QTest::newRow("read 0xDC0, near the end")
        << frame(3, 0xDC0, hex("00")) << frame(4, 0xDC0, memory.sliced(0xDC0));
    // Past the end the reply has length 0 and no data; its checksum is 0B^04^00^0E^00 = 01.
    QTest::newRow("read 0xE00, past the end")
        << frame(3, 0xE00, hex("00")) << hex("0B 04 00 0E 00 01");
    QTest::newRow("read 0xFFFF") << frame(3, 0xFFFF, hex("00")) << hex("0B 04 00 FF FF 0F");
    // Only the command codes 1, 3, 5 and 7 are answered. Reply codes fed back in, the start byte's
    // own value and unknown codes all get silence.
    for (int code : {0, 2, 4, 6, 8, 9, 0x0B, 0xFF})
        QTest::addRow("code %d is not answered", code) << frame(code, 0, hex("01")) << QByteArray();
    QByteArray badChecksum = connectCommand;
    // Changing the checksum from 0D to 0C leaves an otherwise valid connect, which must go
    // unanswered.
    badChecksum[6] = 0x0C;
    QTest::newRow("bad checksum") << badChecksum << QByteArray();
    // Without a 0x0B start byte there is no frame to parse, so nothing comes back.
    QTest::newRow("noise") << hex("00 FF 07 01 0D") << QByteArray();
}

void tst_UnitSim::replies()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    UnitProtocol unit;
    // The memory is loaded before each row, so the read rows see memoryPattern() no matter what an
    // earlier row did.
    unit.setMemory(memoryPattern());

    const QList<Reply> replies = unit.receive(command);
    QCOMPARE(replyBytes(replies), reply.isEmpty() ? QByteArrayList{} : QByteArrayList{reply});
    // Without faults no reply is marked for a mid-reply pause.
    for (const Reply &r : replies)
        QCOMPARE(r.splitAt, 0);
}

void tst_UnitSim::writeStoresWhatFits()
{
    // The second argument sets the byte the memory starts filled with, so the expected image
    // starts as all 0xFF.
    UnitProtocol unit(UnitFaults{}, char(0xFF));
    QByteArray expected(UnitProtocol::kMemorySize, char(0xFF));

    unit.receive(writeChunk(0x000, 0x11));
    expected.replace(0x000, 128, QByteArray(128, 0x11));
    // 100..227 overlaps the first chunk, so bytes 100..127 end up 0x22 because the later write
    // wins.
    unit.receive(frame(1, 100, QByteArray(128, 0x22))); // off the grid: stored where it says
    expected.replace(100, 128, QByteArray(128, 0x22));
    unit.receive(writeChunk(0xD80, 0x33)); // the last chunk, up to the very last byte
    expected.replace(0xD80, 128, QByteArray(128, 0x33));
    unit.receive(frame(1, 0x300, QByteArray(5, 0x44))); // a short write stores its bytes
    expected.replace(0x300, 5, QByteArray(5, 0x44));
    unit.receive(writeChunk(0xD81, 0x55)); // one byte too far: refused, nothing stored
    // An address far beyond the memory is refused like 0xD81 is, and nothing wraps around into low
    // memory.
    unit.receive(writeChunk(0xFFC0, 0x66));
    QCOMPARE(unit.memory(), expected);

    // A read returns what was written.
    const QList<Reply> read = unit.receive(frame(3, 0xD80, hex("00")));
    // The read at 0xD80 returns exactly the 0x33 chunk, so the last write that fits was stored up
    // to byte 0xDFF.
    QCOMPARE(replyBytes(read), QByteArrayList{frame(4, 0xD80, QByteArray(128, 0x33))});
}

void tst_UnitSim::commandsInAnyPieces()
{
    UnitProtocol unit;
    const QByteArray write = writeChunk(0x180, 0x0B); // data bytes that look like starts
    QList<Reply> replies;
    // Each byte goes in on its own, and no reply may appear before the checksum byte completes the
    // frame, even though the 0x0B data bytes look like start bytes.
    for (char b : write) {
        QCOMPARE(replyBytes(replies), QByteArrayList{});
        replies += unit.receive(QByteArrayView(&b, 1));
    }
    QCOMPARE(replyBytes(replies), QByteArrayList{hex("0B 02 01 01 80 01 88")});

    // Noise, two commands and the first half of a third in one piece, the rest later.
    const QByteArray prepare = hex("0B 05 01 02 00 00 0D");
    const QByteArray read = hex("0B 03 01 00 80 00 89");
    replies = unit.receive(hex("00 42") + connectCommand + prepare + read.first(3));
    QCOMPARE(replyBytes(replies), (QByteArrayList{connectReply, hex("0B 06 01 02 00 01 0F")}));
    replies = unit.receive(read.sliced(3));
    QCOMPARE(replies.size(), 1);
    // Only the header of the read reply is checked: length 0x80 and address 0x0080.
    QCOMPARE(replies.first().bytes.first(5), hex("0B 04 80 00 80"));

    // The two noise bytes are not recorded as commands; the four commands that were parsed are
    // kept in the order they arrived.
    QCOMPARE(unit.commands().size(), 4);
    const int codes[] = {WriteChunk, Connect, PrepareBlock, ReadRequest};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(unit.commands().at(i).command, codes[i]);
}

void tst_UnitSim::downloadAndUploadOfAllBlocks()
{
    // The configurator's side of a download played by hand: seven blocks, each announced
    // by one prepare and written in four chunks.
    UnitProtocol unit;
    const QByteArray image = memoryPattern();
    QCOMPARE(replyBytes(unit.receive(connectCommand)), QByteArrayList{connectReply});
    // 3584 / 512 = 7 blocks, each prepared once and then written as 512 / 128 = 4 chunks.
    for (int block = 0; block < 3584; block += 512) {
        QCOMPARE(replyBytes(unit.receive(frame(5, block, hex("00")))),
                 QByteArrayList{frame(6, block, hex("01"))});
        for (int chunk = block; chunk < block + 512; chunk += 128)
            QCOMPARE(replyBytes(unit.receive(frame(1, chunk, image.sliced(chunk, 128)))),
                     QByteArrayList{frame(2, chunk, hex("01"))});
    }
    QCOMPARE(unit.memory(), image);

    const QList<DeviceFrame> &commands = unit.commands();
    // One connect, then 7 blocks × (1 prepare + 4 writes) = 35 commands.
    QCOMPARE(commands.size(), 1 + 35);
    for (int i = 1; i < commands.size(); ++i) {
        // Each block takes five commands: step 0 is the prepare at the block start and steps 1..4
        // write at offsets 0, 128, 256 and 384. For i = 7, i - 1 = 6 gives block 1, step 1, a
        // write at 512.
        const int block = (i - 1) / 5;
        const int step = (i - 1) % 5;
        QCOMPARE(commands.at(i).command, step == 0 ? PrepareBlock : WriteChunk);
        QCOMPARE(int(commands.at(i).address), block * 512 + std::max(step - 1, 0) * 128);
    }

    // An upload reads it all back.
    QByteArray read;
    for (int address = 0; address < 3584; address += 128) {
        const QList<Reply> replies = unit.receive(frame(3, address, hex("00")));
        QCOMPARE(replies.size(), 1);
        // The data starts after the five header bytes, so bytes 5..132 of a 134-byte reply are the
        // chunk.
        read += replies.first().bytes.sliced(5, 128);
    }
    QCOMPARE(read, image);
}

void tst_UnitSim::faults_data()
{
    QTest::addColumn<UnitFaults>("faults");
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<QList<QByteArrayList>>("replies"); // per command, in order
    QTest::addColumn<QByteArray>("stored");             // the memory at 0x200 afterwards
    QTest::addColumn<int>("vanishedAt"); // the command that found the unit gone, from 1

    // The rows expect a fresh unit to hold 0xFF everywhere, so this is the 0x200 chunk when no
    // write there took effect.
    const QByteArray erased(128, char(0xFF));
    const QByteArray prepare200 = hex("0B 05 01 02 00 00 0D");
    const QByteArray prepared = hex("0B 06 01 02 00 01 0F");
    // A refused prepare is the same reply with data 00; its checksum is one less, 0E instead of
    // 0F.
    const QByteArray notPrepared = hex("0B 06 01 02 00 00 0E");
    const QByteArray written = hex("0B 02 01 02 00 01 0B");
    const QByteArray refused = hex("0B 02 01 02 00 00 0A");
    const QByteArray readE00 = frame(3, 0xE00, hex("00"));
    const QByteArray emptyRead = hex("0B 04 00 0E 00 01");
    UnitFaults f;

    QTest::newRow("no faults") << f
                               << QByteArrayList{connectCommand, prepare200,
                                                 writeChunk(0x200, 0x11)}
                               << QList<QByteArrayList>{{connectReply}, {prepared}, {written}}
                               << QByteArray(128, 0x11) << 0;

    f = {};
    // The first two connects get no answer and later ones are answered. Memory stays erased
    // because nothing is written.
    f.ignoreConnects = 2;
    QTest::newRow("ignore the first 2 connects")
        << f << QByteArrayList{connectCommand, connectCommand, connectCommand, connectCommand}
        << QList<QByteArrayList>{{}, {}, {connectReply}, {connectReply}} << erased << 0;

    f = {};
    f.refuseEvery = 2;
    // Only writes and prepares are counted; the connect in between is answered and does not move
    // the count. So the 2nd and 4th counted commands are refused, and the 5th write leaves 0x33.
    QTest::newRow("refuse every 2nd write or prepare")
        << f << QByteArrayList{prepare200,     writeChunk(0x200, 0x11),
                               connectCommand, writeChunk(0x200, 0x22),
                               prepare200,     writeChunk(0x200, 0x33)}
        << QList<QByteArrayList>{{prepared}, {refused},     {connectReply},
                                 {written},  {notPrepared}, {written}}
        << QByteArray(128, 0x33) << 0;

    f = {};
    f.refuseEvery = 1;
    QTest::newRow("refuse every write and prepare")
        << f << QByteArrayList{prepare200, writeChunk(0x200, 0x11), connectCommand}
        << QList<QByteArrayList>{{notPrepared}, {refused}, {connectReply}} << erased << 0;

    f = {};
    f.dropEvery = 3;
    // Every reply is counted here, so the 3rd and 6th replies are dropped.
    QTest::newRow("drop every 3rd reply")
        << f << QByteArrayList{connectCommand, connectCommand, writeChunk(0x200, 0x11),
                               connectCommand, connectCommand, connectCommand}
        << QList<QByteArrayList>{{connectReply}, {connectReply}, {},
                                 {connectReply}, {connectReply}, {}}
        << QByteArray(128, 0x11) << 0; // the write was done, only its reply lost

    f = {};
    f.corruptEvery = 2;
    // Replies 2 and 4 are corrupted. In both the byte just before the checksum is inverted (01 to
    // FE, 00 to FF) while the checksum is left as it was.
    QTest::newRow("corrupt every 2nd reply")
        << f << QByteArrayList{connectCommand, connectCommand, readE00, readE00}
        << QList<QByteArrayList>{{connectReply},
                                 {hex("0B 08 01 00 00 FE 03")},
                                 {emptyRead},
                                 {hex("0B 04 00 0E FF 01")}}
        << erased << 0;

    f = {};
    f.duplicateEvery = 2;
    QTest::newRow("duplicate every 2nd reply")
        << f << QByteArrayList{connectCommand, prepare200, connectCommand, connectCommand}
        << QList<QByteArrayList>{{connectReply},
                                 {prepared, prepared},
                                 {connectReply},
                                 {connectReply, connectReply}}
        << erased << 0;

    // The first reply is corrupted (every 1st) and the second is dropped. Although it is also the
    // 2nd for duplication, it is not sent twice.
    f = {};
    f.dropEvery = 2;
    f.duplicateEvery = 2;
    f.corruptEvery = 1;
    QTest::newRow("a lost reply is neither corrupted nor duplicated")
        << f << QByteArrayList{connectCommand, connectCommand}
        << QList<QByteArrayList>{{hex("0B 08 01 00 00 FE 03")}, {}} << erased << 0;

    f = {};
    f.stuckCells = {0x205, 0x27F, 0x280};
    // Cells 0x205 and 0x27F keep their 0xFF through both writes. 0x280 lies outside the
    // 0x200..0x27F slice that is checked, so it does not show here.
    QByteArray kept(128, 0x22);
    kept[5] = char(0xFF);
    kept[0x7F] = char(0xFF);
    QTest::newRow("cells that keep their old byte")
        << f << QByteArrayList{writeChunk(0x200, 0x11), writeChunk(0x200, 0x22)}
        << QList<QByteArrayList>{{written}, {written}} << kept << 0;

    f = {};
    // After two replies the unit answers nothing more. The third command, a write, is still
    // recorded but leaves the memory erased.
    f.silentAfter = 2;
    QTest::newRow("silent after 2 replies")
        << f << QByteArrayList{connectCommand, prepare200, writeChunk(0x200, 0x11), connectCommand}
        << QList<QByteArrayList>{{connectReply}, {prepared}, {}, {}} << erased << 0;

    f = {};
    // After two replies the third command finds the unit gone: vanished() turns true there, and
    // later commands are not even recorded.
    f.vanishAfter = 2;
    QTest::newRow("vanish after 2 replies")
        << f << QByteArrayList{connectCommand, prepare200, writeChunk(0x200, 0x11), connectCommand}
        << QList<QByteArrayList>{{connectReply}, {prepared}, {}, {}} << erased << 3;

    f = {};
    // A reply lost to dropEvery still counts towards vanishAfter. The first write is stored, and
    // the second command finds the unit gone, so 0x22 never lands.
    f.vanishAfter = 1;
    f.dropEvery = 1;
    QTest::newRow("vanish after 1 lost reply")
        << f << QByteArrayList{writeChunk(0x200, 0x11), writeChunk(0x200, 0x22)}
        << QList<QByteArrayList>{{}, {}} << QByteArray(128, 0x11) << 2;
}

void tst_UnitSim::faults()
{
    QFETCH(UnitFaults, faults);
    QFETCH(QByteArrayList, commands);
    QFETCH(QList<QByteArrayList>, replies);
    QFETCH(QByteArray, stored);
    QFETCH(int, vanishedAt);

    UnitProtocol unit(faults);
    for (qsizetype i = 0; i < commands.size(); ++i) {
        QCOMPARE(replyBytes(unit.receive(commands.at(i))), replies.at(i));
        // vanishedAt counts from 1, so command index i has found the unit gone once i + 1 reaches
        // it; 0 means the unit never vanishes.
        QCOMPARE(unit.vanished(), vanishedAt > 0 && i + 1 >= vanishedAt);
    }
    QCOMPARE(unit.memory().sliced(0x200, 128), stored);
    // Every command is recorded up to the one that found the unit gone; after it the
    // unit hears nothing.
    QCOMPARE(unit.commands().size(), vanishedAt > 0 ? vanishedAt : commands.size());
}

void tst_UnitSim::splitMarksEveryNthReply()
{
    UnitFaults faults;
    // Replies 2 and 4 get a pause after 40 bytes; replies 1 and 3 are not split and report 0.
    faults.splitEvery = 2;
    faults.splitAfter = 40;
    UnitProtocol unit(faults);
    QList<int> splits;
    for (const QByteArray &command :
         {connectCommand, hex("0B 03 01 00 00 00 09"), connectCommand, connectCommand}) {
        for (const Reply &reply : unit.receive(command))
            splits.append(reply.splitAt);
    }
    // A reply shorter than the split point still pauses before its last byte.
    QCOMPARE(splits, (QList<int>{0, 40, 0, 6}));
}

void tst_UnitSim::baudRateModelsTheLine()
{
    PtyUnit unit;
    // At 38400 baud and 10 bits a line byte (start, eight data, stop), one byte takes about 260
    // µs.
    unit.setBaudRate(38400);
    QVERIFY(unit.open());
    SerialLink link;
    QVERIFY(link.open(unit.devicePath()));
    QList<qint64> arrivals;
    QElapsedTimer clock;
    connect(&link, &Link::chunkReceived, this, [&] { arrivals.append(clock.nsecsElapsed()); });

    // Two chunk writes back to back: the second reply waits until the second command
    // has come in behind the first; the replies come 127 byte times apart, more than
    // the 20 ms that end a chunk.
    const qint64 byteNs = 10 * 1'000'000'000LL / 38400;
    // This is the 20 ms of quiet after which the link ends a chunk, added to the line time before
    // each delivery.
    const qint64 silenceNs = 20'000'000;
    clock.start();
    // Each write frame is 5 + 128 + 1 = 134 bytes and each reply is 7, so the first reply can end
    // no sooner than 141 byte times plus the silence, about 56.7 ms.
    QVERIFY(link.write(writeChunk(0x000, 1) + writeChunk(0x080, 2)));
    QTRY_COMPARE_WITH_TIMEOUT(arrivals.size(), 2, 5000);
    const qint64 slack = 1'000'000; // the model rounds its timers to the millisecond
    // The 1 ms slack allows for the model's timers, which are rounded to the millisecond.
    QVERIFY2(arrivals.at(0) >= (134 + 7) * byteNs + silenceNs - slack,
             qPrintable(QString::number(arrivals.at(0))));
    QVERIFY2(arrivals.at(1) >= (2 * 134 + 7) * byteNs + silenceNs - slack,
             qPrintable(QString::number(arrivals.at(1))));
}

void tst_UnitSim::latencyDelaysTheReply()
{
    UnitFaults faults;
    // The reply leaves 80 ms after the command, and the link delivers it only after a further 20
    // ms of silence, hence at least 100 ms.
    faults.latency = 80ms;
    PtyUnit unit(faults);
    QVERIFY(unit.open());
    SerialLink link;
    QVERIFY(link.open(unit.devicePath()));
    QSignalSpy chunks(&link, &Link::chunkReceived);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(link.write(connectCommand));
    QVERIFY(chunks.wait(5000));
    QVERIFY(clock.elapsed() >= 80 + 20);
    QCOMPARE(chunks.first().first().toByteArray(), connectReply);
}

void tst_UnitSim::splitReplyArrivesAsTwoChunks()
{
    UnitFaults faults;
    // splitEvery 1 with no splitAfter set gives the 40/94 split checked below, so the pause after
    // byte 40 outlasts the link's chunk silence.
    faults.splitEvery = 1;
    PtyUnit unit(faults);
    unit.protocol().setMemory(memoryPattern());
    QVERIFY(unit.open());
    SerialLink link;
    QVERIFY(link.open(unit.devicePath()));
    FrameParser parser;
    QByteArrayList chunks;
    QList<DeviceFrame> frames;
    connect(&link, &Link::chunkReceived, &parser, [&](const QByteArray &chunk) {
        chunks.append(chunk);
        parser.mycomReceiveData(chunk);
    });
    connect(&parser, &FrameParser::frameReady, this,
            [&](const DeviceFrame &f) { frames.append(f); });

    QVERIFY(link.write(hex("0B 03 01 00 80 00 89")));
    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, 5000);
    // The link hands over the two parts as separate chunks; FrameParser joins them into the single
    // 134-byte frame compared below.
    QCOMPARE(chunks.size(), 2);
    QCOMPARE(chunks.at(0).size(), 40);
    QCOMPARE(chunks.at(1).size(), 94);
    QCOMPARE(frames.first().encode(), frame(4, 0x80, memoryPattern().sliced(0x80, 128)));
}

void tst_UnitSim::powerCycleAfterATransferKeepsTheMemory()
{
    PtyUnit unit;
    QVERIFY(unit.open());
    // PowerCycle switches the unit off some time after a transfer and back on later, so the power
    // signal comes as false and then true.
    PowerCycle cycle(unit, 150ms);
    SerialLink link;
    QVERIFY(link.open(unit.devicePath()));
    QSignalSpy chunks(&link, &Link::chunkReceived);
    QSignalSpy power(&unit, &PtyUnit::powerChanged);

    QVERIFY(link.write(connectCommand));
    QVERIFY(chunks.wait(5000));
    QVERIFY(power.isEmpty()); // connects alone are no transfer
    QVERIFY(link.write(writeChunk(0x000, 1)));
    QVERIFY(chunks.wait(5000));
    const QByteArray written = unit.protocol().memory();
    // The write has been answered, so the next power change must be the switch-off.
    QVERIFY(power.wait(5000));
    QCOMPARE(power.last().first().toBool(), false);
    chunks.clear();
    QVERIFY(link.write(connectCommand)); // heard by no one
    QVERIFY(power.wait(5000));
    QCOMPARE(power.last().first().toBool(), true);
    QVERIFY(chunks.isEmpty());
    QVERIFY(link.write(connectCommand));
    QVERIFY(chunks.wait(5000));
    QCOMPARE(chunks.last().first().toByteArray(), connectReply);
    // Memory read right after the write equals memory after the cycle, so switching off and on
    // loses nothing that was written.
    QCOMPARE(unit.protocol().memory(), written);
}

void tst_UnitSim::vanishingUnitClosesTheDevice()
{
    UnitFaults faults;
    // The first reply is the only one: the second connect finds the unit gone and the device
    // closes.
    faults.vanishAfter = 1;
    PtyUnit unit(faults);
    QVERIFY(unit.open());
    QSignalSpy vanished(&unit, &PtyUnit::vanished);
    SerialLink link;
    QSignalSpy lost(&link, &SerialLink::portLost);
    QSignalSpy chunks(&link, &Link::chunkReceived);
    QVERIFY(link.open(unit.devicePath()));

    QVERIFY(link.write(connectCommand));
    QVERIFY(chunks.wait(5000));
    QVERIFY(link.write(connectCommand));
    // portLost is how the link learns that the pseudo-terminal closed under it.
    QVERIFY(lost.wait(5000));
    QCOMPARE(vanished.size(), 1);
    QVERIFY(!unit.isOpen());
    QVERIFY(!link.isOpen());
    QCOMPARE(chunks.size(), 1);
    // The device path no longer exists once the unit has vanished, so opening it again fails.
    QVERIFY(!link.open(unit.devicePath()));
}

QString tst_UnitSim::startSimulator(QProcess &process, const QStringList &arguments)
{
    process.setProgram(QStringLiteral(TALVIMO_UNIT_SIM));
    process.setArguments(arguments);
    process.start();
    // With no started process there is no device line to read, and the empty string reports the
    // failure.
    if (!process.waitForStarted(5000))
        return {};
    QElapsedTimer clock;
    clock.start();
    // Data may arrive without a full line, so the loop keeps waiting until a line is ready, with
    // each wait bounded by what is left of the 5 s.
    while (!process.canReadLine() && clock.elapsed() < 5000) {
        if (!process.waitForReadyRead(int(5000 - clock.elapsed())))
            break;
    }
    // readLine also returns a partial line or nothing if time ran out; an empty result is what the
    // callers check.
    return QString::fromLocal8Bit(process.readLine()).trimmed();
}

void tst_UnitSim::executableAnswersConnect()
{
    QProcess sim;
    const QString device = startSimulator(sim, {});
    // Any text that is not a /dev/ path, such as an error, is printed as the failure message.
    QVERIFY2(device.startsWith(QLatin1String("/dev/")), qPrintable(device));

    SerialLink link;
    QString why;
    QVERIFY2(link.open(device, &why), qPrintable(why));
    QSignalSpy chunks(&link, &Link::chunkReceived);
    QVERIFY(link.write(hex("0B 07 01 00 00 00 0D")));
    QVERIFY(chunks.wait(5000));
    QCOMPARE(chunks.first().first().toByteArray(), hex("0B 08 01 00 00 01 03"));

    // terminate() sends SIGTERM here, and the simulator exits normally with code 0.
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

void tst_UnitSim::executableDumpsMemoryOnExit_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void tst_UnitSim::executableDumpsMemoryOnExit()
{
    QFETCH(int, signal);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString dump = dir.filePath(QStringLiteral("memory.bin"));
    QProcess sim;
    // The fill is 0x5A so the dump can be told apart from a 0xFF start, and --dump names the file
    // written on exit.
    const QString device = startSimulator(sim, {"--fill", "0x5A", "--dump", dump});
    QVERIFY(!device.isEmpty());

    SerialLink link;
    QVERIFY(link.open(device));
    QSignalSpy chunks(&link, &Link::chunkReceived);
    const QByteArray data = memoryPattern().sliced(0x100, 128);
    QVERIFY(link.write(frame(1, 0x100, data)));
    QVERIFY(chunks.wait(5000));
    QCOMPARE(chunks.first().first().toByteArray(), frame(2, 0x100, hex("01")));
    // The dump is only written on exit, not while commands are handled.
    QVERIFY(!QFile::exists(dump));

    ::kill(pid_t(sim.processId()), signal);
    // Both SIGTERM and SIGINT must lead to a normal exit with code 0 and a complete dump.
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);

    QFile file(dump);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The dump holds the whole 3584-byte memory: the fill everywhere except the 128 bytes written
    // at 0x100.
    QByteArray expected(3584, 0x5A);
    expected.replace(0x100, 128, data);
    QCOMPARE(file.readAll(), expected);
}

void tst_UnitSim::executableDumpsIntoADeviceWithoutReplacingIt()
{
    // A full device of its own (as /dev/full is), so that a replacing dump could harm
    // nothing: the dump is an error, and the device stays a device.
    QTemporaryDir dir;
    const QString full = dir.filePath(QStringLiteral("full"));
    // Making a device node needs privileges the test may lack, hence the skip instead of a
    // failure.
    if (::mknod(QFile::encodeName(full).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        QSKIP("cannot make a device node here (not the superuser)");
    QProcess sim;
    QVERIFY(!startSimulator(sim, {"--dump", full}).isEmpty());
    ::kill(pid_t(sim.processId()), SIGTERM);
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    // A dump that cannot be written makes the exit code 1, and the reason names the path on
    // standard error.
    QCOMPARE(sim.exitCode(), 1);
    QVERIFY2(
        sim.readAllStandardError().contains(full.toLocal8Bit() + ": The file cannot be written"),
        "no reason given");
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(full).constData(), &info), 0);
    // The path is still a character device afterwards, so the dump wrote into the device instead
    // of replacing the node with a file.
    QVERIFY(S_ISCHR(info.st_mode));
}

void tst_UnitSim::executableStartsFromMemoryFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("start.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(memoryPattern().first(200)); // shorter than the memory: the fill does the rest
    file.close();

    QProcess sim;
    const QString device = startSimulator(sim, {"--memory", path, "--fill", "0"});
    QVERIFY(!device.isEmpty());
    SerialLink link;
    QVERIFY(link.open(device));
    QByteArray received;
    connect(&link, &Link::chunkReceived, this, [&](const QByteArray &c) { received += c; });
    QVERIFY(link.write(hex("0B 03 01 00 80 00 89")));
    // The file covers bytes 0..199, so a read at 0x80 gets 200 - 128 = 72 bytes from it and 128 -
    // 72 = 56 bytes of the 0 fill.
    const QByteArray expected =
        frame(4, 0x80, memoryPattern().sliced(0x80, 72) + QByteArray(56, 0));
    QTRY_COMPARE_WITH_TIMEOUT(received, expected, 5000);
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
}

void tst_UnitSim::executableMakesAndRemovesLink()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("talvimo-unit"));
    QProcess sim;
    const QString device = startSimulator(sim, {"--link", link});
    QVERIFY(!device.isEmpty());
    // --link makes a symbolic link that points at the device path the simulator prints.
    QCOMPARE(QFileInfo(link).symLinkTarget(), device);

    SerialLink port; // the configurator may name the link instead of the device
    QVERIFY(port.open(link));
    QSignalSpy chunks(&port, &Link::chunkReceived);
    QVERIFY(port.write(connectCommand));
    QVERIFY(chunks.wait(5000));
    port.close();

    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
    // On exit the simulator removes the link; isSymLink is checked as well because exists() is
    // false for a link whose target has gone.
    QVERIFY(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink());
}

void tst_UnitSim::executablePassesFaultOptions()
{
    QProcess sim;
    const QString device = startSimulator(
        sim, {"--ignore-connects", "1", "--duplicate-every", "2", "--corrupt-every", "3", "--log"});
    // The first connect is ignored without counting as a reply. Reply 2 then goes out twice and
    // reply 3 is corrupted.
    QVERIFY(!device.isEmpty());
    SerialLink link;
    QVERIFY(link.open(device));
    QByteArray received;
    connect(&link, &Link::chunkReceived, this, [&](const QByteArray &c) { received += c; });

    // Ignored, then reply 1, then reply 2 twice, then reply 3 corrupted.
    for (int i = 0; i < 4; ++i)
        QVERIFY(link.write(connectCommand));
    // Four connects in give three good replies (one of them doubled) and one corrupted reply,
    // seven bytes each.
    const QByteArray expected =
        connectReply + connectReply + connectReply + hex("0B 08 01 00 00 FE 03");
    QTRY_COMPARE_WITH_TIMEOUT(received, expected, 5000);

    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));
    const QByteArray log = sim.readAllStandardError();
    // With --log each command received is written as "<-" and each reply sent as "->" in spaced
    // hex. All four commands are logged, the ignored one included, and the duplicated reply is
    // logged twice.
    QCOMPARE(log.count("<- 0B 07 01 00 00 00 0D"), 4);
    QCOMPARE(log.count("-> 0B 08 01 00 00 01 03"), 3);
    QCOMPARE(log.count("-> 0B 08 01 00 00 FE 03"), 1);
}

void tst_UnitSim::executableExitsWhenDeviceVanishes()
{
    QProcess sim;
    // With --vanish-after 1, the second command makes the device disappear and the process end by
    // itself.
    const QString device = startSimulator(sim, {"--vanish-after", "1"});
    QVERIFY(!device.isEmpty());
    SerialLink link;
    QSignalSpy lost(&link, &SerialLink::portLost);
    QSignalSpy chunks(&link, &Link::chunkReceived);
    QVERIFY(link.open(device));
    QVERIFY(link.write(connectCommand));
    QVERIFY(chunks.wait(5000));
    QVERIFY(link.write(connectCommand));
    QVERIFY(lost.wait(5000));
    // The process exits without being signalled, normally and with code 0.
    QTRY_COMPARE_WITH_TIMEOUT(sim.state(), QProcess::NotRunning, 5000);
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
}

void tst_UnitSim::executableKeepsStuckCells()
{
    QTemporaryDir dir;
    const QString dump = dir.filePath(QStringLiteral("memory.bin"));
    QProcess sim;
    const QString device =
        startSimulator(sim, {"--stuck-cell", "0x101", "--stuck-cell", "383", "--dump", dump});
    QVERIFY(!device.isEmpty());
    SerialLink link;
    QVERIFY(link.open(device));
    QSignalSpy chunks(&link, &Link::chunkReceived);
    const QByteArray data = memoryPattern().sliced(0x100, 128);
    QVERIFY(link.write(frame(1, 0x100, data)));
    QVERIFY(chunks.wait(5000));
    QCOMPARE(chunks.first().first().toByteArray(), frame(2, 0x100, hex("01"))); // acknowledged
    sim.terminate();
    QVERIFY(sim.waitForFinished(5000));

    QFile file(dump);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Without --fill the memory starts as 0xFF, which the two stuck cells keep.
    QByteArray expected(3584, char(0xFF));
    expected.replace(0x100, 128, data);
    // 0x101 is given in hex and 383 (0x17F, the chunk's last byte) in decimal, so both notations
    // are accepted; both cells keep 0xFF although the write was acknowledged.
    expected[0x101] = char(0xFF);
    expected[383] = char(0xFF);
    // Comparing hex strings makes a mismatch readable in the failure message.
    QCOMPARE(file.readAll().toHex(), expected.toHex());
}

void tst_UnitSim::executableHelpListsEveryOption()
{
    QProcess sim;
    sim.start(QStringLiteral(TALVIMO_UNIT_SIM), {QStringLiteral("--help")});
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 0);
    const QString help = QString::fromLocal8Bit(sim.readAllStandardOutput());
    const char *options[] = {"link",         "memory",      "fill",          "dump",
                             "log",          "baud",        "latency",       "ignore-connects",
                             "refuse-every", "drop-every",  "corrupt-every", "duplicate-every",
                             "split-every",  "split-after", "split-pause",   "silent-after",
                             "vanish-after", "stuck-cell"};
    // Each option must appear as "--name " with a trailing space, so a name is not matched inside
    // a longer one.
    for (const char *option : options)
        QVERIFY2(help.contains(QStringLiteral("--%1 ").arg(QLatin1String(option))), option);
}

void tst_UnitSim::executableRejectsBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row has to make the simulator exit with an error before it prints any device.
    QTest::newRow("negative count") << QStringList{"--drop-every", "-1"};
    QTest::newRow("not a number") << QStringList{"--baud", "fast"};
    QTest::newRow("a fraction") << QStringList{"--latency", "1.5"};
    QTest::newRow("a sign") << QStringList{"--refuse-every", "+2"};
    QTest::newRow("a blank") << QStringList{"--split-every", " 2"};
    QTest::newRow("empty") << QStringList{"--silent-after", ""};
    // A count too large to hold is rejected instead of being cut down to size.
    QTest::newRow("count too large") << QStringList{"--vanish-after", "99999999999"};
    // 86400001 ms is one millisecond over a day, so the latency is given in milliseconds and
    // capped at 86,400,000.
    QTest::newRow("latency over a day") << QStringList{"--latency", "86400001"};
    QTest::newRow("fill too big") << QStringList{"--fill", "256"};
    QTest::newRow("fill not a byte") << QStringList{"--fill", "0xZZ"};
    // 3584 is the first address past the memory, which runs 0..3583.
    QTest::newRow("stuck cell past the memory") << QStringList{"--stuck-cell", "3584"};
    QTest::newRow("stuck cell not an address") << QStringList{"--stuck-cell", "zero"};
    QTest::newRow("unknown option") << QStringList{"--no-such-option"};
    QTest::newRow("stray argument") << QStringList{"unit"};
    QTest::newRow("missing memory file") << QStringList{"--memory", "/does-not-exist/memory.bin"};
    // The simulator executable itself serves as a file larger than the memory.
    QTest::newRow("memory file too big")
        << QStringList{"--memory", QString::fromLatin1(TALVIMO_UNIT_SIM)};
}

void tst_UnitSim::executableRejectsBadArguments()
{
    QFETCH(QStringList, arguments);
    QProcess sim;
    sim.start(QStringLiteral(TALVIMO_UNIT_SIM), arguments);
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    // Any non-zero exit code is accepted, but the exit must be normal rather than by a signal.
    QVERIFY(sim.exitCode() != 0);
    QCOMPARE(sim.readAllStandardOutput(), QByteArray()); // no device to open
    QVERIFY(!sim.readAllStandardError().isEmpty());
}

// The tests need an event loop but no GUI, so a QCoreApplication runs them.
QTEST_GUILESS_MAIN(tst_UnitSim)
#include "tst_unitsim.moc"
