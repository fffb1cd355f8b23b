/*
 * Erases one unit's records across the journal, the backups, the register and the traces.
 * erasureTarget() turns the user's "#ID" or SIM text into a target, and eraseUnit() then works in
 * a fixed order: it tombstones the journal lines and removes the backups, erases the register row,
 * and finally removes the traces. Each step adds the SIM numbers it came across to one list, so
 * the trace search looks for every spelling of the number that was recorded. Each step's counts
 * and failures go into one ErasureReceipt, which lines() turns into text.
 */
#include "erasure/Erasure.h"

#include "core/Pruning.h"
#include "diagnose/TraceFolder.h"
#include "records/Backups.h"
#include "records/JournalErasure.h"
#include "register/RegisterEvent.h"
#include "settings/Charset.h"
#include "team/TeamSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace talvimo {

namespace {

// Removes `files`; the receipt lists those gone and, as problems, the others.
void remove(const QStringList &files, ErasureReceipt &receipt)
{
    const QStringList failed = removeFiles(files);
    for (const QString &file : files) {
        // A file counts as removed unless a failure text begins with its path followed by a colon.
        const bool kept = std::any_of(failed.begin(), failed.end(),
                                      [&](const QString &f) { return f.startsWith(file + u':'); });
        if (!kept)
            receipt.files << file;
    }
    receipt.problems << failed;
}

} // namespace

ErasureFolders ErasureFolders::ofThisUser()
{
    return {backupsDirectory(), traceDirectory()};
}

QString ErasureTarget::name() const
{
    // Falls back to the normalised key when no number as held is known, giving, for example,
    // "0401234 (Pump 3)".
    const QString number = sim.isEmpty() ? simKey : sim;
    return label.isEmpty() ? number : QStringLiteral("%1 (%2)").arg(number, label);
}

std::optional<ErasureTarget> erasureTarget(const Register &reg, const QString &simOrId,
                                           QString *why)
{
    ErasureTarget target;
    QString unknown;
    // The lookup also fills `unknown`, which is kept as the reason in case the text turns out to
    // be no usable number either.
    if (const std::optional<UnitSummary> unit = reg.unit(simOrId, &unknown)) {
        if (unit->simKey.isEmpty()) {
            *why = QCoreApplication::translate("Erasure",
                                               "unit %1 has no SIM number: its records cannot be "
                                               "told from those of other units without one.")
                       .arg(unit->name());
            return std::nullopt;
        }
        target.simKey = unit->simKey;
        target.sim = unit->sim;
        target.label = unit->label;
        target.unitId = unit->id;
        return target;
    }
    // The register does not know the text: it is taken as a bare number, leaving unitId at 0 so
    // that the register step is skipped.
    const QString text = simOrId.trimmed();
    target.simKey = reg.numbers().normalised(text);
    // A "#" text is an ID the register lacked, and a text without a unit number key is no number;
    // both are refused with the register's own reason.
    if (text.startsWith(u'#') || unitNumberKey(text).isEmpty()) {
        *why = unknown;
        return std::nullopt;
    }
    target.sim = text;
    return target;
}

QStringList ErasureReceipt::lines() const
{
    QStringList out;
    out << QCoreApplication::translate("Erasure", "Erased the records of unit %1:").arg(unit);
    for (const QString &file : files)
        out << QCoreApplication::translate("Erasure", "  removed %1")
                   .arg(QDir::toNativeSeparators(file));
    out << QCoreApplication::translate("Erasure", "  journal: %1 line(s) made tombstones")
                   .arg(journalLines) +
               (relinkedFrom > 0 ? QCoreApplication::translate(
                                       "Erasure", ", its chain linked again from line %1")
                                       .arg(relinkedFrom)
                                 : QString());
    out << QCoreApplication::translate(
               "Erasure", "  register: %1 event(s), %2 stored settings and %3 unit row removed, "
                          "the file vacuumed")
               .arg(registerEvents)
               .arg(registerImages)
               .arg(registerUnit ? 1 : 0);
    if (!profilesKept.isEmpty())
        out << QCoreApplication::translate("Erasure", "Profiles saved elsewhere, not deleted: %1")
                   .arg(profilesKept.join(QStringLiteral(", ")));
    for (const QString &problem : problems)
        out << QCoreApplication::translate("Erasure", "Not erased: %1").arg(problem);
    if (teamRegister)
        out << QCoreApplication::translate(
            "Erasure",
            "The team register's server still holds this unit's events until the erasure "
            "reaches it at the next sync: run talvimo register sync now, or Sync Now in "
            "Tools > Team Register…. The server then removes them and refuses them from "
            "anyone, and every other laptop removes them at its own next sync.");
    if (teamRegister)
        out << QCoreApplication::translate(
            "Erasure",
            "Only the events this laptop knew are erased: those another laptop sent after "
            "this one's last sync, or has not sent yet, are not. Sync before erasing, and "
            "erase the unit again if it comes back.");
    return out;
}

