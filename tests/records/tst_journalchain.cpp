// The journal's chain: each line carries the SHA-256 of the line before it, so that a line
// edited, removed or inserted by hand shows at the first line that no longer follows.
#include "TestFiles.h"
#include "records/Journal.h"
#include "records/JournalChain.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace talvimo;

namespace {

// Entry n has a time n seconds past the minute, so n must stay below 60. Even n gives a batch line
// with label "Ward n", row n and run "e"×64; odd n gives a plain line. A journal built from these
// therefore mixes both kinds.
JournalEntry entry(int n)
{
    JournalEntry e;
    e.time = QDateTime(QDate(2024, 5, 1), QTime(14, 3, n), QTimeZone(7200));
    e.direction = QStringLiteral("download");
    e.port = QStringLiteral("/dev/ttyUSB0");
    e.outcome = Outcome::Success;
    e.sim = QStringLiteral("+4930123456");
    e.sha256 = QString(64, u'c');
    e.version = QStringLiteral("1.0.0");
    e.detail = QStringLiteral("transfer %1").arg(n);
    if (n % 2 == 0) { // every other one of a batch, which ends in columns of its own
        e.batchLabel = QStringLiteral("Ward %1").arg(n);
        e.batchRow = n;
        e.batchRun = QString(64, u'e');
    }
    return e;
}

// The lines of a journal without their line ends, changed by hand.
using Tampering = std::function<void(QByteArrayList &)>;

// Puts back the final line end that the split removed.
QByteArray joined(const QByteArrayList &lines)
{
    return lines.join('\n') + '\n';
}

} // namespace

// Registers the lambda type so it can be a data column.
Q_DECLARE_METATYPE(Tampering)

class tst_JournalChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tamperingShowsAtTheFirstLineThatNoLongerFollows_data();
    void tamperingShowsAtTheFirstLineThatNoLongerFollows();
    void theLastLineIsVouchedForByItsNotedHash();
    void earlierLinesAreTakenAsTheyAreAndTheChainStartsAfterThem_data();
    void earlierLinesAreTakenAsTheyAreAndTheChainStartsAfterThem();
    void chainedLinesReadBackAsTheEntryTheyHold();
    void aJournalThatIsNotThereIsNoneYet();

private:
    QByteArrayList written(int count);

    QTemporaryDir m_dir;
    QString m_path;
};

// Runs before every test function and every data row. The static counter gives each one a new,
// empty journal file.
void tst_JournalChain::init()
{
    static int n = 0;
    m_path = m_dir.filePath(QStringLiteral("journal-%1.csv").arg(++n));
}

// A journal of `count` transfers as the program appends them: the header, then line 2 on.
QByteArrayList tst_JournalChain::written(int count)
{
    // Appending through Journal chains the lines exactly as the program does. qFatal stops the run
    // at once if an append fails.
    const Journal journal(m_path);
    QString why;
    for (int n = 1; n <= count; ++n) {
        if (!journal.append(entry(n), &why))
            qFatal("%s", qPrintable(why));
    }
    QByteArrayList lines = readBytes(m_path).split('\n');
    // The file ends with '\n', so split leaves an empty last element, which is removed here.
    lines.removeLast();
    return lines;
}

