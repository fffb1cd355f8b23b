#pragma once

#include <QByteArray>
#include <QString>

namespace talvimo {

class IniFile;
struct UnitRow;
struct UnitTable;

// What the journal records of a batch run, so that a resumed run knows its rows again.

// The run: a SHA-256 (64 hex digits) of what it sends, row by row each unit's row number
// and the bytes it receives. Saving the table again from a spreadsheet (other line ends,
// quotes or byte order mark) or the template again from the window keeps the run; any
// change to what a unit receives, or a unit moved to another row, makes it a new run.
QByteArray runDigest(const IniFile &templ, const UnitTable &table);

// A row as the journal names it.
struct UnitIdentity
{
    int row = 0;       // as the spreadsheet numbers it
    QString label;     // on one line; empty without a label
    QString simNumber; // the one the unit gets, the template's included; may be empty

    // The label, else the SIM number, else the empty text.
    QString name() const { return label.isEmpty() ? simNumber : label; }
    // "row 3 (Kitchen 2)", or "row 3" when the row has no name.
    QString text() const;
};

UnitIdentity unitIdentity(const IniFile &templ, const UnitRow &row);

} // namespace talvimo
