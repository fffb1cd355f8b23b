/*
 * Tests how the engine's sequencer answers each reply from the unit. Every reply is fed as encoded
 * bytes through the FakeLink, and the outcome is read back from what the link wrote and what boxes
 * the HeadlessHost showed. The Rig's 10-second intervals keep timers from firing, so only the
 * replies move the transfer on. reply() builds the unit's frames and describe() names what went
 * out, so a case's expectation is a short text such as "write 128, box DownLoad Success". The
 * cases cover dispatch by command, status and address; replies left over from an earlier transfer;
 * repeated replies; clipping of stored reads; field filling; and replies arriving while a success
 * box is open.
 */
#include "FakeLink.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QtTest>

using namespace talvimo;
using namespace std::chrono_literals;

namespace {

// A status of -1 means a reply without data. Otherwise the length defaults to 1. Data bytes are
// 0x40, 0x41, … so a copied chunk is recognisable, and status then overwrites data[0]. For
// example, reply(ReadReply, 0, 0x40, 128) gives 128 bytes starting 0x40, 0x41.
DeviceFrame reply(int command, int address, int status, int length = -1)
{
    DeviceFrame frame;
    frame.command = std::uint8_t(command);
    frame.address = std::uint16_t(address);
    // An explicit length wins, so a read reply can carry 128 bytes, or 0 to mean no data.
    frame.length = std::uint8_t(length >= 0 ? length : (status >= 0 ? 1 : 0));
    for (int i = 0; i < frame.length; ++i)
        frame.data[std::size_t(i)] = std::uint8_t(0x40 + i);
    if (status >= 0)
        frame.data[0] = std::uint8_t(status);
    return frame;
}

// What went out, as the reader of a line trace would say it.
QString describe(const QByteArray &bytes)
{
    // The address is big-endian in bytes 3 and 4. For example, 0x0C then 0x00 gives 3072.
    const auto address = (quint8(bytes[3]) << 8) | quint8(bytes[4]);
    switch (bytes[1]) {
    case WriteChunk:
        return QStringLiteral("write %1").arg(address);
    case ReadRequest:
        return QStringLiteral("read %1").arg(address);
    case PrepareBlock:
        return QStringLiteral("prepare %1").arg(address);
    default:
        // Any other command shows as its number, so an unexpected frame still shows up in the
        // compared text.
        return QStringLiteral("command %1").arg(int(bytes[1]));
    }
}

// The engine on an in-memory link, with intervals that never tick within a test.
struct Rig
{
    FakeLink link;
    HeadlessHost host;
    // Ten seconds for every interval, so no poll, resend or give-up interferes with the single
    // reply under test.
    Engine engine{host, link, Timing{10s, 10s, 10s}};
};

} // namespace

class tst_Sequencer : public QObject
{
    Q_OBJECT

private slots:
    void dispatchesEveryReply_data();
    void dispatchesEveryReply();
    void leftoverRepliesWhileConnectingAreIgnored_data();
    void leftoverRepliesWhileConnectingAreIgnored();
    void refusedWriteWithoutChunkOfThisTransferSendsNothing();
    void repeatedReplyIsActedOnOnce_data();
    void repeatedReplyIsActedOnOnce();
    void storesReadRepliesInsideTheImageOnly_data();
    void storesReadRepliesInsideTheImageOnly();
    void uploadFillsFieldsOnlyAtTheLastChunk();
    void chunksArrivingDuringSuccessBoxWait();
};

