// The serial link as the window uses it, against the simulated unit on a real
// pseudo-terminal: chunking by size and silence, in-order non-re-entrant delivery, open
// failures, writes, and a device that goes away.

#include "PtyUnit.h"
#include "link/FrameParser.h"
#include "link/PortName.h"
#include "link/SerialLink.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QtTest>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

using namespace talvimo;
using namespace talvimo::unitsim;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Bytes that are not frames, so the simulated unit has nothing to answer.
QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed) % 251);
    return bytes;
}

// A 134-byte read reply whose data holds 0x0B bytes, which only position tells apart.
QByteArray readReply(std::uint16_t address)
{
    DeviceFrame frame;
    frame.command = ReadReply;
    frame.length = 128;
    frame.address = address;
    for (int i = 0; i < 128; ++i)
        frame.data[std::size_t(i)] = std::uint8_t(i % 3 == 0 ? 0x0B : i);
    return frame.encode();
}

QList<int> sizes(const QByteArrayList &chunks)
{
    QList<int> result;
    for (const QByteArray &chunk : chunks)
        result.append(int(chunk.size()));
    return result;
}

// CPU time this process has used, to tell waiting from spinning.
std::chrono::milliseconds cpuTime()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::milliseconds(now.tv_sec * 1000 + now.tv_nsec / 1'000'000);
}

// Runs the event loop for a while, as a modal box the user keeps open does.
void keepBoxOpen(std::chrono::milliseconds duration)
{
    QEventLoop box;
    QTimer::singleShot(duration, &box, &QEventLoop::quit);
    box.exec();
}

} // namespace

class tst_SerialLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chunksBySizeAndSilence_data();
    void chunksBySizeAndSilence();
    void splitReplyParsesTheSame();
    void openFails_data();
    void openFails();
    void opensPseudoTerminalWithoutModemLines();
    void portInUseIsRefused();
    void reopensAfterClose();
    void refusedWritesChangeNothing_data();
    void refusedWritesChangeNothing();
    void writesReachTheUnitWholeAndInOrder();
    void writeGoesOutWithoutWaitingForTheEventLoop();
    void deliveryIsNeverReentrant_data();
    void deliveryIsNeverReentrant();
    void chunksReadBeforeCloseAreStillDelivered();
    void fullChunksReadBeforeCloseAreStillDelivered();
    void deviceVanishingUnderOpenPort_data();
    void deviceVanishingUnderOpenPort();
    void portDeviceName_data();
    void portDeviceName();

private:
    bool openLink();

    std::unique_ptr<PtyUnit> unit;
    std::unique_ptr<SerialLink> link;
    QByteArrayList chunks;
};

void tst_SerialLink::init()
{
    unit = std::make_unique<PtyUnit>();
    QString why;
    QVERIFY2(unit->open(&why), qPrintable(why));
    link = std::make_unique<SerialLink>();
    chunks.clear();
    connect(link.get(), &Link::chunkReceived, this,
            [this](const QByteArray &chunk) { chunks.append(chunk); });
}

void tst_SerialLink::cleanup()
{
    link.reset();
    unit.reset();
}

bool tst_SerialLink::openLink()
{
    QString why;
    const bool opened = link->open(unit->devicePath(), &why);
    if (!opened)
        qWarning("open %s: %s", qPrintable(unit->devicePath()), qPrintable(why));
    return opened;
}

void tst_SerialLink::chunksBySizeAndSilence_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("pauseAfter");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("134-byte reply at once") << readReply(0x80) << 0 << QList<int>{134};
    QTest::newRow("40, pause, 94") << readReply(0x80) << 40 << QList<int>{40, 94};
    QTest::newRow("one byte") << hex("0B") << 0 << QList<int>{1};
    QTest::newRow("256 at once") << pattern(256) << 0 << QList<int>{256};
    QTest::newRow("257 at once") << pattern(257) << 0 << QList<int>{256, 1};
    QTest::newRow("300 at once") << pattern(300) << 0 << QList<int>{256, 44};
    QTest::newRow("600 at once") << pattern(600) << 0 << QList<int>{256, 256, 88};
    QTest::newRow("300, pause, 300") << pattern(600) << 300 << QList<int>{256, 44, 256, 44};
}

