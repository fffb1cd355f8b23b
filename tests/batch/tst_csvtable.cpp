// The table reader: the CSV dialects spreadsheets write, and their encodings.
#include "batch/CsvTable.h"

#include <QtTest>

using namespace talvimo;

namespace {

// A record as one text: its row number, then each cell in brackets: "3 [a] [b c]".
QStringList shown(const CsvTable &table)
{
    // Row numbers come from the reader, so blank lines it leaves out still show as gaps in the
    // numbers.
    QStringList records;
    for (const CsvRecord &record : table.records) {
        QString line = QString::number(record.row);
        for (const QString &cell : record.cells)
            line += QStringLiteral(" [%1]").arg(cell);
        records.append(line);
    }
    return records;
}

// Prints one line per issue as row/cell: message. cell is zero-based, so 2/1 in reportedIssues is
// the second cell of row 2.
QStringList issues(const CsvTable &table)
{
    QStringList lines;
    for (const CsvRecord &record : table.records) {
        for (const CsvIssue &issue : record.issues)
            lines.append(
                QStringLiteral("%1/%2: %3").arg(record.row).arg(issue.cell).arg(issue.message));
    }
    return lines;
}

} // namespace

class tst_CsvTable : public QObject
{
    Q_OBJECT

private slots:
    void dialects_data();
    void dialects();
    void encodings_data();
    void encodings();
    void refusals_data();
    void refusals();
    void reportedIssues_data();
    void reportedIssues();
};