void tst_Sequencer::dispatchesEveryReply_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("status"); // -1: a reply without data
    QTest::addColumn<QString>("next");
    // The rows below follow one layout. Blocks of 512 start at multiples of 512 below 3584, and
    // chunks of 128 are written inside a block. A write reply at a asks for a+128 if that stays in
    // a's block, for a prepare if a+128 is the next block's start, and otherwise for nothing. For
    // example, 256 gives write 384, 384 gives prepare 512, and 400 gives nothing. Reads run
    // straight on past block ends. For example, 400 gives read 528.
    const int down = Session::Download;
    const int up = Session::Upload;

    QTest::newRow("connected, download") << down << 8 << 0 << 1 << "prepare 0";
    QTest::newRow("connected, upload") << up << 8 << 0 << 1 << "read 0";
    QTest::newRow("connect refused") << down << 8 << 0 << 0 << "";
    QTest::newRow("connect without status") << down << 8 << 0 << -1 << "";
    QTest::newRow("block 0 ready") << down << 6 << 0 << 1 << "write 0";
    QTest::newRow("block 6 ready") << down << 6 << 3072 << 1 << "write 3072";
    // A ready reply starts writes only at a block start inside the transfer, so 700 and 3584 send
    // nothing.
    QTest::newRow("ready, not a block start") << down << 6 << 700 << 1 << "";
    QTest::newRow("ready, past the blocks") << down << 6 << 3584 << 1 << "";
    // A prepare that is refused or carries no status is asked again at the same address, wherever
    // that is.
    QTest::newRow("prepare refused") << down << 6 << 700 << 0 << "prepare 700";
    QTest::newRow("prepare without status") << down << 6 << 512 << -1 << "prepare 512";
    QTest::newRow("chunk 0 written") << down << 2 << 0 << 1 << "write 128";
    QTest::newRow("off the grid") << down << 2 << 100 << 1 << "write 228";
    QTest::newRow("third chunk") << down << 2 << 256 << 1 << "write 384";
    QTest::newRow("block 0 end") << down << 2 << 384 << 1 << "prepare 512";
    QTest::newRow("block 5 end") << down << 2 << 2944 << 1 << "prepare 3072";
    QTest::newRow("last block, third chunk") << down << 2 << 3328 << 1 << "write 3456";
    QTest::newRow("gap after block 0") << down << 2 << 400 << 1 << "";
    QTest::newRow("gap after block 5") << down << 2 << 3000 << 1 << "";
    QTest::newRow("past the last chunk") << down << 2 << 3500 << 1 << "";
    QTest::newRow("top of the address range") << down << 2 << 65535 << 1 << "";
    // The box follows the reply's command, not the session's direction: the write reply in an
    // upload session still shows "DownLoad Success".
    QTest::newRow("last chunk written") << down << 2 << 3456 << 1 << "box DownLoad Success";
    QTest::newRow("last chunk written, upload session")
        << up << 2 << 3456 << 1 << "box DownLoad Success";
    // Any status other than 1 counts as a refusal. The refusal resends the last chunk written
    // (write 1024, from the setup), not the chunk at the reply's address.
    QTest::newRow("write refused") << down << 2 << 128 << 2 << "write 1024";
    QTest::newRow("write without status") << down << 2 << 128 << -1 << "write 1024";
    QTest::newRow("read 0") << up << 4 << 0 << 0x40 << "read 128";
    QTest::newRow("read off the grid") << up << 4 << 100 << 0x40 << "read 228";
    QTest::newRow("read in a gap") << up << 4 << 400 << 0x40 << "read 528";
    // A read reply moves the read on even in a download session.
    QTest::newRow("read, download session") << down << 4 << 0 << 0x40 << "read 128";
    QTest::newRow("read last chunk") << up << 4 << 3456 << 0x40 << "box UpLoad Success";
    QTest::newRow("read last chunk, no data") << up << 4 << 3456 << -1 << "box UpLoad Success";
    QTest::newRow("read past the last chunk") << up << 4 << 3500 << 0x40 << "";
    for (int command : {0, 1, 3, 5, 7, 9, 255})
        QTest::addRow("command %d from the unit", command) << down << command << 0 << 1 << "";
}

