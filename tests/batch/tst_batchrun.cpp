// A batch run against the simulated unit through a pseudo-terminal: one simulated unit
// stands for each unit in turn, switched off when the batch waits for it to go and on
// again, blank and with that unit's faults, when the batch polls for the next.
#include "BatchSamples.h"
#include "PtyUnit.h"
#include "TestHome.h"
#include "batch/BatchInput.h"
#include "batch/BatchRun.h"
#include "batch/RunJournal.h"
#include "batch/UnitSettings.h"
#include "link/SerialLink.h"
#include "records/Backups.h"
#include "records/Journal.h"
#include "records/TransferRecorder.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace talvimo;
using unitsim::UnitFaults;

// QTest::addColumn and QFETCH need QList<UnitFaults> registered as a metatype before it can be a
// data column in everyUnitIsTriedAndJournalled_data.
Q_DECLARE_METATYPE(QList<talvimo::unitsim::UnitFaults>)

namespace {

// Timings that keep the test quick: resends after 100 ms, the unit gone after 300 ms.
const Timing kTiming{std::chrono::milliseconds(50), std::chrono::milliseconds(20),
                     std::chrono::milliseconds(100)};

// Everything a batch runs with, against one simulated unit on a pseudo-terminal.
struct Bench
{
    // Each Bench checks the shared template against kThreeUnits, so every test batches the same
    // three table rows. The default empty fault list still works for every unit, because
    // QList::value gives a default UnitFaults for any index past the end.
    explicit Bench(const QList<UnitFaults> &faults = {})
        : unitFaults(faults), input(checkBatchInput(kBatchTemplate, kThreeUnits))
    {
        // Backups that the recorder writes go into this Bench's own TestHome, next to the journal
        // that the tests read.
        recordOptions.folder = home.backupsDir();
    }

    // Runs a batch to its end; `during` may act on it as it goes.
    bool run(const QSet<int> &skip = {}, const std::function<void(BatchRun &)> &during = {})
    {
        // The pseudo-terminal opens on the first run only. A second run on the same Bench, as in
        // the resume test, reuses it. A failure is returned rather than asserted, so the caller's
        // QVERIFY reports it.
        if (!unit.isOpen() && !unit.open())
            return false;
        // These lists are cleared so that a second run reports only its own units. results and
        // interrupted are simply overwritten once the batch finishes.
        memories.clear();
        polledRows.clear();
        // The engine, both links and the recorder live only for this call, so each run starts with
        // fresh ones. Only the unit, the home and its journal carry over between runs.
        HeadlessHost host;
        SerialLink link;
        SerialLink watchLink;
        Engine engine(host, link, kTiming);
        TransferRecorder recorder(engine, recordOptions);
        BatchRun::Options options;
        // An empty port means the pseudo-terminal's device path. portThatDoesNotOpenEndsTheBatch
        // sets a path that does not exist.
        options.port = port.isEmpty() ? unit.devicePath() : port;
        options.verify = verify;
        options.poll = std::chrono::milliseconds(50);
        options.quiet = std::chrono::milliseconds(300);
        options.connectTimeout = connectTimeout;
        BatchRun batch(engine, recorder, watchLink, input.templ, input.table, options);
        batch.skipRows(skip);
        // The digest is taken before the run starts. Each journal line must carry it, and
        // rowsDoneBefore uses it to pick out this table's lines.
        runDigest = batch.run();
        // The next unit comes on, blank, as the batch polls for it; the one programmed
        // goes off as the batch waits for it to go.
        QObject::connect(&batch, &BatchRun::unitPolled, &batch,
                         [this](int number, int, const UnitIdentity &id) {
                             // number counts the polled units from 1, so number - 1 picks that
                             // unit's faults. The faults and an erased memory of 0xFF bytes are
                             // set before power comes on, so the batch meets a fresh unit whose
                             // faults are already in force.
                             polledRows << id.row;
                             unit.protocol().setFaults(unitFaults.value(number - 1));
                             unit.protocol().setMemory(QByteArray(3584, char(0xFF)));
                             unit.setPowered(true);
                         });
        QObject::connect(
            &batch, &BatchRun::unitEnded, &batch,
            [this](int, int, const UnitResult &) { memories << unit.protocol().memory(); });
        // Switching the unit off here lets the batch see it leave. Its next poll then powers it on
        // again as the next unit.
        QObject::connect(&batch, &BatchRun::waitingForDeparture, &batch,
                         [this] { unit.setPowered(false); });
        // The hook runs after the signals are wired and before start. A test can add its own
        // connections here, or settings such as leaveChangedRows.
        if (during)
            during(batch);
        // The spy exists before start, so a finished signal that start emits synchronously is
        // still counted. This is why the count is checked before waiting.
        QSignalSpy finished(&batch, &BatchRun::finished);
        batch.start();
        // The run gets at most 60 s. A batch that never finishes makes run() return false.
        if (!finished.count() && !finished.wait(60000))
            return false;
        results = batch.results();
        interrupted = batch.wasInterrupted();
        return true;
    }