// Each row gives the raw bytes, the separator readCsvTable should choose, and the records as
// shown() prints them.
void tst_CsvTable::dialects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("records");

    QTest::newRow("comma, LF") << QByteArray("own,key1\n111,222\n") << ","
                               << QStringList{"1 [own] [key1]", "2 [111] [222]"};
    QTest::newRow("semicolon, CRLF") << QByteArray("own;key1\r\n111;222\r\n") << ";"
                                     << QStringList{"1 [own] [key1]", "2 [111] [222]"};
    QTest::newRow("lone CR, as old Mac spreadsheets")
        << QByteArray("own;key1\r111;222\r") << ";"
        << QStringList{"1 [own] [key1]", "2 [111] [222]"};
    QTest::newRow("no end on the last line") << QByteArray("own,key1\r\n111,222") << ","
                                             << QStringList{"1 [own] [key1]", "2 [111] [222]"};
    QTest::newRow("commas are text in a semicolon file")
        << QByteArray("label;m1\r\nSmith, J;Hello, world\r\n") << ";"
        << QStringList{"1 [label] [m1]", "2 [Smith, J] [Hello, world]"};
    QTest::newRow("semicolons are text in a comma file")
        << QByteArray("label,m1\nA;B,x;y\n") << ","
        << QStringList{"1 [label] [m1]", "2 [A;B] [x;y]"};
    QTest::newRow("a separator inside quotes")
        << QByteArray("label,m1\n\"Smith, J\",\"a,b\"\n") << ","
        << QStringList{"1 [label] [m1]", "2 [Smith, J] [a,b]"};
    // Line breaks inside quotes stay in the cells. Row numbers count line breaks outside quotes,
    // so the line after the quoted one is row 3.
    QTest::newRow("line breaks inside quotes are one row")
        << QByteArray("label,m1\r\n\"two\r\nlines\",\"x\ny\"\r\nnext,z\r\n") << ","
        << QStringList{"1 [label] [m1]", "2 [two\r\nlines] [x\ny]", "3 [next] [z]"};
    // The cell made of a doubled quote between quotes becomes a single quote character.
    QTest::newRow("doubled quotes") << QByteArray("m1\n\"say \"\"hi\"\"\"\n\"\"\"\"\n") << ","
                                    << QStringList{"1 [m1]", "2 [say \"hi\"]", "3 [\"]"};
    QTest::newRow("empty quoted cells")
        << QByteArray("a,b,c\n\"\",x,\"\"\n") << "," << QStringList{"1 [a] [b] [c]", "2 [] [x] []"};
    // A quote only opens quoting at the start of a cell. Anywhere else it is kept as text.
    QTest::newRow("a quote inside an unquoted cell is text")
        << QByteArray("m1,m2\nsay \"hi\",5\" tall\n") << ","
        << QStringList{"1 [m1] [m2]", "2 [say \"hi\"] [5\" tall]"};
    // Spaces and tabs after a closing quote are dropped, while blanks in unquoted cells are kept,
    // as the next row shows.
    QTest::newRow("blanks after a closing quote are dropped")
        << QByteArray("a,b\n\"x\"  ,\"y\"\t\n") << "," << QStringList{"1 [a] [b]", "2 [x] [y]"};
    QTest::newRow("blanks are kept in cells")
        << QByteArray("a,b\n x , y\n") << "," << QStringList{"1 [a] [b]", "2 [ x ] [ y]"};
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xEF\xBB\xBFown;key1\r\n1;2\r\n") << ";"
                                           << QStringList{"1 [own] [key1]", "2 [1] [2]"};
    // A CR LF is one line break. The lines are own at 1, blanks at 2, 4 and 5, 111 at 3 and 222 at
    // 6.
    QTest::newRow("blank lines are left out but counted")
        << QByteArray("own\n\n111\n\r\n\n222") << ","
        << QStringList{"1 [own]", "3 [111]", "6 [222]"};
    // Lines holding only blanks, separators and empty or blank quoted cells count as blank. They
    // are left out but still numbered.
    QTest::newRow("rows of blanks and separators are blank")
        << QByteArray("own,key1\n , \n,,\n\t\n\"\",\" \"\n111,222\n") << ","
        << QStringList{"1 [own] [key1]", "6 [111] [222]"};
    // The blank lines before the header are skipped. The separator is still found from the first
    // line that is kept, row 3.
    QTest::newRow("blank lines before the header")
        << QByteArray("\r\n;;;\r\nown;key1\r\n1;2\r\n") << ";"
        << QStringList{"3 [own] [key1]", "4 [1] [2]"};
    QTest::newRow("short and long rows as they stand")
        << QByteArray("a,b,c\n1\n1,2,3,4\n") << ","
        << QStringList{"1 [a] [b] [c]", "2 [1]", "3 [1] [2] [3] [4]"};
    QTest::newRow("a header without separators: comma")
        << QByteArray("own\n1;2\n") << "," << QStringList{"1 [own]", "2 [1;2]"};
    // The header holds two semicolons and one comma, so the semicolon is chosen.
    QTest::newRow("the header's more frequent separator wins")
        << QByteArray("a;b;c,d\n1;2;3\n") << ";" << QStringList{"1 [a] [b] [c,d]", "2 [1] [2] [3]"};
    // Only the comma lies outside the quotes, so it is chosen despite the three semicolons.
    QTest::newRow("separators inside the header's quotes do not count")
        << QByteArray("\"a;b;c\",d\n1,2\n") << "," << QStringList{"1 [a;b;c] [d]", "2 [1] [2]"};
    QTest::newRow("a trailing separator is an empty cell")
        << QByteArray("a,b,\n1,2,\n") << "," << QStringList{"1 [a] [b] []", "2 [1] [2] []"};
    // Empty input gives no records, no refusal and the comma separator.
    QTest::newRow("empty file") << QByteArray() << "," << QStringList{};
    QTest::newRow("tab-separated")
        << QByteArray("label\town\tm1\r\nSmith, J\t+4917001\tHello; world\r\n") << "\t"
        << QStringList{"1 [label] [own] [m1]", "2 [Smith, J] [+4917001] [Hello; world]"};
    QTest::newRow("tab-separated, quoted and with empty cells")
        << QByteArray("own\tkey1\t\n\"1\t2\"\t\t\n") << "\t"
        << QStringList{"1 [own] [key1] []", "2 [1\t2] [] []"};
    // The tab here is text, because the header's comma sets the separator.
    QTest::newRow("tabs beside a comma are text")
        << QByteArray("own,\tkey1\n1,2\n") << "," << QStringList{"1 [own] [\tkey1]", "2 [1] [2]"};
    // The named separator wins although the header holds a comma and a semicolon once each. Rows
    // are numbered from the line after sep=.
    QTest::newRow("a sep= line names the separator and is no row")
        << QByteArray("sep=;\r\nown,key1;m1\r\n1;a,b\r\n") << ";"
        << QStringList{"1 [own,key1] [m1]", "2 [1] [a,b]"};
    // A sep= line that a spreadsheet quoted and padded with empty cells is still recognised, and
    // its comma is used.
    QTest::newRow("sep= saved again as a cell: quoted, with empty cells")
        << QByteArray("\"sep=,\",,\nown;x,key1\n1,2\n") << ","
        << QStringList{"1 [own;x] [key1]", "2 [1] [2]"};
    // The keyword matches in capitals too, and is found after the byte order mark.
    QTest::newRow("sep= with a tab, after a byte order mark")
        << QByteArray("\xEF\xBB\xBFSEP=\t\nown\tkey1\n1\t2\n") << "\t"
        << QStringList{"1 [own] [key1]", "2 [1] [2]"};
    // Text after the separator means this is no sep= line. It is row 1, and its semicolon is taken
    // as the separator.
    QTest::newRow("a first row that only looks like sep=")
        << QByteArray("sep=;x\n1;2\n") << ";" << QStringList{"1 [sep=] [x]", "2 [1] [2]"};
}

