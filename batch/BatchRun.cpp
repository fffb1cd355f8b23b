#include "batch/BatchRun.h"

#include "batch/UnitSettings.h"
#include "link/Link.h"
#include "link/PortName.h"
#include "records/TransferRecorder.h"
#include "transfer/Engine.h"

#include <algorithm>

namespace talvimo {

namespace {

QString interruptedDetail()
{
    return QStringLiteral("interrupted");
}

// A row this run does not write.
bool passedOver(const UnitResult &result)
{
    return result.state == UnitResult::Skipped || result.state == UnitResult::Changed;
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
        if (!why.isEmpty())
            m_portTrouble = true; // not silence: the port went away, or will not open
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
    connect(&m_connectTimeout, &QTimer::timeout, this, [this] {
        if (m_phase == Phase::Writing && m_engine.session().polling())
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
    for (const UnitRow &row : m_table.rows) {
        UnitResult result;
        result.unit = unitIdentity(m_templ, row);
        if (m_skip.contains(row.row))
            result.state = UnitResult::Skipped;
        else if (m_changed.contains(row.row))
            result.state = UnitResult::Changed;
        else
            ++m_count;
        m_results << result;
    }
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
    case Phase::Writing:
    case Phase::Verifying:
        // Ends the session at once: its end reports the unit interrupted and finishes.
        m_engine.abandon(interruptedDetail());
        break;
    case Phase::Idle:
    case Phase::Departing:
    case Phase::Paused:
    case Phase::WaitingForPort:
        finish();
        break;
    case Phase::Finished:
        break;
    }
}

void BatchRun::next()
{
    m_departure.stop();
    do
        ++m_index;
    while (m_index < m_table.rows.size() && passedOver(m_results[m_index]));
    if (m_index >= m_table.rows.size() || m_interrupted)
        return finish();
    ++m_number;
    startUnit();
}

void BatchRun::startUnit()
{
    if (m_interrupted)
        return finish();
    // A port that went away between units is waited for: the unit's turn comes when it is
    // back. A port that never worked ends the batch at its first unit, as a port error.
    if (m_portWorked && (m_portTrouble || !PortReturn::present(m_options.port)))
        return waitForPort();

    const UnitRow &row = m_table.rows[m_index];
    const UnitIdentity &unit = m_results[m_index].unit;
    m_unitEnded = false;
    m_retryRow = false;
    m_phase = Phase::Writing;
    m_recorder.setBatchUnit(m_run, row.row, unit.label);
    emit unitPolled(m_number, m_count, unit);
    if (!applyUnitRow(m_templ, row, m_engine.fields())) {
        // The checks before the batch refuse such a row; never send a template instead.
        unitFinished(UnitResult::Failed, {}, std::nullopt,
                     QStringLiteral("the row cannot be made into a profile"));
        return;
    }
    if (m_options.connectTimeout.count() > 0)
        m_connectTimeout.start(m_options.connectTimeout);
    m_engine.session().startDownload();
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
    if (m_interrupted || m_unitEnded || (m_phase != Phase::Writing && m_phase != Phase::Verifying))
        return;
    m_portTrouble = true;
    if (m_phase == Phase::Writing && m_engine.session().polling()) {
        m_retryRow = true; // no unit answered: none was touched
        m_engine.abandon(QStringLiteral("the port went away before a unit answered"));
    } else {
        m_engine.abandon(QStringLiteral("the port went away"));
    }
}

void BatchRun::sessionEnded(const SessionReport &report)
{
    if (m_phase != Phase::Writing || !report.isDownload() || m_unitEnded)
        return; // a verify's read ends through the verifier
    m_connectTimeout.stop();
    // The port failed before a unit answered, once it had worked: it went away or does not
    // open. Nothing reached a unit; the row's turn starts again once the port is back.
    if (!m_interrupted && m_portWorked &&
        (report.outcome == Outcome::PortError ||
         (m_retryRow && report.outcome != Outcome::Success)))
        return waitForPort();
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
    const bool more = std::any_of(m_results.cbegin() + m_index + 1, m_results.cend(),
                                  [](const UnitResult &r) { return !passedOver(r); });
    if (!more)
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
