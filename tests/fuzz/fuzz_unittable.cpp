// The unit table reader and its checks fed arbitrary files, and tables written from cells
// drawn from the input in two dialects.
// Invariants: rows are numbered upwards and no cell text is longer than the bytes it came
// from; a table written carefully from any cells reads back to exactly those cells, in
// any dialect (separator, quotes, line ends, byte order mark, Windows-1252); the same
// cells in two dialects, or with the template in another encoding, give the same problems
// and, when ready, the same run; a table that passes its checks gives units whose every
// field reaches the unit as written, with SIM numbers all different.
// Speed: each full read and check of a table costs as much as the rest of an execution, so
// the second dialect and the other template's encoding are each checked on the inputs
// that ask for it (two bits of the column byte), which the fuzzer chooses as freely as
// the rest of the input.

#include "FuzzApp.h"
#include "batch/BatchInput.h"
#include "batch/CsvTable.h"
#include "batch/RunIdentity.h"
#include "batch/UnitSettings.h"
#include "settings/Charset.h"
#include "settings/DeliveryCheck.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QSet>
#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace talvimo;

namespace {

// A profile in Windows-1252, as the window writes one, or in UTF-8 with its mark.
const QByteArray kTemplate("[TEL]\r\nown=\r\nkey1=+4930111\r\n[OTH]\r\nr1=Caf\xE9\r\n"
                           "[SYS]\r\nmm=1234\r\ngkh1=7\r\n");
const QByteArray kUtf8Template("\xEF\xBB\xBF[TEL]\r\nown=\r\nkey1=+4930111\r\n[OTH]\r\n"
                               "r1=Caf\xC3\xA9\r\n[SYS]\r\nmm=1234\r\ngkh1=7\r\n");
constexpr int kMaxUnitsApplied = 8; // rows turned into units per table read
constexpr char kCellEnd = '\x1F';
constexpr char kRowEnd = '\x1E';

bool isUtf8(QByteArrayView bytes)
{
    return bytes.isValidUtf8(); // Qt's validator, not the decoder the reader uses
}

// `csvOut`, if given, receives the table as read, for the caller's own checks.
BatchInput checkRead(const QByteArray &bytes, const QByteArray &templ = kTemplate,
                     CsvTable *csvOut = nullptr)
{
    const CsvTable csv = readCsvTable(bytes);
    FUZZ_CHECK(csv.refusal.isEmpty() || csv.records.isEmpty());
    if (csv.refusal.isEmpty()) {
        const QByteArrayView text = csv.byteOrderMark ? QByteArrayView(bytes).sliced(3) : bytes;
        FUZZ_CHECK((csv.encoding == TableEncoding::Utf8) == (csv.byteOrderMark || isUtf8(text)));
    }
    int lastRow = 0;
    qsizetype characters = 0;
    for (const CsvRecord &record : csv.records) {
        FUZZ_CHECK(record.row > lastRow && !record.cells.isEmpty());
        lastRow = record.row;
        for (const QString &cell : record.cells)
            characters += cell.size();
    }
    FUZZ_CHECK(characters <= bytes.size());
    if (csvOut)
        *csvOut = csv;

    const BatchInput input = checkBatchInput(templ, bytes);
    FUZZ_CHECK(input.problems.listed().size() <= TableProblems::kMaxListed);
    FUZZ_CHECK(input.problems.total() >= input.problems.listed().size());
    if (!input.ready())
        return input;
    QSet<QString> sims;
    for (qsizetype i = 0; i < input.table.rows.size() && i < kMaxUnitsApplied; ++i) {
        const UnitRow &row = input.table.rows[i];
        FieldModel unit;
        FUZZ_CHECK(applyUnitRow(input.templ, row, unit));
        FUZZ_CHECK(checkDelivery(unit).isEmpty());
        for (const UnitCell &cell : row.cells) {
            const int field = entryField(cell.entry);
            const QString value = profileValue(cell.text);
            FUZZ_CHECK(field >= 0); // the port is no column of a unit table
            // A siren option holds no text: on for "1", as the profile reads it.
            if (memoryMap()[std::size_t(field)].kind() == FieldKind::Flag)
                FUZZ_CHECK(unit.checked(field) == (value == QLatin1StringView(kOptionOn)));
            else
                FUZZ_CHECK(unit.text(field) == value);
        }
        const QString sim = unitSimNumber(input.templ, row);
        FUZZ_CHECK(sim.isEmpty() || !sims.contains(sim));
        sims.insert(sim);
    }
    return input;
}

struct Dialect
{
    char separator;
    QByteArray lineEnd;
    bool byteOrderMark;
    bool quoteAll;
    bool finalLineEnd;
    bool windows1252;
};

Dialect dialectOf(std::uint8_t b)
{
    static const char *const ends[] = {"\n", "\r\n", "\r", "\r\n"};
    return {(b & 1) ? ';' : ',', QByteArray(ends[(b >> 1) & 3]),
            bool(b & 8),         bool(b & 16),
            bool(b & 32),        bool(b & 64)};
}

// As a careful spreadsheet writes a table. The header's cells are also quoted when they
// hold the other separator, so that the header decides the separator.
QByteArray writeTable(const QList<QStringList> &rows, const Dialect &dialect)
{
    QByteArray out = dialect.byteOrderMark && !dialect.windows1252 ? "\xEF\xBB\xBF" : "";
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            const QByteArray cell =
                dialect.windows1252 ? charset::encode(rows[r][c]) : rows[r][c].toUtf8();
            const bool quote = dialect.quoteAll || cell.contains(dialect.separator) ||
                               cell.contains('"') || cell.contains('\r') || cell.contains('\n') ||
                               (r == 0 && (cell.contains(',') || cell.contains(';')));
            if (c > 0)
                out += dialect.separator;
            out += quote ? '"' + QByteArray(cell).replace("\"", "\"\"") + '"' : cell;
        }
        if (r + 1 < rows.size() || dialect.finalLineEnd)
            out += dialect.lineEnd;
    }
    return out;
}

