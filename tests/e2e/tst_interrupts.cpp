// A stop request in the middle of a transfer, to every program that transfers: Ctrl+C
// (SIGINT), SIGTERM and SIGHUP to talvimo download, upload and batch, and to the window
// while it writes. Each program ends with 128 + the signal's number and leaves the
// transfer on record: the journal line (stopped, half-written when writing had begun),
// the trace whole up to the interruption, and no lock left on the port.
//
// The simulated unit answers the first replies and then hangs, so the signal always
// comes while the program waits for the unit, in the middle of the transfer.
#include "BatchSamples.h"
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "diagnose/TraceFolder.h"
#include "records/Journal.h"

#include <QtTest>
#include <csignal>

using namespace talvimo;
using unitsim::PtyUnit;
using unitsim::UnitFaults;

namespace {

// The unit answers this many commands, then hangs: the connect poll, the prepare and a
// few chunks (or reads) are through by then.
constexpr int kAnswered = 8;

UnitFaults hangsMidway()
{
    UnitFaults faults;
    faults.silentAfter = kAnswered;
    return faults;
}

// The traces folder of the test's home.
QString tracesFolder(const TestHome &home)
{
    return QDir(home.path()).filePath(QStringLiteral("cache/traces"));
}

// Runs `program` until the unit hears the first command it leaves unanswered, sends
// `signalNumber` then, and waits for the end.
struct StoppedRun : Run
{
    bool signalled = false;
    QByteArray traceOnDisk; // the traces folder's one trace as it was when the signal went

    StoppedRun(const TestHome &home, PtyUnit &unit, const QString &program,
               const QStringList &arguments, int signalNumber,
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        int heard = 0;
        QObject::connect(&unit, &PtyUnit::commandReceived, &process, [&] {
            if (++heard != kAnswered + 1)
                return;
            const QStringList traces = traceFiles(tracesFolder(home));
            if (traces.size() == 1)
                traceOnDisk = readBytes(traces.first());
            ::kill(pid_t(process.processId()), signalNumber);
            signalled = true;
        });
        static_cast<Run &>(*this) = runProcess(process, program, arguments);
    }
};

// The lock files the serial port takes, for the device at `devicePath`, that are there.
QStringList lockFilesLeft(const QString &devicePath)
{
    QString name = devicePath;
    name.remove(0, QStringLiteral("/dev/").size());
    name.replace(u'/', u'_');
    QStringList left;
    for (const QString &folder : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock"),
                                  QStringLiteral("/etc/locks"), QStringLiteral("/var/spool/locks"),
                                  QStringLiteral("/var/spool/uucp"), QDir::tempPath()}) {
        const QString path = folder + QStringLiteral("/LCK..") + name;
        if (QFile::exists(path))
            left << path;
    }
    return left;
}

// One row for each stop request, named "what, SIGINT"..., with the signal's number.
void addSignalRows(const char *what)
{
    for (const auto &[name, number] :
         {std::pair{"SIGINT", SIGINT}, std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGHUP", SIGHUP}})
        QTest::addRow("%s, %s", what, name) << number;
}

} // namespace

class tst_Interrupts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void transferOfTheTool_data();
    void transferOfTheTool();
    void batch_data();
    void batch();
    void windowWhileItWrites_data();
    void windowWhileItWrites();

private:
    // The one trace the transfer left in the traces folder: on disk as it went, whole up
    // to the interruption.
    void checkTrace(const StoppedRun &run, const QString &device, QByteArray *text = nullptr);
    // The one journal line, of a transfer stopped by a signal.
    void checkJournal(const QString &direction, bool halfWritten, int batchRow = 0);

    std::unique_ptr<TestHome> m_home;
};

void tst_Interrupts::init()
{
    m_home = std::make_unique<TestHome>();
}

void tst_Interrupts::checkTrace(const StoppedRun &run, const QString &device, QByteArray *text)
{
    // Every reply the program had acted on was on disk when the signal came.
    QCOMPARE(run.traceOnDisk.count("frame     accepted: "), kAnswered);
    const QStringList traces = traceFiles(tracesFolder(*m_home));
    QCOMPARE(traces.size(), 1);
    const QByteArray trace = readBytes(traces.first());
    QVERIFY2(trace.contains("port opened: " + device.toUtf8()), trace.constData());
    QVERIFY2(trace.contains(" tx ") && trace.contains(" rx "), trace.constData());
    QVERIFY2(trace.contains(" closed    port closed\n"), trace.constData());
    QVERIFY2(trace.contains("\n# ended: stopped (interrupted)"), trace.constData());
    QVERIFY(trace.endsWith('\n'));
    if (text)
        *text = trace;
}

