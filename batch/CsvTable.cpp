/*
 * Reads the bytes of a CSV file into rows of decoded text cells. readCsvTable refuses UTF-16 and
 * NUL-holding input, strips a UTF-8 mark, and picks the encoding from one strict UTF-8 trial
 * decode of the whole text. It takes the separator from a "sep=" first line, or else by counting
 * on the first row with content. splitRecords then cuts the still undecoded bytes into rows and
 * cells with a quote state machine, and each cell is decoded on its own, so a bad cell is reported
 * at its own index. Blank rows are dropped only after decoding, so row numbers still count them.
 */
#include "batch/CsvTable.h"

#include "settings/Charset.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cctype>

namespace talvimo {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

// CR and LF are not blanks: they end rows, and trimming must not eat them.
bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// The row before decoding: separators, quotes and line ends are ASCII, which in UTF-8 never
// occurs inside a character of more bytes, so the bytes split the same in both encodings.
struct RawRecord
{
    int row = 0;
    QList<QByteArray> cells;
    QList<CsvIssue> issues;
};

// From the first row that holds more than blanks and separators: the one of comma and
// semicolon it holds more often outside quotes; a tab when it holds neither but tabs.
char detectSeparator(QByteArrayView text)
{
    bool quoted = false;
    bool content = false;
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    // A doubled quote toggles `quoted` twice and so leaves it as it was. On a line end outside
    // quotes, the counts are reset unless the row had content, so a leading line like ",,,;" or a
    // blank line decides nothing.
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            content = content || !isBlank(char16_t(c));
        } else if (c == '\r' || c == '\n') {
            if (content)
                break;
            commas = semicolons = tabs = 0;
        } else if (c == ',') {
            ++commas;
        } else if (c == ';') {
            ++semicolons;
        } else if (c == '\t') {
            ++tabs;
        } else {
            content = content || !isBlank(char16_t(c));
        }
    }
    // Ties go to the comma: "a,b;c" counts one of each and gives ','; "a;b,c;d" gives ';'.
    if (semicolons > commas)
        return ';';
    // Semicolons cannot exceed commas here, so commas == 0 means neither was seen. Empty text, or
    // a row with no separator at all, gives ','.
    return commas == 0 && tabs > 0 ? '\t' : ',';
}

// A first line "sep=;" (or "sep=,", "sep=\t"...), which spreadsheets write to name the
// separator: the separator, and `text` from the line after it on. 0 when there is none.
char separatorLine(QByteArrayView &text)
{
    // The first line ends at the first CR or LF, or at the end of the text.
    qsizetype end = 0;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    QByteArrayView line = text.first(end);
    // As a spreadsheet that kept it as a cell may save it again: quoted, or followed by
    // empty cells.
    if (line.startsWith('"'))
        line = line.sliced(1);
    // "sep=" is matched case-insensitively and needs one more character, so a bare "sep=" names
    // nothing.
    if (line.size() < 5 || qstrnicmp(line.data(), "sep=", 4) != 0)
        return 0;
    const char separator = line[4];
    // The separator must be printable ASCII, not a quote, letter or digit; a tab is allowed
    // besides. For example, "sep=;" gives ';'.
    const bool usable = separator > ' ' && separator < 0x7F && separator != '"' &&
                        !std::isalnum(static_cast<unsigned char>(separator));
    if (!usable && separator != '\t')
        return 0;
    // What follows may only be more separators, quotes or blanks, so a resaved `"sep=;";;` still
    // counts. Any other text means the line is data, and `text` is left unchanged.
    for (const char c : line.sliced(5)) {
        if (c != separator && c != '"' && !isBlank(char16_t(c)))
            return 0;
    }
    // Exactly one line end (CR LF, LF or a lone CR) is consumed, so the next line becomes row 1.
    if (end < text.size() && text[end] == '\r')
        ++end;
    if (end < text.size() && text[end] == '\n')
        ++end;
    text = text.sliced(end);
    return separator;
}