void tst_Sequencer::dispatchesEveryReply()
{
    QFETCH(int, direction);
    QFETCH(int, command);
    QFETCH(int, address);
    QFETCH(int, status);
    QFETCH(QString, next);

    Rig rig;
    rig.link.open(QStringLiteral("fake"));
    rig.engine.image().ClearImage();
    for (int a = 0; a < 3584; ++a)
        rig.engine.image().PutByte(std::uint8_t(a * 7), a);
    if (direction == Session::Download)
        rig.engine.session().startDownload(); // sets the direction; fields overwrite block 0 etc.
    else
        rig.engine.session().startUpload();
    // The prepare reply at 1024 sends write 1024, making it the last chunk written, which the
    // refusal rows then expect to be resent.
    rig.link.receive(reply(ConnectReply, 0, 1).encode()); // the transfer proper begins
    // The last chunk written, for the refusals: the write of block 2's first chunk.
    rig.link.receive(reply(PrepareReply, 1024, 1).encode());
    // The writes of the setup are dropped, so only what this one reply causes is compared.
    rig.link.written.clear();
    rig.host.ShowStatus(QStringLiteral("before"));

    // Read replies carry a full 128-byte chunk when they have a status. Other commands keep
    // reply()'s default length.
    const int length = command == ReadReply ? (status >= 0 ? 128 : 0) : -1;
    rig.link.receive(reply(command, address, status, length).encode()); // through the parser

    QStringList sent;
    for (const QByteArray &bytes : rig.link.written)
        sent << describe(bytes);
    for (const QString &text : rig.host.informationShown())
        sent << QStringLiteral("box ") + text;
    QCOMPARE(sent.join(QStringLiteral(", ")), next);

    if (next.startsWith(u"write")) {
        // A chunk write carries the image bytes of its address.
        const QByteArray bytes = rig.link.written.first();
        // mid(6) drops "write " and leaves the address.
        const int at = describe(bytes).mid(6).toInt();
        // A chunk write is 134 bytes: 5 leading bytes, the 128 image bytes from offset 5, and one
        // more.
        QCOMPARE(bytes.size(), 134);
        QCOMPARE(bytes.mid(5, 128), rig.engine.image().bytes(at, 128).toByteArray());
    }
    const bool connected = command == ConnectReply && status == 1;
    QCOMPARE(rig.host.status(), connected ? QString() : QStringLiteral("before"));
    // Closing starts only with a success box, and a command is pending only when one went out
    // without a box.
    QCOMPARE(rig.engine.session().closing(), next.startsWith(u"box"));
    QCOMPARE(rig.engine.sender().pending(), !next.isEmpty() && !next.startsWith(u"box"));
}

void tst_Sequencer::leftoverRepliesWhileConnectingAreIgnored_data()
{
    // The user pressed "Save Settings" again while the unit was answering the previous
    // transfer: its reply arrives on the reopened port before the new connect reply.
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("status");
    QTest::newRow("write reply near the end") << int(WriteReply) << 3328 << 1;
    QTest::newRow("last write reply") << int(WriteReply) << 3456 << 1;
    QTest::newRow("write refused") << int(WriteReply) << 0 << 0;
    QTest::newRow("prepare reply") << int(PrepareReply) << 512 << 1;
    QTest::newRow("last read reply") << int(ReadReply) << 3456 << 0x40;
}

void tst_Sequencer::leftoverRepliesWhileConnectingAreIgnored()
{
    QFETCH(int, command);
    QFETCH(int, address);
    QFETCH(int, status);
    Rig rig;
    rig.engine.session().startDownload();
    // No connect reply has come yet. These replies belong to the earlier transfer, so they must
    // send nothing, show no box and leave the fields as they were.
    rig.link.receive(reply(command, address, status, command == ReadReply ? 128 : -1).encode());
    QVERIFY(rig.link.written.isEmpty());
    QVERIFY(rig.host.informationShown().isEmpty());
    // If the last read reply were acted on, the fields would have been filled from the image, and
    // this default would change.
    QCOMPARE(rig.engine.fields().text(u"edt_mm"), QStringLiteral("8062"));
    QVERIFY(rig.engine.session().polling());
    // The unit's answer to this session's connect command starts the transfer afresh.
    rig.link.receive(reply(ConnectReply, 0, 1).encode());
    QCOMPARE(describe(rig.link.written.value(0)), QStringLiteral("prepare 0"));
}

void tst_Sequencer::refusedWriteWithoutChunkOfThisTransferSendsNothing()
{
    Rig rig;
    rig.engine.session().startDownload();
    rig.link.receive(reply(ConnectReply, 0, 1).encode());
    rig.link.receive(reply(PrepareReply, 0, 1).encode());
    rig.link.receive(reply(ConnectReply, 0, 1).encode()); // the unit restarted: begin again
    rig.link.written.clear();
    rig.link.receive(reply(WriteReply, 0, 0).encode());
    QVERIFY(rig.link.written.isEmpty()); // no stale chunk, and never a frame of command 0
}

