// The unit table of a batch: its header, the checks made before any unit is touched, what
// each unit receives, and the identity a resumed run knows its rows by.
#include "batch/BatchInput.h"
#include "batch/RunIdentity.h"
#include "batch/UnitSettings.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "settings/SettingsImage.h"
#include "transfer/TransferGeometry.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

namespace {

// A template as the window saves one, shortened: missing keys take their load defaults.
const QByteArray kTemplate("[COM]\r\nComName=com3\r\n"
                           "[TEL]\r\nown=\r\nkey1=+4930111\r\ncall1=112\r\n"
                           "[OTH]\r\nr2=Unit is well.\r\n"
                           "[SYS]\r\nmm=1234\r\ngkh1=7\r\nxjsj=12\r\n");

// Runs the whole check on a template and a table and keeps only the problem lines, for tests that
// look at nothing else of the result.
QStringList problemLines(const QByteArray &templ, const QByteArray &table)
{
    return checkBatchInput(templ, table).problems.lines();
}

// Builds the bytes a unit would receive for these fields: it starts from a cleared image so only
// what FormToImage writes counts, then takes the first geometry::kTransferSize bytes. Two field
// models give equal results exactly when their transferred part matches.
QByteArray imageOf(const FieldModel &fields)
{
    SettingsImage image;
    image.ClearImage();
    FormToImage(fields, image);
    return image.bytes(0, geometry::kTransferSize).toByteArray();
}

// Gives true only if the file opened and every byte was written; a short write counts as failure,
// and the callers' QVERIFY turns that into a failed test.
bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Each _data slot fills a table of rows with QTest::newRow, and QtTest runs the slot of the same
// name once per row, with QFETCH reading the columns by name.
class tst_UnitTable : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void problems_data();
    void problems();
    void templateProblemsComeFirst();
    void problemsBeyondTheListAreCounted();
    void unitGetsWhatLoadingItsProfileGives_data();
    void unitGetsWhatLoadingItsProfileGives();
    void windows1252TableIsNoted();
    void runDigest_data();
    void runDigest();
    void unitIdentity_data();
    void unitIdentity();
    void files_data();
    void files();
};

// The expected columns are the headers as written in the table, each paired with the profile key
// it was matched to. A pair such as "mM=mm" shows that matching ignores case while the header
// keeps the table's spelling.
void tst_UnitTable::header_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("columns"); // "header=key" in header order
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("keys in any case, label")
        << QByteArray("OWN,Key1,label,mM,GKH1\n1,2,A,3,4\n")
        << QStringList{"OWN=own", "Key1=key1", "label=label", "mM=mm", "GKH1=gkh1"}
        << QStringList{};
    // The separator here is ';'. The tab and the blanks around a name are dropped, so the header
    // is reported trimmed.
    QTest::newRow("blanks around a header")
        << QByteArray(" own ;\tcall5\n1;2\n") << QStringList{"own=own", "call5=call5"}
        << QStringList{};
    QTest::newRow("label alone") << QByteArray("Label\nA\n") << QStringList{"Label=label"}
                                 << QStringList{};
    // Unknown columns are left out of the column list, and each gives a row 1 problem. "edt_key1"
    // is refused even though it ends in a key, so a name must match whole.
    QTest::newRow("unknown column")
        << QByteArray("own,SIM,edt_key1\n1,2,3\n") << QStringList{"own=own"}
        << QStringList{"row 1, column \"SIM\": unknown column: neither a profile key (own, key1, "
                       "...) nor \"label\"",
                       "row 1, column \"edt_key1\": unknown column: neither a profile key (own, "
                       "key1, ...) nor \"label\""};
    // The later copy is dropped, and the problem points back by column letter to the first one.
    QTest::newRow("duplicate column")
        << QByteArray("own,key1,OWN\n1,2,3\n") << QStringList{"own=own", "key1=key1"}
        << QStringList{"row 1, column \"OWN\": the same as column A (\"own\"): each column can "
                       "appear only once"};
    QTest::newRow("duplicate label")
        << QByteArray("label,own,LABEL\nA,1,B\n") << QStringList{"label=label", "own=own"}
        << QStringList{"row 1, column \"LABEL\": the same as column A (\"label\"): each column "
                       "can appear only once"};
    // ComName is a key the template holds, yet it is refused as a column, because the port comes
    // from the batch and not from any row.
    QTest::newRow("the port is no column")
        << QByteArray("ComName,own\ncom3,1\n") << QStringList{"own=own"}
        << QStringList{"row 1, column \"ComName\": the port is no column: a batch writes every "
                       "unit through the one port it is given"};
    // An empty header cell is ignored while its column stays empty. The data row "1,,2" has one
    // cell fewer than the header, which is allowed.
    QTest::newRow("a nameless column left empty is ignored")
        << QByteArray("own,,key1,\n1,,2\n") << QStringList{"own=own", "key1=key1"} << QStringList{};
    // The problem names the data row (2) and the column by letter (B), since the column has no
    // header to quote.
    QTest::newRow("a value in a nameless column")
        << QByteArray("own,,key1\n1,x,2\n") << QStringList{"own=own", "key1=key1"}
        << QStringList{"row 2: a value in column B, which has no name in the header row"};
    QTest::newRow("the header after blank lines")
        << QByteArray("\n\nown\n1\n") << QStringList{"own=own"} << QStringList{};
}

