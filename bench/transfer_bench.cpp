// talvimo-transfer-bench: a complete download and a complete upload through the real
// serial link and a pseudo-terminal, against the simulated unit with the line modelled at
// 38400 baud, each measured against the time the line itself needs.
//
//   talvimo-transfer-bench [--runs N] [--sim PATH] [--in-process] [--details] [--trace]

#include "PtyUnit.h"
#include "SimProcess.h"
#include "Stats.h"
#include "TransferProbe.h"
#include "diagnose/SerialTrace.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/TransferGeometry.h"

#include <QAbstractEventDispatcher>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace talvimo;
using namespace talvimo::bench;

namespace {

constexpr int kBaud = 38400;
constexpr qint64 kSilenceNs = 20'000'000; // the silence that ends a received chunk
// At 38400 baud a 10-bit byte (start, 8 data, stop) takes 10 × 10⁹ / 38400 ns, truncated to
// 260,416 ns.
constexpr qint64 kByteNs = 10 * 1'000'000'000LL / kBaud;
// The goal is met when the median ratio of measured time to bound is at most 1.03, that is 3 %
// over the line's own time.
constexpr double kGoal = 1.03;

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Holds the engine's image so that main can compare what a download wrote with what the following
// upload read.
struct Transfer
{
    TransferFigures figures;
    QByteArray image; // the engine's first 3,584 image bytes when the transfer ended
};

// The transfer under way, to which the unit reports the replies it has written.
TransferProbe *currentProbe = nullptr;

// With --trace: each transfer traced into this folder, as the window traces every session.
QString traceFolder;

// Called each time the unit writes a reply. A report arriving between transfers, when no probe is
// set, is dropped.
void replyWritten()
{
    if (currentProbe)
        currentProbe->replySent();
}

// One download or upload with a fresh engine, as the window runs it (its own intervals).
Transfer runTransfer(bool download, const QString &device)
{
    // Host, link, engine and probe are made anew on each call, so no state of one transfer reaches
    // the next. They are all destroyed on return.
    HeadlessHost host;
    CountingLink link;
    Engine engine(host, link);
    engine.fields().setPortName(device);
    TransferProbe probe(engine, link, host);
    // Set before the transfer starts so replyWritten reaches this probe. It is cleared again
    // before the probe goes out of scope.
    currentProbe = &probe;
    std::unique_ptr<SerialTrace> trace;
    if (!traceFolder.isEmpty()) {
        trace = std::make_unique<SerialTrace>(engine);
        trace->setFolder(traceFolder);
    }

    QEventLoop loop;
    // The loop ends when the host opens its information box at the end of the transfer, or after
    // 30 s.
    QObject::connect(&host, &HeadlessHost::informationOpened, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit); // far past the 8 s give-up
    download ? engine.session().startDownload() : engine.session().startUpload();
    loop.exec();

    // The session closes the port 20 ms after the box.
    QDeadlineTimer closed(2000);
    // Waits up to 2 s, in slices of at most 10 ms, for the port to close before the next transfer
    // opens the same device.
    while (link.isOpen() && !closed.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);

    currentProbe = nullptr;
    // The image is copied out while the engine still exists: geometry::kTransferSize bytes from
    // offset 0.
    Transfer t{probe.figures(), engine.image().bytes(0, geometry::kTransferSize).toByteArray()};
    // A transfer that never reached its box keeps its figures but gets this outcome.
    if (!probe.finished())
        t.figures.outcome = QStringLiteral("(no box within 30 s)");
    return t;
}

void printRun(int run, const char *direction, const TransferFigures &f)
{
    // Bound and ratio are derived from the figures with the same baud and 20 ms silence used
    // throughout.
    std::printf("%4d  %-8s  %9.1f  %8.1f  %6.4f  %8d  %6lld  %8lld  %8d  %s\n", run, direction,
                ms(f.measuredNs), ms(f.boundNs(kBaud, kSilenceNs)), f.ratio(kBaud, kSilenceNs),
                f.commands, static_cast<long long>(f.sentBytes),
                static_cast<long long>(f.receivedBytes), f.silences, qPrintable(f.outcome));
}

// Where the time over the bound went, per exchange: before the reply reached the parser,
// split at the moment the unit reported the reply written (the simulator's log line read
// here, or the in-process unit's signal), and in handling the reply.
void printDetails(const char *direction, const TransferFigures &f)
{
    Samples beforeParser, unit, silence, handling;
    for (const Exchange &e : f.exchanges) {
        // Exchanges that were never handled are left out of every sample.
        if (e.handled < 0)
            continue;
        // This is the line time for command and reply: for example, 8 + 32 bytes is 40 × 260,416
        // ns ≈ 10.4 ms.
        const qint64 line = (e.commandBytes + e.replyBytes) * kByteNs;
        // Taking away the line time and the 20 ms silence leaves the excess. A reply at the parser
        // 31.0 ms after the command was written gives 31.0 − 10.4 − 20 = 0.6 ms.
        beforeParser.add(ms(e.replyArrived - e.written - line - kSilenceNs));
        handling.add(ms(e.handled - e.replyArrived));
        // Only exchanges with a reported write time (replySent ≥ 0) get the split. Rows left with
        // no samples are not printed.
        if (e.replySent >= 0) {
            unit.add(ms(e.replySent - e.written - line));
            silence.add(ms(e.replyArrived - e.replySent - kSilenceNs));
        }
    }
    const auto row = [](const char *what, const Samples &s) {
        if (!s.empty())
            std::printf("    %-44s mean %7.3f  median %7.3f  max %7.3f  sum %8.2f\n", what,
                        s.mean(), s.median(), s.max(), s.sum());
    };
    std::printf("  %s, ms over the line time per exchange (%zu exchanges):\n", direction,
                handling.size());
    row("command queued -> reply at parser, - 20 ms", beforeParser);
    row("  of which: command queued -> unit wrote reply", unit);
    row("  of which: unit wrote reply -> at parser, - 20 ms", silence);
    row("reply at parser -> handled", handling);
}

void printSummary(const char *direction, const QList<TransferFigures> &runs)
{
    // The bound is reported as a median across runs, and the goal is judged on the median ratio,
    // not the best.
    Samples measured, bound, ratio;
    for (const TransferFigures &f : runs) {
        measured.add(ms(f.measuredNs));
        bound.add(ms(f.boundNs(kBaud, kSilenceNs)));
        ratio.add(f.ratio(kBaud, kSilenceNs));
    }
    std::printf("%-8s  measured min %.1f ms, median %.1f ms;  bound %.1f ms;  "
                "ratio min %.4f, median %.4f  (goal <= %.2f: %s)\n",
                direction, measured.min(), measured.median(), bound.median(), ratio.min(),
                ratio.median(), kGoal, ratio.median() <= kGoal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs complete downloads and uploads through the serial link and a pseudo-terminal "
        "against the simulated unit at 38400 baud, and compares each with the line's own "
        "time."));
    parser.addHelpOption();
    // Each run is one download followed by one upload, so 7 runs make 14 transfers.
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Download-upload pairs to run (default 7)."),
                                        QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption simOption(QStringLiteral("sim"),
                                       QStringLiteral("The talvimo-unit-sim to run."),
                                       QStringLiteral("PATH"), QStringLiteral(TALVIMO_UNIT_SIM));
    const QCommandLineOption inProcess(
        QStringLiteral("in-process"),
        QStringLiteral("Run the unit in this process on the same event loop, instead of "
                       "talvimo-unit-sim in its own (splits the time per exchange further)."));
    const QCommandLineOption details(
        QStringLiteral("details"),
        QStringLiteral("Show, for the median run, where the time over the bound went. The unit "
                       "reports each reply it writes (talvimo-unit-sim through --log)."));
    const QCommandLineOption traced(
        QStringLiteral("trace"),
        QStringLiteral("Trace every transfer into a temporary folder, as the window does."));
    parser.addOptions({runsOption, simOption, inProcess, details, traced});
    parser.process(app);
    bool ok = false;
    // toInt clears ok for text that is not a number, so both --runs x and --runs 0 end here with
    // 2.
    const int runs = parser.value(runsOption).toInt(&ok);
    if (!ok || runs < 1) {
        std::fprintf(stderr, "talvimo-transfer-bench: --runs wants a number of 1 or more\n");
        return 2;
    }