void tst_CsvTable::dialects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(QStringList, records);
    const CsvTable table = readCsvTable(bytes);
    QCOMPARE(table.refusal, QString());
    // separator is a single character, so it is compared as a one-character string.
    QCOMPARE(QString(QLatin1Char(table.separator)), separator);
    QCOMPARE(shown(table), records);
    QCOMPARE(issues(table), QStringList());
}

void tst_CsvTable::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cell"); // the second row's first cell
    QTest::addColumn<bool>("windows1252");

    // Valid UTF-8 throughout keeps the file UTF-8. Any one invalid sequence turns the whole file
    // into Windows-1252, as the later rows show, where a valid ë elsewhere is then read as two
    // characters.
    QTest::newRow("UTF-8") << QByteArray("label\nZo\xC3\xAB \xE2\x82\xAC\n") << "Zoë €" << false;
    QTest::newRow("UTF-8 with its mark")
        << QByteArray("\xEF\xBB\xBFlabel\nZo\xC3\xAB\n") << "Zoë" << false;
    QTest::newRow("UTF-8 beyond 16 bits") << QByteArray("label\n\xF0\x9F\x98\x80\n")
                                          << QString::fromUtf8("\xF0\x9F\x98\x80") << false;
    QTest::newRow("a mark inside a cell is a character")
        << QByteArray("label\nx\xEF\xBB\xBFy\n") << QString::fromUtf8("x\xEF\xBB\xBFy") << false;
    // Only the file's first bytes count as a byte order mark. At the start of the second row it
    // stays U+FEFF in the cell.
    QTest::newRow("a mark starting a later cell is a character")
        << QByteArray("label\n\xEF\xBB\xBFy\n") << QChar(0xFEFF) + QStringLiteral("y") << false;
    QTest::newRow("Windows-1252") << QByteArray("label\nZo\xEB \x80 \x93q\x94\n") << "Zoë € “q”"
                                  << true;
    QTest::newRow("one byte that is no UTF-8 makes it Windows-1252")
        << QByteArray("label\nZo\xC3\xAB\nCaf\xE9\n") << "ZoÃ«" << true;
    QTest::newRow("UTF-8 cut short at the end") << QByteArray("label\nabc\xC3") << "abcÃ" << true;
    QTest::newRow("overlong form is no UTF-8") << QByteArray("label\n\xC1\xBF\n") << "Á¿" << true;
    // In the Windows-1252 reading, byte 0x80 becomes U+20AC while 0x90 stays U+0090, as the
    // expected cells show.
    QTest::newRow("surrogate is no UTF-8")
        << QByteArray("label\n\xED\xA0\x80\n") << QString::fromLatin1("\xED\xA0") + QChar(0x20AC)
        << true;
    QTest::newRow("beyond U+10FFFF is no UTF-8")
        << QByteArray("label\n\xF4\x90\x80\x80\n")
        << QString::fromLatin1("\xF4") + QChar(0x0090) + QChar(0x20AC) + QChar(0x20AC) << true;
}