// Turns each column back into "header=key": kLabelColumn marks the label column, and any other
// entry indexes profileTable(), whose keys are read as Latin-1. Comparing the whole list checks
// both which columns survive and their order.
void tst_UnitTable::header()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, problems);
    const BatchInput input = checkBatchInput(kTemplate, table);
    QStringList read;
    for (const UnitColumn &column : input.table.columns) {
        read.append(column.header + u'=' +
                    (column.entry == kLabelColumn
                         ? QStringLiteral("label")
                         : QString::fromLatin1(profileTable()[std::size_t(column.entry)].key)));
    }
    QCOMPARE(read, columns);
    QCOMPARE(input.problems.lines(), problems);
}

void tst_UnitTable::problems_data()
{
    QTest::addColumn<QByteArray>("templ");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("problems");

    // Gives the template a SIM number ("own"), so that every row leaving "own" empty or lacking
    // the column keeps +4917099.
    const QByteArray simTemplate = QByteArray(kTemplate).replace("own=", "own=+4917099");
    QTest::newRow("a good table") << kTemplate
                                  << QByteArray("label;own;key1;m1\r\nA;+4917001;;Hello\r\n"
                                                "B;+4917002;+4930222;\r\n")
                                  << QStringList{};
    QTest::newRow("the guide's example")
        << kTemplate
        << QByteArray("label;own;key1;call1;m1\n"
                      "Anna Berg;+4917011112222;+4930123456;+4930123456;Anna has not got up yet.\n"
                      "Kurt Lind;+4917033334444;+4940987654;;\n"
                      "\"Ward 2; bed 3\";+4917055556666;;112;\n")
        << QStringList{};
    // "Smith, J" is not quoted, so its comma splits it and row 2 has 3 cells. The header is row 1,
    // so data rows start at 2.
    QTest::newRow("a row with more cells than the header")
        << kTemplate << QByteArray("label,own\nSmith, J,+4917001\nB,+4917002\n")
        << QStringList{"row 2: 3 cells, but the header row has 2: is there a separator in a "
                       "cell that is not quoted?"};
    // Rows with fewer cells than the header are accepted. The missing cells keep the template's
    // values.
    QTest::newRow("fewer cells keep the template's")
        << kTemplate << QByteArray("label,own,key1\nA\nB,+4917002\n") << QStringList{};
    // A telephone number may have at most 20 characters. Here there are 21, so the value is
    // reported as not sent.
    QTest::newRow("telephone number too long")
        << kTemplate << QByteArray("own,call1\n+4917001,123456789012345678901\n")
        << QStringList{"row 2, column \"call1\": \"123456789012345678901\": longer than 20 "
                       "characters: not sent"};
    // The header "M1" still matches m1. At 65 characters the value is under the 70 shown, so it is
    // quoted whole and no ellipsis is added.
    QTest::newRow("message too long")
        << kTemplate << QByteArray("own,M1\n+4917001,") + QByteArray(65, 'x') + "\n"
        << QStringList{"row 2, column \"M1\": \"" + QString(65, u'x').left(70) +
                       "\": longer than 64 characters: not sent"};
    // m1 has two limits. At exactly 64 characters the text still fits but is over 63, and the
    // problem says the unit finds no end to it. Above 64 it is not sent at all.
    QTest::newRow("an SMS text of 64")
        << kTemplate << QByteArray("own,m1\n+4917001,") + QByteArray(64, 'x') + "\n"
        << QStringList{"row 2, column \"m1\": \"" + QString(64, u'x') +
                       "\": longer than 63 characters: the unit finds no end to it"};
    // 63 characters is the longest m1 text that raises no problem.
    QTest::newRow("an SMS text of 63")
        << kTemplate << QByteArray("own,m1\n+4917001,") + QByteArray(63, 'x') + "\n"
        << QStringList{};
    // An 80-character value is quoted as its first 70 characters followed by U+2026.
    QTest::newRow("a long value is shown shortened")
        << kTemplate << QByteArray("own,m1\n+4917001,") + QByteArray(80, 'y') + "\n"
        << QStringList{"row 2, column \"m1\": \"" + QString(70, u'y') + QChar(0x2026) +
                       "\": longer than 64 characters: not sent"};
    // The expected line counts the characters that will become '?', here 2.
    QTest::newRow("characters outside the unit's set")
        << kTemplate << QByteArray("own,m1\n+4917001,\xCE\xA9mega \xE2\x89\xA0 3\n")
        << QStringList{"row 2, column \"m1\": \"Ωmega ≠ 3\": 2 characters will be sent as ?"};
    // The character is counted even at the very start of a cell, and it shows in the quoted value.
    QTest::newRow("a character the unit lacks at a value's start")
        << kTemplate << QByteArray("own,r1\n+4917001,\xEF\xBB\xBFok\n")
        << QStringList{QStringLiteral("row 2, column \"r1\": \"\uFEFFok\": 1 character will be "
                                      "sent as ?")};
    // Some characters beyond ASCII belong to the unit's set, so this row raises no problem.
    QTest::newRow("the unit's set beyond ASCII is fine")
        << kTemplate << QByteArray("own,m1\n+4917001,Gr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC\n")
        << QStringList{};
    // A password (mm) keeps its first 4 characters, and the problem says what is sent.
    QTest::newRow("password longer than 4")
        << kTemplate << QByteArray("own,mm\n+4917001,12345\n")
        << QStringList{"row 2, column \"mm\": \"12345\": longer than 4 characters: only \"1234\" "
                       "is sent"};
    // An hour above the range is reported with the value it is sent as (24), not refused.
    QTest::newRow("hour out of range")
        << kTemplate << QByteArray("own,gkh1\n+4917001,30\n")
        << QStringList{"row 2, column \"gkh1\": \"30\": out of range: sent as 24"};
    // A value that is not a number is sent as 0.
    QTest::newRow("minute not a number")
        << kTemplate << QByteArray("own,gkf1\n+4917001,ab\n")
        << QStringList{"row 2, column \"gkf1\": \"ab\": not a number: sent as 0"};
    // A negative minute is reported together with the value the unit receives (255).
    QTest::newRow("negative minute")
        << kTemplate << QByteArray("own,dsf4\n+4917001,-1\n")
        << QStringList{"row 2, column \"dsf4\": \"-1\": -1 is sent as 255"};
    // The interval's top value is 240, and larger values are sent as 240.
    QTest::newRow("interval out of range")
        << kTemplate << QByteArray("own,xjsj\n+4917001,999\n")
        << QStringList{"row 2, column \"xjsj\": \"999\": out of range: sent as 240"};
    // Leading zeros and a '+' are accepted for numbers, and 240 gives no problem, so the top of
    // the interval's range is included.
    QTest::newRow("numbers in range, leading zeros and plus")
        << kTemplate << QByteArray("own,gkh1,gkf1,xjsj\n+4917001,08,+59,240\n") << QStringList{};
    // Blanks, letters and a '+' anywhere but first are refused in telephone numbers. All three
    // cells of the row are reported, in column order.
    QTest::newRow("a telephone number with blanks or letters")
        << kTemplate << QByteArray("own,key1,key2\n+49 170 01,0I7O,1+2\n")
        << QStringList{"row 2, column \"own\": \"+49 170 01\": only digits and a leading \"+\" "
                       "can be entered here",
                       "row 2, column \"key1\": \"0I7O\": only digits and a leading \"+\" can be "
                       "entered here",
                       "row 2, column \"key2\": \"1+2\": only digits and a leading \"+\" can be "
                       "entered here"};
    // The password column takes only digits too, with the same message as the telephone numbers.
    QTest::newRow("a password of letters")
        << kTemplate << QByteArray("own,mm\n+4917001,abcd\n")
        << QStringList{"row 2, column \"mm\": \"abcd\": only digits and a leading \"+\" can be "
                       "entered here"};
    // A number a spreadsheet has turned into exponent form is refused, not expanded back.
    QTest::newRow("a spreadsheet's number format")
        << kTemplate << QByteArray("own\n4.91701E+10\n")
        << QStringList{"row 2, column \"own\": \"4.91701E+10\": only digits and a leading \"+\" "
                       "can be entered here"};
    // The quoted cell holds CRLF. Any line break in a setting cell is a problem of its own.
    QTest::newRow("a line break in a setting")
        << kTemplate << QByteArray("own,m1\n+4917001,\"two\r\nlines\"\n")
        << QStringList{"row 2, column \"m1\": a line break, which no setting can hold"};
    // The 2101-character value passes 2047, so only the length problem is given and the range
    // check is not reported. The value is shown as 70 zeros and an ellipsis.
    QTest::newRow("a value longer than a profile keeps")
        << kTemplate << QByteArray("own,gkh1\n+4917001,") + QByteArray(2100, '0') + "8\n"
        << QStringList{"row 2, column \"gkh1\": \"" + QString(70, u'0') + QChar(0x2026) +
                       "\": longer than 2047 characters, which no setting keeps"};
    // Line breaks are allowed in a label, since a label is not a setting.
    QTest::newRow("a line break in a label is no problem")
        << kTemplate << QByteArray("label,own\n\"two\nlines\",+4917001\n") << QStringList{};
    // One row can give several problems. They come in column order, not grouped by kind.
    QTest::newRow("every problem of a row, left to right")
        << kTemplate << QByteArray("gkh1,own,mm\n25,x,99999\n")
        << QStringList{"row 2, column \"gkh1\": \"25\": out of range: sent as 24",
                       "row 2, column \"own\": \"x\": only digits and a leading \"+\" can be "
                       "entered here",
                       "row 2, column \"mm\": \"99999\": longer than 4 characters: only \"9999\" "
                       "is sent"};
    // The blank line still counts as row 3. Row 4 has 3 cells, the quoted "a,b" being one of them,
    // and only the cell count is reported, not gkh1's "a,b". Row 5's 99 is then clamped as usual.
    QTest::newRow("rows in order, blank rows counted")
        << kTemplate
        << QByteArray("own,gkh1\r\n+4917001,1\r\n\r\n+4917002,\"a,b\",x\r\n"
                      "+4917003,99\r\n")
        << QStringList{"row 4: 3 cells, but the header row has 2: is there a separator in a "
                       "cell that is not quoted?",
                       "row 5, column \"gkh1\": \"99\": out of range: sent as 24"};
    // Cells in an unknown column are not checked, so the character outside the unit's set gives no
    // problem.
    QTest::newRow("an unknown column's cells are not judged")
        << kTemplate << QByteArray("own,note\n+4917001,\xCE\xA9\n")
        << QStringList{"row 1, column \"note\": unknown column: neither a profile key (own, key1, "
                       "...) nor \"label\""};
    // The open quote swallows the rest of the file, so the next line never becomes a row, and a
    // single problem is given.
    QTest::newRow("a quote never closed")
        << kTemplate << QByteArray("own,m1\n+4917001,\"Hello\n+4917002,x\n")
        << QStringList{"row 2, column \"m1\": the quote that opens this cell is never closed, so "
                       "the rest of the file was read into it"};

    // SIM numbers: compared as the unit gets them, the template's included.
    QTest::newRow("the same SIM number twice")
        << kTemplate << QByteArray("own\n+4917001\n+4917002\n+4917001\n+4917001\n")
        << QStringList{"row 4, column \"own\": the SIM number \"+4917001\" again, as in row 2: "
                       "each unit needs its own",
                       "row 5, column \"own\": the SIM number \"+4917001\" again, as in row 2: "
                       "each unit needs its own"};
    // The leading blank and both the double and the single quotes come off before the numbers are
    // compared, so row 3 matches row 2.
    QTest::newRow("the same after blanks and quotes are taken off")
        << kTemplate << QByteArray("label;Own\nA; +4917001\nB;\"'+4917001'\"\n")
        << QStringList{"row 3, column \"Own\": the SIM number \"+4917001\" again, as in row 2: "
                       "each unit needs its own"};
    // Empty SIM cells, with no template SIM, are never counted as duplicates.
    QTest::newRow("rows without a SIM number are no duplicates")
        << kTemplate << QByteArray("label,own\nA,\nB,\nC,+4917001\n") << QStringList{};
    // Rows 2 and 4 both leave "own" empty and so both get +4917099. The later one is reported
    // against the first.
    QTest::newRow("two rows keeping the template's SIM number")
        << simTemplate << QByteArray("label,own\nA,\nB,+4917002\nC,\n")
        << QStringList{"row 4, column \"own\": keeps the template's SIM number \"+4917099\", the "
                       "same as row 2's: each unit needs its own"};
    // Without an "own" column every row keeps the template's SIM number, so with two rows the
    // second is a duplicate.
    QTest::newRow("without a SIM column")
        << simTemplate << QByteArray("label\nA\nB\n")
        << QStringList{"row 3, column \"own\": keeps the template's SIM number \"+4917099\", the "
                       "same as row 2's: each unit needs its own"};
    // Only a second row keeping the template's SIM number is a problem.
    QTest::newRow("one row may keep the template's")
        << simTemplate << QByteArray("label,own\nA,\nB,+4917002\n") << QStringList{};
    // A row that writes the same number as the one row 2 keeps from the template counts as a
    // duplicate.
    QTest::newRow("a row's own equal to the template's kept by another")
        << simTemplate << QByteArray("label,own\nA,\nB,+4917099\n")
        << QStringList{"row 3, column \"own\": the SIM number \"+4917099\" again, as in row 2: "
                       "each unit needs its own"};

    // The table as a whole, and the template.
    QTest::newRow("empty table") << kTemplate << QByteArray("\r\n \r\n")
                                 << QStringList{"The table is empty: it has no header row."};
    // The only row below the header has nothing but empty cells, which does not count as a unit.
    QTest::newRow("no units") << kTemplate << QByteArray("label,own\r\n,\r\n")
                              << QStringList{"The table holds no units: there is no row below "
                                             "its header."};
    // The explicit size keeps the bytes after the first NUL, which a plain C string would cut off.
    // The leading FF FE marks UTF-16, which is refused with a hint on how to save the table.
    QTest::newRow("UTF-16 table")
        << kTemplate << QByteArray("\xFF\xFEo\0w\0n\0", 8)
        << QStringList{"The table is UTF-16 text (a spreadsheet's \"Unicode text\"); save it as "
                       "CSV (UTF-8) instead."};
    // The template's values go through the same checks as cells, reported as "template, key". An
    // empty gkh1 counts as not a number.
    QTest::newRow("template values")
        << QByteArray("[TEL]\r\nown=+49 170\r\ncall1=123456789012345678901\r\n[SYS]\r\ngkh1=\r\n")
        << QByteArray("label\nA\n")
        << QStringList{"template, key \"own\": \"+49 170\": only digits and a leading \"+\" can be "
                       "entered here",
                       "template, key \"call1\": \"123456789012345678901\": longer than 20 "
                       "characters: not sent",
                       "template, key \"gkh1\": \"\": not a number: sent as 0"};
    // Here the files are given in the wrong places. The CSV as template holds no profile key and
    // cannot be used, while its problem comes first. The profile read as a table has "[TEL]" as
    // its header.
    QTest::newRow("a template that is no profile")
        << QByteArray("label,own\nA,+4917001\n") << QByteArray("[TEL]\r\nown=1\r\n")
        << QStringList{"template: the template cannot be used: the file holds none of a profile's "
                       "keys",
                       "row 1, column \"[TEL]\": unknown column: neither a profile key (own, key1, "
                       "...) nor \"label\""};
    // The UTF-16 bytes decode to text with no key line, so the template is refused, not read as
    // empty.
    QTest::newRow("a UTF-16 template without a key")
        << QByteArray("\xFF\xFE[\0T\0", 6) << QByteArray("own\n+4917001\n")
        << QStringList{"template: the template cannot be used: the file holds none of a profile's "
                       "keys"};
    // A UTF-16 template with its byte order mark is decoded and read normally. The size argument
    // keeps the NUL bytes.
    QTest::newRow("a UTF-16 template is read")
        << QByteArray("\xFF\xFE[\0S\0Y\0S\0]\0\r\0\n\0m\0m\0=\0\x31\0\x32\0\r\0\n\0", 30)
        << QByteArray("own\n+4917001\n") << QStringList{};
    // Section and key names match in any case, and a template holding only keys that have load
    // defaults still counts as a profile.
    QTest::newRow("a template of load defaults alone is a profile")
        << QByteArray("[sys]\r\nMM=8062\r\n") << QByteArray("own\n+4917001\n") << QStringList{};
}

