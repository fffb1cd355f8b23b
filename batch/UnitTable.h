#pragma once

#include "batch/CsvTable.h"
#include "batch/TableProblem.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// The units of a batch, one row each, as a spreadsheet saves them (batch/CsvTable.h).
// The header row names the columns by profile key, in any letter case ("own", "Call1",
// "MM"), as profileTable() lists them, and an optional "label" column names each unit.
// The port (ComName) is not a column: the batch takes one port for all units. Each row
// below is one unit; a cell that is not blank overrides the template's value of its key
// for that unit, a blank cell keeps the template's.

// The table's size limit: a table of a few hundred units is tens of kilobytes.
constexpr qint64 kMaxUnitTableFileSize = 1024 * 1024;

constexpr int kLabelColumn = -1;

struct UnitColumn
{
    int position = 0;         // in the header row, from 0
    QString header;           // as written, without blanks at its ends
    int entry = kLabelColumn; // index in profileTable(), or kLabelColumn
};

// A cell of a unit that overrides the template.
struct UnitCell
{
    int entry = 0;  // index in profileTable()
    QString header; // its column's header text
    QString text;   // as written
};

struct UnitRow
{
    int row = 0;           // as the spreadsheet numbers it: the header is row 1
    QString label;         // without blanks at its ends; empty without a label
    QList<UnitCell> cells; // the non-blank cells of the setting columns, left to right
    bool readable = true;  // false: the row did not read as it looks, and was reported
};

struct UnitTable
{
    char separator = ',';
    TableEncoding encoding = TableEncoding::Utf8;
    int headerRow = 0; // 0: the table has none
    QList<UnitColumn> columns;
    QList<UnitRow> rows;
    QStringList notes; // worth a look, though nothing stops the batch
};

// Reads the table and reports, in row order, what keeps it from being read as it looks:
// the file refused, no header or no units, an unknown, duplicate or port column, a
// value in a column without a name, a row with more cells than the header, a quote left
// open, text that is not UTF-8 in a file marked as UTF-8. The values themselves are
// judged against the template by checkUnits() (batch/UnitCheck.h).
UnitTable readUnitTable(const QByteArray &bytes, TableProblems &problems);

} // namespace talvimo
