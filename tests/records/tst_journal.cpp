// The journal: one CSV line per transfer, appended and never rewritten, whole even when
// two programs append at once or one is killed while appending.
#include "TestFiles.h"
#include "records/Journal.h"
#include "records/JournalChain.h"
#include "records/SpreadsheetCell.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

// Registers JournalEntry with Qt's meta-type system so it can be a data column in QTest::addColumn
// and be read back with QFETCH.
Q_DECLARE_METATYPE(talvimo::JournalEntry)

namespace {

// Builds one unbatched entry with every column filled. The time carries milliseconds and a fixed
// +02:00 offset so the tests can check that both survive writing and reading. Only `detail` varies
// between callers, and it defaults to "x".
JournalEntry entry(const QString &detail = QStringLiteral("x"))
{
    JournalEntry e;
    // QTimeZone(7200) is a fixed offset of 7200 seconds, written as "+02:00" in the expected lines
    // below.
    e.time = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22, 123), QTimeZone(7200));
    e.direction = QStringLiteral("download");
    e.port = QStringLiteral("com1");
    e.outcome = Outcome::Success;
    e.sim = QStringLiteral("+4930123456");
    e.profile = QStringLiteral("/home/a/grandma.sf");
    // Sixty-four hex characters, the length of a SHA-256 digest written as hex.
    e.sha256 = QString(64, u'0');
    e.version = QStringLiteral("1.0.0");
    e.backup = QStringLiteral("2024-05-01_14-03-22.123_download_+4930123456.bin");
    e.detail = detail;
    return e;
}

// Starts an appender child; with `count` 0 it appends until killed.
void startAppender(QProcess &process, const QString &path, const QString &tag, int count = 0)
{
    // The child gets the journal path and a tag. A positive count is passed as a third argument;
    // with no count the child keeps appending until it is killed.
    QStringList arguments{path, tag};
    if (count > 0)
        arguments << QString::number(count);
    // TALVIMO_JOURNAL_APPENDER names the child program. start() returns before the child runs, so
    // callers must wait on the process themselves.
    process.start(QStringLiteral(TALVIMO_JOURNAL_APPENDER), arguments);
}

} // namespace

// Every slot is one test. All tests share one temporary folder, and each test uses a file name of
// its own within it.
class tst_Journal : public QObject
{
    Q_OBJECT

private slots:
    void linesReadBackAsWritten_data();
    void linesReadBackAsWritten();
    void aNewFileStartsWithOneHeader();
    void eachAppendAddsOneLineAndKeepsTheRest();
    void outcomesReadAsEveryVersionWroteThem_data();
    void outcomesReadAsEveryVersionWroteThem();
    void cellsNeverRunAsFormulas_data();
    void cellsNeverRunAsFormulas();
    void unreadableLinesAreSkipped_data();
    void unreadableLinesAreSkipped();
    void aPartialLastLineIsClosedBeforeTheNextLine();
    void twoProgramsAppendingAtOnceMixNoLines();
    void aProgramKilledWhileAppendingLeavesEveryLineWhole();
    void aFolderThatCannotBeMadeIsReported();

private:
    QTemporaryDir m_dir;
};

