#pragma once

#include "batch/PortReturn.h"
#include "batch/RowQueue.h"
#include "batch/RunIdentity.h"
#include "batch/UnitDeparture.h"
#include "batch/UnitTable.h"
#include "records/Verifier.h"
#include "settings/IniFile.h"
#include "transfer/SessionReport.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <chrono>
#include <optional>

namespace talvimo {

class Engine;
class Link;
class TransferRecorder;

// How one unit of a batch ended.
struct UnitResult
{
    enum State {
        NotReached,  // the batch ended before its turn
        Skipped,     // the journal records it as programmed before with its values (resume)
        Changed,     // programmed before with other values, and not written again (resume)
        Done,        // written, and verified when asked
        Failed,      // the transfer or the verify did not succeed
        Interrupted, // the batch was interrupted while this unit was under way
    };

    UnitIdentity unit;
    State state = NotReached;
    // How its transfer ended, with the verify's verdict; none when no transfer ran (not
    // reached, skipped, or a row that cannot be made into settings).
    std::optional<Outcome> outcome;
    QString detail;           // the system's reason, the fields a verify found different...
    bool halfWritten = false; // the unit holds part of its new settings: write it again
    QString port;             // the port its unit was on; empty when none took it

    // For the summary: "done", "Command Over Time: ...", "interrupted, half-written"...
    QString text() const;
};

// Programs the units of a table one after another through one engine: for each row the
// unit's settings (batch/UnitSettings.h) go into the engine's fields, the connect poll
// runs until a unit answers, the download writes it, a verify reads it back when asked,
// and the recorder journals each transfer with the unit's row and the run. A unit that
// fails does not stop the batch. Between units the batch waits until the unit just
// programmed stops answering (UnitDeparture), or, with `pause`, until proceed(): the
// next connect poll must never find the same unit again.
//
// A port that goes away once it has worked (a USB adapter unplugged with the unit) is
// waited for until it opens again (PortReturn); that was the unit's departure. A unit under
// way when it goes is reported interrupted (half-written if writing began), unless no unit
// had answered yet: then that row's turn starts again once the port is back.
//
// One thread, the event loop: nothing blocks. interrupt() ends the transfer under way
// at once (journalled as stopped, half-written if writing began) and the batch with it.
//
// Several ports at once (batch/ParallelBatch.h): each has a run of its own, and all take
// their rows from one RowQueue (shareQueue) in table order as each becomes free. Such a run
// is told `stopWithPort`: a port that goes away or does not open stops that run only,
// rather than being waited for; a row it had not touched goes back to the queue.
//
// With `onlyBlank` each unit is read first (a check read, kept as a backup); a unit that
// holds a SIM number already is not written: it is reported (unitNotBlank), its row goes
// back to the queue for the next unit, and this one is waited for to go.
class BatchRun : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString port;
        bool verify = false;
        bool pause = false; // wait for proceed() between units, not for the unit to go
        // For each connect poll of a unit (its check read, download, verify); 0: for ever.
        std::chrono::milliseconds connectTimeout{0};
        std::chrono::milliseconds poll{200};   // of the departure watch
        std::chrono::milliseconds quiet{1000}; // without an answer: the unit is gone
        bool stopWithPort = false;             // a port lost or not opening stops this run
        bool onlyBlank = false; // read each unit first; write only units without a number
    };

    // `watchLink` is a link of its own on the same port, for the departure watch; it is
    // open only while the engine's is closed.
    BatchRun(Engine &engine, TransferRecorder &recorder, Link &watchLink, const IniFile &templ,
             const UnitTable &table, const Options &options, QObject *parent = nullptr);

    // The run, as the journal knows it (batch/RunIdentity.h).
    QString run() const { return m_run; }
    // Rows (as the spreadsheet numbers them) already programmed: they are skipped.
    void skipRows(const QSet<int> &rows) { m_skip = rows; }
    // Rows whose unit was programmed before with other values (the table was edited
    // since): they are not written again, and are not done.
    void leaveChangedRows(const QSet<int> &rows) { m_changed = rows; }
    // The rows come from `queue`, shared with the runs of other ports, which its owner has
    // filled; by default the run fills a queue of its own.
    void shareQueue(RowQueue &queue) { m_queue = &queue; }

    void start();
    // The next unit may be polled for (after Enter, with `pause`).
    void proceed();
    // Stops the batch: the unit under way is reported interrupted.
    void interrupt();

    bool isFinished() const { return m_phase == Phase::Finished; }
    // A unit is being read, written or verified.
    bool busy() const
    {
        return m_phase == Phase::Reading || m_phase == Phase::Writing ||
               m_phase == Phase::Verifying;
    }
    bool wasInterrupted() const { return m_interrupted; }
    // The port stopped this run (stopWithPort): why, else empty.
    QString portStopped() const { return m_stoppedByPort ? m_stopReason : QString(); }
    const QString &port() const { return m_options.port; }
    const QList<UnitResult> &results() const { return m_results; }
    // Every unit is programmed (now or before).
    bool allDone() const;

