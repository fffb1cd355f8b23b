// talvimo-batch-bench: talvimo batch --verify over 1, 2, 4, 8 and 16 ports at once, one
// unit per port, each a talvimo-unit-sim process of its own with the line modelled at
// 38400 baud. Prints, per number of ports, the wall time of the whole batch against one
// unit on one port, and the tool's CPU time per unit.
//
//   talvimo-batch-bench [--runs N] [--ports 1,2,4,8,16]

#include "SimProcess.h"
#include "Stats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace talvimo::bench;

namespace {

// The line rate each simulator models; it is passed as --baud and printed in the heading.
constexpr int kBaud = 38400;

// Written out as template.sf for every batch.
const QByteArray kTemplate("[TEL]\r\nown=\r\nkey1=+4930111\r\ncall1=112\r\n"
                           "[OTH]\r\nr2=Unit is well.\r\n"
                           "[SYS]\r\nmm=1234\r\ngkh1=7\r\nxjsj=12\r\n");

// Sums user and system time: 1 s 200,000 µs plus 0 s 50,000 µs gives 1.25 s. RUSAGE_CHILDREN
// counts only children that have ended and been waited for.
double cpuSecondsOfChildren()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The figures of one run; ok stays false when any step before or during the batch fails.
struct Figures
{
    double wall = 0; // s
    double cpu = 0;  // s of the tool
    bool ok = false;
};

// One batch of `ports` units over `ports` ports, in a data folder of its own.
Figures runBatch(int ports, const std::vector<std::unique_ptr<SimProcess>> &sims)
{
    Figures figures;
    QTemporaryDir home;
    const QString templ = home.filePath(QStringLiteral("template.sf"));
    const QString units = home.filePath(QStringLiteral("units.csv"));
    // Semicolon-separated, with one row per port: unit 3 gets the row 'Unit 3;+491701000003'.
    QByteArray table("label;own\n");
    for (int i = 1; i <= ports; ++i)
        table += QByteArray("Unit ") + QByteArray::number(i) + ";+49170" +
                 QByteArray::number(1000000 + i) + '\n';
    QFile t(templ), u(units);
    // A file that cannot be written returns the default figures, with ok false.
    if (!t.open(QIODevice::WriteOnly) || t.write(kTemplate) < 0 || !u.open(QIODevice::WriteOnly) ||
        u.write(table) < 0)
        return figures;
    t.close();
    u.close();

    QStringList arguments{"batch", "--template", templ, "--units", units, "--verify"};
    // One --port per unit, taken from the first `ports` simulators, so sims must hold at least
    // that many.
    for (int i = 0; i < ports; ++i)
        arguments << "--port" << sims[std::size_t(i)]->devicePath();
    QProcess tool;
    // Points the tool's data, cache and configuration folders into this run's temporary directory,
    // so every run starts from folders of its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TALVIMO_DATA_DIR"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("TALVIMO_CACHE_DIR"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    tool.setProcessEnvironment(env);
    const double cpuBefore = cpuSecondsOfChildren();
    QElapsedTimer clock;
    clock.start();
    tool.start(QStringLiteral(TALVIMO_CLI), arguments);
    // A batch still running after 120 s counts as failed.
    if (!tool.waitForFinished(120000))
        return figures;
    figures.wall = double(clock.nsecsElapsed()) / 1e9;
    figures.cpu = cpuSecondsOfChildren() - cpuBefore; // the simulators are still running
    // Success needs both a normal exit and exit code 0; otherwise the tool's error output is
    // printed.
    figures.ok = tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (!figures.ok)
        std::fprintf(stderr, "%s\n", tool.readAllStandardError().constData());
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Runs per point."),
                                  QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption portCounts(QStringLiteral("ports"),
                                        QStringLiteral("The numbers of ports to measure."),
                                        QStringLiteral("list"), QStringLiteral("1,2,4,8,16"));
    parser.addOptions({runs, portCounts});
    parser.process(app);

    QList<int> counts;
    // Each comma-separated entry becomes a count, and text that is not a number becomes 0.
    for (const QString &n : parser.value(portCounts).split(u','))
        counts << n.toInt();
    // One simulator is started for each port of the largest count, and all points and runs reuse
    // them.
    const int most = *std::max_element(counts.cbegin(), counts.cend());
    std::vector<std::unique_ptr<SimProcess>> sims;
    for (int i = 0; i < most; ++i) {
        auto sim = std::make_unique<SimProcess>();
        QString why;
        if (!sim->start(QStringLiteral(TALVIMO_UNIT_SIM),
                        {QStringLiteral("--baud"), QString::number(kBaud)}, &why)) {
            std::fprintf(stderr, "talvimo-unit-sim: %s\n", qPrintable(why));
            return 1;
        }
        sims.push_back(std::move(sim));
    }

    std::printf("talvimo batch --verify, one unit per port, %d baud, median of %d runs\n\n", kBaud,
                parser.value(runs).toInt());
    std::printf("%5s  %8s  %9s  %12s\n", "ports", "wall s", "× 1 port", "CPU ms/unit");
    // Holds the one-port median for the ratio column; a point listed before 1 shows 0 in that
    // column.
    double one = 0;
    for (const int ports : counts) {
        Samples wall, cpu;
        // Each run is a fresh batch, and the row shows the medians of wall time and CPU time.
        for (int r = 0; r < parser.value(runs).toInt(); ++r) {
            const Figures f = runBatch(ports, sims);
            if (!f.ok) {
                std::fprintf(stderr, "the batch over %d ports failed\n", ports);
                return 1;
            }
            wall.add(f.wall);
            // CPU time per unit in ms: 0.4 s of tool time over 8 ports gives 50.
            cpu.add(f.cpu * 1000 / ports);
        }
        if (ports == 1)
            one = wall.median();
        std::printf("%5d  %8.2f  %9.2f  %12.1f\n", ports, wall.median(),
                    one > 0 ? wall.median() / one : 0.0, cpu.median());
        // Flushes so each row appears as soon as it is measured, even when output goes to a pipe.
        std::fflush(stdout);
    }
    // Stops every simulator before exiting; a failed batch returns early and leaves this to the
    // SimProcess destructors.
    for (auto &sim : sims)
        sim->stop();
    return 0;
}