// Pairs each entry with the exact bytes Journal::line should write for it, one column per field. A
// line outside a batch ends at the half-written flag ("yes"/"no"); a batch line adds its label,
// row and run after that flag.
void tst_Journal::linesReadBackAsWritten_data()
{
    QTest::addColumn<JournalEntry>("entry");
    QTest::addColumn<QByteArray>("line"); // as written, without its line end

    QTest::newRow("plain") << entry()
                           << QByteArray("2024-05-01T14:03:22.123+02:00,download,com1,success,"
                                         "+4930123456,/home/a/grandma.sf,") +
                                  QByteArray(64, '0') +
                                  ",1.0.0,2024-05-01_14-03-22.123_download_+4930123456.bin,x,no";
    // The comma and quotes in the profile force quoting, and each inner quote is doubled. The
    // detail's leading and trailing blanks are also quoted, so they read back intact. halfWritten
    // true is written as "yes".
    JournalEntry e = entry();
    e.profile = QStringLiteral("C:\\units\\a, b \"c\".sf");
    e.detail = QStringLiteral(" padded ");
    e.halfWritten = true;
    QTest::newRow("commas, quotes and blanks are quoted")
        << e
        << QByteArray("2024-05-01T14:03:22.123+02:00,download,com1,success,+4930123456,"
                      "\"C:\\units\\a, b \"\"c\"\".sf\",") +
               QByteArray(64, '0') +
               ",1.0.0,2024-05-01_14-03-22.123_download_+4930123456.bin,\" padded \",yes";
    // Non-ASCII text is written as raw UTF-8 bytes. GaveUp is written as "Command Over Time", and
    // each cleared field leaves two commas side by side.
    e = entry();
    e.profile = QString::fromUtf8("/home/j\xC3\xBCrgen/Gro\xC3\x9F"
                                  "mutter.sf");
    e.outcome = Outcome::GaveUp;
    e.sim.clear();
    e.sha256.clear();
    e.backup.clear();
    e.detail.clear();
    QTest::newRow("UTF-8 and empty fields")
        << e
        << QByteArray("2024-05-01T14:03:22.123+02:00,download,com1,Command Over Time,,"
                      "/home/j\xC3\xBCrgen/Gro\xC3\x9Fmutter.sf,,1.0.0,,,no");
    // The SIM, the detail and the batch label each start as a formula would, so each gains a
    // leading apostrophe. "-1 is sent as 255" starts with a minus but is not a bare number, so it
    // is prefixed too.
    e = entry();
    e.outcome = Outcome::NoAnswer;
    e.sim = QStringLiteral("=cmd|' /C calc'!A0");
    e.detail = QStringLiteral("-1 is sent as 255");
    e.batchLabel = QStringLiteral("@SUM(A1)");
    e.batchRow = 2;
    e.batchRun = QString(64, u'b');
    QTest::newRow("cells a spreadsheet would run are written as text")
        << e
        << QByteArray("2024-05-01T14:03:22.123+02:00,download,com1,no answer,'=cmd|' /C "
                      "calc'!A0,/home/a/grandma.sf,") +
               QByteArray(64, '0') +
               ",1.0.0,2024-05-01_14-03-22.123_download_+4930123456.bin,'-1 is sent as 255,no,"
               "'@SUM(A1),2," +
               QByteArray(64, 'b');
    // In a batch line the label is quoted because it holds a comma. The row is written as a plain
    // number, then the 64-character run.
    e = entry();
    e.batchLabel = QStringLiteral("Ward 2, bed 3");
    e.batchRow = 4;
    e.batchRun = QString(64, u'a');
    QTest::newRow("a unit of a batch: three columns more")
        << e
        << QByteArray("2024-05-01T14:03:22.123+02:00,download,com1,success,+4930123456,"
                      "/home/a/grandma.sf,") +
               QByteArray(64, '0') +
               ",1.0.0,2024-05-01_14-03-22.123_download_+4930123456.bin,x,no,"
               "\"Ward 2, bed 3\",4," +
               QByteArray(64, 'a');
}

