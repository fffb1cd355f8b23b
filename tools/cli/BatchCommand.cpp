// talvimo batch --template T.sf --units U.csv --port P: programs one unit after another,
// each with the template's settings and its own row of the table.
#include "Cli.h"
#include "Commands.h"
#include "EnterPresses.h"
#include "HeadlessRun.h"
#include "RecordOptions.h"
#include "batch/BatchInput.h"
#include "batch/BatchRun.h"
#include "batch/RunJournal.h"
#include "diagnose/PortDoctor.h"
#include "link/SerialLink.h"
#include "records/Journal.h"
#include "register/RegisterKeeper.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/UnitText.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QSocketNotifier>
#include <algorithm>
#include <unistd.h>

namespace talvimo::cli {

namespace {

// "Anna Berg, row 2", or "row 2".
QString unitName(const UnitIdentity &unit)
{
    const QString row = Cli::tr("row %1").arg(unit.row);
    return unit.name().isEmpty() ? row : QStringLiteral("%1, %2").arg(unit.name(), row);
}

// The rows of an edited table whose unit holds what the table said before.
void sayChangedRows(const ResumePlan &plan, bool reprogram)
{
    for (const ResumePlan::Changed &c : plan.changed) {
        QStringList what;
        for (const QString &w : c.what)
            what << (w == u"settings" ? QStringLiteral("other ") : QStringLiteral("another ")) + w;
        say(QStringLiteral("%1 was programmed with %2 (as row %3, %4): %5")
                .arg(c.unit.text().replace(0, 1, u'R'), what.join(QStringLiteral(" and ")))
                .arg(c.rowThen)
                .arg(c.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                     reprogram ? QStringLiteral("it is written again.")
                               : QStringLiteral("it is not written again.")));
    }
    if (!plan.changed.isEmpty() && !reprogram)
        say(Cli::tr("--reprogram-changed writes %1 again, with the values the table "
                    "has now.")
                .arg(plan.changed.size() == 1 ? Cli::tr("it")
                                              : Cli::tr("these %1").arg(plan.changed.size())));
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
        "printed; --resume goes on from there."));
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
    const TransferOptions transfer(QCommandLineOption(
        QStringLiteral("connect-timeout"),
        Cli::tr("Give a unit up when it has not answered after this many seconds "
                "(0, the default: wait for ever)."),
        QStringLiteral("seconds"), QStringLiteral("0")));
    parser.addOptions({templ, units});
    transfer.addTo(parser);
    parser.addOptions({verify, pause, resume, reprogramChanged});
    const RecordOptions records;
    parser.addOption(records.noBackup); // the journal is what --resume reads: always kept
    if (!parseArguments(parser, QStringLiteral("batch"), arguments))
        return Usage;
    if (parser.isSet(reprogramChanged) && !parser.isSet(resume)) {
        say(Cli::tr("talvimo batch: --reprogram-changed goes with --resume."));
        return Usage;
    }
    for (const QCommandLineOption *required : {&templ, &units, &transfer.port}) {
        if (parser.value(*required).trimmed().isEmpty()) {
            say(Cli::tr("talvimo batch needs --template, --units and --port."));
            return Usage;
        }
    }
    const auto values = transfer.read(parser, QStringLiteral("batch"));
    if (!values)
        return Usage;

    const BatchInput input = readBatchInput(parser.value(templ), parser.value(units));
    for (const QString &note : input.table.notes)
        say(note);
    if (!input.ready()) {
        for (const QString &line : input.problems.lines())
            say(line);
        say(Cli::tr("Nothing was sent."));
        return FileError;
    }

    TransferRecorder::Options recordOptions;
    recordOptions.backups = !parser.isSet(records.noBackup);
    HeadlessRun headless(recordOptions);
    HeadlessHost &host = headless.host();
    headless.recorder().setProfileFile(QFileInfo(parser.value(templ)).absoluteFilePath());
    if (!headless.prepare(*values))
        return headless.finish(FileError);
    SerialLink watchLink;

    BatchRun::Options options;
    options.port = values->port;
    options.verify = parser.isSet(verify);
    options.pause = parser.isSet(pause);
    options.connectTimeout = std::chrono::seconds(values->connectTimeoutSeconds);
    BatchRun run(headless.engine(), headless.recorder(), watchLink, input.templ, input.table,
                 options);

    const ResumePlan plan = planResume(Journal(journalPath()).read(), input.templ, input.table);
    const int total = int(input.table.rows.size());
    if (parser.isSet(resume)) {
        run.skipRows(plan.done);
        if (!parser.isSet(reprogramChanged))
            run.leaveChangedRows(plan.changedRows());
        say(Cli::tr("Resuming: %1 of %2 units were programmed before.")
                .arg(plan.done.size())
                .arg(total));
        sayChangedRows(plan, parser.isSet(reprogramChanged));
    } else if (!plan.done.isEmpty() || !plan.changed.isEmpty()) {
        say(Cli::tr("The journal records %1 of these %2 units as programmed before; "
                    "--resume skips them.")
                .arg(plan.done.size() + plan.changed.size())
                .arg(total));
    }

    QEventLoop loop;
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
                         if (result.outcome == Outcome::PortError)
                             say(explainOpenFailure(options.port, result.detail).reason);
                     });
    QObject::connect(&run, &BatchRun::waitingForDeparture, &loop, [] {
        say(Cli::tr("Switch the unit off or unplug it: the next one is polled for once "
                    "it stops answering."));
    });
    QObject::connect(&run, &BatchRun::waitingForPort, &loop,
                     [&](const QString &device, const QString &why) {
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
    QObject::connect(&run, &BatchRun::portBack, &loop, [](const QString &device) {
        say(Cli::tr("The port %1 is back.").arg(device));
    });
    QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);

    // Enter goes on after --pause: from a terminal one pressed while a unit is under way
    // counts for nothing; Enters piped in are counted and spent one per unit.
    std::unique_ptr<EnterPresses> enters;
    if (options.pause) {
        enters = std::make_unique<EnterPresses>(STDIN_FILENO, !::isatty(STDIN_FILENO));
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

    QTimer::singleShot(0, &run, &BatchRun::start);
    loop.exec();

    printSummary(run.results());
    const auto programmed =
        std::count_if(run.results().cbegin(), run.results().cend(), [](const UnitResult &r) {
            return r.state == UnitResult::Done || r.state == UnitResult::Skipped;
        });
    say(Cli::tr("%1 of %2 units programmed.").arg(programmed).arg(total));
    if (run.wasInterrupted())
        return headless.finish(Interrupted);
    return headless.finish(run.allDone() ? Success : BatchFailed);
}

} // namespace talvimo::cli
