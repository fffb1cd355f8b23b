#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// A table as spreadsheets save it as CSV:
// - Cells are separated by commas or by semicolons (as spreadsheets do where the comma is
//   the decimal sign); the header row decides: the one of the two it holds more often
//   outside quotes, the comma when it holds as many of each. A header row with neither but
//   tabs makes a tab-separated table (a spreadsheet's "text" or "TSV"). The other
//   characters are ordinary ones.
// - A first line "sep=;" names the separator ("sep=," a comma, "sep=" and a tab a tab...),
//   as spreadsheets write it for one another; the line is no row of the table, as a
//   spreadsheet that reads it shows none.
// - A cell that starts with a quote runs to the next lone quote; inside it, a doubled
//   quote is one quote, and separators and line breaks are text. Blanks after the closing
//   quote are dropped; anything else there is kept as text and reported. A quote inside a
//   cell that does not start with one is an ordinary character.
// - Lines end in CR LF, LF or a lone CR; the last line needs no end.
// - Text is UTF-8, with or without the byte order mark. A file that is not valid UTF-8 and
//   has no mark is read as Windows-1252, the character set of profiles and of the unit,
//   which is what older spreadsheets write. UTF-16 files and files holding NUL bytes are
//   refused: they are no text table this reader could read right.
// Rows are numbered as a spreadsheet shows the file: the first is row 1 (the line after a
// "sep=" line), and a blank line is a row too. Rows whose every cell is empty or blank
// (spaces, tabs) are left out.
enum class TableEncoding { Utf8, Windows1252 };

// Something that made a row read other than it looks.
struct CsvIssue
{
    int cell = -1; // index in the row's cells; -1: the row as a whole
    QString message;
};

struct CsvRecord
{
    int row = 0;
    QStringList cells; // as written, blanks included
    QList<CsvIssue> issues;
};

struct CsvTable
{
    char separator = ',';
    bool separatorLine = false; // named by a first line "sep=..."
    TableEncoding encoding = TableEncoding::Utf8;
    bool byteOrderMark = false;
    QList<CsvRecord> records; // the rows that are not blank, in order
    QString refusal;          // why nothing was read; empty when the file was read
};

CsvTable readCsvTable(const QByteArray &bytes);

// The blanks that make a cell empty: those a profile strips from the ends of a value.
bool isBlankCell(QStringView cell);
QString trimmedBlanks(QStringView text);

} // namespace talvimo
