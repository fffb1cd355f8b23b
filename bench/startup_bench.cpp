// talvimo-startup-bench: the window from a fresh process to its first paint, and the
// process's peak memory. Every run is a new process (this program again, with --once),
// so each one pays for loading the platform plugin, the fonts and the style as a real
// start does.
//
//   QT_QPA_PLATFORM=offscreen talvimo-startup-bench [--runs N]
//   DISPLAY=:97 QT_QPA_PLATFORM=xcb talvimo-startup-bench [--runs N]
//
// Both platforms in one run (an X server such as Xvfb on DISPLAY), and side by side with
// the same benchmark built from another commit, its runs taking turns with this one's:
//
//   Xvfb :97 &
//   DISPLAY=:97 talvimo-startup-bench --runs 11 --platforms offscreen,xcb
//       --baseline ../build-before/bench/talvimo-startup-bench   (on one line)
//
// It ends with the figures as the README gives them: medians, milliseconds from main()
// to the first paint, and the peak resident set (VmHWM) in MB of 1,024 kB.

#include "Stats.h"
#include "umset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

using namespace talvimo::bench;

namespace {

constexpr char kFiguresTag[] = "startup-figures";

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The peak resident set in kB: from getrusage, and the kernel's own VmHWM.
long maxRssKb()
{
    rusage usage{};
    return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : -1;
}

long vmHwmKb()
{
    // A /proc file has no size, so it is read whole rather than line by line to its end.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Notes the first paint event anywhere in the application, and the moment the loop is
// back after that paint pass (every widget painted and the window flushed).
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer &clock) : m_clock(clock) {}

    qint64 started = -1;
    qint64 finished = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && started < 0) {
            started = m_clock.nsecsElapsed();
            QTimer::singleShot(0, this, [this] {
                finished = m_clock.nsecsElapsed();
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_clock;
};

// One start-up, measured from main(); prints one line of figures for the parent.
int measureOnce(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    const qint64 appReady = clock.nsecsElapsed();

    FirstPaint paint(clock);
    app.installEventFilter(&paint);
    Tfrm_mset window;
    const qint64 constructed = clock.nsecsElapsed();
    window.show();
    const qint64 shown = clock.nsecsElapsed();
    QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    app.exec();
    if (paint.finished < 0) {
        std::fprintf(stderr, "talvimo-startup-bench: the window was not painted within 10 s\n");
        return 1;
    }
    std::printf("%s %s %.3f %.3f %.3f %.3f %.3f %ld %ld\n", kFiguresTag,
                qPrintable(QGuiApplication::platformName()), ms(appReady),
                ms(constructed - appReady), ms(shown - constructed), ms(paint.finished - shown),
                ms(paint.finished), maxRssKb(), vmHwmKb());
    std::fflush(stdout);
    return 0;
}

struct Run
{
    QString platform;
    double app, construct, show, paint, total, launch;
    long maxRss, hwm;
};

// Starts `program` (this one, or the baseline's) with --once on `platform` and reads its
// figures; `launch` is from the start of the process to its figures line arriving here.
bool runOnce(const QString &program, const QString &platform, Run *run)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!platform.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        child.setProcessEnvironment(environment);
    }
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--once")});
    QByteArray line;
    while (!line.endsWith('\n') && child.waitForReadyRead(15000))
        line += child.readAll();
    const double launch = ms(clock.nsecsElapsed());
    child.waitForFinished(15000);
    const QList<QByteArray> f = line.trimmed().split(' ');
    if (f.size() != 9 || f.at(0) != kFiguresTag || child.exitCode() != 0)
        return false;
    *run = {QString::fromLatin1(f.at(1)),
            f.at(2).toDouble(),
            f.at(3).toDouble(),
            f.at(4).toDouble(),
            f.at(5).toDouble(),
            f.at(6).toDouble(),
            launch,
            f.at(7).toLong(),
            f.at(8).toLong()};
    return true;
}

// The runs of one build on one platform.
struct Series
{
    QString build;    // "this build" or "baseline"
    QString platform; // as asked; empty: the environment's
    QString shown;    // as the children reported it
    Samples app, construct, show, paint, total, launch, rss, hwm;

    void add(const Run &r)
    {
        shown = r.platform;
        app.add(r.app);
        construct.add(r.construct);
        show.add(r.show);
        paint.add(r.paint);
        total.add(r.total);
        launch.add(r.launch);
        rss.add(double(r.maxRss));
        hwm.add(double(r.hwm));
    }
};

QString where(const QString &platform)
{
    if (platform == u"offscreen")
        return QStringLiteral("offscreen");
    if (platform == u"xcb")
        return QStringLiteral("under Xvfb");
    return QStringLiteral("on ") + platform;
}

long mb(double kb)
{
    return std::lround(kb / 1024.0);
}