    // Reads the journal file from this Bench's home. skipped is handed straight to Journal::read,
    // and the tests expect it to come back as 0.
    QList<JournalEntry> journal(int *skipped = nullptr) const
    {
        return Journal(home.journal()).read(skipped);
    }

    TestHome home;
    QList<UnitFaults> unitFaults; // of the units in turn
    bool verify = false;
    // Only unitThatNeverAnswersIsGivenUp changes it, to 500 ms.
    std::chrono::milliseconds connectTimeout{0};
    QString port; // empty: the simulated unit's
    BatchInput input;
    TransferRecorder::Options recordOptions;
    unitsim::PtyUnit unit;
    QString runDigest;
    QList<int> polledRows;
    QList<QByteArray> memories; // each unit's memory when it was done with
    QList<UnitResult> results;
    bool interrupted = false;
};

// Turning each result into its text lets a whole batch compare against one QStringList.
QStringList statesOf(const QList<UnitResult> &results)
{
    QStringList states;
    for (const UnitResult &r : results)
        states << r.text();
    return states;
}

} // namespace

class tst_BatchRun : public QObject
{
    Q_OBJECT

private slots:
    void everyUnitIsTriedAndJournalled_data();
    void everyUnitIsTriedAndJournalled();
    void interruptedRunIsResumedWhereItStopped();
    void portThatDoesNotOpenEndsTheBatch();
    void journalNamesTheRowsDone_data();
    void journalNamesTheRowsDone();
    void resumeKnowsRowsOfAnEditedTable_data();
    void resumeKnowsRowsOfAnEditedTable();
    void changedRowsAreLeftAsTheyAre();
    void unitThatNeverAnswersIsGivenUp();
};

// With verify on, each unit journals a download line and then a verify line, six in all. The unit
// with the stuck byte still journals a successful download; only its verify line fails.
void tst_BatchRun::everyUnitIsTriedAndJournalled_data()
{
    QTest::addColumn<QList<UnitFaults>>("faults");
    QTest::addColumn<bool>("verify");
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QStringList>("journal"); // direction:outcome:half_written, per line

    QTest::newRow("three units") << QList<UnitFaults>{} << false
                                 << QStringList{"done", "done", "done"}
                                 << QStringList{"download:success:no", "download:success:no",
                                                "download:success:no"};
    UnitFaults hangs;
    hangs.silentAfter = 6; // after the connect, a prepare and a few chunks
    // The unit that hangs is reported half-written and journalled with yes. The units before and
    // after it are still done, so one failure does not stop the batch.
    QTest::newRow("the second unit hangs while written")
        << QList<UnitFaults>{{}, hangs, {}} << false
        << QStringList{"done", "Command Over Time (half-written: write it again)", "done"}
        << QStringList{"download:success:no", "download:Command Over Time:yes",
                       "download:success:no"};
    UnitFaults stuck;
    stuck.stuckCells = {652 + 5}; // in call1
    QTest::newRow("verified, the first unit keeps a wrong byte")
        << QList<UnitFaults>{stuck, {}, {}} << true
        << QStringList{"verify failed: differs: call1", "done", "done"}
        << QStringList{"download:success:no", "verify:verify failed:no", "download:success:no",
                       "verify:success:no",   "download:success:no",     "verify:success:no"};
}