signals:
    // The connect poll for unit `number` of `count` (from 1) runs: switch it on.
    void unitPolled(int number, int count, const talvimo::UnitIdentity &unit);
    // The download is through and the verify reads the unit back.
    void verifying(const talvimo::UnitIdentity &unit);
    void unitEnded(int number, int count, const talvimo::UnitResult &result);
    // Waiting for the unit to stop answering, or (with `pause`) for proceed().
    void waitingForDeparture(const talvimo::UnitIdentity &unit);
    void waitingForProceed();
    // The port `device` is gone, or (`why`) does not open since it came back: waiting for
    // it. Again each time the reason changes.
    void waitingForPort(const QString &device, const QString &why);
    void portBack(const QString &device);
    // The unit read first (onlyBlank) holds the SIM number `sim`: it was not written, and
    // the row `unit` names waits for the next unit.
    void unitNotBlank(int number, int count, const talvimo::UnitIdentity &unit, const QString &sim);
    // The port went away or does not open (stopWithPort): this run has stopped.
    void stoppedByPort(const QString &device, const QString &why);
    void finished();

private:
    enum class Phase {
        Idle,
        Reading, // onlyBlank: the unit is read before it is written
        Writing,
        Verifying,
        Departing,
        Paused,
        WaitingForPort,
        WaitingForRows, // none waits, but another port may give one back
        Finished
    };

    void next();
    void startUnit();
    // The connect poll about to begin gives up after `connectTimeout`, if one is set.
    void armConnectTimeout();
    void waitForPort();
    void portLost();
    void sessionEnded(const SessionReport &report);
    void readFirst(const SessionReport &report);
    bool portFailedBeforeUnit(const SessionReport &report);
    void giveRowBack();
    void stopForPort(const QString &why);
    void verified(const VerifyResult &result);
    void unitFinished(UnitResult::State state, const SessionReport &report,
                      std::optional<Outcome> outcome, const QString &detail);
    void afterUnit();
    void finish();

    Engine &m_engine;
    TransferRecorder &m_recorder;
    const IniFile m_templ;
    const UnitTable m_table;
    const Options m_options;
    QString m_run;
    QSet<int> m_skip;
    QSet<int> m_changed;
    RowQueue m_ownQueue;
    RowQueue *m_queue = &m_ownQueue;
    QList<UnitResult> m_results;
    Verifier m_verifier;
    UnitDeparture m_departure;
    QTimer m_connectTimeout;
    PortReturn m_portReturn;
    Phase m_phase = Phase::Idle;
    int m_index = -1; // the row under way, in m_table.rows
    int m_number = 0; // of the unit under way among those programmed in this run
    int m_count = 0;  // units this run programs
    bool m_interrupted = false;
    bool m_unitEnded = false;   // of the row under way
    bool m_portWorked = false;  // the port has opened in this run
    bool m_portTrouble = false; // it went away or did not open since: wait for it
    bool m_retryRow = false;    // it went away before the row's unit answered
    QString m_stopReason;       // why the port is in trouble
    bool m_stoppedByPort = false;
};

} // namespace talvimo
