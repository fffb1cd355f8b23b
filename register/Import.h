#pragma once

#include <QString>
#include <QStringList>

namespace talvimo {

class Register;

// What an import found.
struct ImportResult
{
    int added = 0;        // events new to the register
    int known = 0;        // lines and backups the register held already
    QStringList problems; // each line or backup that could not be read, with its reason
    int orphans = 0;      // backups that ended in no event
    bool ok = true;       // false: the register could not be written (problems says why)
};

// Reads the journal (journal.csv) and every backup of `folder` into the register: each
// journal line is one event, with the image of the backup it names; a backup no line names
// is an event of its own, from its name and its image. Importing again adds nothing.
ImportResult importRecords(Register &reg, const QString &folder);

// Moves a register that cannot be read (and its log files) aside, to a name of its own
// beside it ("register.sqlite.unreadable-20240501-140322"), so that a new one can be made
// from the backups and the journal. The old file is kept, never removed. A register another
// program has open is left where it is (false, `why` says so): that program, letting go of
// the file moved, would remove the new register's log by its name.
bool setRegisterAside(const QString &path, QString *aside, QString *why);

} // namespace talvimo
