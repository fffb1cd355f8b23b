// talvimo-startup-bench: the window from a fresh process to its first paint, and the
// process's peak memory. Every run is a new process (this program again, with --once),
// so each one pays for loading the platform plugin, the fonts and the style as a real
// start does.
//
//   QT_QPA_PLATFORM=offscreen talvimo-startup-bench [--runs N]
//   DISPLAY=:97 QT_QPA_PLATFORM=xcb talvimo-startup-bench [--runs N]

#include "Stats.h"
#include "umset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTimer>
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

// Starts this program with --once and reads its figures; `launch` is from the start of
// the process to its figures line arriving here.
bool runOnce(const QString &self, Run *run)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--once")});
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

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--once") == 0)
        return measureOnce(argc, argv);

    int runs = 11;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: talvimo-startup-bench [--runs N]   (default 11)\n");
            return 2;
        }
    }
    if (runs < 1) {
        std::fprintf(stderr, "talvimo-startup-bench: --runs wants a number of 1 or more\n");
        return 2;
    }

    QCoreApplication app(argc, argv); // only to start the children
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("each run a fresh process; times in ms from main(), launch from the parent's "
                "start of the process; memory in kB\n");
    std::printf(" run  platform   QApplication  window ctor   show  show->painted  "
                "main->painted  launch->painted  ru_maxrss  VmHWM\n");
    Samples appMs, constructMs, showMs, paintMs, totalMs, launchMs, rss, hwm;
    QString platform;
    for (int i = 1; i <= runs; ++i) {
        Run r{};
        if (!runOnce(self, &r)) {
            std::fprintf(stderr, "talvimo-startup-bench: run %d failed\n", i);
            return 1;
        }
        platform = r.platform;
        std::printf("%4d  %-9s  %12.1f  %11.1f  %5.1f  %13.1f  %13.1f  %15.1f  %9ld  %5ld\n", i,
                    qPrintable(r.platform), r.app, r.construct, r.show, r.paint, r.total, r.launch,
                    r.maxRss, r.hwm);
        appMs.add(r.app);
        constructMs.add(r.construct);
        showMs.add(r.show);
        paintMs.add(r.paint);
        totalMs.add(r.total);
        launchMs.add(r.launch);
        rss.add(double(r.maxRss));
        hwm.add(double(r.hwm));
    }
    const auto row = [](const char *what, const Samples &s, const char *unit) {
        std::printf("  %-30s min %8.1f  median %8.1f %s\n", what, s.min(), s.median(), unit);
    };
    std::printf("\n%s, %d runs:\n", qPrintable(platform), runs);
    row("QApplication constructed", appMs, "ms");
    row("Tfrm_mset constructed", constructMs, "ms");
    row("show()", showMs, "ms");
    row("show() -> first paint done", paintMs, "ms");
    row("main() -> first paint done", totalMs, "ms");
    row("process start -> first paint", launchMs, "ms");
    row("peak memory, ru_maxrss", rss, "kB");
    row("peak memory, VmHWM", hwm, "kB");
    return 0;
}