    // The folder exists until main returns and is removed with it. traceFolder is set only with
    // --trace, and runTransfer reads it.
    QTemporaryDir traces;
    if (parser.isSet(traced))
        traceFolder = traces.path();

    QString why;
    SimProcess sim;
    std::unique_ptr<unitsim::PtyUnit> unit;
    QString device;
    // In-process, the PtyUnit shares this event loop and reports replies through its sent signal.
    // Otherwise the simulator runs as its own process, and onReply, left empty without --details,
    // carries its reports.
    if (parser.isSet(inProcess)) {
        unit = std::make_unique<unitsim::PtyUnit>();
        unit->setBaudRate(kBaud);
        if (!unit->open(&why)) {
            std::fprintf(stderr, "talvimo-transfer-bench: %s\n", qPrintable(why));
            return 1;
        }
        device = unit->devicePath();
        if (parser.isSet(details))
            QObject::connect(unit.get(), &unitsim::PtyUnit::sent, &replyWritten);
    } else {
        const QString program = parser.value(simOption);
        std::function<void()> onReply;
        if (parser.isSet(details))
            onReply = &replyWritten;
        if (!sim.start(program, {QStringLiteral("--baud"), QString::number(kBaud)}, &why,
                       onReply)) {
            std::fprintf(stderr, "talvimo-transfer-bench: %s\n", qPrintable(why));
            return 1;
        }
        device = sim.devicePath();
    }