// ready() must be true exactly when no problem is listed.
void tst_UnitTable::problems()
{
    QFETCH(QByteArray, templ);
    QFETCH(QByteArray, table);
    QFETCH(QStringList, problems);
    const BatchInput input = checkBatchInput(templ, table);
    QCOMPARE(input.problems.lines(), problems);
    QCOMPARE(input.ready(), problems.isEmpty());
}

// The template's problem comes first, then the problems in row order. The header's duplicate (row
// 1), the clamped values and row 3's cell count are interleaved by row. The dropped duplicate
// column still counts toward the header's 3 cells.
void tst_UnitTable::templateProblemsComeFirst()
{
    // Problems found while reading rows and while judging their values, merged by row.
    const QByteArray templ("[SYS]\r\nxjsj=300\r\n");
    const QByteArray table("own,gkh1,own\n+4917001,25\n+4917002,1,2,3\n+4917003,26\n");
    QCOMPARE(problemLines(templ, table),
             (QStringList{"template, key \"xjsj\": \"300\": out of range: sent as 240",
                          "row 1, column \"own\": the same as column A (\"own\"): each column "
                          "can appear only once",
                          "row 2, column \"gkh1\": \"25\": out of range: sent as 24",
                          "row 3: 4 cells, but the header row has 3: is there a separator in a "
                          "cell that is not quoted?",
                          "row 4, column \"gkh1\": \"26\": out of range: sent as 24"}));
}

