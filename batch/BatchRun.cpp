#include "batch/BatchRun.h"

#include "batch/UnitSettings.h"
#include "link/Link.h"
#include "link/PortName.h"
#include "records/Backups.h"
#include "records/TransferRecorder.h"
#include "transfer/Engine.h"

#include <algorithm>

namespace talvimo {

namespace {

QString interruptedDetail()
{
    return QStringLiteral("interrupted");
}

} // namespace

QString UnitResult::text() const
{
    QString text;
    switch (state) {
    case NotReached:
        return QStringLiteral("not started");
    case Skipped:
        return QStringLiteral("done before (skipped)");
    case Changed:
        return QStringLiteral("programmed before with other values (skipped)");
    case Done:
        return QStringLiteral("done");
    case Interrupted:
        text = QStringLiteral("interrupted");
        if (!detail.isEmpty() && detail != interruptedDetail())
            text += QStringLiteral(": ") + detail; // "the port went away"
        break;
    case Failed:
        text = outcome ? outcomeText(*outcome) : QStringLiteral("not written");
        if (!detail.isEmpty())
            text += QStringLiteral(": ") + detail;
        break;
    }
    if (halfWritten)
        text += QStringLiteral(" (half-written: write it again)");
    return text;
}

BatchRun::BatchRun(Engine &engine, TransferRecorder &recorder, Link &watchLink,
                   const IniFile &templ, const UnitTable &table, const Options &options,
                   QObject *parent)
    : QObject(parent), m_engine(engine), m_recorder(recorder), m_templ(templ), m_table(table),
      m_options(options), m_run(QString::fromLatin1(runDigest(templ, table))), m_verifier(engine),
      m_departure(watchLink, options.poll, options.quiet), m_portReturn(watchLink, options.poll)
{
    // The recorder journals the verify before this run hears its verdict.
    m_recorder.watch(m_verifier);
    connect(&m_verifier, &Verifier::finished, this, &BatchRun::verified);
    connect(&engine, &Engine::sessionEnded, this, &BatchRun::sessionEnded);
    connect(&m_departure, &UnitDeparture::gone, this, [this](const QString &why) {
        if (m_phase != Phase::Departing)
            return;
        if (!why.isEmpty()) {
            m_portTrouble = true; // not silence: the port went away, or will not open
            m_stopReason = why;
        }
        next();
    });
    for (Link *link : {&engine.link(), &watchLink})
        connect(link, &Link::opened, this, [this] { m_portWorked = true; });
    connect(&engine.link(), &Link::portLost, this, &BatchRun::portLost);
    connect(&m_portReturn, &PortReturn::away, this, [this](const QString &why) {
        if (m_phase == Phase::WaitingForPort)
            emit waitingForPort(PortReturn::devicePath(m_options.port), why);
    });
    connect(&m_portReturn, &PortReturn::back, this, [this] {
        if (m_phase != Phase::WaitingForPort)
            return;
        m_portTrouble = false;
        emit portBack(PortReturn::devicePath(m_options.port));
        startUnit();
    });
    m_connectTimeout.setSingleShot(true);
    // Every read and write of a unit's turn begins with a connect poll of its own: the
    // check read, the download and the verify's read each give up on a silent unit.
    connect(&m_connectTimeout, &QTimer::timeout, this, [this] {
        if (busy() && m_engine.session().polling())
            m_engine.giveUpConnecting();
    });
}

bool BatchRun::allDone() const
{
    return std::all_of(m_results.cbegin(), m_results.cend(), [](const UnitResult &r) {
        return r.state == UnitResult::Done || r.state == UnitResult::Skipped;
    });
}

void BatchRun::start()
{
    if (m_phase != Phase::Idle)
        return;
    m_results.clear();
    QList<int> toProgram;
    for (const UnitRow &row : m_table.rows) {
        UnitResult result;
        result.unit = unitIdentity(m_templ, row);
        if (m_skip.contains(row.row))
            result.state = UnitResult::Skipped;
        else if (m_changed.contains(row.row))
            result.state = UnitResult::Changed;
        else
            toProgram << int(m_results.size());
        m_results << result;
    }
    if (m_queue == &m_ownQueue)
        m_ownQueue.reset(toProgram);
    m_count = m_queue->count();
    connect(m_queue, &RowQueue::returned, this, [this] {
        if (m_phase == Phase::WaitingForRows)
            next();
    });
    // The last row of the batch has ended on another port: no row can come back to this one.
    connect(m_queue, &RowQueue::allSettled, this, [this] {
        if (m_phase == Phase::WaitingForRows || m_phase == Phase::Departing)
            finish();
    });
    m_engine.fields().setPortName(m_options.port);
    next();
}

void BatchRun::proceed()
{
    if (m_phase == Phase::Paused)
        next();
}

void BatchRun::interrupt()
{
    if (m_interrupted || m_phase == Phase::Finished)
        return;
    m_interrupted = true;
    switch (m_phase) {
    case Phase::Reading:
    case Phase::Writing:
    case Phase::Verifying:
        // Ends the session at once: its end reports the unit interrupted and finishes.
        m_engine.abandon(interruptedDetail());
        break;
    case Phase::Idle:
    case Phase::Departing:
    case Phase::Paused:
    case Phase::WaitingForPort:
    case Phase::WaitingForRows:
        finish();
        break;
    case Phase::Finished:
        break;
    }
}

void BatchRun::next()
{
    m_departure.stop();
    if (m_interrupted)
        return finish();
    const int index = m_queue->take();
    if (index < 0) {
        if (m_queue->settled())
            return finish();
        m_phase = Phase::WaitingForRows; // another port may give one back
        return;
    }
    m_index = index;
    m_number = m_queue->numberOf(index);
    startUnit();
}

void BatchRun::startUnit()
{
    if (m_interrupted)
        return finish();
    // A port that went away between units is waited for: the unit's turn comes when it is
    // back. A port that never worked ends the batch at its first unit, as a port error.
    if (m_portWorked && (m_portTrouble || !PortReturn::present(m_options.port))) {
        if (!m_options.stopWithPort)
            return waitForPort();
        giveRowBack();
        return stopForPort(m_stopReason);
    }

    const UnitRow &row = m_table.rows[m_index];
    const UnitIdentity &unit = m_results[m_index].unit;
    m_unitEnded = false;
    m_retryRow = false;
    m_phase = m_options.onlyBlank ? Phase::Reading : Phase::Writing;
    m_results[m_index].port = m_options.port;
    m_recorder.setBatchUnit(m_run, row.row, unit.label);
    emit unitPolled(m_number, m_count, unit);
    if (!applyUnitRow(m_templ, row, m_engine.fields())) {
        // The checks before the batch refuse such a row; never send a template instead.
        unitFinished(UnitResult::Failed, {}, std::nullopt,
                     QStringLiteral("the row cannot be made into a profile"));
        return;
    }
    armConnectTimeout();
    if (m_phase == Phase::Reading)
        m_engine.startCheckRead(Purpose::Backup); // kept as the unit's backup, too
    else
        m_engine.session().startDownload();
}

void BatchRun::armConnectTimeout()
{
    if (m_options.connectTimeout.count() > 0)
        m_connectTimeout.start(m_options.connectTimeout);
}

void BatchRun::waitForPort()
{
    m_portTrouble = true;
    m_phase = Phase::WaitingForPort;
    m_portReturn.start(m_options.port);
}

void BatchRun::portLost()
{
    // The device went away under the transfer: an adapter unplugged with the unit. Its
    // end ends the unit at once, rather than after the resends.
    if (m_interrupted || m_unitEnded ||
        (m_phase != Phase::Reading && m_phase != Phase::Writing && m_phase != Phase::Verifying))
        return;
    m_portTrouble = true;
    m_stopReason = QStringLiteral("the port went away");
    if (m_phase != Phase::Verifying && m_engine.session().polling()) {
        m_retryRow = true; // no unit answered: none was touched
        m_engine.abandon(QStringLiteral("the port went away before a unit answered"));
    } else {
        m_engine.abandon(QStringLiteral("the port went away"));
    }
}

bool BatchRun::portFailedBeforeUnit(const SessionReport &report)
{
    // The port failed before a unit answered: it went away or does not open. Nothing
    // reached a unit. Once the port had worked, the row's turn starts again when it is
    // back; with stopWithPort the row goes to another port, and this one stops.
    if (m_interrupted || (report.outcome != Outcome::PortError &&
                          (!m_retryRow || report.outcome == Outcome::Success)))
        return false;
    if (m_options.stopWithPort) {
        m_unitEnded = true;
        m_portTrouble = true;
        giveRowBack();
        const QString why = report.outcome == Outcome::PortError ? report.detail : m_stopReason;
        QTimer::singleShot(0, this, [this, why] { stopForPort(why); });
        return true;
    }
    if (!m_portWorked)
        return false;
    waitForPort();
    return true;
}

void BatchRun::giveRowBack()
{
    UnitResult &result = m_results[m_index];
    const UnitIdentity unit = result.unit;
    result = {};
    result.unit = unit;
    m_queue->giveBack(m_index);
}

void BatchRun::stopForPort(const QString &why)
{
    m_stopReason = why.isEmpty() ? QStringLiteral("the port went away") : why;
    m_stoppedByPort = true;
    emit stoppedByPort(PortReturn::devicePath(m_options.port), m_stopReason);
    finish();
}

void BatchRun::readFirst(const SessionReport &report)
{
    m_connectTimeout.stop(); // the unit has answered, or will not
    if (portFailedBeforeUnit(report))
        return;
    if (report.outcome != Outcome::Success || m_interrupted)
        return unitFinished(
            m_interrupted || report.portLost ? UnitResult::Interrupted : UnitResult::Failed, report,
            report.outcome,
            m_interrupted ? interruptedDetail()
                          : QStringLiteral("not read before writing: %1").arg(report.detail));
    const QString sim = simNumberOf(report.image);
    if (!unitNumberKey(sim).isEmpty()) {
        // Programmed before: never written again by mistake. The row waits for the next
        // unit, on this port or another; this one is waited for to go.
        m_unitEnded = true;
        emit unitNotBlank(m_number, m_count, m_results[m_index].unit, sim);
        giveRowBack();
        QTimer::singleShot(0, this, [this] {
            m_engine.shutdown();
            if (m_interrupted)
                return finish();
            afterUnit();
        });
        return;
    }
    m_phase = Phase::Writing;
    // Not from inside the end of a session: the download is a session of its own.
    QTimer::singleShot(0, this, [this] {
        if (m_interrupted)
            return unitFinished(UnitResult::Interrupted, {}, Outcome::Stopped, interruptedDetail());
        armConnectTimeout();
        m_engine.session().startDownload();
    });
}

void BatchRun::sessionEnded(const SessionReport &report)
{
    if (m_phase == Phase::Reading && !report.isDownload() && !m_unitEnded)
        return readFirst(report);
    if (m_phase != Phase::Writing || !report.isDownload() || m_unitEnded)
        return; // a verify's read ends through the verifier
    m_connectTimeout.stop();
    if (portFailedBeforeUnit(report))
        return;
    if (report.outcome == Outcome::Success && !m_interrupted) {
        if (!m_options.verify)
            return unitFinished(UnitResult::Done, report, report.outcome, {});
        m_phase = Phase::Verifying;
        // Not from inside the end of a session: the verify's read is a session of its own.
        const QByteArray sent = report.image;
        QTimer::singleShot(0, this, [this, sent] {
            if (m_interrupted)
                return unitFinished(UnitResult::Interrupted, {}, Outcome::Stopped,
                                    interruptedDetail());
            emit verifying(m_results[m_index].unit);
            armConnectTimeout();
            m_verifier.start(sent);
        });
        return;
    }
    unitFinished(m_interrupted || report.portLost ? UnitResult::Interrupted : UnitResult::Failed,
                 report, report.outcome, report.detail);
}

void BatchRun::verified(const VerifyResult &result)
{
    if (m_phase != Phase::Verifying || m_unitEnded)
        return;
    if (result.passed())
        return unitFinished(UnitResult::Done, result.readBack, Outcome::Success, {});
    if (m_interrupted || m_portTrouble)
        return unitFinished(UnitResult::Interrupted, result.readBack, result.readBack.outcome,
                            m_interrupted ? interruptedDetail() : result.readBack.detail);
    if (!result.completed())
        return unitFinished(UnitResult::Failed, result.readBack, result.readBack.outcome,
                            QStringLiteral("written, but not read back: %1")
                                .arg(result.readBack.detail.isEmpty()
                                         ? QStringLiteral("not verified")
                                         : result.readBack.detail));
    QStringList keys;
    for (const Difference &d : result.differences)
        keys << (d.key.isEmpty() ? d.label : d.key);
    unitFinished(UnitResult::Failed, result.readBack, Outcome::VerifyFailed,
                 QStringLiteral("differs: %1").arg(keys.join(QStringLiteral(", "))));
}

void BatchRun::unitFinished(UnitResult::State state, const SessionReport &report,
                            std::optional<Outcome> outcome, const QString &detail)
{
    m_unitEnded = true;
    m_connectTimeout.stop();
    UnitResult &result = m_results[m_index];
    result.state = state;
    result.outcome = outcome;
    result.detail = detail;
    result.halfWritten = report.leftUnitHalfWritten();
    emit unitEnded(m_number, m_count, result);
    m_queue->settle(m_index);
    const bool portFailed = report.outcome == Outcome::PortError && state == UnitResult::Failed;
    // Not from inside the end of a session: the port closes, the watch opens its own.
    QTimer::singleShot(0, this, [this, portFailed] {
        m_engine.shutdown();
        if (m_interrupted || portFailed)
            return finish(); // with no port, every unit after would fail alike
        afterUnit();
    });
}

void BatchRun::afterUnit()
{
    // No row is left, on this port or any other.
    if (m_queue->settled())
        return finish();
    if (m_options.pause) {
        m_phase = Phase::Paused;
        emit waitingForProceed();
        return;
    }
    // The port went away with the unit: that was its departure. The next unit's turn comes
    // once the port is back.
    if (m_portTrouble)
        return next();
    m_phase = Phase::Departing;
    emit waitingForDeparture(m_results[m_index].unit);
    m_departure.start(portDeviceName(m_options.port));
}

void BatchRun::finish()
{
    if (m_phase == Phase::Finished)
        return;
    m_phase = Phase::Finished;
    m_connectTimeout.stop();
    m_departure.stop();
    m_portReturn.stop();
    m_engine.shutdown();
    m_recorder.setBatchUnit({}, 0, {});
    emit finished();
}

} // namespace talvimo
