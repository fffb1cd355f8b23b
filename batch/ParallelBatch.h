#pragma once

#include "batch/BatchRun.h"
#include "batch/RowQueue.h"

#include <QList>
#include <QObject>
#include <memory>

namespace talvimo {

class Engine;
class Link;
class TransferRecorder;

// Programs the units of a table through several ports at once: a BatchRun per port, each
// with its own engine, recorder (its journal lines name its port), departure watch and
// trace, all on the one event loop (each port waits on its line, none on another). The rows
// go in table order to whichever port is free next (RowQueue).
//
// A port that goes away or does not open stops that port only: a unit under way on it is
// reported interrupted (half-written when writing had begun), a row whose unit had not
// answered goes back for the ports that remain. interrupt() stops every port, each unit
// under way journalled as stopped.
class ParallelBatch : public QObject
{
    Q_OBJECT

public:
    // What one port needs; the batch does not own them.
    struct Port
    {
        Engine *engine = nullptr;
        TransferRecorder *recorder = nullptr;
        Link *watchLink = nullptr; // for the departure watch, as BatchRun takes it
        QString port;              // as --port names it
    };

    // `options.port` is ignored: each port's own is taken.
    ParallelBatch(const QList<Port> &ports, const IniFile &templ, const UnitTable &table,
                  const BatchRun::Options &options, QObject *parent = nullptr);
    ~ParallelBatch() override;

    QString run() const;
    void skipRows(const QSet<int> &rows);
    void leaveChangedRows(const QSet<int> &rows);

    void start();
    void interrupt();
    // Paused, no port takes another row; the units under way finish.
    void setPaused(bool paused) { m_queue.hold(paused); }
    bool paused() const { return m_queue.held(); }
    // A unit is being read, written or verified on some port.
    bool busy() const;

    int portCount() const { return int(m_runs.size()); }
    const BatchRun &portRun(int port) const { return *m_runs[port]; }

    bool isFinished() const { return m_finished; }
    bool wasInterrupted() const { return m_interrupted; }
    // One per row of the table, each as the port that took it last has it.
    QList<UnitResult> results() const;
    bool allDone() const;

signals:
    // As BatchRun's, with the port (its index in the list given) they happened on.
    void unitPolled(int port, int number, int count, const talvimo::UnitIdentity &unit);
    void verifying(int port, const talvimo::UnitIdentity &unit);
    void unitEnded(int port, int number, int count, const talvimo::UnitResult &result);
    void waitingForDeparture(int port, const talvimo::UnitIdentity &unit);
    void unitNotBlank(int port, int number, int count, const talvimo::UnitIdentity &unit,
                      const QString &sim);
    void portStopped(int port, const QString &device, const QString &why);
    void finished();

private:
    void portFinished();

    RowQueue m_queue;
    QList<int> m_rows; // the table's row numbers, in its order
    QSet<int> m_skip;
    QSet<int> m_changed;
    QList<std::shared_ptr<BatchRun>> m_runs;
    bool m_interrupted = false;
    bool m_finished = false;
};

} // namespace talvimo