void tst_SerialLink::chunksBySizeAndSilence()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, pauseAfter);
    QFETCH(QList<int>, expected);
    QVERIFY(openLink());

    unit->transmit(bytes, pauseAfter);
    QTRY_COMPARE_WITH_TIMEOUT(chunks.join(), bytes, 5000);
    QCOMPARE(sizes(chunks), expected);
}

void tst_SerialLink::splitReplyParsesTheSame()
{
    const QByteArray reply = readReply(0xD80);
    QVERIFY(openLink());
    unit->transmit(reply, 40);
    QTRY_COMPARE_WITH_TIMEOUT(chunks.join(), reply, 5000);
    QCOMPARE(sizes(chunks), (QList<int>{40, 94}));

    FrameParser whole;
    FrameParser split;
    QList<QByteArray> frames[2];
    for (int i : {0, 1}) {
        FrameParser &parser = i == 0 ? whole : split;
        connect(&parser, &FrameParser::frameReady, this,
                [&frames, i](const DeviceFrame &frame) { frames[i].append(frame.encode()); });
    }
    whole.mycomReceiveData(reply);
    for (const QByteArray &chunk : chunks)
        split.mycomReceiveData(chunk);
    QCOMPARE(frames[0], QList<QByteArray>{reply});
    QCOMPARE(frames[1], frames[0]);
}

void tst_SerialLink::openFails_data()
{
    QTest::addColumn<QString>("device");
    QTest::newRow("missing device") << QStringLiteral("/dev/does-not-exist");
    QTest::newRow("missing folder") << QStringLiteral("/does-not-exist/ttyUSB0");
    QTest::newRow("directory") << QDir::tempPath();
    QTest::newRow("empty name") << QString();
}

void tst_SerialLink::openFails()
{
    QFETCH(QString, device);
    QString why;
    QVERIFY(!link->open(device, &why));
    QVERIFY(!link->isOpen());
    QVERIFY2(!why.isEmpty(), "the caller is told why");
    QVERIFY(!link->write(hex("0B 07 01 00 00 00 0D")));

    // A regular file is no serial device either.
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("not a serial port");
    file.flush();
    why.clear();
    QVERIFY(!link->open(file.fileName(), &why));
    QVERIFY(!link->isOpen());
    QVERIFY2(!why.isEmpty(), "the caller is told why");
    QCOMPARE(file.size(), qint64(17)); // and it was not truncated or written to
}

void tst_SerialLink::opensPseudoTerminalWithoutModemLines()
{
    // A pseudo-terminal refuses to raise DTR and RTS; the port opens all the same.
    QString why = QStringLiteral("untouched");
    QVERIFY(link->open(unit->devicePath(), &why));
    QVERIFY(link->isOpen());
    QCOMPARE(why, QStringLiteral("untouched"));

    QVERIFY(link->write(hex("0B 07 01 00 00 00 0D")));
    QTRY_COMPARE_WITH_TIMEOUT(chunks, QByteArrayList{hex("0B 08 01 00 00 01 03")}, 5000);
}

void tst_SerialLink::portInUseIsRefused()
{
    QVERIFY(openLink());
    SerialLink second;
    QString why;
    QVERIFY(!second.open(unit->devicePath(), &why));
    QVERIFY(!second.isOpen());
    QVERIFY2(!why.isEmpty(), "the caller is told why");

    // The holder is undisturbed, and once it lets go the port can be taken.
    QVERIFY(link->write(hex("0B 07 01 00 00 00 0D")));
    QTRY_COMPARE_WITH_TIMEOUT(chunks, QByteArrayList{hex("0B 08 01 00 00 01 03")}, 5000);
    link->close();
    QVERIFY(second.open(unit->devicePath()));
}