void tst_CsvTable::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cell);
    QFETCH(bool, windows1252);
    const CsvTable table = readCsvTable(bytes);
    QCOMPARE(table.refusal, QString());
    QCOMPARE(table.encoding == TableEncoding::Windows1252, windows1252);
    QVERIFY(table.records.size() >= 2);
    // cells.value(0) gives an empty string when the row has no cells, so the QCOMPARE fails
    // instead of crashing.
    QCOMPARE(table.records[1].cells.value(0), cell);
    QCOMPARE(issues(table), QStringList());
}

void tst_CsvTable::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");

    const QString utf16 = QStringLiteral("The table is UTF-16 text (a spreadsheet's \"Unicode "
                                         "text\"); save it as CSV (UTF-8) instead.");
    const QString nul = QStringLiteral("The table holds NUL bytes, which no CSV text does (is it "
                                       "UTF-16 text, or no table at all?).");
    // The lengths are given explicitly because the bytes contain NULs, which would end a C string
    // early.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFEo\0w\0n\0", 8) << utf16;
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0o\0w\0n", 8) << utf16;
    QTest::newRow("UTF-16 without a mark") << QByteArray("o\0w\0n\0", 6) << nul;
    QTest::newRow("a NUL in a cell") << QByteArray("own\n12\0003\n", 7) << nul;
}

void tst_CsvTable::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const CsvTable table = readCsvTable(bytes);
    QCOMPARE(table.refusal, refusal);
    // A refused table keeps no records at all.
    QVERIFY(table.records.isEmpty());
}

void tst_CsvTable::reportedIssues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("issues");

    // An unclosed quote swallows the rest of the file, line breaks included. The issue names that
    // second cell.
    QTest::newRow("a quote never closed takes the rest of the file")
        << QByteArray("label,m1\nA,\"open\nB,x\n")
        << QStringList{"1 [label] [m1]", "2 [A] [open\nB,x\n]"}
        << QStringList{"2/1: the quote that opens this cell is never closed, so the rest of "
                       "the file was read into it"};
    // The text after the closing quote is appended with its leading blank dropped, giving SmithJr.
    QTest::newRow("text after the closing quote")
        << QByteArray("label,m1\n\"Smith\" Jr,x\n")
        << QStringList{"1 [label] [m1]", "2 [SmithJr] [x]"}
        << QStringList{"2/0: text after the closing quote of a quoted cell (quote the whole "
                       "cell and double each quote inside it)"};
    // With the UTF-8 mark present there is no switch to Windows-1252. The bad byte becomes U+FFFD
    // and is reported as an issue.
    QTest::newRow("text not UTF-8 in a file marked as UTF-8")
        << QByteArray("\xEF\xBB\xBFlabel,m1\nA,Caf\xE9\n")
        << QStringList{"1 [label] [m1]", QStringLiteral("2 [A] [Caf\uFFFD]")}
        << QStringList{"2/1: not valid UTF-8, though the file starts with the UTF-8 byte order "
                       "mark"};
}

void tst_CsvTable::reportedIssues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, records);
    QFETCH(QStringList, issues);
    const CsvTable table = readCsvTable(bytes);
    QCOMPARE(shown(table), records);
    // The issues variable fetched above hides the helper, so the global qualifier is needed to
    // reach it.
    QCOMPARE(::issues(table), issues);
}

QTEST_GUILESS_MAIN(tst_CsvTable)
#include "tst_csvtable.moc"
