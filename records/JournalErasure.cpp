/*
 * Turns the lines of one unit in the journal's bytes into tombstones, whose identifying fields
 * become salted hashes, and erases only the batch label on other lines a second predicate picks.
 * The file entry point draws a fresh salt, takes the appenders' lock, reads the whole journal,
 * rewrites it, and replaces the file atomically only when some line's bytes changed. Every chained
 * line after the first change is relinked to the line before it as it now stands.
 */
#include "records/JournalErasure.h"

#include "records/AtomicFile.h"
#include "records/JournalFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QRandomGenerator>

namespace talvimo {

namespace {

const QString kErased = QStringLiteral("erased:");

QString erased(const QString &value, const QByteArray &salt)
{
    // An empty value stays empty, so a blank field never starts with the erased prefix.
    if (value.isEmpty())
        return {};
    return kErased +
           QString::fromLatin1(
               QCryptographicHash::hash(salt + value.toUtf8(), QCryptographicHash::Sha256).toHex());
}

JournalEntry tombstoneOf(const JournalEntry &entry, const QByteArray &salt)
{
    JournalEntry t = entry;
    t.sim = erased(entry.sim, salt);
    t.profile = erased(entry.profile, salt);
    t.backup = erased(entry.backup, salt);
    t.batchLabel = erased(entry.batchLabel, salt);
    t.sha256.clear();
    t.detail.clear();
    return t;
}

} // namespace

bool isTombstone(const JournalEntry &entry)
{
    // A tombstone is known by its SIM field alone, so an entry whose SIM was empty is not
    // recognized as one after erasure.
    return isErased(entry.sim);
}

bool isErased(const QString &value)
{
    return value.startsWith(kErased);
}

JournalTombstones tombstoneJournal(const QByteArray &bytes, const JournalLineMatch &isUnits,
                                   const QByteArray &salt, const JournalLineMatch &carriesLabel)
{
    JournalTombstones result;
    QList<QByteArray> lines = bytes.split('\n');
    // What follows the last line end (nothing, or a line cut short) stays as it is.
    QByteArray previous; // the line before, as it now stands, without its line end
    bool changed = false;
    // Stops before the last element of the split, which holds whatever follows the final line end:
    // nothing, or a partial line.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QByteArray &line = lines[i];
        const bool cr = line.endsWith('\r');
        QByteArray text = cr ? line.chopped(1) : line;
        const QByteArray carried = Journal::previousHash(text);
        const std::optional<JournalEntry> entry =
            text.isEmpty() || Journal::isHeader(text) ? std::nullopt : Journal::parseLine(text);
        QByteArray now = text;
        if (entry && !isTombstone(*entry) && isUnits(*entry)) {
            if (!entry->sim.isEmpty() && !result.sims.contains(entry->sim))
                result.sims << entry->sim;
            const JournalEntry tomb = tombstoneOf(*entry, salt);
            // The line keeps its form, so a line without the chain column is not given one.
            // chop(1) drops the line end that line() and chainedLine() add, because the split
            // already removed it.
            now = carried.isEmpty() ? Journal::line(tomb) : Journal::chainedLine(tomb, previous);
            now.chop(1);
            ++result.tombstoned;
        } else if (entry && !isTombstone(*entry) && !entry->batchLabel.isEmpty() &&
                   !isErased(entry->batchLabel) && carriesLabel && carriesLabel(*entry)) {
            JournalEntry unlabelled = *entry;
            unlabelled.batchLabel = erased(entry->batchLabel, salt);
            now = carried.isEmpty() ? Journal::line(unlabelled)
                                    : Journal::chainedLine(unlabelled, previous);
            now.chop(1);
            result.relabelled.append({*entry, unlabelled});
        } else if (changed && !carried.isEmpty()) {
            // The line follows one that changed: it carries that line's new SHA-256.
            now = text.chopped(carried.size()) + Journal::hashOf(previous);
        }
        if (now != text) {
            if (!changed)
                result.relinkedFrom = int(i + 1);
            changed = true;
            // Any carriage return is put back, so only the rewritten columns differ in the file's
            // bytes.
            line = cr ? now + '\r' : now;
        }
        // Suppose the lines are the header, A, B and C, and B is erased. B is then chained to A,
        // and C's last column becomes the hash of the new B, which makes relinkedFrom 3.
        previous = now;
    }
    // Joining with '\n' restores every line end and leaves the trailing part unchanged.
    result.bytes = lines.join('\n');
    return result;
}

bool tombstoneJournalFile(const QString &path, const JournalLineMatch &isUnits,
                          JournalTombstones *result, QString *why,
                          const JournalLineMatch &carriesLabel)
{
    *result = {};
    if (!QFile::exists(path))
        return true;
    const QByteArray salt = [] {
        // Thirty-two random bytes are filled as eight 32-bit words, drawn anew for each erasure
        // and never stored.
        QByteArray s(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(s.data()),
                                              s.size() / int(sizeof(quint32)));
        return s;
    }();
    // The appenders' lock: no line is appended while the journal is read and replaced.
    JournalFile lock;
    QString reason;
    // The lock is held until `lock` is destroyed at return, so both the read and the atomic
    // replace happen under it.
    if (!lock.lockToReplace(path, &reason)) {
        *why = QStringLiteral("%1 cannot be opened: %2").arg(path, reason);
        return false;
    }
    QFile file(path);
    bool ok = file.open(QIODevice::ReadOnly);
    if (!ok) {
        *why = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
    } else {
        *result = tombstoneJournal(file.readAll(), isUnits, salt, carriesLabel);
        file.close();
        // When no line's bytes changed, the file is not rewritten.
        if (result->relinkedFrom > 0)
            ok = writeFileAtomically(path, result->bytes, why, FileAccess::Private);
    }
    return ok;
}

} // namespace talvimo
