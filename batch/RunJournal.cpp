#include "batch/RunJournal.h"

#include "batch/UnitSettings.h"
#include "batch/UnitTable.h"
#include "records/Backups.h"

#include <QCryptographicHash>
#include <QHash>
#include <utility>

namespace talvimo {

namespace {

bool programs(const JournalEntry &e)
{
    return e.inBatch() && (e.direction == u"download" || e.direction == u"verify");
}

// A row of the table as the journal would name its unit.
struct RowValues
{
    UnitIdentity unit;
    QString sim;    // as the journal reads it from the bytes sent
    QString sha256; // of the bytes sent
};

// The last programming of a unit: a download and the verify that followed it.
struct Attempt
{
    bool exists = false;
    bool succeeded = false;
    int row = 0;
    QString label;
    QString sim;
    QString sha256;
    QDateTime when;
};

// The row of `rows` that the lines of one run's row name, or -1.
qsizetype rowOf(const JournalEntry &line, const QString &sim, const QList<RowValues> &rows)
{
    if (!sim.isEmpty()) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].sim == sim)
                return i;
        }
    }
    if (!line.batchLabel.isEmpty()) {
        qsizetype found = -1;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].unit.label != line.batchLabel)
                continue;
            if (found >= 0)
                return -1; // two rows of that label: neither is known by it
            found = i;
        }
        if (found >= 0)
            return found;
    }
    if (sim.isEmpty() && line.batchLabel.isEmpty()) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i].unit.row == line.batchRow && rows[i].sim.isEmpty() &&
                rows[i].unit.label.isEmpty())
                return i;
        }
    }
    return -1;
}

} // namespace

QSet<int> rowsDoneBefore(const QList<JournalEntry> &journal, const QString &run)
{
    QHash<int, bool> lastSucceeded; // the journal is in time order: later lines win
    for (const JournalEntry &e : journal) {
        if (e.batchRun != run || (e.direction != u"download" && e.direction != u"verify"))
            continue;
        lastSucceeded[e.batchRow] = e.outcome == Outcome::Success;
    }
    QSet<int> done;
    for (auto it = lastSucceeded.cbegin(); it != lastSucceeded.cend(); ++it)
        if (it.value())
            done.insert(it.key());
    return done;
}

QSet<int> ResumePlan::changedRows() const
{
    QSet<int> rows;
    for (const Changed &c : changed)
        rows.insert(c.unit.row);
    return rows;
}

ResumePlan planResume(const QList<JournalEntry> &journal, const IniFile &templ,
                      const UnitTable &table)
{
    QList<RowValues> rows;
    for (const UnitRow &row : table.rows) {
        const QByteArray image = unitImage(templ, row);
        rows.append({unitIdentity(templ, row), image.isEmpty() ? QString() : simNumberOf(image),
                     QString::fromLatin1(
                         QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex())});
    }

    // The unit each run's row wrote: the SIM number its download sent (a verify's line
    // has the one read back).
    using RunRow = std::pair<QString, int>;
    QHash<RunRow, QString> simOf;
    for (const JournalEntry &e : journal) {
        if (programs(e) && e.direction == u"download")
            simOf.insert({e.batchRun, e.batchRow}, e.sim);
    }

    QList<Attempt> last(rows.size());
    for (const JournalEntry &e : journal) {
        if (!programs(e))
            continue;
        const RunRow runRow{e.batchRun, e.batchRow};
        const qsizetype i = rowOf(e, simOf.value(runRow, e.sim), rows);
        if (i < 0)
            continue;
        Attempt &attempt = last[i];
        if (e.direction == u"download") {
            // One that wrote nothing (no answer, no port) left the unit as it was.
            if (e.outcome == Outcome::Success || e.halfWritten)
                attempt = {
                    true,  e.outcome == Outcome::Success, e.batchRow, e.batchLabel, e.sim, e.sha256,
                    e.time};
        } else if (attempt.exists) {
            // The verify's verdict on the download before it.
            attempt.succeeded = attempt.succeeded && e.outcome == Outcome::Success;
            attempt.when = e.time;
        }
    }

    ResumePlan plan;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Attempt &attempt = last[i];
        if (!attempt.exists || !attempt.succeeded)
            continue;
        const RowValues &now = rows[i];
        QStringList what;
        if (attempt.label != now.unit.label)
            what << QStringLiteral("label");
        if (attempt.sim != now.sim)
            what << QStringLiteral("SIM number");
        else if (attempt.sha256 != now.sha256)
            what << QStringLiteral("settings");
        if (what.isEmpty())
            plan.done.insert(now.unit.row);
        else
            plan.changed.append({now.unit, attempt.row, attempt.when, what});
    }
    return plan;
}

} // namespace talvimo