// Each of the 1000 rows gives one problem. The listed lines run from row 2 up to row 201 at index
// kMaxListed - 1, so kMaxListed is 200, and one last line counts the other 800.
void tst_UnitTable::problemsBeyondTheListAreCounted()
{
    QByteArray table("own,gkh1\n");
    // Builds SIM numbers +491000 to +491999, all different, so that no duplicate problems add to
    // the count.
    for (int i = 0; i < 1000; ++i)
        table += "+49" + QByteArray::number(1000 + i) + ",25\n";
    const BatchInput input = checkBatchInput(kTemplate, table);
    QCOMPARE(input.problems.total(), 1000);
    const QStringList lines = input.problems.lines();
    QCOMPARE(lines.size(), TableProblems::kMaxListed + 1);
    QCOMPARE(lines.first(),
             QStringLiteral("row 2, column \"gkh1\": \"25\": out of range: sent as 24"));
    QCOMPARE(lines.at(TableProblems::kMaxListed - 1),
             QStringLiteral("row 201, column \"gkh1\": \"25\": out of range: sent as 24"));
    QCOMPARE(lines.last(), QStringLiteral("... and 800 more"));
}

// The profile column is the file that Load Profile must read into exactly the fields and image the
// unit gets from the template plus its row.
void tst_UnitTable::unitGetsWhatLoadingItsProfileGives_data()
{
    QTest::addColumn<QByteArray>("templ");
    QTest::addColumn<QByteArray>("table");   // one unit
    QTest::addColumn<QByteArray>("profile"); // what Load Profile reads for that unit

    // Empty cells and cells of blanks and tabs alike leave the template's values, so the unit
    // equals the template itself.
    QTest::newRow("empty cells keep the template's")
        << kTemplate << QByteArray("label,own,key1,call1,mm\nA,,, \t,\n") << kTemplate;
    // The header "KEY1" matches key1. The expected profile still says com3, but the test checks
    // the port on its own.
    QTest::newRow("cells override")
        << kTemplate << QByteArray("own;KEY1;r2;gkh1\r\n+4917001;+4940222;All fine;9\r\n")
        << QByteArray("[COM]\r\nComName=com3\r\n"
                      "[TEL]\r\nown=+4917001\r\nkey1=+4940222\r\ncall1=112\r\n"
                      "[OTH]\r\nr2=All fine\r\n"
                      "[SYS]\r\nmm=1234\r\ngkh1=9\r\nxjsj=12\r\n");
    // Keys the template lacks are added from the row. The expected profile has them under [TEL],
    // [SYS] and a new [JFQ] section.
    QTest::newRow("keys the template lacks")
        << kTemplate << QByteArray("m2,dsf3,gsms1\nPanic 2,45,+4950333\n")
        << QByteArray(kTemplate)
               .replace("call1=112\r\n", "call1=112\r\ngsms1=+4950333\r\n")
               .replace("xjsj=12\r\n", "xjsj=12\r\ndsf3=45\r\n[JFQ]\r\nm2=Panic 2\r\n");
    // The cell "\"\"\"All fine\"\"\"" is CSV for a value with its own quotes. Those quotes then
    // come off the way a profile load strips them, and the blanks around key1 are trimmed.
    QTest::newRow("blanks and enclosing quotes come off, as in a profile")
        << kTemplate << QByteArray("key1,r2\n  +4940222 ,\"\"\"All fine\"\"\"\n")
        << QByteArray(kTemplate)
               .replace("key1=+4930111", "key1=+4940222")
               .replace("r2=Unit is well.", "r2=All fine");
    // Both cells decode to a pair of quotes ("" and ''). Stripping those leaves an empty value,
    // which replaces the template's value instead of keeping it.
    QTest::newRow("quotes clear a value")
        << kTemplate << QByteArray("key1,call1\n\"\"\"\"\"\",''\n")
        << QByteArray(kTemplate).replace("key1=+4930111", "key1=").replace("call1=112", "call1=");
    // Out-of-range text is stored as written (30, x, 999), just as a profile would hold it. The
    // limits apply only when the fields become the image.
    QTest::newRow("change rules run as in a profile")
        << kTemplate << QByteArray("gkh1,gkf1,xjsj\n30,x,999\n")
        << QByteArray(kTemplate)
               .replace("gkh1=7", "gkh1=30\r\ngkf1=x")
               .replace("xjsj=12", "xjsj=999");
    // Template and table are decoded separately, each by its own encoding. The unit must match a
    // profile written in Windows-1252 holding both values.
    QTest::newRow("Windows-1252 template, UTF-8 table")
        << QByteArray("[OTH]\r\nr1=Caf\xE9\r\nr2=x\r\n")
        << QByteArray("r2\nGr\xC3\xBC\xC3\x9F\x65 \xE2\x82\xAC\n")
        << QByteArray("[OTH]\r\nr1=Caf\xE9\r\nr2=Gr\xFC\xDF\x65 \x80\r\n");
    // The template here starts with a UTF-8 mark and the table is in Windows-1252, the reverse of
    // the row above. The expected profile is again Windows-1252.
    QTest::newRow("UTF-8 template, Windows-1252 table")
        << QByteArray("\xEF\xBB\xBF[OTH]\r\nr1=Caf\xC3\xA9\r\n")
        << QByteArray("r2\nGr\xFC\xDF\x65\n")
        << QByteArray("[OTH]\r\nr1=Caf\xE9\r\nr2=Gr\xFC\xDF\x65\r\n");
}

