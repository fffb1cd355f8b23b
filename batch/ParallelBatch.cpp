/*
 * Runs one BatchRun per port, all sharing a single RowQueue, and re-emits each run's signals with
 * the port's index added. skipRows and leaveChangedRows are forwarded to every run and also kept
 * here. start() uses them to fill the queue with the remaining table positions and then starts the
 * runs. results() merges the runs' per-row results, and finished is emitted once, after the last
 * run finishes.
 */
#include "batch/ParallelBatch.h"

#include <algorithm>

namespace talvimo {

ParallelBatch::ParallelBatch(const QList<Port> &ports, const IniFile &templ, const UnitTable &table,
                             const BatchRun::Options &options, QObject *parent)
    : QObject(parent)
{
    for (const UnitRow &row : table.rows)
        m_rows << row.row;
    for (int i = 0; i < ports.size(); ++i) {
        const Port &port = ports[i];
        // Each run gets its own copy of the options, with its own port. A lost port stops only
        // that run.
        BatchRun::Options own = options;
        own.port = port.port;
        own.stopWithPort = true;
        own.pause = false; // one Enter cannot say which port may go on
        auto run = std::make_shared<BatchRun>(*port.engine, *port.recorder, *port.watchLink, templ,
                                              table, own);
        run->shareQueue(m_queue);
        BatchRun *r = run.get();
        // `i` is the port's index in `ports` and becomes the signals' port argument.
        connect(r, &BatchRun::unitPolled, this,
                [this, i](int n, int c, const UnitIdentity &u) { emit unitPolled(i, n, c, u); });
        connect(r, &BatchRun::verifying, this,
                [this, i](const UnitIdentity &u) { emit verifying(i, u); });
        connect(r, &BatchRun::unitEnded, this,
                [this, i](int n, int c, const UnitResult &res) { emit unitEnded(i, n, c, res); });
        connect(r, &BatchRun::waitingForDeparture, this,
                [this, i](const UnitIdentity &u) { emit waitingForDeparture(i, u); });
        connect(r, &BatchRun::unitNotBlank, this,
                [this, i](int n, int c, const UnitIdentity &u, const QString &sim) {
                    emit unitNotBlank(i, n, c, u, sim);
                });
        connect(r, &BatchRun::stoppedByPort, this,
                [this, i](const QString &device, const QString &why) {
                    emit portStopped(i, device, why);
                });
        connect(r, &BatchRun::finished, this, &ParallelBatch::portFinished);
        m_runs << run;
    }
}

ParallelBatch::~ParallelBatch() = default;

// Taken from the first port's run; with no ports it is an empty string.
QString ParallelBatch::run() const
{
    return m_runs.isEmpty() ? QString() : m_runs.first()->run();
}

void ParallelBatch::skipRows(const QSet<int> &rows)
{
    m_skip = rows;
    for (const auto &run : m_runs)
        run->skipRows(rows);
}

void ParallelBatch::leaveChangedRows(const QSet<int> &rows)
{
    m_changed = rows;
    for (const auto &run : m_runs)
        run->leaveChangedRows(rows);
}

void ParallelBatch::start()
{
    // The rows to program go into the queue before any port asks for one.
    QList<int> toProgram;
    // The queue holds positions in the table, while the skip and changed sets hold row numbers.
    // For example, with rows 2, 3 and 5 and 3 skipped, positions 0 and 2 are queued. Sets given
    // after start() do not change the queue.
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_skip.contains(m_rows[i]) && !m_changed.contains(m_rows[i]))
            toProgram << i;
    // The queue is filled before any run starts, so each run's first take finds rows.
    m_queue.reset(toProgram);
    for (const auto &run : m_runs)
        run->start();
}

void ParallelBatch::interrupt()
{
    m_interrupted = true;
    for (const auto &run : m_runs)
        run->interrupt();
}

bool ParallelBatch::busy() const
{
    return std::any_of(m_runs.cbegin(), m_runs.cend(), [](const auto &run) { return run->busy(); });
}

QList<UnitResult> ParallelBatch::results() const
{
    // The first run's list is the base. A later run's entry replaces it wherever that entry names
    // a port, that is, for rows that run took. When two runs name a port for one row, the run
    // later in the list wins.
    QList<UnitResult> merged;
    for (const auto &run : m_runs) {
        const QList<UnitResult> &own = run->results();
        if (merged.isEmpty()) {
            merged = own;
            continue;
        }
        for (qsizetype i = 0; i < own.size() && i < merged.size(); ++i)
            if (!own[i].port.isEmpty())
                merged[i] = own[i];
    }
    return merged;
}

bool ParallelBatch::allDone() const
{
    const QList<UnitResult> all = results();
    // True for an empty table as well, since there is nothing to check.
    return std::all_of(all.cbegin(), all.cend(), [](const UnitResult &r) {
        return r.state == UnitResult::Done || r.state == UnitResult::Skipped;
    });
}

void ParallelBatch::portFinished()
{
    // Only the last run's finish gets past this; `m_finished` stops a second emission.
    if (m_finished || !std::all_of(m_runs.cbegin(), m_runs.cend(),
                                   [](const auto &run) { return run->isFinished(); }))
        return;
    m_finished = true;
    emit finished();
}

} // namespace talvimo