    std::printf("unit: %s on %s; event dispatcher %s\n",
                unit ? "PtyUnit in this process"
                     : qPrintable(QStringLiteral("%1 --baud %2 (pid %3)")
                                      .arg(parser.value(simOption))
                                      .arg(kBaud)
                                      .arg(sim.processId())),
                qPrintable(device),
                QAbstractEventDispatcher::instance()->metaObject()->className());
    std::printf("tracing: %s\n", traceFolder.isEmpty() ? "off" : qPrintable(traceFolder));
    std::printf("window: first connect reply handled -> last reply handled\n"
                "bound:  (bytes written + bytes received in the window) x 10 bit / %d baud\n"
                "        + 20 ms for each received chunk in the window that a silence ended\n\n",
                kBaud);
    std::printf(" run  transfer  measured    bound    ratio  commands  sent B  received B  "
                "silences  outcome\n");

    QList<TransferFigures> downloads, uploads;
    bool allGood = true;
    for (int run = 1; run <= runs; ++run) {
        // The download writes the image and the upload reads it back from the same device, so the
        // pair must run in this order.
        const Transfer down = runTransfer(true, device);
        printRun(run, "download", down.figures);
        const Transfer up = runTransfer(false, device);
        printRun(run, "upload", up.figures);
        // The upload reads back what the download wrote: both must be the same bytes.
        if (!down.figures.succeeded || !up.figures.succeeded || down.image != up.image) {
            // A failed run is reported and kept out of the summaries; the remaining runs go on,
            // and the exit code becomes 1.
            std::printf("      run %d FAILED%s\n", run,
                        down.image != up.image ? ": the upload read other bytes than written" : "");
            allGood = false;
            continue;
        }
        downloads.append(down.figures);
        uploads.append(up.figures);
    }
    // With no successful run there is nothing to summarize, so the bench ends with 1.
    if (downloads.isEmpty())
        return 1;

    std::printf("\n");
    printSummary("download", downloads);
    printSummary("upload", uploads);
    if (parser.isSet(details)) {
        std::printf("\n");
        // medianBy picks the run whose measured time is the median, and that run's exchanges are
        // broken down.
        printDetails("download",
                     medianBy(downloads, [](const TransferFigures &f) { return f.measuredNs; }));
        printDetails("upload",
                     medianBy(uploads, [](const TransferFigures &f) { return f.measuredNs; }));
    }
    return allGood ? 0 : 1;
}