void tst_Interrupts::checkJournal(const QString &direction, bool halfWritten, int batchRow)
{
    int skipped = -1;
    const QList<JournalEntry> journal = Journal(m_home->journal()).read(&skipped);
    QCOMPARE(skipped, 0);
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.first().direction, direction);
    QCOMPARE(journal.first().outcome, Outcome::Stopped);
    QCOMPARE(journal.first().detail, QStringLiteral("interrupted"));
    QCOMPARE(journal.first().halfWritten, halfWritten);
    QCOMPARE(journal.first().batchRow, batchRow);
}

void tst_Interrupts::transferOfTheTool_data()
{
    QTest::addColumn<int>("signalNumber");
    addSignalRows("download");
    addSignalRows("upload");
}

void tst_Interrupts::transferOfTheTool()
{
    QFETCH(int, signalNumber);
    const QString command = QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0);
    PtyUnit unit(hangsMidway());
    QVERIFY(unit.open());
    const QString asked = QDir(m_home->path()).filePath(QStringLiteral("asked.trace"));

    const StoppedRun run(*m_home, unit, QStringLiteral(TALVIMO_CLI),
                         {command, "--port", unit.devicePath(), "--trace", asked}, signalNumber);
    QVERIFY(run.signalled);
    QVERIFY2(run.exitCode == 128 + signalNumber,
             qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    QVERIFY2(run.err.contains("Interrupted (SIG"), run.err.constData());
    const bool download = command == u"download";
    QCOMPARE(run.err.contains("write it again"), download);
    QVERIFY(run.out.isEmpty()); // an upload prints nothing it did not read

    checkJournal(command, download);
    QByteArray trace;
    checkTrace(run, unit.devicePath(), &trace);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(readBytes(asked), trace); // the file asked for holds the same
    QCOMPARE(lockFilesLeft(unit.devicePath()), QStringList());
}

void tst_Interrupts::batch_data()
{
    QTest::addColumn<int>("signalNumber");
    addSignalRows("batch");
}

void tst_Interrupts::batch()
{
    QFETCH(int, signalNumber);
    PtyUnit unit(hangsMidway());
    QVERIFY(unit.open());
    const QString templ = m_home->path() + QStringLiteral("/template.sf");
    const QString units = m_home->path() + QStringLiteral("/units.csv");
    QVERIFY(writeBytes(templ, kBatchTemplate) && writeBytes(units, kThreeUnits));

    const StoppedRun run(
        *m_home, unit, QStringLiteral(TALVIMO_CLI),
        {"batch", "--template", templ, "--units", units, "--port", unit.devicePath()},
        signalNumber);
    QVERIFY(run.signalled);
    QVERIFY2(run.exitCode == 128 + signalNumber,
             qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));
    QVERIFY2(run.err.contains("Interrupted: the batch stops."), run.err.constData());
    QVERIFY(run.err.contains("0 of 3 units programmed."));
    // The summary, as after any batch.
    QCOMPARE(run.out.split('\n').mid(1, 3),
             (QByteArrayList{"2    Anna Berg      +4917011112222  interrupted (half-written: "
                             "write it again)",
                             "3    Kurt Lind      +4917033334444  not started",
                             "4    Ward 2; bed 3  +4917055556666  not started"}));

    checkJournal(QStringLiteral("download"), true, 2);
    checkTrace(run, unit.devicePath());
    QCOMPARE(lockFilesLeft(unit.devicePath()), QStringList());
}

void tst_Interrupts::windowWhileItWrites_data()
{
    QTest::addColumn<int>("signalNumber");
    addSignalRows("window");
}

void tst_Interrupts::windowWhileItWrites()
{
    QFETCH(int, signalNumber);
    PtyUnit unit(hangsMidway());
    QVERIFY(unit.open());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOAD_TESTABILITY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(TALVIMO_DRIVER_DIR));
    environment.insert(QStringLiteral("TALVIMO_DRIVE_PORT"), unit.devicePath());

    const StoppedRun run(*m_home, unit, QStringLiteral(TALVIMO_CONFIGURATOR), {}, signalNumber,
                         environment);
    QVERIFY2(run.out.contains("pressed"), run.err.constData()); // the driver did its part
    QVERIFY(run.signalled);
    QVERIFY2(run.exitCode == 128 + signalNumber,
             qPrintable(QStringLiteral("exit %1: %2").arg(run.exitCode).arg(run.err)));

    checkJournal(QStringLiteral("download"), true);
    checkTrace(run, unit.devicePath());
    QCOMPARE(lockFilesLeft(unit.devicePath()), QStringList());
}

QTEST_GUILESS_MAIN(tst_Interrupts)
#include "tst_interrupts.moc"