// Three routes must agree: the fields applyUnitRow sets against those LoadProfile reads, the
// images of both, and unitImage computed directly from the template and the row.
void tst_UnitTable::unitGetsWhatLoadingItsProfileGives()
{
    QFETCH(QByteArray, templ);
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, profile);
    const BatchInput input = checkBatchInput(templ, table);
    QCOMPARE(input.table.rows.size(), 1);
    const UnitRow &row = input.table.rows.first();

    // The folder and the profile written into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("unit.sf"));
    QVERIFY(writeFile(file, profile));
    FieldModel loaded;
    LoadProfile(loaded, file);

    FieldModel unit;
    // The port is set before the row is applied and must be unchanged afterwards.
    unit.setPortName(QStringLiteral("/dev/pts/7")); // the batch's port, never the template's
    QVERIFY(applyUnitRow(input.templ, row, unit));
    QCOMPARE(unit.portName(), QStringLiteral("/dev/pts/7"));
    // Comparing field by field first names the field that differs before the whole images are
    // compared.
    for (int f = 0; f < kFieldCount; ++f)
        QCOMPARE(unit.text(f), loaded.text(f));
    QCOMPARE(imageOf(unit), imageOf(loaded));
    QCOMPARE(unitImage(input.templ, row), imageOf(loaded));
}