// "The window takes 69 ms from `main()` to its first paint offscreen (86 ms under Xvfb),
// and the process peaks at 40 MB resident (43 MB under Xvfb)."
QString inReadmeWords(const QList<const Series *> &series)
{
    QString times, memory;
    for (qsizetype i = 0; i < series.size(); ++i) {
        const Series &s = *series.at(i);
        const QString time = QStringLiteral("%1 ms").arg(std::lround(s.total.median()));
        const QString peak = QStringLiteral("%1 MB").arg(mb(s.hwm.median()));
        if (i == 0) {
            times =
                QStringLiteral("%1 from `main()` to its first paint %2").arg(time, where(s.shown));
            memory = peak + QStringLiteral(" resident");
        } else {
            times += QStringLiteral(" (%1 %2)").arg(time, where(s.shown));
            memory += QStringLiteral(" (%1 %2)").arg(peak, where(s.shown));
        }
    }
    return QStringLiteral("The window takes %1, and the process peaks at %2.").arg(times, memory);
}

int usage()
{
    std::fprintf(stderr, "usage: talvimo-startup-bench [--runs N] [--platforms P1,P2] "
                         "[--baseline OTHER-STARTUP-BENCH]   (default 11 runs, the "
                         "environment's platform)\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--once") == 0)
        return measureOnce(argc, argv);

    int runs = 11;
    QStringList platforms{QString()};
    QString baseline;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--platforms") == 0 && i + 1 < argc) {
            platforms = QString::fromLocal8Bit(argv[++i]).split(u',', Qt::SkipEmptyParts);
        } else if (std::strcmp(argv[i], "--baseline") == 0 && i + 1 < argc) {
            baseline = QString::fromLocal8Bit(argv[++i]);
        } else {
            return usage();
        }
    }
    if (runs < 1 || platforms.isEmpty()) {
        std::fprintf(stderr, "talvimo-startup-bench: --runs wants a number of 1 or more, "
                             "--platforms at least one platform\n");
        return 2;
    }

    QCoreApplication app(argc, argv); // only to start the children
    const QString self = QCoreApplication::applicationFilePath();
    struct Build
    {
        QString name, program;
    };
    QList<Build> builds{{QStringLiteral("this build"), self}};
    if (!baseline.isEmpty())
        builds.append({QStringLiteral("baseline"), baseline});

    // One series per build and platform; in each round every series runs once, the builds
    // taking turns at going first, so that a machine growing busier favours neither.
    QList<Series> series;
    for (const Build &build : builds) {
        for (const QString &platform : platforms)
            series.append({build.name, platform, platform, {}, {}, {}, {}, {}, {}, {}, {}});
    }
    std::printf("each run a fresh process; times in ms from main(), launch from the parent's "
                "start of the process; memory in kB\n");
    std::printf(" run  build       platform   QApplication  window ctor   show  show->painted  "
                "main->painted  launch->painted  ru_maxrss  VmHWM\n");
    for (int i = 1; i <= runs; ++i) {
        for (const QString &platform : platforms) {
            for (qsizetype b = 0; b < builds.size(); ++b) {
                const Build &build = builds.at((b + i) % builds.size());
                Run r{};
                if (!runOnce(build.program, platform, &r)) {
                    std::fprintf(stderr, "talvimo-startup-bench: run %d of %s failed\n", i,
                                 qPrintable(build.program));
                    return 1;
                }
                for (Series &s : series) {
                    if (s.build == build.name && s.platform == platform)
                        s.add(r);
                }
                std::printf("%4d  %-10s  %-9s  %12.1f  %11.1f  %5.1f  %13.1f  %13.1f  %15.1f  "
                            "%9ld  %5ld\n",
                            i, qPrintable(build.name), qPrintable(r.platform), r.app, r.construct,
                            r.show, r.paint, r.total, r.launch, r.maxRss, r.hwm);
            }
        }
    }

    const auto row = [](const char *what, const Samples &s, const char *unit) {
        std::printf("  %-30s min %8.1f  median %8.1f %s\n", what, s.min(), s.median(), unit);
    };
    for (const Series &s : series) {
        std::printf("\n%s, %s, %d runs:\n", qPrintable(s.build), qPrintable(s.shown), runs);
        row("QApplication constructed", s.app, "ms");
        row("Tfrm_mset constructed", s.construct, "ms");
        row("show()", s.show, "ms");
        row("show() -> first paint done", s.paint, "ms");
        row("main() -> first paint done", s.total, "ms");
        row("process start -> first paint", s.launch, "ms");
        row("peak memory, ru_maxrss", s.rss, "kB");
        row("peak memory, VmHWM", s.hwm, "kB");
    }
    std::printf("\nAs the README writes them (medians of %d runs):\n", runs);
    for (const Build &build : builds) {
        QList<const Series *> mine;
        for (const Series &s : series) {
            if (s.build == build.name)
                mine.append(&s);
        }
        std::printf("  %s: %s\n", qPrintable(build.name), qPrintable(inReadmeWords(mine)));
    }
    return 0;
}