QList<RawRecord> splitRecords(QByteArrayView text, char separator)
{
    enum class State { CellStart, Plain, Quoted, AfterQuote };
    QList<RawRecord> records;
    RawRecord record;
    QByteArray cell;
    State state = State::CellStart;
    // `open` keeps a line end at the very end of the file from adding an empty last row. A blank
    // line in the middle still ends a row of one empty cell, so numbering counts it.
    bool open = false; // the row has begun
    int row = 1;

    const auto endCell = [&] {
        record.cells.append(cell);
        cell.clear();
        state = State::CellStart;
    };
    const auto endRow = [&] {
        endCell();
        record.row = row++;
        records.append(std::move(record));
        record = RawRecord();
        open = false;
    };
    const auto report = [&](const char *message) {
        // The index is that of the cell being built, since it is not appended yet.
        record.issues.append({int(record.cells.size()), QString::fromLatin1(message)});
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Inside quotes, separators, CR and LF are text, and a line break there does not advance
        // the row number.
        if (state == State::Quoted) {
            if (c != '"')
                cell.append(c);
            else if (i + 1 < text.size() && text[i + 1] == '"')
                cell.append(text[++i]);
            else
                state = State::AfterQuote;
            continue;
        }
        if (c == '\r' || c == '\n') {
            // CR LF is one line end, so it counts as one row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
            continue;
        }
        open = true;
        // A separator ends the cell in every state outside quotes, AfterQuote included.
        if (c == separator) {
            endCell();
            continue;
        }
        switch (state) {
        case State::CellStart:
            if (c == '"') {
                state = State::Quoted;
                continue;
            }
            state = State::Plain;
            break;
        // For example, `"ab"c,` gives the cell "abc" with an issue, while `"ab"  ,` gives "ab".
        case State::AfterQuote:
            if (isBlank(char16_t(c)))
                continue;
            report("text after the closing quote of a quoted cell (quote the whole cell and "
                   "double each quote inside it)");
            state = State::Plain;
            break;
        // A quote reached in Plain is appended as an ordinary character. Quoted never arrives
        // here: it was handled above.
        case State::Plain:
        case State::Quoted:
            break;
        }
        cell.append(c);
    }
    // The cell then holds everything after the opening quote. Because entering Quoted set `open`,
    // the row is still emitted below.
    if (state == State::Quoted) {
        report("the quote that opens this cell is never closed, so the rest of the file was "
               "read into it");
    }
    // A last line without a line end still becomes a row.
    if (open)
        endRow();
    return records;
}

// Strict UTF-8: a sequence cut short, an overlong form or a surrogate is an error.
QString decodeUtf8(QByteArrayView bytes, bool *valid)
{
    // Stateless makes a sequence cut off at the end an error instead of input held for more.
    // ConvertInitialBom keeps a leading mark as a character rather than dropping it.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    *valid = !decoder.hasError();
    return text;
}

// A row with issues is kept even when all its cells are blank, so its issue can still be shown.
bool isBlankRecord(const CsvRecord &record)
{
    if (!record.issues.isEmpty())
        return false;
    for (const QString &cell : record.cells) {
        if (!isBlankCell(cell))
            return false;
    }
    return true;
}

} // namespace

bool isBlankCell(QStringView cell)
{
    for (const QChar c : cell) {
        if (!isBlank(c.unicode()))
            return false;
    }
    return true;
}

// Only the four blank characters are stripped. Unlike QString::trimmed, a line break at either end
// of a quoted cell stays.
QString trimmedBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front().unicode()))
        text = text.mid(1);
    while (!text.isEmpty() && isBlank(text.back().unicode()))
        text.chop(1);
    return text.toString();
}

CsvTable readCsvTable(const QByteArray &bytes)
{
    CsvTable table;
    // A leading two-byte mark in either byte order is refused as UTF-16.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        table.refusal = QCoreApplication::translate(
            "Batch", "The table is UTF-16 text (a spreadsheet's \"Unicode "
                     "text\"); save it as CSV (UTF-8) instead.");
        return table;
    }
    // A NUL anywhere is refused as well; this catches UTF-16 text that has no mark.
    if (bytes.contains('\0')) {
        table.refusal = QCoreApplication::translate(
            "Batch", "The table holds NUL bytes, which no CSV text does (is it "
                     "UTF-16 text, or no table at all?).");
        return table;
    }
    QByteArrayView text(bytes);
    // The mark is stripped before separator detection, so a "sep=" line right after it is still
    // recognised.
    if (text.startsWith(kUtf8Bom)) {
        table.byteOrderMark = true;
        text = text.sliced(kUtf8Bom.size());
    }
    // Only validity is kept from this trial decode; the text is decoded again cell by cell. A mark
    // forces UTF-8 even when the rest is invalid, and the bad cells are then reported one by one.
    bool utf8 = true;
    decodeUtf8(text, &utf8);
    table.encoding = utf8 || table.byteOrderMark ? TableEncoding::Utf8 : TableEncoding::Windows1252;
    table.separator = separatorLine(text);
    table.separatorLine = table.separator != 0;
    if (!table.separatorLine)
        table.separator = detectSeparator(text);

    // Splitting the raw bytes works for Windows-1252 too, since separators, quotes and line ends
    // are ASCII in both encodings.
    for (RawRecord &raw : splitRecords(text, table.separator)) {
        CsvRecord record{raw.row, {}, raw.issues};
        for (const QByteArray &cell : std::as_const(raw.cells)) {
            if (table.encoding == TableEncoding::Windows1252) {
                record.cells.append(charset::decode(cell));
                continue;
            }
            bool valid = true;
            record.cells.append(decodeUtf8(cell, &valid));
            if (!valid) {
                // The issue names the cell just appended.
                record.issues.append(
                    {int(record.cells.size() - 1),
                     QCoreApplication::translate(
                         "Batch", "not valid UTF-8, though the file starts with the UTF-8 "
                                  "byte order mark")});
            }
        }
        if (!isBlankRecord(record))
            table.records.append(std::move(record));
    }
    return table;
}

} // namespace talvimo