void tst_SerialLink::reopensAfterClose()
{
    // The open sequence always closes first; the same device opens again, and a second
    // open without a close in between works too.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(openLink());
        if (round != 1)
            link->close();
        QVERIFY(round == 1 || !link->isOpen());
    }
    QVERIFY(openLink());
    QVERIFY(link->write(hex("0B 07 01 00 00 00 0D")));
    QTRY_COMPARE_WITH_TIMEOUT(chunks, QByteArrayList{hex("0B 08 01 00 00 01 03")}, 5000);
    QCOMPARE(unit->received(), hex("0B 07 01 00 00 00 0D"));
}

void tst_SerialLink::refusedWritesChangeNothing_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("closed port") << false << hex("0B 07 01 00 00 00 0D");
    QTest::newRow("closed port, empty") << false << QByteArray();
    QTest::newRow("open port, 0 bytes") << true << QByteArray();
}

void tst_SerialLink::refusedWritesChangeNothing()
{
    QFETCH(bool, open);
    QFETCH(QByteArray, bytes);
    if (open)
        QVERIFY(openLink());

    QVERIFY(!link->write(bytes));
    QCOMPARE(link->isOpen(), open);

    // A marker written afterwards is the first thing the unit hears.
    const QByteArray marker = pattern(5, 7);
    QVERIFY(openLink());
    QVERIFY(link->write(marker));
    QTRY_COMPARE_WITH_TIMEOUT(unit->received(), marker, 5000);
}

