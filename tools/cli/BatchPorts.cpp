/*
 * Runs one batch over several serial ports at once. Each port gets its own rig of host, link,
 * engine, recorder and trace; the engines go to a ParallelBatch, and the batch's signals become
 * lines on a shared progress display, each line starting with its port's name. A local event loop
 * runs until the batch emits finished. After that, the per-row and per-port summaries are printed
 * and the outcome becomes an exit code through HeadlessRun, with an interruption taking precedence
 * over a failure.
 */
#include "BatchPorts.h"

#include "BatchSummary.h"
#include "Cli.h"
#include "HeadlessRun.h"
#include "PortProgress.h"
#include "batch/ParallelBatch.h"
#include "core/Terminal.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "link/SerialLink.h"
#include "register/RegisterKeeper.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/UnitText.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace talvimo::cli {

namespace {

// What one port needs, as HeadlessRun makes it for a command's one port: its host, link,
// engine, recorder (its journal lines name the port), trace, and a link of its own for
// watching a unit go.
struct PortRig
{
    // Members are built in declaration order, so host and link exist before the engine is built on
    // them, and the engine exists before the recorder and trace are built on it.
    explicit PortRig(const TransferRecorder::Options &records)
        : engine(host, link), recorder(engine, records), trace(engine)
    {}
    // The destructor body runs before any member is destroyed, so the engine shuts down while the
    // recorder and trace built on it still exist.
    ~PortRig() { engine.shutdown(); }
    PortRig(const PortRig &) = delete;
    PortRig &operator=(const PortRig &) = delete;

    HeadlessHost host;
    SerialLink link;
    Engine engine;
    TransferRecorder recorder;
    SerialTrace trace;
    SerialLink watchLink;
};

// A portStopped reason equal to this text is reported as is. Any other reason is also passed to
// explainOpenFailure for a fuller explanation.
const QString kPortWentAway = QStringLiteral("the port went away");

} // namespace