void tst_Sequencer::repeatedReplyIsActedOnOnce_data()
{
    // The unit answered a command and its resend, or the line doubled a reply.
    QTest::addColumn<bool>("download");
    QTest::addColumn<QByteArrayList>("replies");
    QTest::addColumn<QString>("sent");
    const auto bytes = [](int command, int address, int status) {
        return reply(command, address, status, command == ReadReply ? 128 : -1).encode();
    };
    const QByteArray write0 = bytes(WriteReply, 0, 1);
    const QByteArray refused = bytes(WriteReply, 0, 0);
    // A reply identical to the one just before it is dropped. So write0 twice asks for 128 once,
    // whether the two frames come in separate reads or in one.
    QTest::newRow("write reply twice") << true << QByteArrayList{write0, write0} << "write 128";
    QTest::newRow("write reply twice in one chunk")
        << true << QByteArrayList{write0 + write0} << "write 128";
    QTest::newRow("prepare reply twice")
        << true << QByteArrayList{bytes(PrepareReply, 512, 1), bytes(PrepareReply, 512, 1)}
        << "write 512";
    QTest::newRow("read reply twice")
        << false << QByteArrayList{bytes(ReadReply, 256, 0), bytes(ReadReply, 256, 0)}
        << "read 384";
    QTest::newRow("connect reply twice during a transfer")
        << true << QByteArrayList{bytes(ConnectReply, 0, 1), bytes(ConnectReply, 0, 1)}
        << "prepare 0";
    // Refusals are exempt from the duplicate check: each one resends the chunk.
    QTest::newRow("a refusal asks again each time")
        << true << QByteArrayList{refused, refused} << "write 0, write 0";
    // Only an immediate repeat is dropped. write0 after a different reply is acted on again,
    // giving a second write 128.
    QTest::newRow("not in a row: acted on again")
        << true << QByteArrayList{write0, bytes(WriteReply, 128, 1), write0}
        << "write 128, write 256, write 128";
}

void tst_Sequencer::repeatedReplyIsActedOnOnce()
{
    QFETCH(bool, download);
    QFETCH(QByteArrayList, replies);
    QFETCH(QString, sent);
    Rig rig;
    download ? rig.engine.session().startDownload() : rig.engine.session().startUpload();
    rig.link.receive(reply(ConnectReply, 0, 1).encode());
    // From here chunk 0's write is pending, so each case's replies answer a live transfer.
    rig.link.receive(reply(PrepareReply, 0, 1).encode()); // chunk 0 written and pending
    rig.link.written.clear();
    for (const QByteArray &chunk : replies)
        rig.link.receive(chunk);
    QStringList out;
    for (const QByteArray &bytes : rig.link.written)
        out << describe(bytes);
    QCOMPARE(out.join(QStringLiteral(", ")), sent);
    QVERIFY(rig.engine.sender().pending()); // the repeat left the resend of the next command on
}

void tst_Sequencer::storesReadRepliesInsideTheImageOnly_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("stored");
    QTest::newRow("a chunk") << 0 << 128 << 128;
    // The stored count follows the frame's length, not a fixed chunk of 128.
    QTest::newRow("200 bytes at 0") << 0 << 200 << 200;
    // Storing is bounded by the image, not by the transfer, so 3500 still stores all 128 bytes.
    QTest::newRow("past the transfer") << 3500 << 128 << 128;
    // Data is clipped at the image end. The image holds 65536 bytes, so 65536 - 65500 = 36 bytes
    // are stored.
    QTest::newRow("past the image end") << 65500 << 128 << 36;
    QTest::newRow("nothing") << 3456 << 0 << 0;
}