void tst_JournalChain::tamperingShowsAtTheFirstLineThatNoLongerFollows_data()
{
    QTest::addColumn<Tampering>("tampering");
    QTest::addColumn<int>("brokenAt");
    QTest::addColumn<QString>("problem"); // in what is said

    QTest::newRow("as written") << Tampering([](QByteArrayList &) {}) << 0 << QString();
    QTest::newRow("a detail edited")
        << Tampering([](QByteArrayList &l) { l[3].replace("transfer 3", "transfer 9"); }) << 5
        << "line 5 does not carry the SHA-256 of line 4: line 4 was edited, or a line after it "
           "was removed";
    QTest::newRow("a SIM number edited in a batch line")
        << Tampering([](QByteArrayList &l) { l[2].replace("+4930123456", "+4930999999"); }) << 4
        << "line 3 was edited";
    QTest::newRow("an outcome edited in the first line")
        << Tampering([](QByteArrayList &l) { l[1].replace(",success,", ",stopped,"); }) << 3
        << "line 2 was edited";
    QTest::newRow("a line removed") << Tampering([](QByteArrayList &l) { l.removeAt(3); }) << 4
                                    << "line 3 was edited, or a line after it was removed";
    QTest::newRow("the first line removed") << Tampering([](QByteArrayList &l) { l.removeAt(1); })
                                            << 2 << "line 2 does not carry the SHA-256 of line 1";
    QTest::newRow("two lines removed")
        << Tampering([](QByteArrayList &l) { l.remove(2, 2); }) << 3 << "line 2 was edited";
    QTest::newRow("a line inserted, chained as the program would chain it")
        << Tampering([](QByteArrayList &l) {
               l.insert(4, Journal::chainedLine(entry(7), l[3]).chopped(1));
           })
        << 6 << "line 5 was inserted (line 6 follows line 4)";
    QTest::newRow("two lines inserted, chained") << Tampering([](QByteArrayList &l) {
        l.insert(2, Journal::chainedLine(entry(7), l[1]).chopped(1));
        l.insert(3, Journal::chainedLine(entry(8), l[2]).chopped(1));
    }) << 5 << "lines 3 to 4 were inserted (line 5 follows line 2)";
    QTest::newRow("a copy of a line inserted")
        << Tampering([](QByteArrayList &l) { l.insert(5, l[2]); }) << 6
        << "it repeats line 3, and was inserted";
    // A line without the chain column, in the older format, breaks the chain on the line where it
    // stands.
    QTest::newRow("a line of an earlier version's kind inserted")
        << Tampering([](QByteArrayList &l) { l.insert(3, Journal::line(entry(7)).chopped(1)); })
        << 4 << "line 4 does not carry the SHA-256 of line 3: it was inserted, or edited";
    QTest::newRow("a line inserted at the end without the chain")
        << Tampering([](QByteArrayList &l) { l.append(Journal::line(entry(7)).chopped(1)); }) << 7
        << "it was inserted, or edited";
    QTest::newRow("two lines swapped") << Tampering([](QByteArrayList &l) { l.swapItemsAt(2, 3); })
                                       << 3 << "line 3 does not carry the SHA-256 of line 2";
    QTest::newRow("a chain's hash edited")
        << Tampering([](QByteArrayList &l) { l[4].back() = l[4].back() == '0' ? '1' : '0'; }) << 5
        << "line 5 does not carry the SHA-256 of line 4";
}

void tst_JournalChain::tamperingShowsAtTheFirstLineThatNoLongerFollows()
{
    QFETCH(Tampering, tampering);
    QFETCH(int, brokenAt);
    QFETCH(QString, problem);
    QByteArrayList lines = written(5);
    // The header plus five transfers.
    QCOMPARE(lines.size(), 6);
    tampering(lines);
    QVERIFY(writeBytes(m_path, joined(lines)));

    const JournalChain chain = checkJournalChain(m_path);
    QVERIFY(chain.exists);
    QCOMPARE(chain.brokenAt, brokenAt);
    QCOMPARE(chain.whole(), brokenAt == 0);
    QVERIFY2(chain.problem.contains(problem), qPrintable(chain.problem));
    QVERIFY2(chain.summary().contains(brokenAt == 0 ? QStringLiteral("Journal: whole")
                                                    : QStringLiteral("Journal: changed")),
             qPrintable(chain.summary()));
    // The lines stay readable as journal lines whatever the chain says.
    QVERIFY(Journal(m_path).read().size() >= 3);
}

void tst_JournalChain::theLastLineIsVouchedForByItsNotedHash()
{
    // Nothing follows the last line: its change shows only against the hash noted before.
    QByteArrayList lines = written(3);
    const JournalChain before = checkJournalChain(m_path);
    QVERIFY(before.whole());
    QCOMPARE(before.lastHash, Journal::hashOf(lines.last()));
    // notedAt is the line whose hash equals the noted one, here 4: the header plus three lines.
    QCOMPARE(checkJournalChain(m_path, before.lastHash).notedAt, 4);
    QVERIFY(checkJournalChain(m_path, before.lastHash).whole());
    lines.last().replace("transfer 3", "transfer 4");
    QVERIFY(writeBytes(m_path, joined(lines)));
    QCOMPARE(checkJournalChain(m_path, before.lastHash).notedAt, 0);
    const JournalChain after = checkJournalChain(m_path);
    // After the edit the chain is still whole, because nothing follows the last line. Only the
    // check against the noted hash fails.
    QVERIFY(after.whole());
    QVERIFY(after.lastHash != before.lastHash);
    const JournalChain noted = checkJournalChain(m_path, before.lastHash);
    QVERIFY(noted.notedMissing);
    QVERIFY(!noted.whole());

    // Appending after it chains to what is there now; the noted hash is no line's any more.
    QString why;
    // The new line carries the hash of the edited last line, so the chain is whole again and the
    // old noted hash matches no line.
    QVERIFY(Journal(m_path).append(entry(4), &why));
    QVERIFY(checkJournalChain(m_path).whole());
    QVERIFY(!readBytes(m_path).contains(before.lastHash));
}