// Bytes that are not valid UTF-8 make the table read as Windows-1252. One note then quotes the
// first five cells holding characters beyond ASCII, in row and column order, and counts the rest
// (2 here). These are notes and not problems, so the input is still ready.
void tst_UnitTable::windows1252TableIsNoted()
{
    const BatchInput input = checkBatchInput(
        kTemplate, QByteArray("label;own;m1\r\nZo\xEB;+4917001;Caf\xE9 \x80\r\nB;+4917002;x\r\n"
                              "C;+4917003;\xE0\r\nD;+4917004;\xE1\r\nE;+4917005;\xE2\r\n"
                              "F;+4917006;\xE3\r\nG;+4917007;\xE4\r\n"));
    QVERIFY(input.ready());
    QCOMPARE(input.table.encoding, TableEncoding::Windows1252);
    QCOMPARE(input.table.notes,
             QStringList{"The table is not UTF-8 and was read as Windows-1252, as older "
                         "spreadsheets write CSV. Check that these cells read as meant: row 2, "
                         "column \"label\": \"Zoë\"; row 2, column \"m1\": \"Café €\"; row 4, "
                         "column \"m1\": \"à\"; row 5, column \"m1\": \"á\"; row 6, column "
                         "\"m1\": \"â\" (and 2 more)"});
    QCOMPARE(input.table.rows.first().label, QStringLiteral("Zoë"));

    // The same label in valid UTF-8 raises no note.
    QVERIFY(checkBatchInput(kTemplate, "label\nZo\xC3\xAB\n").table.notes.isEmpty());
}