// Checks the result texts, the polled rows, what each unit's memory ended up holding and the
// journal lines for each data row.
void tst_BatchRun::everyUnitIsTriedAndJournalled()
{
    QFETCH(QList<UnitFaults>, faults);
    QFETCH(bool, verify);
    QFETCH(QStringList, states);
    QFETCH(QStringList, journal);

    Bench bench(faults);
    bench.verify = verify;
    QVERIFY(bench.input.ready());
    QVERIFY(bench.run());
    QCOMPARE(statesOf(bench.results), states);
    // polledRows holds table row numbers, with the first data row being 2. All three rows are
    // polled even when an earlier unit failed.
    QCOMPARE(bench.polledRows, (QList<int>{2, 3, 4}));
    // Each unit that is done holds its own settings, and no other unit's.
    for (int i = 0; i < 3; ++i) {
        // A unit's memory equals its own row's image exactly when the unit is done. A hung unit or
        // one with a stuck byte must differ from it.
        const QByteArray expected = unitImage(bench.input.templ, bench.input.table.rows[i]);
        QCOMPARE(bench.memories[i] == expected, states[i] == u"done");
    }
    // This guards the check above: if two rows gave the same image, a unit holding another row's
    // settings would still match.
    QVERIFY(unitImage(bench.input.templ, bench.input.table.rows[0]) !=
            unitImage(bench.input.templ, bench.input.table.rows[1]));

    int skipped = -1;
    const QList<JournalEntry> lines = bench.journal(&skipped);
    QCOMPARE(skipped, 0);
    QStringList got;
    for (const JournalEntry &e : lines) {
        got << QStringLiteral("%1:%2:%3")
                   .arg(e.direction, outcomeText(e.outcome), e.halfWritten ? "yes" : "no");
        // Every line of the run carries the digest that run() recorded.
        QCOMPARE(e.batchRun, bench.runDigest);
    }
    QCOMPARE(got, journal);
    // The first and last lines name rows 2 and 4 with their labels. The label containing a
    // semicolon comes back whole.
    QCOMPARE(lines.first().batchRow, 2);
    QCOMPARE(lines.first().batchLabel, QStringLiteral("Anna Berg"));
    QCOMPARE(lines.last().batchRow, 4);
    QCOMPARE(lines.last().batchLabel, QStringLiteral("Ward 2; bed 3"));
}

