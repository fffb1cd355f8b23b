#pragma once

#include "register/Register.h"

#include <QString>
#include <QStringList>

namespace talvimo {

// Where the program keeps what an erasure looks through.
struct ErasureFolders
{
    QString backups; // the backups folder, which holds journal.csv
    QString traces;  // the traces folder

    // This user's: records/Backups.h's backupsDirectory(), diagnose/TraceFolder.h's
    // traceDirectory().
    static ErasureFolders ofThisUser();
};

// What an erasure removed: the receipt it prints or shows.
struct ErasureReceipt
{
    QString unit;              // the SIM number, and the label in brackets when it has one
    QStringList files;         // backups and traces removed
    int journalLines = 0;      // journal lines made tombstones
    int relinkedFrom = 0;      // the journal's chain was linked again from this line; 0: not
    int registerEvents = 0;    // the register's events of the unit
    int registerImages = 0;    // settings the register kept of it alone
    bool registerUnit = false; // the register's row of the unit went
    QStringList profilesKept;  // profiles the user saved elsewhere: named, never removed
    QStringList problems;      // what could not be removed, with the reason
    bool teamRegister = false; // a team register is set: its server still holds the unit

    bool removedAnything() const
    {
        return !files.isEmpty() || journalLines > 0 || registerUnit || registerEvents > 0;
    }
    // The receipt, one line each.
    QStringList lines() const;
};

// The unit to erase: its number's normal form (register/PhoneNumber.h) and, when the
// register knows it, its row.
struct ErasureTarget
{
    QString simKey;
    QString sim; // as the unit holds it, for the receipt
    QString label;
    qint64 unitId = 0; // 0: the register knows no such unit (an erasure done before)

    // "SIM (LABEL)", or the SIM alone.
    QString name() const;
};

// The unit `simOrId` ("#ID" or its SIM number) as the register knows it, or its number
// alone when the register does not; nullopt, with `why`, for a "#ID" the register does not
// know or a unit without a SIM number (its records cannot be told from other units').
std::optional<ErasureTarget> erasureTarget(const Register &reg, const QString &simOrId,
                                           QString *why);

// Removes every record of a client's unit the program keeps: the backups of its SIM number,
// the traces whose bytes hold that number, its register rows (the file vacuumed after),
// and its journal lines, which become tombstones (records/JournalErasure.h). Profiles its
// events name are the user's, kept where they are and listed in the receipt. The journal
// and the backups go first, so that a register made again from them never brings the unit
// back.
ErasureReceipt eraseUnit(Register &reg, const ErasureTarget &target, const ErasureFolders &folders);

} // namespace talvimo
