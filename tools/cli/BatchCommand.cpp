// talvimo batch --template T.sf --units U.csv --port P: programs one unit after another,
// each with the template's settings and its own row of the table.
#include "BatchPorts.h"
#include "BatchSummary.h"
#include "Cli.h"
#include "Commands.h"
#include "EnterPresses.h"
#include "HeadlessRun.h"
#include "RecordOptions.h"
#include "batch/BatchInput.h"
#include "batch/BatchRun.h"
#include "batch/RunJournal.h"
#include "core/Terminal.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/PortList.h"
#include "link/PortName.h"
#include "link/SerialLink.h"
#include "records/Journal.h"
#include "register/RegisterKeeper.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/UnitText.h"

#include <QEventLoop>
#include <QFileInfo>
#include <algorithm>

namespace talvimo::cli {

namespace {

// The rows --resume leaves alone, said as they are found.
struct ResumeRows
{
    // Rows the journal shows were programmed before with the values they have now.
    QSet<int> skip;
    // Rows programmed before with other values; they are left unwritten unless --reprogram-changed
    // is given.
    QSet<int> changed;
};

// Reads the whole journal and plans against the template and table each time it is called. Without
// --resume both sets stay empty, and the caller only hears how many rows --resume would skip.
ResumeRows resumeRows(const BatchInput &input, bool resume, bool reprogramChanged)
{
    ResumeRows rows;
    const ResumePlan plan = planResume(Journal(journalPath()).read(), input.templ, input.table);
    const int total = int(input.table.rows.size());
    if (resume) {
        rows.skip = plan.done;
        // With --reprogram-changed, changed stays empty, so the rows whose values differ are
        // written again.
        if (!reprogramChanged)
            rows.changed = plan.changedRows();
        say(Cli::tr("Resuming: %1 of %2 units were programmed before.")
                .arg(plan.done.size())
                .arg(total));
        sayChangedRows(plan, reprogramChanged);
    } else if (!plan.done.isEmpty() || !plan.changed.isEmpty()) {
        say(Cli::tr("The journal records %1 of these %2 units as programmed before; "
                    "--resume skips them.")
                .arg(plan.done.size() + plan.changed.size())
                .arg(total));
    }
    return rows;
}

// The ports of --port (each once) or --ports auto (every USB serial adapter); empty after
// saying why when there are none.
QStringList batchPorts(const QCommandLineParser &parser, const QCommandLineOption &port,
                       const QCommandLineOption &ports)
{
    // names keeps the spelling the user gave; devices keeps the name from portDeviceName used for
    // de-duplication, so two spellings of the same port count once.
    QStringList names;
    QStringList devices;
    const auto add = [&](const QString &name) {
        const QString device = portDeviceName(name);
        // Blank names are dropped, and a port already added is not added again.
        if (!name.trimmed().isEmpty() && !devices.contains(device)) {
            names << name;
            devices << device;
        }
    };
    if (parser.isSet(ports)) {
        // Only entries with a non-zero vendor ID are taken, which is how USB adapters are picked
        // out.
        for (const PortEntry &entry : machinePorts())
            if (entry.vendorId)
                add(entry.device);
        if (names.isEmpty())
            say(Cli::tr("talvimo batch --ports auto: no USB serial adapter is connected "
                        "(talvimo ports lists the ports)."));
        else
            say(Cli::tr("Ports: %1").arg(names.join(QStringLiteral(", "))));
        // An empty list returns here after the message above; the caller turns it into PortError.
        return names;
    }
    for (const QString &name : parser.values(port))
        add(name);
    return names;
}

} // namespace

// Returns the process exit status: Usage for bad options, FileError when the files have problems,
// PortError when --ports auto finds nothing, otherwise the result of the run.
int runBatch(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "Programs many units, one after another, through one port: each receives the "
        "template profile's settings with its own row of the unit table over them (a "
        "non-blank cell replaces the template's value). Both files are checked before "
        "anything is sent; each problem is listed with its row and column, and nothing is "
        "sent while there are any (exit 8).\n\n"
        "For each row: switch the unit on; the connect poll runs until it answers, its "
        "settings are written (and read back with --verify), and the journal records it. "
        "Then switch it off or unplug it: the next unit is polled for once it stops "
        "answering (with --pause: once Enter is pressed). A unit that fails does not stop "
        "the batch. A port that goes away (a USB adapter unplugged with the unit) is waited "
        "for until it is back; a unit under way when it goes is reported interrupted. A "
        "summary table follows on standard output.\n\n"
        "Exit status: 0 every unit programmed, 7 any unit not, 8 the files have problems "
        "(nothing sent), 130 interrupted (Ctrl+C; 143 SIGTERM, 129 SIGHUP): the unit under "
        "way is journalled as stopped, half-written if writing began, and the summary "
        "printed; --resume goes on from there.\n\n"
        "Several ports at once: give --port for each (or --ports auto). Each port polls, "
        "writes and verifies its own units; the rows go in table order to whichever port "
        "is free next, and each message names its port. A port that goes away or does not "
        "open stops that port only (its unit under way is reported interrupted) and the "
        "others take the rows left."));
    parser.addPositionalArgument(QStringLiteral("batch"), QString());
    const QCommandLineOption templ(QStringLiteral("template"),
                                   Cli::tr("Template profile (.sf): what every unit gets."),
                                   QStringLiteral("file"));
    const QCommandLineOption units(
        QStringLiteral("units"),
        Cli::tr("Unit table (CSV, comma, semicolon or tab separated, a spreadsheet's "
                "\"sep=\" first line included): a header row of profile keys and an "
                "optional label column, then one row per unit."),
        QStringLiteral("file"));
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        Cli::tr("Read each unit back after writing it; a unit that does not hold what "
                "was sent has failed."));
    const QCommandLineOption pause(
        QStringLiteral("pause"),
        Cli::tr("Wait for Enter before polling for the next unit, rather than for the "
                "unit just programmed to stop answering."));
    const QCommandLineOption resume(
        QStringLiteral("resume"),
        Cli::tr("Skip the units the journal records as programmed before with the "
                "values they have now: a row is known by its SIM number, else its "
                "label, also after the table was edited. A row programmed before with "
                "other values is listed and not written again."));
    const QCommandLineOption reprogramChanged(
        QStringLiteral("reprogram-changed"),
        Cli::tr("With --resume: write the rows programmed before with other values "
                "again (their unit must be the one connected when it is called)."));
    // The transfer options are built around this connect-timeout option, whose default "0" means
    // wait for ever.
    const TransferOptions transfer(QCommandLineOption(
        QStringLiteral("connect-timeout"),
        Cli::tr("Give a unit up when it has not answered after this many seconds "
                "(0, the default: wait for ever)."),
        QStringLiteral("seconds"), QStringLiteral("0")));
    parser.addOptions({templ, units});
    transfer.addTo(parser);
    const QCommandLineOption ports(
        QStringLiteral("ports"),
        Cli::tr("\"auto\": every USB serial adapter connected, in place of --port."),
        QStringLiteral("auto"));
    const QCommandLineOption onlyBlank(
        QStringLiteral("only-blank"),
        Cli::tr("Read each unit first, and write only a unit that holds no SIM number yet: "
                "one programmed before is reported and left as it is, and its row waits "
                "for the next unit."));
    parser.addOption(ports);
    parser.addOptions({verify, pause, resume, reprogramChanged, onlyBlank});
    const RecordOptions records;
    parser.addOption(records.noBackup); // the journal is what --resume reads: always kept
    if (!parseArguments(parser, QStringLiteral("batch"), arguments))
        return Usage;
    // --reprogram-changed only changes what --resume does, so it is refused on its own.
    if (parser.isSet(reprogramChanged) && !parser.isSet(resume)) {
        say(Cli::tr("talvimo batch: --reprogram-changed goes with --resume."));
        return Usage;
    }
    const bool automatic = parser.isSet(ports);
    // --template, --units and --port must each have a non-blank value; --port is not required when
    // --ports is given.
    for (const QCommandLineOption *required : {&templ, &units, &transfer.port}) {
        if (required == &transfer.port && automatic)
            continue;
        if (parser.value(*required).trimmed().isEmpty()) {
            say(Cli::tr("talvimo batch needs --template, --units and --port."));
            return Usage;
        }
    }
    // --ports takes only the literal "auto" and cannot be combined with --port.
    if (automatic && (parser.value(ports) != u"auto" || parser.isSet(transfer.port))) {
        say(Cli::tr("talvimo batch: --ports takes \"auto\", in place of --port."));
        return Usage;
    }
    const QStringList portNames = batchPorts(parser, transfer.port, ports);
    // With --ports auto the reason was already printed; an empty --port list is a usage error.
    if (portNames.isEmpty())
        return automatic ? PortError : Usage;
    if (portNames.size() > 1 && parser.isSet(pause)) {
        say(Cli::tr("talvimo batch: --pause goes with one port."));
        return Usage;
    }
    if (portNames.size() > 1 && parser.isSet(transfer.trace)) {
        say(Cli::tr("talvimo batch: --trace goes with one port (each port's trace is kept in "
                    "the traces folder)."));
        return Usage;
    }
    auto values = transfer.read(parser, QStringLiteral("batch"), !automatic);
    if (!values)
        return Usage;
    // The first port stands for the whole run in the single-port path below.
    values->port = portNames.first();

    // Both files are read and checked before anything is sent; table notes are printed even when
    // there are no problems.
    const BatchInput input = readBatchInput(parser.value(templ), parser.value(units));
    for (const QString &note : input.table.notes)
        say(note);
    // Any problem lists every line and returns FileError, so no port is opened.
    if (!input.ready()) {
        for (const QString &line : input.problems.lines())
            say(line);
        say(Cli::tr("Nothing was sent."));
        return FileError;
    }

    TransferRecorder::Options recordOptions;
    recordOptions.backups = !parser.isSet(records.noBackup);
    // With more than one port the whole batch is handed to runBatchOnPorts and its exit status
    // returned; nothing below runs.
    if (portNames.size() > 1) {
        BatchPortsSetup setup;
        setup.ports = portNames;
        setup.input = &input;
        setup.templateFile = QFileInfo(parser.value(templ)).absoluteFilePath();
        setup.options.verify = parser.isSet(verify);
        setup.options.onlyBlank = parser.isSet(onlyBlank);
        setup.options.connectTimeout = std::chrono::seconds(values->connectTimeoutSeconds);
        setup.records = recordOptions;
        setup.traceSecrets = values->traceSecrets;
        const ResumeRows rows =
            resumeRows(input, parser.isSet(resume), parser.isSet(reprogramChanged));
        setup.skip = rows.skip;
        setup.changed = rows.changed;
        return runBatchOnPorts(setup);
    }
    HeadlessRun headless(recordOptions);
    HeadlessHost &host = headless.host();
    headless.recorder().setProfileFile(QFileInfo(parser.value(templ)).absoluteFilePath());
    // If preparing the headless run fails, finish is still called, with FileError.
    if (!headless.prepare(*values))
        return headless.finish(FileError);
    SerialLink watchLink;

    BatchRun::Options options;
    options.port = values->port;
    options.verify = parser.isSet(verify);
    options.pause = parser.isSet(pause);
    options.onlyBlank = parser.isSet(onlyBlank);
    options.connectTimeout = std::chrono::seconds(values->connectTimeoutSeconds);
    BatchRun run(headless.engine(), headless.recorder(), watchLink, input.templ, input.table,
                 options);

    const int total = int(input.table.rows.size());
    // The resume sets are handed to the run before it starts, so skipped and left rows are never
    // polled.
    const ResumeRows rows = resumeRows(input, parser.isSet(resume), parser.isSet(reprogramChanged));
    run.skipRows(rows.skip);
    run.leaveChangedRows(rows.changed);

    QEventLoop loop;
    // Every information message the host shows is turned into the unit's text and printed.
    QObject::connect(&host, &HeadlessHost::informationOpened, &loop,
                     [](const QString &text) { say(unitText(text)); });
    QObject::connect(&run, &BatchRun::unitPolled, &loop,
                     [](int number, int count, const UnitIdentity &unit) {
                         say(Cli::tr("Unit %1 of %2 (%3): switch the unit on")
                                 .arg(number)
                                 .arg(count)
                                 .arg(unitName(unit)));
                     });
    QObject::connect(&run, &BatchRun::verifying, &loop,
                     [] { say(Cli::tr("Reading the unit back to verify it...")); });
    QObject::connect(&run, &BatchRun::unitEnded, &loop,
                     [&](int number, int count, const UnitResult &result) {
                         say(Cli::tr("Unit %1 of %2 (%3): %4")
                                 .arg(number)
                                 .arg(count)
                                 .arg(unitName(result.unit), result.text()));
                         // A port error adds an explanation of why the port did not open.
                         if (result.outcome == Outcome::PortError)
                             say(explainOpenFailure(options.port, result.detail).reason);
                     });
    QObject::connect(&run, &BatchRun::waitingForDeparture, &loop, [] {
        say(Cli::tr("Switch the unit off or unplug it: the next one is polled for once "
                    "it stops answering."));
    });
    QObject::connect(&run, &BatchRun::waitingForPort, &loop,
                     [&](const QString &device, const QString &why) {
                         // An empty reason means the device is absent; a non-empty one means it
                         // exists but failed to open, and that reason is explained.
                         if (why.isEmpty()) {
                             say(Cli::tr("The port %1 is gone: waiting for it to come "
                                         "back.")
                                     .arg(device));
                             return;
                         }
                         say(Cli::tr("The port %1 is there but does not open: waiting "
                                     "for it.")
                                 .arg(device));
                         say(explainOpenFailure(options.port, why).reason);
                     });
    QObject::connect(&run, &BatchRun::unitNotBlank, &loop,
                     [](int, int, const UnitIdentity &unit, const QString &sim) {
                         say(Cli::tr("The unit holds the SIM number %1: it was programmed "
                                     "before, and is not written. %2 waits for the next unit.")
                                 .arg(sim, unitName(unit)));
                     });
    QObject::connect(&run, &BatchRun::portBack, &loop, [](const QString &device) {
        say(Cli::tr("The port %1 is back.").arg(device));
    });
    // Queued, so the loop quits only after the code that emitted finished has returned to it.
    QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);

    // Enter goes on after --pause: from a terminal one pressed while a unit is under way
    // counts for nothing; Enters piped in are counted and spent one per unit.
    std::unique_ptr<EnterPresses> enters;
    if (options.pause) {
        // The argument is true when standard input is not a terminal, matching the piped case
        // described above, where Enters are counted.
        enters = std::make_unique<EnterPresses>(!standardInputIsTerminal());
        QObject::connect(enters.get(), &EnterPresses::pressed, &run, &BatchRun::proceed);
        QObject::connect(enters.get(), &EnterPresses::exhausted, &loop, [&] {
            say(Cli::tr("Standard input is closed: no Enter can come. The batch stops."));
            run.interrupt();
        });
    }
    QObject::connect(&run, &BatchRun::waitingForProceed, &loop, [&] {
        say(Cli::tr("Connect the next unit and press Enter."));
        enters->ask();
    });
    // A stop request stops the batch: the unit under way is journalled, the summary printed.
    headless.onStopRequest([&] {
        say(Cli::tr("Interrupted: the batch stops."));
        run.interrupt();
    });

    // Deferred to the loop, so start runs inside exec with every connection already in place.
    QTimer::singleShot(0, &run, &BatchRun::start);
    loop.exec();

    // The summary is printed whether the run finished or was interrupted.
    printSummary(run.results());
    // Rows skipped by --resume count as programmed, together with those done in this run.
    const auto programmed =
        std::count_if(run.results().cbegin(), run.results().cend(), [](const UnitResult &r) {
            return r.state == UnitResult::Done || r.state == UnitResult::Skipped;
        });
    say(Cli::tr("%1 of %2 units programmed.").arg(programmed).arg(total));
    // An interrupted run returns Interrupted whatever the unit results were.
    if (run.wasInterrupted())
        return headless.finish(Interrupted);
    // Success only when every unit is done; otherwise BatchFailed.
    return headless.finish(run.allDone() ? Success : BatchFailed);
}

} // namespace talvimo::cli