void tst_SerialLink::writesReachTheUnitWholeAndInOrder()
{
    QVERIFY(openLink());
    DeviceFrame chunk;
    chunk.command = WriteChunk;
    chunk.length = 128;
    chunk.address = 0x180;
    chunk.data.fill(0x0B);
    DeviceFrame longest;
    longest.command = 9;
    longest.length = 255;
    longest.data.fill(0xA5);
    // Frames first: the noise after them holds 0x0B bytes that start frames of its own.
    const QByteArrayList writes = {hex("0B 05 01 00 00 00 0F"),
                                   chunk.encode(),
                                   longest.encode(),
                                   hex("0B 03 01 0D 80 00 84"),
                                   pattern(1),
                                   pattern(700, 3),
                                   pattern(3, 9)};
    for (const QByteArray &bytes : writes)
        QVERIFY(link->write(bytes)); // all queued before the event loop runs once

    QTRY_COMPARE_WITH_TIMEOUT(unit->received(), writes.join(), 5000);
    // The frames among them reached the unit's parser whole, in order.
    const QList<DeviceFrame> &commands = unit->protocol().commands();
    QVERIFY(commands.size() >= 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(commands.at(i).encode(), writes.at(i));
}

void tst_SerialLink::writeGoesOutWithoutWaitingForTheEventLoop()
{
    // A bare pseudo-terminal, read here without any event loop running in between.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(master >= 0);
    const auto closeMaster = qScopeGuard([master] { ::close(master); });
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    QVERIFY(link->open(QString::fromLocal8Bit(::ptsname(master))));

    // In the window a repaint is posted before every command; the command must not wait
    // for the event loop to get past it.
    const QByteArray command = hex("0B 05 01 00 00 00 0F");
    QVERIFY(link->write(command));
    QByteArray arrived(64, '\0');
    const ssize_t n = ::read(master, arrived.data(), size_t(arrived.size()));
    QCOMPARE(n, ssize_t(command.size()));
    QCOMPARE(arrived.left(n), command);
    link->close();
}

void tst_SerialLink::deliveryIsNeverReentrant_data()
{
    QTest::addColumn<int>("firstBurst");
    QTest::addColumn<int>("pauseAfter");
    QTest::addColumn<int>("pauseMs");
    // The first chunk is cut by size, inside the port's read notification.
    QTest::newRow("chunk cut by size") << 300 << 0 << 0;
    // The first chunk is ended by the silence timer.
    QTest::newRow("chunk ended by silence") << 100 << 0 << 0;
    // Two full chunks come in while the silence timer of the bytes before them runs.
    QTest::newRow("chunks cut while the silence runs") << 600 << 200 << 5;
}

void tst_SerialLink::deliveryIsNeverReentrant()
{
    QFETCH(int, firstBurst);
    QFETCH(int, pauseAfter);
    QFETCH(int, pauseMs);
    UnitFaults faults;
    faults.splitPause = std::chrono::milliseconds(pauseMs);
    unit = std::make_unique<PtyUnit>(faults);
    QVERIFY(unit->open());
    QVERIFY(openLink());

    // While the first chunk is being handled, a modal box is open and the unit goes on
    // sending: a burst, a pause, another burst.
    const QByteArray first = pattern(firstBurst, 1);
    const QByteArray more = pattern(100, 2) + pattern(50, 3);
    int depth = 0;
    int deepest = 0;
    bool boxShown = false;
    QByteArrayList handled;
    disconnect(link.get(), &Link::chunkReceived, this, nullptr);
    connect(link.get(), &Link::chunkReceived, this, [&](const QByteArray &chunk) {
        deepest = std::max(deepest, ++depth);
        handled.append(chunk);
        if (!boxShown) {
            boxShown = true;
            QEventLoop box;
            int parts = 0;
            connect(unit.get(), &PtyUnit::sent, &box, [&] {
                if (++parts == 2) // the user closes the box a while after the last byte
                    QTimer::singleShot(150, &box, &QEventLoop::quit);
            });
            unit->transmit(more, 100);
            box.exec();
            QCOMPARE(handled.size(), 1); // nothing was handed over while the box was open
        }
        --depth;
    });

    unit->transmit(first, pauseAfter);
    QTRY_COMPARE_WITH_TIMEOUT(handled.join(), first + more, 5000);
    QCOMPARE(deepest, 1);
    for (const QByteArray &chunk : handled)
        QVERIFY2(!chunk.isEmpty() && chunk.size() <= SerialLink::kMaxChunk,
                 qPrintable(QString::number(chunk.size())));
}

void tst_SerialLink::chunksReadBeforeCloseAreStillDelivered()
{
    QVERIFY(openLink());
    // The first chunk's handler keeps a box open while two more chunks come in, then
    // closes the port (as the close after a success box does) and returns.
    const QByteArray more = pattern(60, 4) + pattern(70, 5);
    bool boxShown = false;
    disconnect(link.get(), &Link::chunkReceived, this, nullptr);
    connect(link.get(), &Link::chunkReceived, this, [&](const QByteArray &chunk) {
        chunks.append(chunk);
        if (boxShown)
            return;
        boxShown = true;
        QEventLoop box;
        int parts = 0;
        connect(unit.get(), &PtyUnit::sent, &box, [&] {
            if (++parts == 2) // the unit's last byte is out; the link needs 20 ms of silence
                QTimer::singleShot(150, &box, &QEventLoop::quit);
        });
        unit->transmit(more, 60);
        box.exec();
        link->close();
    });

    unit->transmit(pattern(10, 6));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 3, 5000);
    QVERIFY(!link->isOpen());
    QCOMPARE(chunks, (QByteArrayList{pattern(10, 6), pattern(60, 4), pattern(70, 5)}));
}

void tst_SerialLink::fullChunksReadBeforeCloseAreStillDelivered()
{
    QVERIFY(openLink());
    // 600 bytes in one read: two full chunks and 88 bytes whose silence has not come yet.
    // The first chunk's handler closes the port; the second full chunk had been read
    // whole and still arrives, the unfinished rest is input not yet read and goes.
    const QByteArray burst = pattern(600, 8);
    disconnect(link.get(), &Link::chunkReceived, this, nullptr);
    connect(link.get(), &Link::chunkReceived, this, [&](const QByteArray &chunk) {
        chunks.append(chunk);
        link->close();
    });
    unit->transmit(burst);
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 2, 5000);
    QCOMPARE(chunks.join(), burst.first(512));

    // Nothing of the rest comes later, not even after a silence: a marker sent after
    // reopening is the next thing that arrives.
    QVERIFY(openLink());
    unit->transmit(hex("0B 08 01 00 00 01 03"));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 3, 5000);
    QCOMPARE(chunks.last(), hex("0B 08 01 00 00 01 03"));
}