void tst_BatchRun::interruptedRunIsResumedWhereItStopped()
{
    Bench bench;
    // Interrupted while the second unit is being written.
    QVERIFY(bench.run({}, [&](BatchRun &batch) {
        // commandReceived fires for each command the simulated unit gets. The interrupt comes only
        // once two units have been polled and a WriteChunk at address 0x300 or above arrives, so
        // the second unit is already partly written.
        QObject::connect(&bench.unit, &unitsim::PtyUnit::commandReceived, &batch,
                         [&batch, &bench](const DeviceFrame &command) {
                             if (bench.polledRows.size() == 2 && command.command == WriteChunk &&
                                 command.address >= 0x300)
                                 batch.interrupt();
                         });
    }));
    QVERIFY(bench.interrupted);
    // The third unit is never started and gets no journal line, which leaves exactly two lines.
    QCOMPARE(statesOf(bench.results),
             (QStringList{"done", "interrupted (half-written: write it again)", "not started"}));
    int skipped = -1;
    QList<JournalEntry> lines = bench.journal(&skipped);
    QCOMPARE(skipped, 0);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(outcomeText(lines[1].outcome), QStringLiteral("stopped"));
    QCOMPARE(lines[1].detail, QStringLiteral("interrupted"));
    QVERIFY(lines[1].halfWritten);
    QCOMPARE(lines[1].batchRow, 3);

    // The same template and table again: the rows left, the half-written one first.
    const QSet<int> done = rowsDoneBefore(lines, bench.runDigest);
    // Only row 2 counts as done. Row 3's only line is a half-written stop.
    QCOMPARE(done, QSet<int>{2});
    // The unit left on by the interrupted run is switched off, so the second run starts with no
    // unit present.
    bench.unit.setPowered(false);
    // The same Bench keeps the same template, table and journal, so the digest matches and both
    // runs' lines add up.
    QVERIFY(bench.run(done));
    QCOMPARE(bench.polledRows, (QList<int>{3, 4}));
    // Row 2 still gets a result while being skipped, so results keeps three entries although only
    // two units are polled.
    QCOMPARE(statesOf(bench.results), (QStringList{"done before (skipped)", "done", "done"}));
    QCOMPARE(bench.memories[0], unitImage(bench.input.templ, bench.input.table.rows[1]));
    QCOMPARE(bench.memories[1], unitImage(bench.input.templ, bench.input.table.rows[2]));
    // Read across both runs, the journal now names all three rows done.
    QCOMPARE(rowsDoneBefore(bench.journal(), bench.runDigest), (QSet<int>{2, 3, 4}));
}

void tst_BatchRun::portThatDoesNotOpenEndsTheBatch()
{
    Bench bench;
    // A path inside the test home that does not exist, so opening the port fails.
    bench.port = bench.home.path() + QStringLiteral("/no-such-port");
    QVERIFY(bench.run());
    // The open failure ends the batch. The first unit gets the port error, the others are
    // NotReached, and just one journal line is written.
    QCOMPARE(bench.results.size(), 3);
    QVERIFY(bench.results[0].text().startsWith(u"port error"));
    QCOMPARE(bench.results[1].state, UnitResult::NotReached);
    QCOMPARE(bench.results[2].state, UnitResult::NotReached);
    QCOMPARE(bench.journal().size(), 1);
}

void tst_BatchRun::journalNamesTheRowsDone_data()
{
    QTest::addColumn<QStringList>("lines"); // run:row:direction:outcome, in time order
    QTest::addColumn<QList<int>>("done");

    // Each row gives journal lines and the rows that rowsDoneBefore should report for run a. A
    // later success counts despite an earlier failure. A later stop or failed verify undoes a
    // success. A backup line after a verify does not undo it.
    QTest::newRow("written") << QStringList{"a:2:download:success"} << QList<int>{2};
    QTest::newRow("another run") << QStringList{"b:2:download:success"} << QList<int>{};
    QTest::newRow("given up, then written")
        << QStringList{"a:2:download:Command Over Time", "a:2:download:success"} << QList<int>{2};
    QTest::newRow("written, then stopped half-way")
        << QStringList{"a:2:download:success", "a:2:download:stopped"} << QList<int>{};
    QTest::newRow("written, verify failed")
        << QStringList{"a:3:download:success", "a:3:verify:verify failed"} << QList<int>{};
    QTest::newRow("written and verified, a backup read later")
        << QStringList{"a:3:download:success", "a:3:verify:success", "a:3:backup:stopped"}
        << QList<int>{3};
}

void tst_BatchRun::journalNamesTheRowsDone()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, done);
    QList<JournalEntry> journal;
    for (const QString &line : lines) {
        const QStringList f = line.split(u':');
        JournalEntry e;
        // The digest is the line's first letter repeated 64 times, so a and b stand for two
        // different runs.
        e.batchRun = QString(64, f[0][0]);
        e.batchRow = f[1].toInt();
        e.direction = f[2];
        // outcomeFromText is dereferenced unchecked, so every outcome text in the data has to be
        // one it accepts.
        e.outcome = *outcomeFromText(f[3]);
        journal << e;
    }
    // Only run a is asked about, which is why the b line yields no done row.
    QCOMPARE(rowsDoneBefore(journal, QString(64, u'a')), QSet<int>(done.cbegin(), done.cend()));
}