void tst_JournalChain::earlierLinesAreTakenAsTheyAreAndTheChainStartsAfterThem_data()
{
    QTest::addColumn<QByteArray>("header"); // of the journal an earlier version began
    // `edited` counts file lines from 1, so it is 1-based, while `lines` is indexed from 0.
    QTest::addColumn<int>("edited");        // the line edited afterwards; 0 none
    QTest::addColumn<int>("brokenAt");

    // Older headers are cut before the chain column ("prev_line") or before the batch columns.
    const QByteArray batches = Journal::header().first(Journal::header().indexOf(",prev_line"));
    const QByteArray plain = Journal::header().first(Journal::header().indexOf(",batch_label"));
    QTest::newRow("begun before the chain") << batches << 0 << 0;
    QTest::newRow("begun before batches") << plain << 0 << 0;
    QTest::newRow("an earlier line edited") << batches << 2 << 0;
    QTest::newRow("the last earlier line edited: the first chained line vouches for it")
        << batches << 3 << 4;
    QTest::newRow("a chained line edited") << batches << 4 << 5;
}

void tst_JournalChain::earlierLinesAreTakenAsTheyAreAndTheChainStartsAfterThem()
{
    QFETCH(QByteArray, header);
    QFETCH(int, edited);
    QFETCH(int, brokenAt);
    QVERIFY(writeBytes(m_path, header + '\n' + Journal::line(entry(1)) + Journal::line(entry(2))));
    const JournalChain old = checkJournalChain(m_path);
    QVERIFY(old.whole());
    // firstChained 0 means no line of the file carries a hash yet.
    QCOMPARE(old.firstChained, 0);
    QVERIFY2(old.summary().contains(QStringLiteral("not chained yet")), qPrintable(old.summary()));

    // The first three lines after appending must equal the bytes written before, so appending
    // never rewrites earlier lines.
    QByteArrayList lines = written(3).mid(0, 3); // the earlier lines stay as they were
    QCOMPARE(joined(lines), header + '\n' + Journal::line(entry(1)) + Journal::line(entry(2)));
    lines = readBytes(m_path).split('\n');
    lines.removeLast();
    QCOMPARE(lines.size(), 6);
    if (edited > 0)
        lines[edited - 1].replace("transfer", "Transfer");
    QVERIFY(writeBytes(m_path, joined(lines)));
    const JournalChain chain = checkJournalChain(m_path);
    QCOMPARE(chain.firstChained, 4);
    QCOMPARE(chain.brokenAt, brokenAt);
    // Two earlier lines plus three appended: five entries.
    QCOMPARE(Journal(m_path).read().size(), 5);
}

void tst_JournalChain::chainedLinesReadBackAsTheEntryTheyHold()
{
    // The register knows a line by its entry's own columns, the same with the chain or not.
    for (int n = 1; n <= 2; ++n) {
        // chainedLine takes the previous line's bytes; previousHash gives back the hash of those
        // bytes.
        const QByteArray chained = Journal::chainedLine(entry(n), "anything");
        const std::optional<JournalEntry> read = Journal::parseLine(chained.chopped(1));
        QVERIFY(read);
        QCOMPARE(Journal::line(*read), Journal::line(entry(n)));
        QCOMPARE(Journal::previousHash(chained), Journal::hashOf("anything"));
        QCOMPARE(Journal::previousHash(Journal::line(entry(n))), QByteArray());
        // Cut anywhere, it reads as no line at all, nor as a line of another kind.
        for (qsizetype cut = 1; cut < chained.size() - 1; ++cut) {
            const std::optional<JournalEntry> part = Journal::parseLine(chained.first(cut));
            if (!part)
                continue;
            // Cut just before a column of its own: the same transfer, less that column.
            QCOMPARE(part->detail, entry(n).detail);
            QVERIFY(!part->inBatch() || Journal::line(*part) == Journal::line(entry(n)));
        }
    }
}

void tst_JournalChain::aJournalThatIsNotThereIsNoneYet()
{
    // For a file that does not exist, the chain counts as whole and the summary says there is no
    // journal yet.
    const JournalChain chain = checkJournalChain(m_dir.filePath(QStringLiteral("none.csv")));
    QVERIFY(!chain.exists);
    QVERIFY(chain.whole());
    QCOMPARE(chain.summary(), QStringLiteral("Journal: none yet."));
}

QTEST_GUILESS_MAIN(tst_JournalChain)
#include "tst_journalchain.moc"