void tst_SerialLink::deviceVanishingUnderOpenPort_data()
{
    QTest::addColumn<bool>("ownProcess");
    // How QSerialPort names the error after a hang-up depends on the errno left by the
    // process's last failed call, so the unit runs once beside the link and once in a
    // process of its own, as a real device would.
    QTest::newRow("unit in this process") << false;
    QTest::newRow("unit in its own process") << true;
}

void tst_SerialLink::deviceVanishingUnderOpenPort()
{
    QFETCH(bool, ownProcess);
    // The unit answers one connect and is gone when the next one comes.
    QString device;
    QProcess sim;
    if (ownProcess) {
        sim.start(QStringLiteral(TALVIMO_UNIT_SIM), {QStringLiteral("--vanish-after"), "1"});
        QVERIFY(sim.waitForReadyRead(5000));
        device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    } else {
        UnitFaults faults;
        faults.vanishAfter = 1;
        unit = std::make_unique<PtyUnit>(faults);
        QVERIFY(unit->open());
        device = unit->devicePath();
    }
    QSignalSpy lost(link.get(), &SerialLink::portLost);
    QVERIFY(link->open(device));
    QVERIFY(link->write(hex("0B 07 01 00 00 00 0D")));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 1, 5000);

    QVERIFY(link->write(hex("0B 07 01 00 00 00 0D")));
    QVERIFY(lost.wait(5000));
    QVERIFY(!link->isOpen());
    QVERIFY(!link->write(hex("0B 07 01 00 00 00 0D")));

    // Waiting, not spinning: the event loop stays idle, and nothing more arrives.
    const auto before = cpuTime();
    QElapsedTimer wall;
    wall.start();
    keepBoxOpen(std::chrono::milliseconds(300));
    QVERIFY2(cpuTime() - before < std::chrono::milliseconds(wall.elapsed() / 2),
             "the event loop spins after the device went away");
    QCOMPARE(lost.size(), 1);
    QCOMPARE(chunks.size(), 1);
    if (ownProcess)
        QTRY_COMPARE_WITH_TIMEOUT(sim.state(), QProcess::NotRunning, 5000);

    // The link is usable again with a device that is there.
    PtyUnit other;
    QVERIFY(other.open());
    QVERIFY(link->open(other.devicePath()));
    QVERIFY(link->write(hex("0B 07 01 00 00 00 0D")));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 2, 5000);
}

void tst_SerialLink::portDeviceName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("device");
    const auto row = [](const char *name, const QString &text, const QString &device) {
        QTest::newRow(name) << text << device;
    };
    // Names only: the first five map to the platform's serial ports, never opened here.
    row("com1", "com1", "/dev/ttyS0");
    row("COM2", "COM2", "/dev/ttyS1");
    row("Com3", "Com3", "/dev/ttyS2");
    row("cOm4", "cOm4", "/dev/ttyS3");
    row("com5", "com5", "/dev/ttyS4");
    row("spaces around com2", " com2 ", "/dev/ttyS1");
    row("tabs and line ends", "\tcom3\r\n", "/dev/ttyS2");
    // Everything below a space goes, NUL included; DEL (0x7F) is above it and stays.
    const QString controls = QString(QChar(0x01)) + QChar(0x1F);
    row("control characters", controls + "com4" + QChar(0x7F) + QChar(0x00),
        QStringLiteral("com4") + QChar(0x7F));
    row("control characters around com5", controls + "com5" + controls, "/dev/ttyS4");
    row("com6", "com6", "com6");
    row("com0", "com0", "com0");
    row("com10", "com10", "com10");
    row("space inside", "com 1", "com 1");
    row("ttyUSB0", "ttyUSB0", "ttyUSB0");
    row("pty path", "/dev/pts/3", "/dev/pts/3");
    row("path trimmed", "  /dev/ttyUSB1 ", "/dev/ttyUSB1");
    row("empty", "", "");
    row("only spaces", "   ", "");
}

void tst_SerialLink::portDeviceName()
{
    QFETCH(QString, text);
    QFETCH(QString, device);
    QCOMPARE(talvimo::portDeviceName(text), device);
}

QTEST_GUILESS_MAIN(tst_SerialLink)
#include "tst_serialink.moc"
