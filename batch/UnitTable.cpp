/*
 * Turns CSV bytes into a UnitTable. The header row maps each column to a profile entry, to the
 * label, or to nothing, and each later record becomes a row of its non-blank cells under those
 * columns. readUnitTable parses with readCsvTable and stops early on a refusal or an empty file.
 * It then calls readHeader once and readRow for each record, passing the kinds readHeader
 * returned. Every fault goes to problems with its row and header text. Rows with CSV issues or too
 * many cells are kept but marked unreadable. A Windows-1252 read adds a note.
 */
#include "batch/UnitTable.h"

#include "settings/Profile.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace talvimo {

namespace {

// These negative kinds keep a column out of row.cells. A value under an unnamed column is still
// reported; a value under an ignored column is skipped silently.
constexpr int kUnnamed = -2; // a header cell left empty
constexpr int kIgnored = -3; // a column already reported in the header row
// At most this many cells are quoted in the Windows-1252 note; the rest are only counted.
constexpr int kNotedCells = 5;

bool isPort(const ProfileEntry &entry)
{
    return qstrcmp(entry.control, kPortSelector) == 0;
}

int entryWithKey(QStringView key)
{
    const auto &table = profileTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A header in any letter case finds its entry, and the first match in profileTable order
        // wins.
        if (key.compare(QLatin1StringView(table[i].key), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// "own, key1, ...", for the message on an unknown column: the first keys only, so that the
// message stays as it is when the profile gains keys.
const QString &someKeys()
{
    // Built once, from the first two keys in table order that are not the port.
    static const QString keys = [] {
        QStringList first;
        for (const ProfileEntry &entry : profileTable()) {
            if (!isPort(entry) && first.size() < 2)
                first.append(QString::fromLatin1(entry.key));
        }
        return first.join(QStringLiteral(", ")) + QStringLiteral(", ...");
    }();
    return keys;
}

// What each position of the header row holds: an entry, the label, or nothing to read.
QList<int> readHeader(const CsvRecord &header, UnitTable &table, TableProblems &problems)
{
    QList<int> kinds;
    QHash<int, int> seen; // entry or kLabelColumn -> first position
    const auto report = [&](const QString &column, const QString &message) {
        problems.add({TableProblem::Table, header.row, column, message});
    };
    for (int position = 0; position < header.cells.size(); ++position) {
        const QString name = trimmedBlanks(header.cells[position]);
        // kind starts as kIgnored, so an unknown or port column, once reported here, stays out of
        // every row without being reported again.
        int kind = kIgnored;
        if (name.isEmpty()) {
            kind = kUnnamed;
        } else if (name.compare(u"label", Qt::CaseInsensitive) == 0) {
            kind = kLabelColumn;
        } else if (const int entry = entryWithKey(name); entry < 0) {
            report(name, QCoreApplication::translate(
                             "Batch", "unknown column: neither a profile key (%1) nor \"label\"")
                             .arg(someKeys()));
        } else if (isPort(profileTable()[std::size_t(entry)])) {
            report(name, QCoreApplication::translate(
                             "Batch", "the port is no column: a batch writes every unit through "
                                      "the one port it is given"));
        } else {
            kind = entry;
        }
        // Only label and entry columns are checked for repeats. For example, with "own" in column
        // A and "OWN" in column D, D is reported as the same as column A and ignored, so only A's
        // values reach the rows.
        if (kind == kLabelColumn || kind >= 0) {
            if (seen.contains(kind)) {
                const int first = seen.value(kind);
                report(name, QCoreApplication::translate(
                                 "Batch", "the same as column %1 (\"%2\"): each column can "
                                          "appear only once")
                                 .arg(columnLetters(first), trimmedBlanks(header.cells[first])));
                kind = kIgnored;
            } else {
                seen.insert(kind, position);
                // table.columns lists each readable column once, at the position where it first
                // appears.
                table.columns.append({position, name, kind});
            }
        }
        // kinds holds one slot per header cell, in order, and readRow indexes it by cell position.
        kinds.append(kind);
    }
    return kinds;
}

UnitRow readRow(const CsvRecord &record, const QList<int> &kinds, const CsvRecord &header,
                TableProblems &problems)
{
    UnitRow row;
    row.row = record.row;
    const auto report = [&](const QString &column, const QString &message) {
        problems.add({TableProblem::Table, record.row, column, message});
    };
    const auto columnName = [&](int position) {
        return position >= 0 && position < header.cells.size()
                   ? trimmedBlanks(header.cells[position])
                   : QString();
    };
    // Each CSV issue makes the whole row unreadable. The row is still returned, so it keeps its
    // number.
    for (const CsvIssue &issue : record.issues) {
        report(columnName(issue.cell), issue.message);
        row.readable = false;
    }
    // A record with fewer cells than the header is accepted, and its missing cells are simply not
    // filled. A longer record would index past the end of kinds.
    if (record.cells.size() > kinds.size()) {
        report(QString(), QCoreApplication::translate(
                              "Batch", "%1 cells, but the header row has %2: is there a "
                                       "separator in a cell that is not quoted?")
                              .arg(record.cells.size())
                              .arg(kinds.size()));
        row.readable = false;
    }
    if (!row.readable)
        return row;
    for (int position = 0; position < record.cells.size(); ++position) {
        const QString &cell = record.cells[position];
        // A blank cell adds nothing to row.cells, so the unit keeps the template's value for that
        // key.
        if (isBlankCell(cell))
            continue;
        const int kind = kinds[position];
        if (kind == kLabelColumn) {
            row.label = trimmedBlanks(cell);
        } else if (kind >= 0) {
            // The cell text is stored as written, and only the column name is trimmed;
            // profileValue trims it later.
            row.cells.append({kind, trimmedBlanks(header.cells[position]), cell});
        } else if (kind == kUnnamed) {
            report(QString(), QCoreApplication::translate(
                                  "Batch", "a value in column %1, which has no name in the "
                                           "header row")
                                  .arg(columnLetters(position)));
        }
    }
    return row;
}

// Reading a file that is not UTF-8 as Windows-1252 is right for what older spreadsheets
// write, and wrong for a file in another code page: show the cells it affects.
QString windows1252Note(const CsvTable &csv)
{
    // The first record is the header. readUnitTable calls this only after checking that there are
    // records.
    const CsvRecord &header = csv.records.first();
    QStringList cells;
    int more = 0;
    for (const CsvRecord &record : csv.records) {
        for (int position = 0; position < record.cells.size(); ++position) {
            const QString &cell = record.cells[position];
            // Pure ASCII cells read the same in both encodings and are passed over.
            if (std::all_of(cell.begin(), cell.end(), [](QChar c) { return c.unicode() < 0x80; }))
                continue;
            // Once five cells are noted, each later one only adds to the count in "and N more".
            if (cells.size() == kNotedCells) {
                ++more;
                continue;
            }
            // A cell beyond the header's width is named by its column letters instead.
            const QString column = position < header.cells.size()
                                       ? trimmedBlanks(header.cells[position])
                                       : columnLetters(position);
            cells.append(QCoreApplication::translate("Batch", "row %1, column \"%2\": \"%3\"")
                             .arg(record.row)
                             .arg(column, trimmedBlanks(cell)));
        }
    }
    QString note = QCoreApplication::translate(
                       "Batch", "The table is not UTF-8 and was read as Windows-1252, as "
                                "older spreadsheets write CSV. Check that these cells read as "
                                "meant: ") +
                   cells.join(QStringLiteral("; "));
    if (more > 0)
        note += QCoreApplication::translate("Batch", " (and %1 more)").arg(more);
    return note;
}

} // namespace

UnitTable readUnitTable(const QByteArray &bytes, TableProblems &problems)
{
    UnitTable table;
    const CsvTable csv = readCsvTable(bytes);
    table.separator = csv.separator;
    table.encoding = csv.encoding;
    // A refused file gives a table with only its separator and encoding: no header and no rows.
    if (!csv.refusal.isEmpty()) {
        problems.add({TableProblem::Table, 0, QString(), csv.refusal});
        return table;
    }
    if (csv.records.isEmpty()) {
        problems.add(
            {TableProblem::Table, 0, QString(),
             QCoreApplication::translate("Batch", "The table is empty: it has no header row.")});
        return table;
    }

    const CsvRecord &header = csv.records.first();
    table.headerRow = header.row;
    for (const CsvIssue &issue : header.issues)
        problems.add({TableProblem::Table, header.row, QString(), issue.message});
    const QList<int> kinds = readHeader(header, table, problems);
    // Records from index 1 onward are units, and each keeps its own spreadsheet row number.
    for (qsizetype i = 1; i < csv.records.size(); ++i)
        table.rows.append(readRow(csv.records[i], kinds, header, problems));
    // Unreadable rows still count as rows here, so this fires only when no record follows the
    // header.
    if (table.rows.isEmpty()) {
        problems.add({TableProblem::Table, 0, QString(),
                      QCoreApplication::translate(
                          "Batch", "The table holds no units: there is no row below its "
                                   "header.")});
    }
    // The note goes into table.notes rather than problems, so it does not stop a batch by itself.
    if (csv.encoding == TableEncoding::Windows1252)
        table.notes.append(windows1252Note(csv));
    return table;
}

} // namespace talvimo