// A resumed run after the table was edited: each row is known by its unit (SIM number,
// else label), and the journal tells whether that unit holds the row's values now.
void tst_BatchRun::resumeKnowsRowsOfAnEditedTable_data()
{
    QTest::addColumn<QByteArray>("table");  // as it is now; the journal's lines are of kThreeUnits
    QTest::addColumn<QStringList>("lines"); // [now:]row:direction:outcome[:half], in time order
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<QStringList>("changed"); // row:what

    // anna is the row 2 line of kThreeUnits. edited() replaces that whole line in a fresh copy of
    // the table, so each case changes one field of one row.
    const QByteArray anna = "Anna Berg;+4917011112222;+4930123456;Anna is up.\n";
    const auto edited = [&](const QByteArray &row) {
        return QByteArray(kThreeUnits).replace(anna, row);
    };
    QTest::newRow("the same table")
        << kThreeUnits << QStringList{"2:download:success", "3:download:success"}
        << QList<int>{2, 3} << QStringList{};
    QTest::newRow("a row edited after it was programmed")
        << edited("Anna Berg;+4917011112222;+4930999999;Anna is up.\n")
        << QStringList{"2:download:success", "3:download:success"} << QList<int>{3}
        << QStringList{"2:settings"};
    // The inserted line moves the old rows 2 and 4 down to 3 and 5. They are still found by their
    // SIM numbers and reported done at their new numbers.
    QTest::newRow("a row inserted above the others: known by their SIM numbers")
        << QByteArray(kThreeUnits).replace("r2\n", "r2\nNils Ek;+4917077778888;;\n")
        << QStringList{"2:download:success", "4:download:success"} << QList<int>{3, 5}
        << QStringList{};
    // When only the SIM number differs, the unit is found by its label. The row is reported
    // changed in "SIM number" and is not done.
    QTest::newRow("a SIM number corrected: known by the label")
        << edited("Anna Berg;+4917011112223;+4930123456;Anna is up.\n")
        << QStringList{"2:download:success"} << QList<int>{} << QStringList{"2:SIM number"};
    QTest::newRow("a label changed: known by the SIM number")
        << edited("Anna B.;+4917011112222;+4930123456;Anna is up.\n")
        << QStringList{"2:download:success"} << QList<int>{} << QStringList{"2:label"};
    // A half-written unit is neither done nor reported changed, although its values differ now. It
    // is simply written again.
    QTest::newRow("half-written, then edited: written")
        << edited("Anna Berg;+4917011112222;+4930999999;Anna is up.\n")
        << QStringList{"2:download:stopped:half"} << QList<int>{} << QStringList{};
    QTest::newRow("the verify failed: written again")
        << kThreeUnits << QStringList{"2:download:success", "2:verify:verify failed"}
        << QList<int>{} << QStringList{};
    QTest::newRow("written and verified")
        << kThreeUnits << QStringList{"2:download:success", "2:verify:success"} << QList<int>{2}
        << QStringList{};
    // A later try with no answer wrote nothing, so the earlier success still stands.
    QTest::newRow("a later try that wrote nothing leaves it done")
        << kThreeUnits << QStringList{"2:download:success", "2:download:no answer"} << QList<int>{2}
        << QStringList{};
    QTest::newRow("edited, then written with the new values")
        << edited("Anna Berg;+4917011112222;+4930999999;Anna is up.\n")
        << QStringList{"2:download:success", "now:2:download:success"} << QList<int>{2}
        << QStringList{};
    // Time order decides the outcome. The last write used the old table's values, so the row is
    // changed, not done.
    QTest::newRow("written with the new values, then with the old by an older table")
        << edited("Anna Berg;+4917011112222;+4930999999;Anna is up.\n")
        << QStringList{"now:2:download:success", "2:download:success"} << QList<int>{}
        << QStringList{"2:settings"};
}