// Whether the table reads back to the rows; false when the dialect cannot tell (Windows-1252
// bytes that happen to be UTF-8).
bool readsBack(const CsvTable &csv, const QByteArray &file, const QList<QStringList> &rows,
               const Dialect &dialect)
{
    FUZZ_CHECK(csv.refusal.isEmpty());
    FUZZ_CHECK(csv.separator == dialect.separator);
    if (dialect.windows1252 && isUtf8(file)) {
        for (char b : file) {
            if (static_cast<unsigned char>(b) >= 0x80)
                return false; // the same bytes read as UTF-8 give other characters
        }
    }
    qsizetype next = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const bool blank = std::all_of(rows[r].begin(), rows[r].end(),
                                       [](const QString &cell) { return isBlankCell(cell); });
        if (blank)
            continue;
        FUZZ_CHECK(next < csv.records.size());
        const CsvRecord &record = csv.records[next++];
        FUZZ_CHECK(record.row == r + 1);
        FUZZ_CHECK(record.issues.isEmpty());
        FUZZ_CHECK(record.cells == rows[r]);
    }
    FUZZ_CHECK(next == csv.records.size());
    return true;
}

// Input: two dialect bytes (the second's top bit picks the template), a column count (its
// top bit asks for the second dialect, the next for the other template encoding), one key
// choice per column, then cells, each ended by 0x1F, rows by 0x1E.
void checkRoundTrip(const QByteArray &bytes)
{
    if (bytes.size() < 3)
        return;
    const Dialect first = dialectOf(std::uint8_t(bytes[0]));
    Dialect second = dialectOf(std::uint8_t(bytes[1]));
    second.windows1252 = first.windows1252;             // the same characters in both
    const int columns = 2 + std::uint8_t(bytes[2]) % 8; // so that the header shows its separator
    const bool checkSecond = std::uint8_t(bytes[2]) & 0x80;
    const bool checkOtherTemplate = std::uint8_t(bytes[2]) & 0x40;
    qsizetype at = 3;

    QStringList header;
    const auto &table = profileTable();
    for (int c = 0; c < columns; ++c) {
        const std::uint8_t pick = at < bytes.size() ? std::uint8_t(bytes[at++]) : 0;
        header.append(pick % (table.size() + 1) == table.size()
                          ? QStringLiteral("Label")
                          : QString::fromLatin1(table[pick % (table.size() + 1)].key));
    }

    QList<QStringList> rows{header};
    QStringList row;
    QByteArray cell;
    const auto endCell = [&] {
        cell.replace('\0', ' '); // NUL bytes are refused, rightly
        row.append(first.windows1252 ? charset::decode(cell) : QString::fromUtf8(cell));
        cell.clear();
    };
    for (; at < bytes.size(); ++at) {
        const char b = bytes[at];
        if (b == kCellEnd) {
            endCell();
        } else if (b == kRowEnd) {
            endCell();
            rows.append(row);
            row.clear();
        } else {
            cell.append(b);
        }
    }
    endCell();
    rows.append(row);

    const QByteArray &templ = (bytes[1] & 0x80) ? kUtf8Template : kTemplate;
    const QByteArray a = writeTable(rows, first);
    CsvTable csv;
    const BatchInput inA = checkRead(a, templ, &csv);
    bool exact = readsBack(csv, a, rows, first);
    // The same values in another dialect, or in the other template's encoding, change
    // nothing.
    QList<BatchInput> others;
    if (checkSecond) {
        const QByteArray b = writeTable(rows, second);
        others.append(checkRead(b, templ, &csv));
        exact = readsBack(csv, b, rows, second) && exact;
    }
    if (!exact)
        return;
    if (checkOtherTemplate)
        others.append(checkBatchInput(&templ == &kTemplate ? kUtf8Template : kTemplate, a));
    if (others.isEmpty())
        return;
    const QStringList lines = inA.problems.lines();
    for (const BatchInput &other : others)
        FUZZ_CHECK(other.problems.lines() == lines);
    if (inA.ready() && inA.table.rows.size() <= kMaxUnitsApplied) {
        const QByteArray run = runDigest(inA.templ, inA.table);
        for (const BatchInput &other : others)
            FUZZ_CHECK(runDigest(other.templ, other.table) == run);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkRead(bytes);
    checkRoundTrip(bytes);
    return 0;
}