void tst_Journal::linesReadBackAsWritten()
{
    QFETCH(JournalEntry, entry);
    QFETCH(QByteArray, line);
    // Journal::line ends its output with '\n', while parseLine takes a line without that end, as
    // read() hands lines over.
    QCOMPARE(Journal::line(entry), line + '\n');
    const std::optional<JournalEntry> read = Journal::parseLine(line);
    QVERIFY(read);
    QCOMPARE(read->time, entry.time);
    // QDateTime equality compares instants only. This separate check proves that the +02:00 offset
    // itself is kept and not turned into UTC.
    QCOMPARE(read->time.offsetFromUtc(), 7200);
    QCOMPARE(read->direction, entry.direction);
    QCOMPARE(read->port, entry.port);
    QCOMPARE(read->outcome, entry.outcome);
    QCOMPARE(read->sim, entry.sim);
    QCOMPARE(read->profile, entry.profile);
    QCOMPARE(read->sha256, entry.sha256);
    QCOMPARE(read->version, entry.version);
    QCOMPARE(read->backup, entry.backup);
    QCOMPARE(read->detail, entry.detail);
    QCOMPARE(read->halfWritten, entry.halfWritten);
    QCOMPARE(read->batchLabel, entry.batchLabel);
    QCOMPARE(read->batchRow, entry.batchRow);
    QCOMPARE(read->batchRun, entry.batchRun);
}

// The folder "new" does not exist yet, so the first append has to create it before it writes the
// header.
void tst_Journal::aNewFileStartsWithOneHeader()
{
    const QString path = m_dir.filePath(QStringLiteral("new/journal.csv"));
    const Journal journal(path);
    QString why;
    QVERIFY2(journal.append(entry(QStringLiteral("1")), &why), qPrintable(why));
    QVERIFY(journal.append(entry(QStringLiteral("2")), &why));
    const QList<QByteArray> lines = readBytes(path).split('\n');
    // split('\n') on "header\nline\nline\n" gives four parts. The last part is empty because the
    // file ends with a line end.
    QCOMPARE(lines.size(), 4); // header, two lines, nothing after the last line end
    QCOMPARE(lines[0] + '\n', Journal::header());
    QVERIFY(lines[3].isEmpty());
}

void tst_Journal::eachAppendAddsOneLineAndKeepsTheRest()
{
    // The existing content is written raw: a header, one valid line, and a line no parser accepts,
    // ending in CR LF.
    const QString path = m_dir.filePath(QStringLiteral("keep.csv"));
    // Whatever was there stays byte for byte, a line end included, however odd.
    const QByteArray before =
        Journal::header() + Journal::line(entry(QStringLiteral("old"))) + "an odd line, kept\r\n";
    QVERIFY(writeBytes(path, before));
    const Journal journal(path);
    QString why;
    QVERIFY(journal.append(entry(QStringLiteral("a, line breaks\r\nand\ttabs")), &why));
    const QByteArray after = readBytes(path);
    // Appending must leave every earlier byte in place, and it adds exactly one '\n'.
    QVERIFY(after.startsWith(before));
    QCOMPARE(after.count('\n'), before.count('\n') + 1);
    // Starting at -1 proves that read() really writes the count.
    int skipped = -1;
    const QList<JournalEntry> entries = journal.read(&skipped);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1].detail, QStringLiteral("a, line breaks??and?tabs"));
    // The header is neither an entry nor a skipped line. Only the odd line counts as skipped.
    QCOMPARE(skipped, 1); // the odd line
}

void tst_Journal::outcomesReadAsEveryVersionWroteThem_data()
{
    QTest::addColumn<QByteArray>("text");
    // The texts listed here are read exactly, letter case included. "Success" with a capital S is
    // rejected, just as an unknown word is.
    QTest::addColumn<int>("outcome"); // -1: the line is not read
    QTest::newRow("success") << QByteArray("success") << int(Outcome::Success);
    QTest::newRow("given up") << QByteArray("Command Over Time") << int(Outcome::GaveUp);
    QTest::newRow("port error") << QByteArray("port error") << int(Outcome::PortError);
    QTest::newRow("stopped") << QByteArray("stopped") << int(Outcome::Stopped);
    QTest::newRow("verify failed") << QByteArray("verify failed") << int(Outcome::VerifyFailed);
    QTest::newRow("no answer") << QByteArray("no answer") << int(Outcome::NoAnswer);
    QTest::newRow("an outcome no version wrote") << QByteArray("exploded") << -1;
    QTest::newRow("another letter case") << QByteArray("Success") << -1;
}

