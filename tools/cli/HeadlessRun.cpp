/*
 * Builds the host, link and engine, with the recorder, trace, progress printer and signal watcher
 * all tied to the engine, and drives each session in a local QEventLoop until
 * Engine::sessionEnded. A stop signal is remembered in m_signal, and its exit status replaces the
 * session's own code in both session() and finish(). finish() takes effect only once: it closes
 * the trace file and maps the exit code. The destructor calls it too, so a command that returned
 * early still closes its trace.
 */
#include "HeadlessRun.h"

#include "ProgressPrinter.h"
#include "RecordOptions.h"
#include "core/ConsoleSignals.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "link/SerialLink.h"
#include "register/RegisterKeeper.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/TransferGeometry.h"
#include "transfer/UnitText.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace talvimo::cli {

// The engine holds references to the host and the link, and the recorder, trace and progress take
// the engine. Each must therefore be built after what it refers to, in the declaration order of
// the members.
HeadlessRun::HeadlessRun(const TransferRecorder::Options &records)
    : m_host(std::make_unique<HeadlessHost>()), m_link(std::make_unique<SerialLink>()),
      m_engine(std::make_unique<Engine>(*m_host, *m_link)),
      m_recorder(std::make_unique<TransferRecorder>(*m_engine, records)),
      m_trace(std::make_unique<SerialTrace>(*m_engine)),
      m_progress(std::make_unique<ProgressPrinter>(*m_engine)),
      m_signals(std::make_unique<ConsoleSignals>())
{
    sayWhatIsNotRecorded(*m_recorder);
    keepInRegister(*m_recorder, &say);
    QString why;
    // The folder and the reason it could not be found both go to the trace, which uses them
    // itself.
    const QString folder = traceDirectory(&why);
    m_trace->setFolder(folder, why);
    // Both trace messages first end the progress bar, so the text starts on a line of its own
    // instead of inside the bar.
    QObject::connect(m_trace.get(), &SerialTrace::notKept, m_trace.get(),
                     [this](const QString &text) {
                         m_progress->endBar();
                         say(text);
                     });
    QObject::connect(m_trace.get(), &SerialTrace::noticed, m_trace.get(),
                     [this](const QString &text) {
                         m_progress->endBar();
                         say(text);
                     });
    QObject::connect(m_signals.get(), &ConsoleSignals::received, m_signals.get(),
                     [this](int signalNumber) { stopRequested(signalNumber); });
    // When signals cannot be watched, the run goes on without stop handling; this is only
    // reported.
    if (!m_signals->watching())
        say(Cli::tr("talvimo: cannot catch Ctrl+C: %1").arg(m_signals->error()));
}

HeadlessRun::~HeadlessRun()
{
    // The engine is shut down first, so the port is released before finish() closes the trace
    // file.
    m_engine->shutdown();
    // Does nothing if the command has already called finish().
    finish(Success);
    // The progress goes before the trace: nothing the trace says may reach it then.
    QObject::disconnect(m_trace.get(), nullptr, nullptr, nullptr);
}

bool HeadlessRun::prepare(const TransferOptions::Values &options)
{
    // Kept for session(), which reads the connect time-out from it.
    m_options = options;
    m_engine->fields().setPortName(options.port);
    m_trace->setShowSecrets(options.traceSecrets);
    if (options.traceSecrets)
        say(Cli::tr("The traces of this run hold the unit's password in clear "
                    "(--trace-secrets): delete them once the support case is closed."));
    QString why;
    // An empty traceFile means no --trace was given, so there is nothing to open and prepare
    // succeeds.
    if (options.traceFile.isEmpty() || m_trace->setFile(options.traceFile, &why))
        return true;
    say(Cli::tr("Cannot write the trace to %1: %2").arg(options.traceFile, why));
    say(Cli::tr("Nothing was sent."));
    return false;
}

void HeadlessRun::stopRequested(int signalNumber)
{
    // Only the first signal is kept, so a second Ctrl+C during shutdown does not change the exit
    // status.
    if (m_signal == 0)
        m_signal = signalNumber;
    m_progress->endBar();
    // In batch mode m_stop replaces abandoning the session. The signal is still recorded above, so
    // finish() returns its status.
    if (m_stop)
        return m_stop();
    if (!m_engine->activeSession())
        return; // a session not yet begun is not begun (session())
    say(Cli::tr("Interrupted (%1): the transfer stops.").arg(ConsoleSignals::name(signalNumber)));
    m_engine->abandon(QStringLiteral("interrupted"));
}

TransferResult HeadlessRun::transfer(SessionReport::Direction direction)
{
    return session([this, direction] {
        if (direction == SessionReport::Download)
            m_engine->session().startDownload();
        else
            m_engine->session().startUpload();
    });
}