void tst_Sequencer::storesReadRepliesInsideTheImageOnly()
{
    QFETCH(int, address);
    QFETCH(int, length);
    QFETCH(int, stored);
    Rig rig;
    rig.engine.image().ClearImage();
    DeviceFrame frame = reply(ReadReply, address, -1, length);
    frame.data.fill(0x5A);
    rig.engine.sequencer().StoreReadChunk(frame);
    // The image is cleared first, so it holds no 0x5A before the store. The count of 0x5A across
    // the whole image is then exactly what was stored, and nothing was written elsewhere.
    const QByteArrayView all = rig.engine.image().bytes(0, SettingsImage::kSize);
    QCOMPARE(int(std::count(all.begin(), all.end(), '\x5A')), stored);
    if (stored > 0)
        QCOMPARE(rig.engine.image().GetByte(address), std::uint8_t(0x5A));
}

void tst_Sequencer::uploadFillsFieldsOnlyAtTheLastChunk()
{
    Rig rig;
    // The port is opened by hand because HandleReply is called directly, bypassing the link's
    // parser.
    rig.link.open(QStringLiteral("fake"));
    rig.engine.session().startUpload();
    rig.link.receive(reply(ConnectReply, 0, 1).encode());
    DeviceFrame first = reply(ReadReply, 0, -1, 128);
    first.data.fill(0);
    first.data[4] = 30; // an hour of 30
    // A read reply for chunk 0 stores its bytes but must not yet decode the fields.
    rig.engine.sequencer().HandleReply(first);
    QCOMPARE(rig.engine.fields().text(u"edt_gkh1"), QStringLiteral("00")); // untouched so far
    QCOMPARE(rig.engine.fields().text(u"edt_mm"), QStringLiteral("8062"));
    // The zero-length reply at the last chunk stores nothing but ends the upload. Only now are the
    // fields filled from the whole image.
    rig.engine.sequencer().HandleReply(reply(ReadReply, 3456, -1, 0));
    // The hour of 30 placed at byte 4 comes out as "24".
    QCOMPARE(rig.engine.fields().text(u"edt_gkh1"), QStringLiteral("24"));
    QCOMPARE(rig.engine.fields().text(u"edt_mm"), QString());             // 0x00 reads empty
    QCOMPARE(rig.engine.fields().text(u"edt_xjsj"), QStringLiteral("0")); // 0x00 at 28
    QCOMPARE(rig.engine.fields().text(u"edt_own"), QString());            // erased 0xFF
    // A single box, shown at the end of the upload only.
    QCOMPARE(rig.host.informationShown(), QStringList{"UpLoad Success"});
}

void tst_Sequencer::chunksArrivingDuringSuccessBoxWait()
{
    Rig rig;
    rig.link.open(QStringLiteral("fake"));
    rig.engine.session().startDownload();
    rig.link.receive(reply(ConnectReply, 0, 1).encode());
    rig.link.written.clear();
    // QByteArray::fromHex skips the blank, so this is the connect-reply frame.
    const QByteArray connected = QByteArray::fromHex("0B0801000001 03");
    int togglesDuringBox = 0;
    // Runs while the success box is open, standing in for the time a modal box would block.
    rig.host.whileShown = [&](const QString &) {
        // While the box is open a reply arrives: it must wait, unparsed, for the box.
        const LampColor before = rig.host.lampColor(Lamp::Activity);
        rig.link.receive(connected);
        // The activity lamp must not toggle, which shows the reply was not even parsed while the
        // box was open.
        togglesDuringBox = rig.host.lampColor(Lamp::Activity) != before;
        QVERIFY(rig.link.written.isEmpty());
        QVERIFY(!rig.engine.session().closing()); // the close waits for the box too
    };
    // The last chunk's write reply shows "DownLoad Success", and whileShown runs inside it.
    rig.link.receive(reply(WriteReply, 3456, 1).encode());
    QCOMPARE(togglesDuringBox, 0);
    QCOMPARE(rig.host.informationShown(), QStringList{"DownLoad Success"});
    // After the box: the waiting reply was parsed, and the close is on its way.
    QCOMPARE(rig.link.written.size(), 1);
    // The held connect reply is parsed after the box, and like any connect reply during a transfer
    // it sends prepare 0.
    QCOMPARE(describe(rig.link.written.first()), QStringLiteral("prepare 0"));
    QVERIFY(rig.engine.session().closing());
}

QTEST_GUILESS_MAIN(tst_Sequencer)
#include "tst_sequencer.moc"