void tst_Journal::outcomesReadAsEveryVersionWroteThem()
{
    QFETCH(QByteArray, text);
    QFETCH(int, outcome);
    // chopped(1) drops the line end that parseLine does not take. ",success," occurs only in the
    // outcome column of entry(), because its detail is "x", so the replace swaps exactly that
    // column.
    const QByteArray line =
        Journal::line(entry()).chopped(1).replace(",success,", "," + text + ",");
    const std::optional<JournalEntry> read = Journal::parseLine(line);
    QCOMPARE(read.has_value(), outcome >= 0);
    if (!read)
        return;
    QCOMPARE(int(read->outcome), outcome);
    // outcomeText must give back the same bytes, so a line that is read and then written again
    // keeps its outcome text.
    QCOMPARE(outcomeText(read->outcome).toUtf8(), text); // and written the same again
}

// The journal opens in a spreadsheet: no cell may run as a formula there, whatever a unit
// or a table put into it, and each reads back as it was.
void tst_Journal::cellsNeverRunAsFormulas_data()
{
    // The expected cells show the rule. A cell whose first character after any blanks, tabs or CRs
    // is =, +, - or @ gets one apostrophe in front, unless it is a signed number ("-5", "+358 40
    // 1234567"). A cell that already starts with apostrophes gets one more only when a formula
    // follows them ("'=1+1" becomes "''=1+1"), so that fromSpreadsheetCell removes exactly one.
    // "'+4930" is left as it is.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell"); // as written

    QTest::newRow("plain text") << "Anna Berg"
                                << "Anna Berg";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("a formula") << "=cmd|' /C calc'!A0"
                               << "'=cmd|' /C calc'!A0";
    QTest::newRow("a formula after a plus") << "+cmd|' /C calc'!A0"
                                            << "'+cmd|' /C calc'!A0";
    QTest::newRow("arithmetic after a minus") << "-2+3"
                                              << "'-2+3";
    QTest::newRow("a function after an at sign") << "@SUM(A1)"
                                                 << "'@SUM(A1)";
    QTest::newRow("a formula after blanks") << "  =1+1"
                                            << "'  =1+1";
    QTest::newRow("a formula after a tab") << "\t=1+1"
                                           << "'\t=1+1";
    QTest::newRow("a formula after a carriage return") << "\r=1+1"
                                                       << "'\r=1+1";
    QTest::newRow("a lone plus") << "+"
                                 << "'+";
    QTest::newRow("an international telephone number") << "+4930123456"
                                                       << "+4930123456";
    QTest::newRow("one with blanks") << "+358 40 1234567"
                                     << "+358 40 1234567";
    QTest::newRow("a negative number") << "-5"
                                       << "-5";
    // The dashes stop this from being a plain signed number, so a spreadsheet would compute 49
    // minus 30 minus 123; it therefore gets the apostrophe.
    QTest::newRow("a number with dashes, which a spreadsheet would subtract") << "+49-30-123"
                                                                              << "'+49-30-123";
    QTest::newRow("an equals sign inside") << "a=b"
                                           << "a=b";
    QTest::newRow("an apostrophe of its own") << "'quoted'"
                                              << "'quoted'";
    QTest::newRow("an apostrophe before a number") << "'+4930"
                                                   << "'+4930";
    QTest::newRow("an apostrophe before a formula") << "'=1+1"
                                                    << "''=1+1";
    QTest::newRow("two apostrophes before a formula") << "''@x"
                                                      << "'''@x";
}