ErasureReceipt eraseUnit(Register &reg, const ErasureTarget &target, const ErasureFolders &folders)
{
    ErasureReceipt receipt;
    receipt.unit = target.name();
    // This decides only whether the receipt adds its two paragraphs about the team server.
    receipt.teamRegister = !teamSetting().url.isEmpty();
    const PhoneNumber &numbers = reg.numbers();
    const QString key = target.simKey;
    // A blank SIM never counts as the unit's, whatever its normalised form.
    auto isUnits = [&](const QString &sim) {
        return !sim.trimmed().isEmpty() && numbers.normalised(sim) == key;
    };
    QStringList sims;
    if (!target.sim.isEmpty())
        sims << target.sim;

    // The journal and the backups first: the register is made again from them.
    QString why;
    // Each key maps an event's key before its journal line was relabelled to its key after, so the
    // register can find those events.
    QHash<QString, QString> relabelledKeys; // other units' events that carried its label
    if (!folders.backups.isEmpty()) {
        JournalTombstones journal;
        const QString path = QDir(folders.backups).filePath(QStringLiteral("journal.csv"));
        // A batch's row is one unit: the row's lines without a number (the read of a unit
        // fresh from the factory, a try that reached no unit) carry its label all the same.
        QSet<std::pair<QString, int>> rows;
        // First pass: the rows whose download or verify carried this unit's number.
        for (const JournalEntry &e : Journal(path).read()) {
            // (the row's download and its verify name the row's client; the read before
            // holds whatever the unit held before, maybe another client's number)
            if (e.inBatch() && isUnits(e.sim) &&
                (e.direction == u"download" || e.direction == u"verify"))
                rows.insert({e.batchRun, e.batchRow});
        }
        // A line is the unit's when its SIM matches, or when it is a blank-SIM line inside one of
        // those rows.
        const auto isUnitsLine = [&](const JournalEntry &e) {
            return isUnits(e.sim) || (e.inBatch() && e.sim.trimmed().isEmpty() &&
                                      rows.contains({e.batchRun, e.batchRow}));
        };
        // Another unit's read in one of those rows (a unit that was another client's) is
        // that unit's record, but its label is this client's.
        const auto carriesLabel = [&](const JournalEntry &e) {
            return e.inBatch() && !e.sim.trimmed().isEmpty() && !isUnits(e.sim) &&
                   rows.contains({e.batchRun, e.batchRow});
        };
        // A failure here is recorded, and the backups, register and traces are still erased.
        if (!tombstoneJournalFile(path, isUnitsLine, &journal, &why, carriesLabel))
            receipt.problems << why;
        receipt.journalLines = journal.tombstoned;
        receipt.relinkedFrom = journal.relinkedFrom;
        // Numbers the journal recorded for the unit are added without duplicates, for the trace
        // search below.
        for (const QString &sim : std::as_const(journal.sims))
            if (!sims.contains(sim))
                sims << sim;
        // The backups whose SIM matches isUnits go, through the same removal that fills the
        // receipt.
        remove(BackupStore(folders.backups).filesOf(isUnits, &sims), receipt);
        // Each relabelled line is turned into an event twice, before and after, so that both keys
        // can be taken.
        for (const auto &[was, now] : std::as_const(journal.relabelled))
            relabelledKeys.insert(eventFromJournal(was, {}).key, eventFromJournal(now, {}).key);
    }

    // Only a unit the register knows has a row to erase.
    if (target.unitId > 0) {
        RegisterErasure removed;
        if (reg.erase(target.unitId, &removed, &why, relabelledKeys)) {
            receipt.registerUnit = true;
        } else {
            receipt.problems << QCoreApplication::translate("Erasure", "the register: %1").arg(why);
        }
        // The counts are copied whether or not the erase succeeded.
        receipt.registerEvents = removed.events;
        receipt.registerImages = removed.images;
        receipt.profilesKept = removed.profiles;
        for (const QString &sim : std::as_const(removed.sims))
            if (!sims.contains(sim))
                sims << sim;
    }

    // Each gathered number is encoded in the unit's charset so that it can be compared with the
    // raw bytes of the trace; a trace that holds any of them is removed.
    if (!folders.traces.isEmpty()) {
        QList<QByteArray> held;
        for (const QString &sim : std::as_const(sims))
            held << charset::encode(sim.trimmed());
        QStringList traces;
        for (const QString &trace : traceFiles(folders.traces))
            if (traceHoldsNumber(trace, held))
                traces << trace;
        remove(traces, receipt);
    }
    return receipt;
}

} // namespace talvimo
