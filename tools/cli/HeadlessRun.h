#pragma once

#include "Cli.h"
#include "records/TransferRecorder.h"

#include <functional>
#include <memory>

namespace talvimo {
class ConsoleSignals;
class Engine;
class HeadlessHost;
class SerialLink;
class SerialTrace;
} // namespace talvimo

namespace talvimo::cli {

class ProgressPrinter;

// Everything a command needs to talk to a unit, made once: the host, the link, the
// engine, the recorder (its problems said on standard error), the trace (into the traces
// folder, and into --trace FILE), the progress on standard error, and the signals that ask
// the command to stop.
//
// Ctrl+C, SIGTERM and SIGHUP, while the run lives, end the session under way as Stop
// would: the journal records it as stopped (half-written if writing had begun), the
// trace holds it up to that moment, the port and its lock are released, and the command
// exits with 128 + the signal's number (finish()).
class HeadlessRun
{
public:
    explicit HeadlessRun(const TransferRecorder::Options &records = {});
    ~HeadlessRun();
    HeadlessRun(const HeadlessRun &) = delete;
    HeadlessRun &operator=(const HeadlessRun &) = delete;

    // The port, the connect time-out and the trace file of the sessions to come (the
    // port goes into the fields: a profile applied before is overruled). The trace file
    // is opened and its first line written now; false, after saying why, if it cannot
    // be: the command exits with FileError and nothing is sent.
    bool prepare(const TransferOptions::Values &options);

    Engine &engine() { return *m_engine; }
    HeadlessHost &host() { return *m_host; }
    TransferRecorder &recorder() { return *m_recorder; }
    ProgressPrinter &progress() { return *m_progress; }

    // Runs a download or an upload (the settings into the fields) to its end, saying how
    // it went. One that has not got past the connect poll after the connect time-out
    // ends as NoAnswer; a port that does not open is explained by the port doctor; a
    // download that began writing and did not finish says that the unit must be written
    // again. The port is closed when this returns.
    TransferResult transfer(SessionReport::Direction direction);
    // The same for a session that `start` begins: a check read, a verify.
    TransferResult session(const std::function<void()> &start);

    // What a stop request does when the command runs its own loop (batch): `stop`
    // instead of ending the session under way.
    void onStopRequest(std::function<void()> stop) { m_stop = std::move(stop); }
    // The signal that asked the command to stop, 0 if none did.
    int stopSignal() const { return m_signal; }

    // The command's exit code from `exitCode`: 128 + the signal's number if one asked it
    // to stop; FileError for a success whose trace file was not written whole (said).
    int finish(int exitCode);

private:
    void stopRequested(int signalNumber);
    void sayWhatIsLeft(const SessionReport &report);

    std::unique_ptr<HeadlessHost> m_host;
    std::unique_ptr<SerialLink> m_link;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<TransferRecorder> m_recorder;
    std::unique_ptr<SerialTrace> m_trace;
    std::unique_ptr<ProgressPrinter> m_progress;
    std::unique_ptr<ConsoleSignals> m_signals;
    TransferOptions::Values m_options;
    std::function<void()> m_stop;
    int m_signal = 0;
    bool m_finished = false;
};

} // namespace talvimo::cli
