// talvimo-window-bench: whole downloads and uploads through the real window against the
// paced simulated unit, each compared in the same run with the fastest stop-and-wait
// client on the same unit (IdealClient), and with the engine alone as the command-line
// tool runs it.
//
//   QT_QPA_PLATFORM=offscreen talvimo-window-bench [--runs N] [--sim PATH]
//   DISPLAY=:97 QT_QPA_PLATFORM=xcb talvimo-window-bench [--runs N]

#include "IdealClient.h"
#include "SimProcess.h"
#include "Stats.h"
#include "link/SerialLink.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/SettingsImage.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/TransferGeometry.h"
#include "umset.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <optional>

using namespace talvimo;
using namespace talvimo::bench;

namespace {

constexpr int kBaud = 38400;
constexpr double kGoal = 1.01;

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The span of one session on an engine, measured as the ideal client measures its own:
// from the delivery of the chunk holding the accepted connect reply to the delivery of
// the chunk holding the last reply. Both deliveries come after the 20 ms silence.
class SpanProbe : public QObject
{
public:
    explicit SpanProbe(Engine &engine)
    {
        m_clock.start();
        // Connected after the engine's own receivers, so these run once it has acted.
        connect(&engine.parser(), &FrameParser::chunkArrived, this,
                [this] { m_lastChunk = m_clock.nsecsElapsed(); });
        connect(&engine.parser(), &FrameParser::frameReady, this, [this](const DeviceFrame &f) {
            if (m_start < 0 && f.command == ConnectReply && f.length > 0 &&
                f.status() == geometry::kAccepted)
                m_start = m_lastChunk;
        });
        // A command goes out from the handling of the chunk before it.
        connect(&engine.sender(), &CommandSender::commandSent, this, [this] {
            if (m_start >= 0 && !m_ended)
                m_handling.add(ms(m_clock.nsecsElapsed() - m_lastChunk));
        });
        connect(&engine, &Engine::sessionEnded, this, [this](const SessionReport &report) {
            m_ended = true;
            m_report = report;
            if (report.outcome == Outcome::Success && m_start >= 0)
                m_span = m_lastChunk - m_start;
        });
    }

    bool ended() const { return m_ended; }
    std::optional<qint64> span() const { return m_span; }
    const SessionReport &report() const { return m_report; }
    // Per exchange, ms from the delivery of a reply to its next command written.
    const Samples &handling() const { return m_handling; }

private:
    QElapsedTimer m_clock;
    qint64 m_lastChunk = -1;
    qint64 m_start = -1;
    bool m_ended = false;
    std::optional<qint64> m_span;
    SessionReport m_report;
    Samples m_handling;
};

// Runs the event loop, without waking it for anything of its own, until the engine reports
// the session's end; then, outside the measured span, until the port has been closed.
bool waitForEnd(Engine &engine, const SpanProbe &probe)
{
    if (!probe.ended()) {
        QEventLoop loop;
        QObject::connect(&engine, &Engine::sessionEnded, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QDeadlineTimer deadline(2000);
    while (engine.link().isOpen() && !deadline.hasExpired()) {
        QEventLoop pause;
        QTimer::singleShot(5, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return probe.ended() && !engine.link().isOpen();
}

// Closes the success box the window opens at the end, as a user's OK does.
void closeBoxSoon()
{
    QTimer::singleShot(1, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
        else
            closeBoxSoon();
    });
}

struct Result
{
    std::optional<qint64> span;
    Samples handling; // ms from a reply's delivery to the next command (not the ideal's)
    QByteArray image; // on success: the 3,584 bytes sent or read
    QString why;
};

// One session through the window, as its buttons start it.
Result throughWindow(Tfrm_mset &window, bool download)
{
    Engine &engine = window.engine();
    SpanProbe probe(engine);
    QObject::connect(&engine, &Engine::sessionEnded, &probe, [] { closeBoxSoon(); });
    window
        .findChild<QPushButton *>(download ? QStringLiteral("btn_down")
                                           : QStringLiteral("btn_load"))
        ->click();
    Result result;
    if (!waitForEnd(engine, probe)) {
        engine.abandon(QStringLiteral("the benchmark timed out"));
        result.why = QStringLiteral("no end within 30 s");
        return result;
    }
    result.span = probe.span();
    result.handling = probe.handling();
    result.image = probe.report().image;
    if (!result.span)
        result.why = outcomeText(probe.report().outcome);
    return result;
}

// One session through the engine alone, as the command-line tool runs it.
Result throughEngine(const QString &device, bool download)
{
    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link);
    engine.fields().setPortName(device);
    SpanProbe probe(engine);
    download ? engine.session().startDownload() : engine.session().startUpload();
    Result result;
    if (!waitForEnd(engine, probe)) {
        engine.abandon(QStringLiteral("the benchmark timed out"));
        result.why = QStringLiteral("no end within 30 s");
        return result;
    }
    result.span = probe.span();
    result.handling = probe.handling();
    result.image = probe.report().image;
    if (!result.span)
        result.why = outcomeText(probe.report().outcome);
    return result;
}

Result throughIdealClient(const QString &device, bool download, const QByteArray &image)
{
    Result result;
    IdealClient client;
    if (!client.open(device, &result.why))
        return result;
    if (download) {
        result.span = client.download(image, &result.why);
        result.image = image;
    } else {
        result.span = client.upload(&result.image, &result.why);
    }
    return result;
}

struct Series
{
    Samples ideal, engine, window, engineRatio, windowRatio;
    Samples engineHandling, windowHandling; // the sum per transfer, ms
};

void printSummary(const char *direction, const Series &s)
{
    std::printf("%-8s  ideal %.1f ms, engine %.1f ms, window %.1f ms (medians);  "
                "engine / ideal %.4f, window / ideal median %.4f, max %.4f  "
                "(goal <= %.2f: %s)\n",
                direction, s.ideal.median(), s.engine.median(), s.window.median(),
                s.engineRatio.median(), s.windowRatio.median(), s.windowRatio.max(), kGoal,
                s.windowRatio.median() <= kGoal ? "met" : "MISSED");
    std::printf("          from a reply's delivery to the next command, summed per transfer: "
                "engine %.2f ms, window %.2f ms (medians)\n",
                s.engineHandling.median(), s.windowHandling.median());
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform says at every window shown that it cannot pass size hints on.
    static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &m) {
        if (!m.contains(QLatin1String("propagateSizeHints")))
            standard(type, context, m);
    });
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs complete downloads and uploads through the real window against talvimo-unit-sim "
        "at 38400 baud, and compares each with an ideal stop-and-wait client and with the "
        "engine alone on the same unit."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Download-upload rounds (default 7)."),
                                        QStringLiteral("N"), QStringLiteral("7"));
    const QCommandLineOption simOption(QStringLiteral("sim"),
                                       QStringLiteral("The talvimo-unit-sim to run."),
                                       QStringLiteral("PATH"), QStringLiteral(TALVIMO_UNIT_SIM));
    parser.addOptions({runsOption, simOption});
    parser.process(app);
    bool ok = false;
    const int runs = parser.value(runsOption).toInt(&ok);
    if (!ok || runs < 1) {
        std::fprintf(stderr, "talvimo-window-bench: --runs wants a number of 1 or more\n");
        return 2;
    }