void tst_BatchRun::resumeKnowsRowsOfAnEditedTable()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, done);
    QFETCH(QStringList, changed);
    const BatchInput before = checkBatchInput(kBatchTemplate, kThreeUnits);
    const BatchInput now = checkBatchInput(kBatchTemplate, table);
    QVERIFY(before.ready() && now.ready());

    QList<JournalEntry> journal;
    // Entries get times one minute apart in the order of the lines, so the list is in time order
    // as the data says.
    QDateTime time(QDate(2024, 5, 1), QTime(9, 0));
    for (QString line : lines) {
        // Lines prefixed now: were written from the edited table, the rest from kThreeUnits. The
        // prefix is removed before the fields are split.
        const BatchInput &from = line.startsWith(u"now:") ? now : before;
        line.remove(QStringLiteral("now:"));
        const QStringList f = line.split(u':');
        const UnitRow *row = nullptr;
        for (const UnitRow &r : from.table.rows)
            row = r.row == f[0].toInt() ? &r : row;
        QVERIFY(row);
        // Each entry records what that table would have put on the unit: the SIM number and
        // SHA-256 of the image, plus that table's digest, row and label. planResume matches these
        // against the current table.
        const QByteArray image = unitImage(from.templ, *row);
        JournalEntry e;
        e.time = time = time.addSecs(60);
        e.direction = f[1];
        e.outcome = *outcomeFromText(f[2]);
        // A fourth field, such as :half, marks the line half-written.
        e.halfWritten = f.size() > 3;
        e.sim = simNumberOf(image);
        e.sha256 = QString::fromLatin1(
            QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
        e.batchRun = QString::fromLatin1(runDigest(from.templ, from.table));
        e.batchRow = row->row;
        e.batchLabel = unitIdentity(from.templ, *row).label;
        journal << e;
    }
    const ResumePlan plan = planResume(journal, now.templ, now.table);
    QCOMPARE(plan.done, QSet<int>(done.cbegin(), done.cend()));
    QStringList got;
    for (const ResumePlan::Changed &c : plan.changed)
        got << QStringLiteral("%1:%2").arg(c.unit.row).arg(c.what.join(u','));
    QCOMPARE(got, changed);
}

// A row programmed before with other values is not written again, and is not done.
void tst_BatchRun::changedRowsAreLeftAsTheyAre()
{
    Bench bench;
    // Row 3 is marked changed before the batch starts. It is never polled, its result is Changed,
    // and only the two rows written get journal lines.
    QVERIFY(bench.run({}, [](BatchRun &batch) { batch.leaveChangedRows({3}); }));
    QCOMPARE(bench.polledRows, (QList<int>{2, 4}));
    QCOMPARE(statesOf(bench.results),
             (QStringList{"done", "programmed before with other values (skipped)", "done"}));
    QCOMPARE(bench.results[1].state, UnitResult::Changed);
    QCOMPARE(bench.journal().size(), 2);
}

// A unit that never answers within the connect timeout is given up, journalled as such.
void tst_BatchRun::unitThatNeverAnswersIsGivenUp()
{
    UnitFaults mute;
    // The unit ignores so many connects that it never answers the second unit's within the 500 ms
    // timeout.
    mute.ignoreConnects = 1000000;
    Bench bench({{}, mute, {}});
    bench.connectTimeout = std::chrono::milliseconds(500);
    QVERIFY(bench.run());
    QCOMPARE(statesOf(bench.results),
             (QStringList{"done", "no answer: the unit never answered", "done"}));
    QCOMPARE(bench.results[1].outcome, Outcome::NoAnswer);
    QStringList got;
    for (const JournalEntry &e : bench.journal())
        got << QStringLiteral("%1:%2").arg(e.direction, outcomeText(e.outcome));
    // Giving up still writes a no answer journal line, and the batch goes on to the third unit.
    QCOMPARE(got, (QStringList{"download:success", "download:no answer", "download:success"}));
}

QTEST_GUILESS_MAIN(tst_BatchRun)
#include "tst_batchrun.moc"