void tst_Journal::cellsNeverRunAsFormulas()
{
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(spreadsheetCell(text), cell);
    // Reading the cell back must give the original text exactly, so the apostrophe added on
    // writing is the only one removed.
    QCOMPARE(fromSpreadsheetCell(cell), text);

    // Through a journal line, in a column of a batch's line as in one of every line.
    if (text.contains(u'\t') || text.contains(u'\r'))
        return; // the journal writes control characters as "?"
    JournalEntry e = entry();
    e.sim = text;
    // The same text goes into the SIM column and the batch-label column, so the rule is checked
    // both in the common columns and after the half-written flag.
    e.batchLabel = text;
    e.batchRow = 3;
    e.batchRun = QString(64, u'c');
    const QByteArray line = Journal::line(e).chopped(1);
    const std::optional<JournalEntry> read = Journal::parseLine(line);
    QVERIFY2(read, line.constData());
    QCOMPARE(read->sim, text);
    QCOMPARE(read->batchLabel, text);
    // No cell of the line, as a spreadsheet splits it, starts a formula.
    static const QRegularExpression number(QStringLiteral("^[+-][0-9 ]*[0-9][0-9 ]*$"));
    for (const QByteArray &field : line.split(',')) {
        // For a quoted field the opening quote is dropped, so the check sees the first character a
        // spreadsheet shows in that cell.
        const QString bare = QString::fromUtf8(field.startsWith('"') ? field.mid(1) : field);
        QVERIFY2(bare.isEmpty() || !QStringLiteral("=+-@").contains(bare.front()) ||
                     number.match(bare).hasMatch(),
                 line.constData());
    }
}

void tst_Journal::unreadableLinesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("tail"); // after a header and one whole line
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("skipped");

    // Each row's tail follows the header and one whole line, so `entries` counts that first line
    // as well.
    const QByteArray whole = Journal::line(entry());
    QTest::newRow("nothing") << QByteArray() << 1 << 0;
    QTest::newRow("a blank line") << QByteArray("\n") << 1 << 0;
    // A repeated header is neither an entry nor a skipped line.
    QTest::newRow("a second header") << Journal::header() << 1 << 0;
    QTest::newRow("CR LF line ends") << QByteArray(whole).replace("\n", "\r\n") << 2 << 0;
    // Each prefix has no line end and is missing the trailing columns. It counts as one skipped
    // line; at no cut length may it read as an entry.
    for (int cut : {1, 30, 100, int(whole.size()) - 3, int(whole.size()) - 1})
        QTest::addRow("a last line cut after %d bytes", cut) << whole.first(cut) << 1 << 1;
    // The cut line is ended by a '\n' and a whole line follows it. The cut line is skipped, while
    // the following line still reads.
    QTest::newRow("a cut line closed by the next")
        << whole.first(whole.size() - 3) + '\n' + whole << 2 << 1;
    QTest::newRow("a quote left open") << QByteArray("2024-05-01T14:03:22Z,\"a,b\n") << 1 << 1;
    QTest::newRow("a line that is no journal line") << QByteArray("hello\n") << 1 << 1;
    // Month 13 makes the time column fail to parse, so the whole line is skipped.
    QTest::newRow("a bad time") << QByteArray(whole).replace("2024-05-01", "2024-13-01") << 1 << 1;
    QTest::newRow("an outcome this program does not know")
        << QByteArray(whole).replace(",success,", ",exploded,") << 1 << 1;

    // A batch's line cut short and closed by the next line never reads as another row's.
    JournalEntry batch = entry();
    batch.batchRow = 12;
    batch.batchRun = QString(64, u'f');
    const QByteArray unit = Journal::line(batch);
    // The batch line ends in ",no,,12," followed by 64 'f's; its label is empty. A cut 3, 40 or 64
    // bytes before the end shortens or removes the run, and each such line must be skipped, not
    // read with a shorter run or as an unbatched line.
    for (int cut : {3, 40, 64})
        QTest::addRow("a batch line cut %d bytes before its end, closed", cut)
            << unit.first(unit.size() - 1 - cut) + '\n'
            << 1 << 1;
    // Cutting 66 bytes removes the run, its comma and the "2" of "12", leaving ",no,,1". That
    // would look like row 1, so the line must be skipped instead.
    QTest::newRow("a batch line cut in its row, closed") << unit.first(unit.size() - 1 - 66) + '\n'
                                                         << 1 << 1;
    QTest::newRow("a batch line") << unit << 2 << 0;
    QTest::newRow("a batch line without its run")
        << QByteArray(unit).replace(QByteArray(64, 'f'), "") << 1 << 1;
    // The row number 0 is rejected; a batch line with row 0 is skipped.
    QTest::newRow("a batch line with row 0") << QByteArray(unit).replace(",12,", ",0,") << 1 << 1;
    // An older header, which ends before the batch columns, is still recognised as a header, so it
    // is neither counted nor skipped.
    QTest::newRow("the header of a journal begun before batches")
        << Journal::header().first(Journal::header().indexOf(",batch_label")) + '\n'
        << 1 << 0;
}

