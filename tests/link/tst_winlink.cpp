// The Windows serial link through COM ports that wine maps onto pseudo-terminals, each
// served by a simulated unit on the Linux side. tests/link/wine-link-check.sh starts the
// units and names the ports:
//   TALVIMO_TEST_COM          a unit that answers as a unit does
//   TALVIMO_TEST_COM_SPLIT    one that pauses every reply after 40 bytes for 60 ms
//   TALVIMO_TEST_COM_TWICE    one that sends every reply twice, back to back
//   TALVIMO_TEST_COM_VANISH   one that answers once and is gone at the next command
//   TALVIMO_TEST_OUT          a folder for what the script checks afterwards
// A real download of the whole memory and the read back, chunks cut by the line's silence
// and by size, delivery in order and never re-entrant, a port held twice, and a port that
// goes away.

#include "FullUnit.h"
#include "link/PortName.h"
#include "link/SerialLink.h"
#include "records/ImageBytes.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <windows.h>

using namespace talvimo;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(talvimo::SessionReport)

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

const QByteArray connectCommand = hex("0B 07 01 00 00 00 0D");
const QByteArray connectReply = hex("0B 08 01 00 00 01 03");
// A read of the 128 bytes at 0: the unit answers with 134.
const QByteArray readCommand = hex("0B 03 01 00 00 00 09");

QString port(const char *variable)
{
    return qEnvironmentVariable(variable);
}

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// CPU time this process has used, to tell waiting from spinning.
std::chrono::milliseconds cpuTime()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME &t) {
        return (quint64(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 10'000;
    };
    return std::chrono::milliseconds(ticks(kernel) + ticks(user));
}

void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

QList<int> sizes(const QByteArrayList &chunks)
{
    QList<int> result;
    for (const QByteArray &chunk : chunks)
        result.append(int(chunk.size()));
    return result;
}

// Another program with the port: this program's own (lock and all), or any other.
class Holder
{
public:
    bool start(const QString &port, bool raw)
    {
        const QString program = QCoreApplication::applicationDirPath() + "/win_port_holder.exe";
        QStringList arguments;
        if (raw)
            arguments << QStringLiteral("--raw");
        m_process.start(program, arguments << port);
        if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000))
            return false;
        return m_process.readLine().trimmed() == "held";
    }
    QString error() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }
    ~Holder()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

} // namespace

class tst_WinLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadAndReadBack();
    void chunkEndsAtTheLineSilence();
    void fullChunkIsCutBySize();
    void deliveryIsNeverReentrant();
    void closeInsideAHandlerDropsTheUnfinishedRest();
    void reopensAfterClose();
    void openFails_data();
    void openFails();
    void secondOpenIsRefusedAsInUse_data();
    void secondOpenIsRefusedAsInUse();
    void portHeldByAnotherProgram_data();
    void portHeldByAnotherProgram();
    void portVanishingUnderOpenLink();

private:
    bool openLink(const QString &name);

    std::unique_ptr<SerialLink> link;
    QByteArrayList chunks;
    QList<bool> bySilence;
};

void tst_WinLink::initTestCase()
{
    for (const char *variable : {"TALVIMO_TEST_COM", "TALVIMO_TEST_COM_SPLIT",
                                 "TALVIMO_TEST_COM_TWICE", "TALVIMO_TEST_COM_VANISH"})
        QVERIFY2(!port(variable).isEmpty(),
                 qPrintable(QStringLiteral("%1 is not set: run tests/link/wine-link-check.sh")
                                .arg(QLatin1String(variable))));
}

void tst_WinLink::init()
{
    link = std::make_unique<SerialLink>();
    chunks.clear();
    bySilence.clear();
    connect(link.get(), &Link::chunkReceived, this,
            [this](const QByteArray &chunk) { chunks.append(chunk); });
    connect(link.get(), &Link::chunkCut, this,
            [this](const QByteArray &, bool silence) { bySilence.append(silence); });
}

void tst_WinLink::cleanup()
{
    link.reset();
}

bool tst_WinLink::openLink(const QString &name)
{
    QString why;
    const bool opened = link->open(name, &why);
    if (!opened)
        qWarning("open %s: %s", qPrintable(name), qPrintable(why));
    return opened;
}

