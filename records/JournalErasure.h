#pragma once

#include "records/Journal.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvimo {

// The journal with one unit's lines made tombstones: what the erasure of a client leaves of
// its transfers. A tombstone keeps the time, the direction, the port, the outcome, the
// version and whether a download was left half-written; the SIM number, the profile, the
// backup's name and the batch label become "erased:" and a SHA-256 of a random salt and the
// value, and the image's SHA-256 and the detail (a verify's fields) are left empty. The salt
// is drawn for each erasure and kept nowhere, so a tombstone cannot be matched back to a
// number by hashing candidates; the lines of one erasure still show they were one unit's.
//
// The chain (records/JournalChain.h) is linked again from the first line that changed:
// each later line carries the SHA-256 of the line before it as it now stands, so the
// journal still verifies. A SHA-256 noted before the erasure, of that line or a later one,
// is no longer found: the erasure shows, and its receipt says from which line.
struct JournalTombstones
{
    QByteArray bytes;     // the journal as it is now
    int tombstoned = 0;   // lines made tombstones
    int relinkedFrom = 0; // the first line (1 is the header) whose bytes changed; 0: none
    QStringList sims;     // the SIM numbers the unit's lines held, as they held them
    // Other units' lines that carried the unit's label, as they were and as they are now.
    QList<QPair<JournalEntry, JournalEntry>> relabelled;
};

using JournalLineMatch = std::function<bool(const JournalEntry &)>;

// The journal's `bytes` with each line `isUnits` picks made a tombstone, salted with
// `salt`. Lines of earlier versions (without the chain) keep their columns; a tombstone
// takes the place of a line of the unit among them as well. Lines that are no journal
// line (a killed program's partial line) stay as they are. A line `carriesLabel` picks
// (another unit's, read in the unit's batch row) keeps its columns but for the batch
// label, which is erased as in a tombstone.
JournalTombstones tombstoneJournal(const QByteArray &bytes, const JournalLineMatch &isUnits,
                                   const QByteArray &salt,
                                   const JournalLineMatch &carriesLabel = {});

// The same for the journal file at `path`, rewritten whole (0600) under the lock the
// appenders take, so that no line is lost to a transfer ending meanwhile. A random salt is
// drawn. False, with `why`, when the file could not be read or written; no file is no
// error (nothing to erase).
bool tombstoneJournalFile(const QString &path, const JournalLineMatch &isUnits,
                          JournalTombstones *result, QString *why,
                          const JournalLineMatch &carriesLabel = {});

// Whether an entry is a tombstone.
bool isTombstone(const JournalEntry &entry);

// Whether a value is one an erasure left ("erased:" and a salted SHA-256).
bool isErased(const QString &value);

} // namespace talvimo