// sameRun says whether the digest must equal the one for the fixed table used in runDigest, so
// that a resumed run recognises its rows.
void tst_UnitTable::runDigest_data()
{
    QTest::addColumn<QByteArray>("templ");
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("sameRun");

    const QByteArray table("label,own,key1\nA,+4917001,\nB,+4917002,+4930222\n");
    QTest::newRow("the same files") << kTemplate << table << true;
    // Quoting, a byte order mark, CRLF and semicolons leave the digest unchanged, so it is taken
    // from the values read and not from the bytes.
    QTest::newRow("saved again: CRLF, mark, semicolons, quotes")
        << kTemplate
        << QByteArray("\xEF\xBB\xBF\"label\";\"own\";\"key1\"\r\n\"A\";\"+4917001\";\"\"\r\n"
                      "\"B\";\"+4917002\";\"+4930222\"\r\n")
        << true;
    // A leading "sep=" line, as some spreadsheets write, does not change the digest.
    QTest::newRow("saved with a sep= line")
        << kTemplate
        << QByteArray("sep=;\r\nlabel;own;key1\r\nA;+4917001;\r\nB;+4917002;+4930222\r\n") << true;
    QTest::newRow("saved tab-separated")
        << kTemplate << QByteArray("label\town\tkey1\nA\t+4917001\t\nB\t+4917002\t+4930222\n")
        << true;
    // Column order does not count, only the value each row gives each key.
    QTest::newRow("columns in another order")
        << kTemplate << QByteArray("key1,own,label\n,+4917001,A\n+4930222,+4917002,B\n") << true;
    // Labels are not part of the digest.
    QTest::newRow("another label")
        << kTemplate << QByteArray(table).replace("A,", "Kitchen,") << true;
    // A cell giving the template's own value counts the same as an empty cell, so the digest
    // follows what each unit receives.
    QTest::newRow("a cell giving the template's value")
        << kTemplate << QByteArray(table).replace("A,+4917001,", "A,+4917001,+4930111") << true;
    // Reordered sections and keys, a comment and even a different ComName give the same digest, so
    // the port is not part of it.
    QTest::newRow("the template saved again, other order and a comment")
        << QByteArray("; saved again\n[SYS]\nxjsj=12\ngkh1=7\nmm=1234\n[OTH]\nr2=Unit is well.\n"
                      "[TEL]\nkey1=+4930111\ncall1=112\nown=\n[COM]\nComName=com1\n")
        << table << true;
    QTest::newRow("another value")
        << kTemplate << QByteArray(table).replace("+4930222", "+4930223") << false;
    QTest::newRow("another template value")
        << QByteArray(kTemplate).replace("gkh1=7", "gkh1=6") << table << false;
    // Row order counts: swapping A and B changes the digest.
    QTest::newRow("rows swapped") << kTemplate
                                  << QByteArray(
                                         "label,own,key1\nB,+4917002,+4930222\nA,+4917001,\n")
                                  << false;
    // The blank line shifts A and B to rows 3 and 4. The digest changes, so row numbers are part
    // of it.
    QTest::newRow("a blank line moves the rows")
        << kTemplate << QByteArray(table).replace("\nA", "\n\nA") << false;
    QTest::newRow("one unit more") << kTemplate << table + "C,+4917003,\n" << false;
}

// The reference run is always the fixed template and table, and each data row is checked against
// its digest. The digest must be 64 bytes long.
void tst_UnitTable::runDigest()
{
    QFETCH(QByteArray, templ);
    QFETCH(QByteArray, table);
    QFETCH(bool, sameRun);
    const BatchInput first =
        checkBatchInput(kTemplate, "label,own,key1\nA,+4917001,\nB,+4917002,+4930222\n");
    const BatchInput second = checkBatchInput(templ, table);
    QVERIFY(first.ready());
    QVERIFY(second.ready());
    const QByteArray digest = talvimo::runDigest(first.templ, first.table);
    QCOMPARE(digest.size(), 64);
    QCOMPARE(talvimo::runDigest(second.templ, second.table) == digest, sameRun);
}