void tst_WinLink::downloadAndReadBack()
{
    HeadlessHost host;
    SerialLink serial;
    QSignalSpy opened(&serial, &Link::opened);
    Engine engine(host, serial, Timing{50ms, 20ms, 400ms});
    fillToTheLimit(engine.fields());
    engine.fields().setPortName(port("TALVIMO_TEST_COM"));
    const QByteArray expected = downloadImage(engine.fields());
    QCOMPARE(expected.size(), 3584);

    QSignalSpy boxes(&host, &HeadlessHost::informationOpened);
    engine.session().startDownload();
    QVERIFY(boxes.wait(60000));
    QCOMPARE(boxes.first().first().toString(), QStringLiteral("DownLoad Success"));
    QCOMPARE(opened.first().first().toString(), windowsPortName(port("TALVIMO_TEST_COM")));
    QTRY_VERIFY_WITH_TIMEOUT(!serial.isOpen(), 5000); // closed soon after the box

    QSignalSpy ended(&engine, &Engine::sessionEnded);
    engine.startCheckRead(Purpose::Verify);
    QVERIFY(ended.wait(60000));
    const auto report = ended.first().first().value<SessionReport>();
    QCOMPARE(report.outcome, Outcome::Success);
    QCOMPARE(engine.image().bytes(0, 3584).toByteArray().toHex(), expected.toHex());

    // The script compares it with what the unit holds when it ends.
    QFile file(QDir(qEnvironmentVariable("TALVIMO_TEST_OUT")).filePath("expected.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(expected), qint64(expected.size()));
}

void tst_WinLink::chunkEndsAtTheLineSilence()
{
    // The reply's first 40 bytes, 60 ms of nothing, the other 94: two chunks, the first
    // ended by the silence.
    QVERIFY(openLink(port("TALVIMO_TEST_COM_SPLIT")));
    QVERIFY(link->write(readCommand));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.join().size(), 134, 5000);
    QCOMPARE(sizes(chunks), (QList<int>{40, 94}));
    QCOMPARE(bySilence, (QList<bool>{true, true}));
    QCOMPARE(chunks.join().left(2), hex("0B 04"));
}

void tst_WinLink::fullChunkIsCutBySize()
{
    // Two 134-byte replies back to back: a full chunk of 256, then the rest at the silence.
    QVERIFY(openLink(port("TALVIMO_TEST_COM_TWICE")));
    QVERIFY(link->write(readCommand));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.join().size(), 268, 5000);
    QCOMPARE(sizes(chunks), (QList<int>{256, 12}));
    QCOMPARE(bySilence, (QList<bool>{false, true}));
    QCOMPARE(chunks.join().mid(134, 2), hex("0B 04"));
}

void tst_WinLink::deliveryIsNeverReentrant()
{
    // While the first chunk is handled a modal box is open, and the rest of the reply
    // comes in meanwhile: it follows once the box has closed, never inside it.
    QVERIFY(openLink(port("TALVIMO_TEST_COM_SPLIT")));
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
            runEventLoop(300ms); // the 94 bytes come 60 ms after the 40
            QCOMPARE(handled.size(), 1);
        }
        --depth;
    });
    QVERIFY(link->write(readCommand));
    QTRY_COMPARE_WITH_TIMEOUT(handled.join().size(), 134, 5000);
    QCOMPARE(deepest, 1);
    QCOMPARE(sizes(handled), (QList<int>{40, 94}));
}

void tst_WinLink::closeInsideAHandlerDropsTheUnfinishedRest()
{
    // Two replies back to back: the handler of the full chunk closes the link; the rest,
    // not yet ended by a silence, is input not yet read and goes, and nothing is read from
    // the closed port.
    QVERIFY(openLink(port("TALVIMO_TEST_COM_TWICE")));
    QVERIFY(link->write(readCommand));
    disconnect(link.get(), &Link::chunkReceived, this, nullptr);
    connect(link.get(), &Link::chunkReceived, this, [&](const QByteArray &chunk) {
        chunks.append(chunk);
        link->close();
    });
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 1, 5000);
    runEventLoop(200ms);
    QCOMPARE(sizes(chunks), QList<int>{256});
    QVERIFY(!link->isOpen());
}

void tst_WinLink::reopensAfterClose()
{
    // Each close gives the port back to the system with nothing of it left under way; the
    // same port opens again, and a second open without a close in between works too.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(openLink(port("TALVIMO_TEST_COM")));
        if (round != 1)
            link->close();
    }
    QVERIFY(openLink(port("TALVIMO_TEST_COM")));
    QSignalSpy sent(link.get(), &Link::bytesSent);
    QVERIFY(link->write(connectCommand));
    QCOMPARE(sent.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(chunks, QByteArrayList{connectReply}, 5000);
}

void tst_WinLink::openFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("whyStart");
    QTest::newRow("no such port") << "COM199"
                                  << "no such port: COM199";
    QTest::newRow("empty name") << ""
                                << "";
    QTest::newRow("a folder") << "C:\\windows"
                              << "not a serial port: C:\\windows is a folder";
}