    SimProcess sim;
    QString why;
    if (!sim.start(parser.value(simOption), {QStringLiteral("--baud"), QString::number(kBaud)},
                   &why)) {
        std::fprintf(stderr, "talvimo-window-bench: %s\n", qPrintable(why));
        return 1;
    }
    const QString device = sim.devicePath();

    Tfrm_mset window;
    window.show();
    window.engine().fields().setPortName(device);
    QApplication::processEvents(); // the first paint
    // What every client downloads: the settings of a fresh window.
    SettingsImage encoded;
    encoded.ClearImage();
    FormToImage(window.engine().fields(), encoded);
    const QByteArray image = encoded.bytes(0, geometry::kTransferSize).toByteArray();

    std::printf("unit: %s --baud %d on %s; platform %s\n", qPrintable(parser.value(simOption)),
                kBaud, qPrintable(device), qPrintable(QGuiApplication::platformName()));
    std::printf("span: end of the connect reply's 20 ms silence -> end of the last reply's\n"
                "ideal: sends each command the moment that silence has passed\n\n");
    std::printf(" run  transfer    ideal ms   engine ms   window ms  engine/ideal  "
                "window/ideal\n");

    Series downloads, uploads;
    bool allGood = true;
    for (int run = 1; run <= runs; ++run) {
        for (const bool download : {true, false}) {
            const Result ideal = throughIdealClient(device, download, image);
            const Result engine = throughEngine(device, download);
            const Result viaWindow = throughWindow(window, download);
            const char *name = download ? "download" : "upload";
            if (!ideal.span || !engine.span || !viaWindow.span || ideal.image != image ||
                engine.image != image || viaWindow.image != image) {
                std::printf("%4d  %-8s  FAILED: ideal %s, engine %s, window %s\n", run, name,
                            qPrintable(ideal.why), qPrintable(engine.why),
                            qPrintable(viaWindow.why));
                allGood = false;
                continue;
            }
            const double i = ms(*ideal.span), e = ms(*engine.span), w = ms(*viaWindow.span);
            std::printf("%4d  %-8s  %9.1f   %9.1f   %9.1f     %8.4f      %8.4f\n", run, name, i, e,
                        w, e / i, w / i);
            Series &series = download ? downloads : uploads;
            series.ideal.add(i);
            series.engine.add(e);
            series.window.add(w);
            series.engineRatio.add(e / i);
            series.windowRatio.add(w / i);
            series.engineHandling.add(engine.handling.sum());
            series.windowHandling.add(viaWindow.handling.sum());
        }
    }
    if (downloads.ideal.empty() || uploads.ideal.empty())
        return 1;
    std::printf("\n");
    printSummary("download", downloads);
    printSummary("upload", uploads);
    return allGood ? 0 : 1;
}
