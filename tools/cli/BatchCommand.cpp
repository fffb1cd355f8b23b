// talvimo batch --template T.sf --units U.csv --port P: programs one unit after another,
// each with the template's settings and its own row of the table.
#include "Cli.h"
#include "Commands.h"
#include "ProgressPrinter.h"
#include "RecordOptions.h"
#include "batch/BatchInput.h"
#include "batch/BatchRun.h"
#include "batch/RunJournal.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "link/SerialLink.h"
#include "records/Journal.h"
#include "register/RegisterKeeper.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace talvimo::cli {

namespace {

int interruptPipe[2] = {-1, -1};

void onInterrupt(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(interruptPipe[1], &byte, 1);
    errno = saved;
}

// Ctrl+C and SIGTERM only write a byte to a pipe; the event loop reads it and stops the
// batch as any other event, so the unit under way is journalled and the summary printed.
class InterruptWatch
{
public:
    explicit InterruptWatch(const std::function<void()> &interrupted)
    {
        if (::pipe2(interruptPipe, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(interruptPipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [interrupted] {
            char byte = 0;
            while (::read(interruptPipe[0], &byte, 1) == 1) {
            }
            interrupted();
        });
        struct sigaction action = {};
        action.sa_handler = onInterrupt;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &action, &m_oldInt);
        ::sigaction(SIGTERM, &action, &m_oldTerm);
    }
    ~InterruptWatch()
    {
        if (!m_notifier)
            return;
        ::sigaction(SIGINT, &m_oldInt, nullptr);
        ::sigaction(SIGTERM, &m_oldTerm, nullptr);
        m_notifier.reset();
        ::close(interruptPipe[0]);
        ::close(interruptPipe[1]);
        interruptPipe[0] = interruptPipe[1] = -1;
    }
    bool watching() const { return m_notifier != nullptr; }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_oldInt = {};
    struct sigaction m_oldTerm = {};
};

// "Anna Berg, row 2", or "row 2".
QString unitName(const UnitIdentity &unit)
{
    const QString row = QStringLiteral("row %1").arg(unit.row);
    return unit.name().isEmpty() ? row : QStringLiteral("%1, %2").arg(unit.name(), row);
}

void printSummary(const QList<UnitResult> &results)
{
    int rowWidth = 3;
    int labelWidth = 5;
    int simWidth = 3;
    for (const UnitResult &r : results) {
        rowWidth = std::max(rowWidth, int(QString::number(r.unit.row).size()));
        labelWidth = std::max(labelWidth, int(r.unit.label.size()));
        simWidth = std::max(simWidth, int(r.unit.simNumber.size()));
    }
    const auto line = [&](const QString &row, const QString &label, const QString &sim,
                          const QString &outcome) {
        print(QStringLiteral("%1  %2  %3  %4")
                  .arg(row, -rowWidth)
                  .arg(label, -labelWidth)
                  .arg(sim, -simWidth)
                  .arg(outcome)
                  .trimmed());
    };
    line(QStringLiteral("Row"), QStringLiteral("Label"), QStringLiteral("SIM"),
         QStringLiteral("Outcome"));
    for (const UnitResult &r : results)
        line(QString::number(r.unit.row), r.unit.label, r.unit.simNumber, r.text());
}

} // namespace

int runBatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Programs many units, one after another, through one port: each receives the "
        "template profile's settings with its own row of the unit table over them (a "
        "non-blank cell replaces the template's value). Both files are checked before "
        "anything is sent; each problem is listed with its row and column, and nothing is "
        "sent while there are any (exit 8).\n\n"
        "For each row: switch the unit on; the connect poll runs until it answers, its "
        "settings are written (and read back with --verify), and the journal records it. "
        "Then switch it off or unplug it: the next unit is polled for once it stops "
        "answering (with --pause: once Enter is pressed). A unit that fails does not stop "
        "the batch. A summary table follows on standard output.\n\n"
        "Exit status: 0 every unit programmed, 7 any unit not, 8 the files have problems "
        "(nothing sent), 130 interrupted (Ctrl+C): the unit under way is journalled as "
        "stopped, half-written if writing began; --resume goes on from there."));
    parser.addPositionalArgument(QStringLiteral("batch"), QString());
    const QCommandLineOption templ(QStringLiteral("template"),
                                   QStringLiteral("Template profile (.sf): what every unit gets."),
                                   QStringLiteral("file"));
    const QCommandLineOption units(
        QStringLiteral("units"),
        QStringLiteral("Unit table (CSV, comma or semicolon): a header row of profile keys "
                       "and an optional label column, then one row per unit."),
        QStringLiteral("file"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Serial port: com1..com5, or a device path."),
                                  QStringLiteral("device"));
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        QStringLiteral("Read each unit back after writing it; a unit that does not hold what "
                       "was sent has failed."));
    const QCommandLineOption pause(
        QStringLiteral("pause"),
        QStringLiteral("Wait for Enter before polling for the next unit, rather than for the "
                       "unit just programmed to stop answering."));
    const QCommandLineOption resume(
        QStringLiteral("resume"),
        QStringLiteral("Skip the units the journal records as programmed by this same batch "
                       "(the same template and table)."));
    const QCommandLineOption connectTimeout(
        QStringLiteral("connect-timeout"),
        QStringLiteral("Give a unit up when it has not answered after this many seconds "
                       "(0, the default: wait for ever)."),
        QStringLiteral("seconds"), QStringLiteral("0"));
    parser.addOptions({templ, units, port, verify, pause, resume, connectTimeout});
    const RecordOptions records;
    parser.addOption(records.noBackup); // the journal is what --resume reads: always kept
    if (!parseArguments(parser, QStringLiteral("batch"), arguments))
        return Usage;
    for (const QCommandLineOption *required : {&templ, &units, &port}) {
        if (parser.value(*required).trimmed().isEmpty()) {
            say(QStringLiteral("talvimo batch needs --template, --units and --port."));
            return Usage;
        }
    }
    const auto timeout = integerOption(parser, connectTimeout, 0, 24 * 3600);
    if (!timeout)
        return Usage;

    const BatchInput input = readBatchInput(parser.value(templ), parser.value(units));
    for (const QString &note : input.table.notes)
        say(note);
    if (!input.ready()) {
        for (const QString &line : input.problems.lines())
            say(line);
        say(QStringLiteral("Nothing was sent."));
        return FileError;
    }

    HeadlessHost host;
    SerialLink link;
    SerialLink watchLink;
    Engine engine(host, link);
    TransferRecorder::Options recordOptions;
    recordOptions.backups = !parser.isSet(records.noBackup);
    TransferRecorder recorder(engine, recordOptions);
    sayWhatIsNotRecorded(recorder);
    keepInRegister(recorder, &say);
    recorder.setProfileFile(QFileInfo(parser.value(templ)).absoluteFilePath());
    SerialTrace trace(engine);
    trace.setFolder(traceDirectory());
    ProgressPrinter progress(engine);

    BatchRun::Options options;
    options.port = parser.value(port);
    options.verify = parser.isSet(verify);
    options.pause = parser.isSet(pause);
    options.connectTimeout = std::chrono::seconds(*timeout);
    BatchRun run(engine, recorder, watchLink, input.templ, input.table, options);

    const QSet<int> doneBefore = rowsDoneBefore(Journal(journalPath()).read(), run.run());
    const int total = int(input.table.rows.size());
    if (parser.isSet(resume)) {
        run.skipRows(doneBefore);
        say(QStringLiteral("Resuming: %1 of %2 units were programmed before.")
                .arg(doneBefore.size())
                .arg(total));
    } else if (!doneBefore.isEmpty()) {
        say(QStringLiteral("The journal records %1 of these %2 units as programmed by this "
                           "batch before; --resume skips them.")
                .arg(doneBefore.size())
                .arg(total));
    }

    QEventLoop loop;
    QObject::connect(&host, &HeadlessHost::informationOpened, &loop, &say);
    QObject::connect(&run, &BatchRun::unitPolled, &loop,
                     [](int number, int count, const UnitIdentity &unit) {
                         say(QStringLiteral("Unit %1 of %2 (%3): switch the unit on")
                                 .arg(number)
                                 .arg(count)
                                 .arg(unitName(unit)));
                     });
    QObject::connect(&run, &BatchRun::verifying, &loop,
                     [] { say(QStringLiteral("Reading the unit back to verify it...")); });
    QObject::connect(&run, &BatchRun::unitEnded, &loop,
                     [&](int number, int count, const UnitResult &result) {
                         say(QStringLiteral("Unit %1 of %2 (%3): %4")
                                 .arg(number)
                                 .arg(count)
                                 .arg(unitName(result.unit), result.text()));
                         if (result.outcome == outcomeText(Outcome::PortError))
                             say(explainOpenFailure(options.port, result.detail).reason);
                     });
    QObject::connect(&run, &BatchRun::waitingForDeparture, &loop, [] {
        say(QStringLiteral("Switch the unit off or unplug it: the next one is polled for once "
                           "it stops answering."));
    });
    QObject::connect(&run, &BatchRun::waitingForProceed, &loop,
                     [] { say(QStringLiteral("Connect the next unit and press Enter.")); });
    QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);

    // Enter goes on after --pause; one pressed while a unit is under way counts for nothing.
    std::unique_ptr<QSocketNotifier> enter;
    if (options.pause) {
        enter = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(enter.get(), &QSocketNotifier::activated, &loop, [&] {
            char bytes[256];
            const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (n <= 0) {
                enter->setEnabled(false);
                say(QStringLiteral("Standard input is closed: no Enter can come. The batch "
                                   "stops."));
                run.interrupt();
                return;
            }
            if (std::find(bytes, bytes + n, '\n') != bytes + n)
                run.proceed();
        });
    }
    const InterruptWatch interrupts([&] {
        progress.endBar();
        say(QStringLiteral("Interrupted: the batch stops."));
        run.interrupt();
    });

    QTimer::singleShot(0, &run, &BatchRun::start);
    loop.exec();
    QString why;
    trace.closeFile(&why);

    printSummary(run.results());
    const auto programmed =
        std::count_if(run.results().cbegin(), run.results().cend(), [](const UnitResult &r) {
            return r.state == UnitResult::Done || r.state == UnitResult::Skipped;
        });
    say(QStringLiteral("%1 of %2 units programmed.").arg(programmed).arg(total));
    if (run.wasInterrupted())
        return Interrupted;
    return run.allDone() ? Success : BatchFailed;
}

} // namespace talvimo::cli