void tst_Journal::unreadableLinesAreSkipped()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, entries);
    QFETCH(int, skipped);
    const QString path = m_dir.filePath(QStringLiteral("skip.csv"));
    // Every data row overwrites the same file with a fresh header, one whole line and its tail.
    QVERIFY(writeBytes(path, Journal::header() + Journal::line(entry()) + tail));
    int found = -1;
    QCOMPARE(Journal(path).read(&found).size(), entries);
    QCOMPARE(found, skipped);
}

void tst_Journal::aPartialLastLineIsClosedBeforeTheNextLine()
{
    const QString path = m_dir.filePath(QStringLiteral("partial.csv"));
    const QByteArray whole = Journal::line(entry(QStringLiteral("first")));
    // The file ends with 50 bytes of a line and no line end, as a writer killed mid-append would
    // leave it.
    QVERIFY(
        writeBytes(path, Journal::header() + whole + whole.first(50))); // a writer killed mid-line
    const Journal journal(path);
    int skipped = -1;
    QCOMPARE(journal.read(&skipped).size(), 1);
    QCOMPARE(skipped, 1);

    QString why;
    QVERIFY(journal.append(entry(QStringLiteral("next")), &why));
    const QByteArray after = readBytes(path);
    // The next line follows the cut one: its hash is of the bytes the killed program left.
    QVERIFY(after.endsWith('\n' +
                           Journal::chainedLine(entry(QStringLiteral("next")), whole.first(50))));
    QVERIFY(checkJournalChain(path).whole());
    const QList<JournalEntry> entries = journal.read(&skipped);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1].detail, QStringLiteral("next"));
    QCOMPARE(skipped, 1); // the cut line stays, as one line of its own
}