void tst_UnitTable::unitIdentity_data()
{
    QTest::addColumn<QByteArray>("templ");
    QTest::addColumn<QByteArray>("table"); // one unit
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sim");

    // The label is trimmed before it is shown in the row's text.
    QTest::newRow("label") << kTemplate << QByteArray("label,own\n  Kitchen 2 ,+4917001\n")
                           << "row 2 (Kitchen 2)"
                           << "+4917001";
    // The CRLF inside the label becomes one blank, so the text stays on one line.
    QTest::newRow("label on one line")
        << kTemplate << QByteArray("label,own\n\"Anna\r\nGarden St\",+4917001\n")
        << "row 2 (Anna Garden St)"
        << "+4917001";
    // The blank line makes the unit row 3. With an empty label, the text falls back to the SIM
    // number.
    QTest::newRow("SIM number without a label")
        << kTemplate << QByteArray("label,own\n\n,+4917001\n") << "row 3 (+4917001)"
        << "+4917001";
    // The template's SIM number serves when the row gives none.
    QTest::newRow("the template's SIM number")
        << QByteArray(kTemplate).replace("own=", "own=+4917099") << QByteArray("key1\n+4930222\n")
        << "row 2 (+4917099)"
        << "+4917099";
    // Without a label or any SIM number, the text is only the row, and simNumber is empty.
    QTest::newRow("neither") << kTemplate << QByteArray("key1\n+4930222\n") << "row 2"
                             << "";
}

void tst_UnitTable::unitIdentity()
{
    QFETCH(QByteArray, templ);
    QFETCH(QByteArray, table);
    QFETCH(QString, text);
    QFETCH(QString, sim);
    const BatchInput input = checkBatchInput(templ, table);
    QCOMPARE(input.table.rows.size(), 1);
    const UnitIdentity identity = talvimo::unitIdentity(input.templ, input.table.rows.first());
    QCOMPARE(identity.text(), text);
    QCOMPARE(identity.simNumber, sim);
}

void tst_UnitTable::files_data()
{
    // Names are taken inside a fresh folder, and "%1" in the expected lines stands for that
    // folder's path.
    QTest::addColumn<QString>("templ"); // a name in the test folder
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("problems"); // with %1 for the folder

    QTest::newRow("both good") << "t.sf"
                               << "u.csv" << QStringList{};
    // A missing template is reported with its full path.
    QTest::newRow("missing template")
        << "missing.sf"
        << "u.csv"
        << QStringList{
               "template: the template %1/missing.sf cannot be used: the file does not exist"};
    // A folder under the table's name is refused before reading.
    QTest::newRow("a folder as the table")
        << "t.sf"
        << "folder"
        << QStringList{"The unit table %1/folder cannot be read: it is not a regular file."};
    // The file written in files() is "own\n" plus kMaxUnitTableFileSize newlines, 4 bytes over the
    // limit, which the message gives as 1024 KiB.
    QTest::newRow("table too large")
        << "t.sf"
        << "large.csv"
        << QStringList{"The unit table %1/large.csv cannot be read: it is larger than 1024 KiB."};
    // Without a usable template, the table is still checked, and its problems follow the
    // template's.
    QTest::newRow("the table's problems without a template")
        << "missing.sf"
        << "bad.csv"
        << QStringList{
               "template: the template %1/missing.sf cannot be used: the file does not exist",
               "row 1, column \"sim\": unknown column: neither a profile key (own, key1, "
               "...) nor \"label\""};
    // Swapped files give the same two problems as checking swapped contents, now with the
    // template's path.
    QTest::newRow("the files swapped")
        << "u.csv"
        << "t.sf"
        << QStringList{"template: the template %1/u.csv cannot be used: the file holds none of a "
                       "profile's keys",
                       "row 1, column \"[COM]\": unknown column: neither a profile key (own, key1, "
                       "...) nor \"label\""};
}

// Each data row gets a new temporary folder with every fixture written in it, so the rows do not
// share files.
void tst_UnitTable::files()
{
    QFETCH(QString, templ);
    QFETCH(QString, table);
    QFETCH(QStringList, problems);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("t.sf"), kTemplate));
    QVERIFY(writeFile(dir.filePath("u.csv"), "label,own\nA,+4917001\n"));
    QVERIFY(writeFile(dir.filePath("bad.csv"), "sim\n+4917001\n"));
    QVERIFY(
        writeFile(dir.filePath("large.csv"), "own\n" + QByteArray(kMaxUnitTableFileSize, '\n')));
    QVERIFY(QDir(dir.path()).mkdir("folder"));

    const BatchInput input = readBatchInput(dir.filePath(templ), dir.filePath(table));
    QStringList expected;
    // Fills in the folder path, which is known only now, for each "%1".
    for (const QString &line : problems)
        expected.append(QString(line).replace(QStringLiteral("%1"), dir.path()));
    QCOMPARE(input.problems.lines(), expected);
}

QTEST_GUILESS_MAIN(tst_UnitTable)
#include "tst_unittable.moc"
