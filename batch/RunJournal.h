#pragma once

#include "batch/RunIdentity.h"
#include "records/Journal.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace talvimo {

class IniFile;
struct UnitTable;

// The rows of a batch run (batch/RunIdentity.h) that the journal records as programmed:
// the row's last download or verify of that run succeeded. A row whose last line of the
// run is anything else (given up, stopped, half-written, verify failed) is not done, nor
// is a row only a line of another run names.
QSet<int> rowsDoneBefore(const QList<JournalEntry> &journal, const QString &run);

// What a resumed batch makes of each row of a table that may have been edited since the
// journal's lines were written, so that no row already given to one unit is given to the
// next one on the bench.
//
// A row is known again by its unit rather than by its place or its run: by the SIM number
// it gives, else by its label (when no other row of the table has it), else, for a row
// with neither, by its row number. The batch lines (downloads and their verifies, of any
// run) of that unit are taken in the journal's order, and the last download that wrote to
// the unit (one that failed before writing left it as it was), with its verify, decides:
// - it succeeded with these very values (the same label, SIM number and bytes): the row
//   is done and is skipped;
// - it succeeded with other values (the row was edited since): the unit holds what the
//   table said before; the row is listed, and is written again only when asked;
// - it did not succeed (half-written, or the verify failed), or there is none: the row is
//   programmed.
struct ResumePlan
{
    struct Changed
    {
        UnitIdentity unit; // as the table has it now
        int rowThen = 0;   // the row it was programmed from
        QDateTime when;    // when that programming ended
        QStringList what;  // what differs: "label", "SIM number", "settings"
    };

    QSet<int> done;         // rows programmed before with these values
    QList<Changed> changed; // rows programmed before with other values, in table order

    QSet<int> changedRows() const;
};

ResumePlan planResume(const QList<JournalEntry> &journal, const IniFile &templ,
                      const UnitTable &table);

} // namespace talvimo