int runBatchOnPorts(const BatchPortsSetup &setup)
{
    // The stop requests and the exit status; its own engine stays idle.
    HeadlessRun headless(setup.records);
    // setup.input must be set: it is dereferenced here without a null check.
    const BatchInput &input = *setup.input;
    // Redrawn in place only where the terminal takes the escapes that move its cursor.
    PortProgress progress(setup.ports, standardErrorTakesEscapes());
    // `port` is an index into setup.ports. The batch's signals use the same index, because `ports`
    // is appended in the order of setup.ports.
    const auto sayOn = [&](int port, const QString &text) {
        progress.say(QStringLiteral("%1: %2").arg(setup.ports[port], text));
    };

    // The trace folder, and the reason when there is none, are looked up once and given to every
    // port's trace.
    QString whyNoTraces;
    const QString traces = traceDirectory(&whyNoTraces);
    // The rigs are held by unique_ptr, so the engine, recorder and link addresses handed to
    // ParallelBatch::Port stay fixed as the vector grows.
    std::vector<std::unique_ptr<PortRig>> rigs;
    QList<ParallelBatch::Port> ports;
    for (int i = 0; i < setup.ports.size(); ++i) {
        auto rig = std::make_unique<PortRig>(setup.records);
        rig->engine.fields().setPortName(setup.ports[i]);
        rig->recorder.setProfileFile(setup.templateFile);
        // Messages from the register go through progress.say without a port prefix.
        keepInRegister(rig->recorder, [&progress](const QString &text) { progress.say(text); });
        rig->trace.setFolder(traces, whyNoTraces);
        rig->trace.setShowSecrets(setup.traceSecrets);
        // The index i is captured by value, since the loop variable changes. The rest is captured
        // by reference, as progress and sayOn live until the function returns.
        for (auto signal : {&SerialTrace::notKept, &SerialTrace::noticed})
            QObject::connect(&rig->trace, signal, &progress,
                             [&, i](const QString &text) { sayOn(i, text); });
        QObject::connect(&rig->host, &HeadlessHost::informationOpened, &progress,
                         [&, i](const QString &text) { sayOn(i, unitText(text)); });
        progress.watch(i, rig->engine);
        ports.append({&rig->engine, &rig->recorder, &rig->watchLink, setup.ports[i]});
        rigs.push_back(std::move(rig));
    }
    // The warning is given once for the whole run, not once per port.
    if (setup.traceSecrets)
        say(Cli::tr("The traces of this run hold the unit's password in clear "
                    "(--trace-secrets): delete them once the support case is closed."));

    ParallelBatch batch(ports, input.templ, input.table, setup.options);
    // The rows to skip and the rows to leave alone are set before start, so no port begins on
    // them.
    batch.skipRows(setup.skip);
    batch.leaveChangedRows(setup.changed);

    QEventLoop loop;
    // The unit is named once it is polled. For example, the third of twelve units in row 3 with no
    // name reads "Unit 3 of 12 (row 3): switch the unit on".
    QObject::connect(&batch, &ParallelBatch::unitPolled, &loop,
                     [&](int port, int number, int count, const UnitIdentity &unit) {
                         progress.setUnit(port, unitName(unit));
                         progress.setPhase(port, Cli::tr("switch the unit on"));
                         sayOn(port, Cli::tr("Unit %1 of %2 (%3): switch the unit on")
                                         .arg(number)
                                         .arg(count)
                                         .arg(unitName(unit)));
                     });
    QObject::connect(&batch, &ParallelBatch::verifying, &loop, [&](int port) {
        sayOn(port, Cli::tr("Reading the unit back to verify it..."));
    });
    QObject::connect(&batch, &ParallelBatch::unitEnded, &loop,
                     [&](int port, int number, int count, const UnitResult &result) {
                         progress.setPhase(port, result.text());
                         sayOn(port, Cli::tr("Unit %1 of %2 (%3): %4")
                                         .arg(number)
                                         .arg(count)
                                         .arg(unitName(result.unit), result.text()));
                     });
    QObject::connect(&batch, &ParallelBatch::waitingForDeparture, &loop, [&](int port) {
        progress.setPhase(port, Cli::tr("switch the unit off or unplug it"));
        sayOn(port, Cli::tr("Switch the unit off or unplug it: the next one is polled for "
                            "once it stops answering."));
    });
    // The row number and count are not used here; the message names the unit and its SIM number
    // instead.
    QObject::connect(&batch, &ParallelBatch::unitNotBlank, &loop,
                     [&](int port, int, int, const UnitIdentity &unit, const QString &sim) {
                         sayOn(port, Cli::tr("The unit holds the SIM number %1: it was "
                                             "programmed before, and is not written. %2 "
                                             "waits for the next unit.")
                                         .arg(sim, unitName(unit)));
                     });
    QObject::connect(
        &batch, &ParallelBatch::portStopped, &loop,
        [&](int port, const QString &device, const QString &why) {
            // The unit is cleared, so the progress line of a stopped port no longer shows the last
            // unit it had.
            progress.setUnit(port, {});
            progress.setPhase(port, Cli::tr("stopped"));
            sayOn(port,
                  Cli::tr("The port %1 stopped (%2): the other ports go on.").arg(device, why));
            if (why != kPortWentAway)
                progress.say(explainOpenFailure(setup.ports[port], why).reason);
        });
    // The connection is queued, so the loop quits from its own event processing, after the call
    // that emitted finished has returned.
    QObject::connect(&batch, &ParallelBatch::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    // A stop request only interrupts the batch. The loop keeps running until the batch emits
    // finished.
    headless.onStopRequest([&] {
        progress.say(Cli::tr("Interrupted: every port stops."));
        batch.interrupt();
    });

    // Deferred with a zero timer, so the batch starts from inside loop.exec and every signal it
    // emits, finished included, is handled by a running loop.
    QTimer::singleShot(0, &batch, &ParallelBatch::start);
    loop.exec();

    const QList<UnitResult> results = batch.results();
    printSummary(results, true);
    QStringList stopped;
    // `stopped` is built in port order, which printPortSummary pairs by index with setup.ports.
    for (int i = 0; i < batch.portCount(); ++i)
        stopped << batch.portRun(i).portStopped();
    printPortSummary(setup.ports, results, stopped);
    // Rows skipped as programmed before count as programmed. For example, 7 done, 2 skipped and 1
    // failed out of 10 prints "9 of 10 units programmed."
    const auto programmed =
        std::count_if(results.cbegin(), results.cend(), [](const UnitResult &r) {
            return r.state == UnitResult::Done || r.state == UnitResult::Skipped;
        });
    say(Cli::tr("%1 of %2 units programmed.").arg(programmed).arg(results.size()));
    // An interruption wins over any failure. Otherwise the run succeeds only when the batch
    // reports all units done.
    if (batch.wasInterrupted())
        return headless.finish(Interrupted);
    return headless.finish(batch.allDone() ? Success : BatchFailed);
}

} // namespace talvimo::cli