void tst_WinLink::openFails()
{
    QFETCH(QString, name);
    QFETCH(QString, whyStart);
    QString why;
    QVERIFY(!link->open(name, &why));
    QVERIFY(!link->isOpen());
    QVERIFY2(!why.isEmpty(), "the caller is told why");
    QVERIFY2(why.startsWith(whyStart), qPrintable(why));
    QVERIFY(!link->write(connectCommand));

    // A file is no serial port either, and it is neither truncated nor written to.
    QTemporaryDir dir;
    const QString path = QDir::toNativeSeparators(dir.filePath(QStringLiteral("plain-file")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a serial port");
    file.close();
    QVERIFY(!link->open(path, &why));
    QVERIFY2(why.startsWith(QStringLiteral("not a serial port: ")), qPrintable(why));
    QCOMPARE(QFileInfo(path).size(), qint64(17));

    // The lock of a port that did not open is let go: the port itself opens.
    QVERIFY(openLink(port("TALVIMO_TEST_COM")));
}

void tst_WinLink::secondOpenIsRefusedAsInUse_data()
{
    QTest::addColumn<bool>("otherProcess");
    QTest::addColumn<QString>("spelling");
    QTest::newRow("in this process") << false << "";
    QTest::newRow("in this process, in the device namespace") << false << "\\\\.\\";
    QTest::newRow("in another process of this program") << true << "";
}

void tst_WinLink::secondOpenIsRefusedAsInUse()
{
    QFETCH(bool, otherProcess);
    QFETCH(QString, spelling);
    const QString name = port("TALVIMO_TEST_COM");
    const QString device = windowsPortName(name);
    Holder holder;
    SerialLink first;
    if (otherProcess)
        QVERIFY2(holder.start(name, false), qPrintable(holder.error()));
    else
        QVERIFY(first.open(name));

    QString why;
    QVERIFY(!link->open(spelling + name.toLower(), &why));
    QVERIFY(!link->isOpen());
    QCOMPARE(why, QStringLiteral("in use: %1 is already open for another transfer").arg(device));

    // The holder is undisturbed, and once it lets go the port can be taken.
    if (!otherProcess) {
        QSignalSpy got(&first, &Link::chunkReceived);
        QVERIFY(first.write(connectCommand));
        QVERIFY(got.wait(5000));
        QCOMPARE(got.first().first().toByteArray(), connectReply);
        first.close();
        QVERIFY(openLink(name));
    }
}

void tst_WinLink::portHeldByAnotherProgram_data()
{
    QTest::addColumn<bool>("weHoldIt");
    QTest::newRow("the other program opens it first") << false;
    QTest::newRow("the link opens it first") << true;
}

void tst_WinLink::portHeldByAnotherProgram()
{
    QFETCH(bool, weHoldIt);
    // Windows grants a port to one program at a time. Wine does not: there any number of
    // programs open it.
    if (underWine())
        QSKIP("wine opens a COM port for any number of programs");
    const QString name = port("TALVIMO_TEST_COM");
    Holder other;
    if (weHoldIt) {
        QVERIFY(openLink(name));
        QVERIFY(!other.start(name, true));
        QVERIFY(other.error().startsWith(QStringLiteral("error %1").arg(ERROR_ACCESS_DENIED)));
        return;
    }
    QVERIFY2(other.start(name, true), qPrintable(other.error()));
    QString why;
    QVERIFY(!link->open(name, &why));
    QCOMPARE(
        why,
        QStringLiteral("in use: %1 is already open in another program").arg(windowsPortName(name)));
}

void tst_WinLink::portVanishingUnderOpenLink()
{
    // The unit answers one connect and is gone when the next one comes: its
    // pseudo-terminal closes.
    QSignalSpy lost(link.get(), &Link::portLost);
    QSignalSpy closed(link.get(), &Link::closed);
    QVERIFY(openLink(port("TALVIMO_TEST_COM_VANISH")));
    QVERIFY(link->write(connectCommand));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 1, 5000);
    QVERIFY(link->write(connectCommand));
    QVERIFY(lost.wait(5000));
    QVERIFY(!link->isOpen());
    QVERIFY(!link->write(connectCommand));
    QCOMPARE(closed.size(), 0); // going away is no close

    // Waiting, not spinning: the event loop stays idle, and nothing more arrives.
    const auto before = cpuTime();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(500ms);
    QVERIFY2(cpuTime() - before < std::chrono::milliseconds(wall.elapsed() / 2),
             "the event loop spins after the port went away");
    QCOMPARE(lost.size(), 1);
    QCOMPARE(chunks.size(), 1);

    // The link is usable again with a port that is there.
    QVERIFY(openLink(port("TALVIMO_TEST_COM")));
    QVERIFY(link->write(connectCommand));
    QTRY_COMPARE_WITH_TIMEOUT(chunks.size(), 2, 5000);
}

QTEST_GUILESS_MAIN(tst_WinLink)
#include "tst_winlink.moc"