void tst_Journal::twoProgramsAppendingAtOnceMixNoLines()
{
    const QString path = m_dir.filePath(QStringLiteral("two.csv"));
    // Both children append 300 lines at the same time. Any mixing or loss shows up as a skipped
    // line or a missing detail.
    constexpr int kLines = 300;
    QProcess a;
    QProcess b;
    startAppender(a, path, QStringLiteral("a"), kLines);
    startAppender(b, path, QStringLiteral("b"), kLines);
    // Each wait has a limit of 60 seconds. A child that has not finished by then fails the test
    // instead of hanging it.
    QVERIFY(a.waitForFinished(60000) && b.waitForFinished(60000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);

    int skipped = -1;
    const QList<JournalEntry> entries = Journal(path).read(&skipped);
    QCOMPARE(skipped, 0);
    QCOMPARE(entries.size(), 2 * kLines);
    QStringList details;
    for (const JournalEntry &e : entries)
        details << e.detail;
    // The appender tags each detail as "<tag>-<index>". Every index from each child must appear
    // exactly once.
    for (const char *tag : {"a", "b"}) {
        for (int i = 0; i < kLines; ++i)
            QCOMPARE(details.count(QStringLiteral("%1-%2").arg(QLatin1StringView(tag)).arg(i)), 1);
    }
    // Both children may find the file new, yet the header must be written only once.
    QCOMPARE(readBytes(path).count(Journal::header()), 1);
    // Each line follows the one before it in the file, whichever program wrote it.
    const JournalChain chain = checkJournalChain(path);
    QVERIFY2(chain.whole(), qPrintable(chain.problem));
    // The first chained line is the file's second line, right after the header, whichever child
    // wrote it.
    QCOMPARE(chain.firstChained, 2);
}

void tst_Journal::aProgramKilledWhileAppendingLeavesEveryLineWhole()
{
    // TALVIMO_JOURNAL_KILLS=5000 for the long run.
    const int kills = qEnvironmentVariableIsSet("TALVIMO_JOURNAL_KILLS")
                          ? qEnvironmentVariableIntValue("TALVIMO_JOURNAL_KILLS")
                          : 20;
    const QString path = m_dir.filePath(QStringLiteral("killed.csv"));
    // The fixed seed repeats the same kill delays on every run, so a failure can be reproduced.
    QRandomGenerator random(20240501);
    for (int k = 0; k < kills; ++k) {
        QProcess appender;
        startAppender(appender, path, QStringLiteral("k%1").arg(k));
        QVERIFY(appender.waitForStarted(5000));
        // The child is killed only after it reports its first append. That is why the count of
        // entries must reach at least `kills`.
        QVERIFY(appender.waitForReadyRead(10000)); // its first line is in
        // Then a moment later, anywhere in its loop: often in the middle of an append.
        for (quint32 spin = random.bounded(20000u); spin > 0; --spin)
            QVERIFY(appender.state() == QProcess::Running);
        appender.kill(); // SIGKILL, or TerminateProcess on Windows
        QVERIFY(appender.waitForFinished(5000));
        QCOMPARE(appender.exitStatus(), QProcess::CrashExit);
    }

    int skipped = -1;
    const QList<JournalEntry> entries = Journal(path).read(&skipped);
    QVERIFY(entries.size() >= kills);
    // A line cut by a kill is skipped; every other line is whole, and no cut line has the
    // next line glued to it.
    QVERIFY2(skipped <= kills, qPrintable(QString::number(skipped)));
    qInfo("%d programs killed: %lld whole lines, %d cut lines skipped", kills,
          qlonglong(entries.size()), skipped);
    const QByteArray bytes = readBytes(path);
    // No physical line may be longer than one chained line plus 16 bytes of slack. A cut line with
    // the next line glued to it would exceed this.
    const qsizetype longest = Journal::chainedLine(entries.last(), {}).size() + 16;
    for (const QByteArray &line : bytes.split('\n')) {
        QVERIFY(line.size() <= longest);
        // Any non-empty line must be the header or must start with "20", as the time columns of
        // these lines do.
        QVERIFY(line.isEmpty() || line.startsWith("20") || line + '\n' == Journal::header());
    }
    QCOMPARE(bytes.count(Journal::header()), 1);
    // The cut lines break no chain: the next line carries the hash of what was left.
    const JournalChain chain = checkJournalChain(path);
    QVERIFY2(chain.whole(), qPrintable(chain.problem));
    // Each program's lines are there in the order it wrote them.
    for (int k = 0; k < kills; ++k) {
        const QString tag = QStringLiteral("k%1-").arg(k);
        // A child's details must run 0, 1, 2… with no gaps among the whole lines, so no line that
        // was fully appended got lost.
        int next = 0;
        for (const JournalEntry &e : entries) {
            if (e.detail.startsWith(tag))
                QCOMPARE(e.detail, tag + QString::number(next++));
        }
        QVERIFY(next >= 1);
    }
}

void tst_Journal::aFolderThatCannotBeMadeIsReported()
{
    // A plain file takes the name "blocker", so no folder of that name can be created for the
    // journal path below.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    QString why;
    // append returns false and fills `why` when the journal's folder cannot be made.
    QVERIFY(!Journal(m_dir.filePath(QStringLiteral("blocker/journal.csv"))).append(entry(), &why));
    QVERIFY(!why.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Journal)
#include "tst_journal.moc"