TransferResult HeadlessRun::session(const std::function<void()> &start)
{
    TransferResult result;
    // A signal that arrived between two sessions is delivered now, so no further session starts.
    m_signals->deliverPending(); // one that came between two sessions
    if (m_signal != 0) {
        result.exitCode = ConsoleSignals::exitStatus(m_signal);
        return result;
    }
    bool ended = false;
    QEventLoop loop;
    // end() can be reached from sessionEnded and from the start lambda; the ended flag keeps the
    // first result only. The quit is queued so the handler returns before exec() does. A recorded
    // signal overrides the session's code.
    auto end = [&](int code, const SessionReport &report) {
        if (ended)
            return;
        ended = true;
        result = {m_signal != 0 ? ConsoleSignals::exitStatus(m_signal) : code, report};
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };

    QString lastStatus;
    QObject::connect(m_host.get(), &HeadlessHost::statusShown, &loop, [&](const QString &text) {
        if (!text.isEmpty() && text != lastStatus) // the poll repeats its text five times a second
            say(unitText(text));
        lastStatus = text;
    });
    // The unit's texts in the user's language, as the window shows them.
    QObject::connect(m_host.get(), &HeadlessHost::informationOpened, &loop,
                     [](const QString &text) { say(unitText(text)); });
    QObject::connect(m_engine.get(), &Engine::sessionEnded, &loop,
                     [&](const SessionReport &report) {
                         // GaveUp maps to OverTime. PortError is explained by the port doctor
                         // before it is returned. Stopped, NoAnswer and VerifyFailed all map to
                         // NoAnswer.
                         switch (report.outcome) {
                         case Outcome::Success:
                             return end(Success, report);
                         case Outcome::GaveUp:
                             return end(OverTime, report); // its detail follows
                         case Outcome::PortError:
                             say(explainOpenFailure(report.port, report.detail).reason);
                             return end(PortError, report);
                         case Outcome::Stopped:
                         case Outcome::NoAnswer:
                         case Outcome::VerifyFailed: // never a session's own
                             return end(NoAnswer, report);
                         }
                     });

    // The time-out gives up only while the session is still polling for the unit; once past
    // polling it does nothing. With connectTimeoutSeconds of 0 or less, the timer never starts and
    // polling continues until stopped.
    QTimer noAnswer;
    noAnswer.setSingleShot(true);
    QObject::connect(&noAnswer, &QTimer::timeout, &loop, [&] {
        if (m_engine->session().polling()) {
            say(Cli::tr("The unit did not answer. Is it connected and switched on?"));
            m_engine->giveUpConnecting();
        }
    });
    if (m_options.connectTimeoutSeconds > 0)
        noAnswer.start(std::chrono::seconds(m_options.connectTimeoutSeconds));

    // start is queued so it runs inside loop.exec(). A signal caught before then ends the session
    // with an empty report, and start is never called.
    QTimer::singleShot(0, &loop, [&] {
        if (m_signal != 0) // asked to stop before the session could begin
            return end(ConsoleSignals::exitStatus(m_signal), {});
        start();
    });
    loop.exec();
    m_engine->shutdown(); // the port closes now rather than 20 ms after the success
    const SessionReport &report = result.report;
    // A GaveUp detail is said here, after the loop, which is where the "its detail follows"
    // comment above points.
    if (report.outcome == Outcome::GaveUp && !report.detail.isEmpty())
        say(QStringLiteral("%1: %2").arg(report.device, report.detail));
    sayWhatIsLeft(report);
    return result;
}

void HeadlessRun::sayWhatIsLeft(const SessionReport &report)
{
    // As the window says it: what the unit holds now, and whether the port went away.
    if (report.leftUnitHalfWritten()) {
        // For example, with 1024 bytes acknowledged and the port lost, the message reads "taken
        // 1024 of <kTransferSize> bytes, and the port was lost".
        say(Cli::tr("The download ended after the unit had taken %1 of %2 bytes%3. It now "
                    "holds part of the new settings and part of the old: write it "
                    "again.")
                .arg(report.bytesAcknowledged)
                .arg(geometry::kTransferSize)
                .arg(report.portLost ? Cli::tr(", and the port was lost") : QString()));
    } else if (report.portLost) {
        say(Cli::tr("The port was lost: the device went away."));
    }
}

// Runs once: later calls return exitCode unchanged, without closing the trace again or applying
// the signal.
int HeadlessRun::finish(int exitCode)
{
    if (m_finished)
        return exitCode;
    m_finished = true;
    m_signals->deliverPending();
    QString why;
    // A trace that was not written turns only a success into FileError; any other failure code is
    // kept.
    if (!m_trace->closeFile(&why)) {
        say(Cli::tr("The trace was not written: %1").arg(why));
        if (exitCode == Success)
            exitCode = FileError;
    }
    // A stop signal's status takes precedence over every other exit code.
    return m_signal != 0 ? ConsoleSignals::exitStatus(m_signal) : exitCode;
}

} // namespace talvimo::cli
