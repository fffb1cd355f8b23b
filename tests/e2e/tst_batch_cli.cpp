// talvimo batch against the simulated unit through a pseudo-terminal, driven as an
// installer drives it: the test switches the unit on when the tool says so and off when
// it asks for that, a blank unit (with its own faults) each time. And the progress every
// transfer of the tool shows on standard error.
#include "BatchSamples.h"
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "batch/BatchInput.h"
#include "batch/RunIdentity.h"
#include "batch/UnitSettings.h"
#include "link/DeviceFrame.h"
#include "records/Journal.h"

#include <QtTest>
#include <csignal>
#include <optional>

using namespace talvimo;
using unitsim::UnitFaults;

namespace {

// One run of talvimo batch, with the simulated unit switched as the tool asks.
struct BatchSession
{
    // Faults are looked up per unit with QList::value, so an empty list, or a list shorter than
    // the number of units, gives a default UnitFaults to every unit it does not cover.
    explicit BatchSession(unitsim::PtyUnit &u, const QList<UnitFaults> &f = {}) : unit(u), faults(f)
    {}

    // Held by reference: the fixture's PtyUnit must outlive the session, and the same unit is
    // reused for every unit the batch asks for.
    unitsim::PtyUnit &unit;
    QList<UnitFaults> faults;   // of the units in turn
    QList<QByteArray> memories; // each unit's memory when the tool asked it off
    QList<QByteArray> polled;   // the "switch the unit on" lines
    std::function<void(QProcess &, const QByteArray &)> onLine; // each line of stderr
    std::optional<QByteArray> input; // for standard input, which then ends; none: left open
    // Filled by run(): err gets every stderr line, out the whole of standard output, and exitCode
    // is -1 when the tool did not exit normally.
    Run result;

    // Returns false only when the tool does not start within 5 s or does not finish within 90 s;
    // result is meaningful only after true.
    bool run(const QStringList &arguments)
    {
        QProcess process;
        QByteArray pending;
        // Splits stderr into whole lines as it arrives, so take() can switch the unit while the
        // tool is still waiting for it; a partial line stays in pending until its newline comes.
        QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&] {
            pending += process.readAllStandardError();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.first(end);
                pending.remove(0, end + 1);
                // The newline is put back so result.err reads as the tool wrote it.
                result.err += line + '\n';
                take(process, line);
            }
        });
        // The unit starts switched off, so the tool must poll until take() powers it on at the
        // first "switch the unit on" line.
        unit.setPowered(false);
        process.start(QStringLiteral(TALVIMO_CLI), QStringList{"batch"} + arguments);
        if (!process.waitForStarted(5000))
            return false;
        // With input set, the bytes are written and the channel closed, so the tool sees end of
        // input after them; without it, stdin stays open for onLine callbacks to write Enter.
        if (input) {
            process.write(*input);
            process.closeWriteChannel();
        }
        // QSignalSpy::wait runs an event loop, and that loop is what delivers
        // readyReadStandardError and so calls take() during the run.
        QSignalSpy finished(&process, &QProcess::finished);
        // On timeout the tool is killed and reaped so no process is left running into the next
        // test.
        if (!finished.wait(90000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        // Adds a final line with no newline and any bytes still unread; these no longer pass
        // through take().
        result.err += pending + process.readAllStandardError();
        result.out = process.readAllStandardOutput();
        // A crash maps to -1 so it can never compare equal to an expected exit code such as 0.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return true;
    }

    void take(QProcess &process, const QByteArray &line)
    {
        // Matched as a suffix because the line starts with the unit's number, label and row; the
        // switch-off line is matched as a prefix.
        if (line.endsWith("switch the unit on")) {
            // polled.size() is read before the line is appended, so it is the index of this unit:
            // with faults {{}, refuses, {}} the second unit called gets refuses.
            unit.protocol().setFaults(faults.value(polled.size()));
            // Faults and a fresh blank memory are set before powering on, so the tool never sees
            // the previous unit's memory and each memory holds only what this unit was given.
            unit.protocol().setMemory(QByteArray(3584, char(0xFF)));
            polled << line;
            unit.setPowered(true);
        } else if (line.startsWith("Switch the unit off")) {
            // Read before power goes off; memories[i] is the i-th unit asked off, which leaves out
            // the last unit because it is never asked off.
            memories << unit.protocol().memory();
            unit.setPowered(false);
        }
        // Called after the switching above, so a callback already sees polled counting the unit
        // just called for.
        if (onLine)
            onLine(process, line);
    }
};

} // namespace

class tst_BatchCli : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void threeUnitsGetTheirOwnSettings();
    void failedUnitDoesNotStopTheBatch();
    void pauseWaitsForEnter();
    void pauseCountsEntersPipedIn_data();
    void pauseCountsEntersPipedIn();
    void resumeAfterAnEditedTable();
    void tableWithErrorsSendsNothing_data();
    void tableWithErrorsSendsNothing();
    void interruptedRunResumesWithWhatIsLeft();
    void progressLinesWhenNotATerminal_data();
    void progressLinesWhenNotATerminal();
    void vanishingAdapter_data();
    void vanishingAdapter();

private:
    QStringList files(const QByteArray &table = kThreeUnits);

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<unitsim::PtyUnit> m_unit;
};

// QtTest runs init before each test function, so every test gets an empty home (and journal) and a
// freshly opened simulated unit.
void tst_BatchCli::init()
{
    m_home = std::make_unique<TestHome>();
    m_unit = std::make_unique<unitsim::PtyUnit>();
    QVERIFY(m_unit->open());
}

// Writes the template and table into the test home and returns the batch arguments naming them and
// the unit's port; if either write fails it returns an empty list.
QStringList tst_BatchCli::files(const QByteArray &table)
{
    const QString templ = m_home->path() + QStringLiteral("/template.sf");
    const QString units = m_home->path() + QStringLiteral("/units.csv");
    if (!writeBytes(templ, kBatchTemplate) || !writeBytes(units, table))
        return {};
    return {"--template", templ, "--units", units, "--port", m_unit->devicePath()};
}

void tst_BatchCli::threeUnitsGetTheirOwnSettings()
{
    BatchSession batch(*m_unit);
    QVERIFY(batch.run(files() << "--verify"));
    QVERIFY2(batch.result.exitCode == 0, batch.result.err.constData());
    // Rows count from 2 because the first line of the table is its header.
    QCOMPARE(batch.polled,
             (QByteArrayList{"Unit 1 of 3 (Anna Berg, row 2): switch the unit on",
                             "Unit 2 of 3 (Kurt Lind, row 3): switch the unit on",
                             "Unit 3 of 3 (Ward 2; bed 3, row 4): switch the unit on"}));
    // The last unit is not asked to go: its memory is the unit's now.
    batch.memories << m_unit->protocol().memory();
    // The expected memory of each unit is built from the template and that unit's row with
    // unitImage.
    const BatchInput input = checkBatchInput(kBatchTemplate, kThreeUnits);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(batch.memories[i], unitImage(input.templ, input.table.rows[i]));
    // Each download reports success and each unit is marked done on stderr, three times each.
    QCOMPARE(batch.result.err.count("DownLoad Success"), 3);
    QCOMPARE(batch.result.err.count("): done"), 3);
    QCOMPARE(batch.result.lines(), (QByteArrayList{"Row  Label          SIM             Outcome",
                                                   "2    Anna Berg      +4917011112222  done",
                                                   "3    Kurt Lind      +4917033334444  done",
                                                   "4    Ward 2; bed 3  +4917055556666  done"}));

    // Starts at -1 so comparing with 0 proves read() set it.
    int skipped = -1;
    const QList<JournalEntry> journal = Journal(m_home->journal()).read(&skipped);
    QCOMPARE(skipped, 0);
    QCOMPARE(journal.size(), 6); // a download and a verify each
    const QString run = QString::fromLatin1(runDigest(input.templ, input.table));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(outcomeText(journal[i].outcome), QStringLiteral("success"));
        // Entries come in download-verify pairs per row: i = 0, 1 give row 2, i = 2, 3 row 3, i =
        // 4, 5 row 4.
        QCOMPARE(journal[i].batchRow, 2 + i / 2);
        // Every entry carries the same run digest, computed from the template and table.
        QCOMPARE(journal[i].batchRun, run);
    }
}

void tst_BatchCli::failedUnitDoesNotStopTheBatch()
{
    UnitFaults refuses;
    refuses.refuseEvery = 1;
    // Only the second unit refuses commands; the first and third have no faults.
    BatchSession batch(*m_unit, {{}, refuses, {}});
    QVERIFY(batch.run(files()));
    // Exit code 7 when a unit failed, yet all three units were still called for.
    QCOMPARE(batch.result.exitCode, 7);
    QCOMPARE(batch.polled.size(), 3);
    const QByteArrayList lines = batch.result.lines();
    // The header plus one line per row; the failed row's outcome names the error.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].endsWith("done"));
    QVERIFY2(lines[2].contains("Command Over Time"), lines[2].constData());
    QVERIFY(lines[3].endsWith("done"));
    QVERIFY(batch.result.err.contains("2 of 3 units programmed."));
    const BatchInput input = checkBatchInput(kBatchTemplate, kThreeUnits);
    // The unit now holds the third row's settings, so the batch went on after the failure.
    QCOMPARE(m_unit->protocol().memory(), unitImage(input.templ, input.table.rows[2]));
}

void tst_BatchCli::pauseWaitsForEnter()
{
    BatchSession batch(*m_unit);
    int asked = 0;
    batch.onLine = [&](QProcess &process, const QByteArray &line) {
        if (line == "Connect the next unit and press Enter.") {
            ++asked;
            // When Enter is asked for, polled still equals the units already called: the next poll
            // line has not come yet.
            QCOMPARE(batch.polled.size(), asked); // not polling for the next one yet
            process.write("\n");
        }
    };
    QVERIFY(batch.run(files() << "--pause"));
    QVERIFY2(batch.result.exitCode == 0, batch.result.err.constData());
    QCOMPARE(asked, 2);
    QCOMPARE(batch.polled.size(), 3);
    // With --pause the tool never asks for the unit to be switched off; the swap happens at the
    // Enter prompt.
    QVERIFY(!batch.result.err.contains("Switch the unit off"));
}

// Enter presses piped in are counted: the first unit needs none, each further one spends
// one, and the batch stops only when one is needed and no more can come.
void tst_BatchCli::pauseCountsEntersPipedIn_data()
{
    // Three units need two Enters: with one, the third unit is never programmed and the run ends
    // with 130; with none, only the first is.
    QTest::addColumn<int>("enters");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("programmed");
    QTest::newRow("more than needed") << 5 << 0 << 3;
    QTest::newRow("as many as needed") << 2 << 0 << 3;
    QTest::newRow("one too few") << 1 << 130 << 2;
    QTest::newRow("none") << 0 << 130 << 1;
}

void tst_BatchCli::pauseCountsEntersPipedIn()
{
    QFETCH(int, enters);
    QFETCH(int, exitCode);
    QFETCH(int, programmed);
    BatchSession batch(*m_unit);
    // Setting input makes run() close standard input after these newlines.
    batch.input = QByteArray(enters, '\n'); // then standard input ends
    QVERIFY(batch.run(files() << "--pause"));
    QVERIFY2(batch.result.exitCode == exitCode, batch.result.err.constData());
    QCOMPARE(batch.polled.size(), programmed);
    QVERIFY2(batch.result.err.contains(
                 QStringLiteral("%1 of 3 units programmed.").arg(programmed).toUtf8()),
             batch.result.err.constData());
    // The closed-input message appears exactly when the batch stopped short of all three units.
    QCOMPARE(batch.result.err.contains("Standard input is closed: no Enter can come."),
             programmed < 3);
    int done = 0;
    // Without --verify each programmed unit leaves one successful journal entry, so the count
    // equals the units programmed.
    for (const JournalEntry &e : Journal(m_home->journal()).read())
        done += e.outcome == Outcome::Success ? 1 : 0;
    QCOMPARE(done, programmed);
}

// After the table was edited, --resume knows its rows by their units: a row programmed
// before with other values is listed and left alone, unless --reprogram-changed is given.
void tst_BatchCli::resumeAfterAnEditedTable()
{
    BatchSession first(*m_unit);
    first.onLine = [&](QProcess &process, const QByteArray &line) {
        // polled.size() == 2 means the second unit is under way, so SIGINT arrives halfway through
        // writing Kurt Lind's unit.
        if (first.polled.size() == 2 && line == "Writing 50 %")
            ::kill(pid_t(process.processId()), SIGINT);
    };
    QVERIFY(first.run(files()));
    // 130 marks the run stopped by Ctrl+C; Anna's row was done, Kurt's was stopped half-written.
    QCOMPARE(first.result.exitCode, 130);

    // Anna's row gets another number, and a unit is added above the others.
    const QByteArray edited = QByteArray(kThreeUnits)
                                  .replace("+4930123456", "+4930999999")
                                  .replace("r2\n", "r2\nNils Ek;+4917077778888;;\n");
    BatchSession second(*m_unit);
    QVERIFY(second.run(files(edited) << "--resume"));
    // Exit code 7 because Anna's changed row is left unwritten, so not every unit is programmed.
    QCOMPARE(second.result.exitCode, 7);
    // Anna is row 3 now but was programmed as row 2, and her number no longer matches, so the tool
    // reports it instead of writing it.
    QVERIFY2(second.result.err.contains("Row 3 (Anna Berg) was programmed with other settings "
                                        "(as row 2, "),
             second.result.err.constData());
    QVERIFY(second.result.err.contains("it is not written again."));
    QVERIFY(second.result.err.contains("--reprogram-changed writes it again"));
    // Only three units are counted in this run: Nils is new, Kurt was half-written, Ward never
    // started; Anna is excluded.
    QCOMPARE(second.polled,
             (QByteArrayList{"Unit 1 of 3 (Nils Ek, row 2): switch the unit on",
                             "Unit 2 of 3 (Kurt Lind, row 4): switch the unit on",
                             "Unit 3 of 3 (Ward 2; bed 3, row 5): switch the unit on"}));
    QVERIFY(
        second.result.lines().value(2).endsWith("programmed before with other values (skipped)"));
    QVERIFY(second.result.err.contains("3 of 4 units programmed."));

    BatchSession third(*m_unit);
    QVERIFY(third.run(files(edited) << "--resume"
                                    << "--reprogram-changed"));
    QVERIFY2(third.result.exitCode == 0, third.result.err.constData());
    // The three units written by the second run now count as programmed before; only Anna is left,
    // and --reprogram-changed writes her.
    QVERIFY(third.result.err.contains("Resuming: 3 of 4 units were programmed before."));
    QVERIFY(third.result.err.contains("it is written again."));
    QCOMPARE(third.polled, QByteArrayList{"Unit 1 of 1 (Anna Berg, row 3): switch the unit on"});
    const BatchInput input = checkBatchInput(kBatchTemplate, edited);
    // rows[1] is Anna's row in the edited table, with her new number.
    QCOMPARE(m_unit->protocol().memory(), unitImage(input.templ, input.table.rows[1]));

    // Nothing is left: a run after it programs no unit.
    BatchSession fourth(*m_unit);
    QVERIFY(fourth.run(files(edited) << "--resume"));
    QCOMPARE(fourth.result.exitCode, 0);
    QVERIFY(fourth.polled.isEmpty());
}

void tst_BatchCli::tableWithErrorsSendsNothing_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArrayList>("problems");

    // Each problem names the row and column where it was found: here the header column the tool
    // does not know.
    QTest::newRow("an unknown column")
        << QByteArray("own;call1;colour\n+491;112;red\n") << QByteArrayList{"column \"colour\""};
    // Row 3 (B) has an 80-character r2, and row 4 (C) repeats row 2's own number, so both are
    // reported.
    QTest::newRow("a text too long, two units with one SIM number")
        << QByteArray("label,own,r2\nA,+4917011,ok\nB,+4917022," + QByteArray(80, 'x') +
                      "\nC,+4917011,\n")
        << QByteArrayList{"row 3, column \"r2\"", "row 4, column \"own\""};
}

void tst_BatchCli::tableWithErrorsSendsNothing()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArrayList, problems);
    // The unit is powered so anything sent would be received; received() being empty then proves
    // nothing was sent.
    m_unit->setPowered(true);
    const Run run = runTool(QStringList{"batch"} + files(table));
    // Exit code 8 for a table with errors, with every problem listed before anything is sent and
    // no journal file created.
    QCOMPARE(run.exitCode, 8);
    for (const QByteArray &problem : problems)
        QVERIFY2(run.err.contains(problem), run.err.constData());
    QVERIFY(run.err.contains("Nothing was sent."));
    QVERIFY(m_unit->received().isEmpty());
    QVERIFY(!QFile::exists(m_home->journal()));
}

void tst_BatchCli::interruptedRunResumesWithWhatIsLeft()
{
    BatchSession first(*m_unit);
    // Ctrl+C while the second unit is being written.
    first.onLine = [&](QProcess &process, const QByteArray &line) {
        if (first.polled.size() == 2 && line == "Writing 50 %")
            ::kill(pid_t(process.processId()), SIGINT);
    };
    QVERIFY(first.run(files()));
    QCOMPARE(first.result.exitCode, 130);
    QVERIFY(first.result.err.contains("Unit 2 of 3 (Kurt Lind, row 3): interrupted "
                                      "(half-written: write it again)"));
    // value() returns an empty array for a missing line, so a short summary fails the comparison
    // instead of crashing.
    QCOMPARE(first.result.lines().value(3), QByteArray("4    Ward 2; bed 3  +4917055556666  "
                                                       "not started"));
    int skipped = -1;
    const QList<JournalEntry> journal = Journal(m_home->journal()).read(&skipped);
    QCOMPARE(skipped, 0);
    // Row 2's success and row 3's stopped entry, marked half-written.
    QCOMPARE(journal.size(), 2);
    QCOMPARE(outcomeText(journal[1].outcome), QStringLiteral("stopped"));
    QVERIFY(journal[1].halfWritten);
    QCOMPARE(journal[1].batchRow, 3);

    BatchSession second(*m_unit);
    QVERIFY(second.run(files() << "--resume"));
    QVERIFY2(second.result.exitCode == 0, second.result.err.constData());
    // Only Anna's unit counts as done; Kurt's half-written unit is written again in full.
    QVERIFY(second.result.err.contains("Resuming: 1 of 3 units were programmed before."));
    QCOMPARE(second.polled,
             (QByteArrayList{"Unit 1 of 2 (Kurt Lind, row 3): switch the unit on",
                             "Unit 2 of 2 (Ward 2; bed 3, row 4): switch the unit on"}));
    QVERIFY(second.result.lines().value(1).endsWith("done before (skipped)"));
    // Two entries from the first run plus two from this one: the journal is appended to, not
    // replaced.
    QCOMPARE(Journal(m_home->journal()).read().size(), 4);
}

void tst_BatchCli::progressLinesWhenNotATerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("progress");

    // Progress is shown in quarter steps from 0 to 100 %, one line each when no terminal shows a
    // bar.
    const QByteArrayList writing{"Writing 0 %", "Writing 25 %", "Writing 50 %", "Writing 75 %",
                                 "Writing 100 %"};
    QByteArrayList reading = writing;
    QByteArrayList verifying = writing;
    for (QByteArray &line : reading)
        line.replace("Writing", "Reading");
    for (QByteArray &line : verifying)
        line.replace("Writing", "Verifying");
    QTest::newRow("download") << QStringList{"download"} << writing;
    QTest::newRow("upload") << QStringList{"upload"} << reading;
    // With --verify the writing lines are followed by the verifying lines.
    QTest::newRow("download --verify")
        << QStringList{"download", "--verify"} << writing + verifying;
}

void tst_BatchCli::progressLinesWhenNotATerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, progress);
    m_unit->setPowered(true);
    // These runs use the single-unit commands, not batch, so the unit is simply powered on
    // beforehand.
    const Run run = runTool(arguments << "--port" << m_unit->devicePath());
    QCOMPARE(run.exitCode, 0);
    QByteArrayList shown;
    // Only lines ending in " %" are kept, which are the progress lines.
    for (const QByteArray &line : run.err.split('\n'))
        if (line.endsWith(" %"))
            shown << line;
    QCOMPARE(shown, progress);
    QVERIFY(!run.err.contains('\r')); // no bar where no terminal shows it
}

void tst_BatchCli::vanishingAdapter_data()
{
    // When the USB adapter is unplugged with the unit; it is plugged in again (a new device
    // behind the same link, as udev makes /dev/ttyUSB0 anew) when the tool says it waits.
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArrayList>("outcomes"); // of the summary, row by row
    QTest::addColumn<QStringList>("journal");     // "row outcome", "+ half-written"
    QTest::addColumn<int>("polls");               // "switch the unit on" lines

    // The adapter is unplugged when row 2's unit is asked off and plugged in again when the tool
    // says it waits.
    QTest::newRow("between units") << "between units" << 0 << QByteArrayList{"done", "done", "done"}
                                   << QStringList{"2 success", "3 success", "4 success"} << 3;
    // Nothing has the port open while the tool waits for Enter: it finds the port gone
    // when it is about to poll.
    QTest::newRow("between units, with --pause")
        << "before Enter" << 0 << QByteArrayList{"done", "done", "done"}
        << QStringList{"2 success", "3 success", "4 success"} << 3;
    // No unit had answered: none was touched, and the row's turn comes again.
    QTest::newRow("while polling for a unit")
        << "while polling" << 0 << QByteArrayList{"done", "done", "done"}
        << QStringList{"2 success", "3 stopped", "3 success", "4 success"} << 4;
    // Unplugged at the third write command to the second unit, so row 3 is half-written and the
    // run ends with 7.
    QTest::newRow("while a unit is written")
        << "mid-unit" << 7
        << QByteArrayList{"done", "interrupted: the port went away (half-written: write it again)",
                          "done"}
        << QStringList{"2 success", "3 stopped half-written", "4 success"} << 3;
    // Ctrl+C at the waiting message leaves rows 3 and 4 not started and only row 2 journalled.
    QTest::newRow("Ctrl+C while waiting for the port")
        << "Ctrl+C while waiting" << 130 << QByteArrayList{"done", "not started", "not started"}
        << QStringList{"2 success"} << 1;
}

void tst_BatchCli::vanishingAdapter()
{
    QFETCH(QString, when);
    QFETCH(int, exitCode);
    QFETCH(QByteArrayList, outcomes);
    QFETCH(QStringList, journal);
    QFETCH(int, polls);

    // The tool is given this link, so after a replug it can be pointed at the unit's new device
    // path.
    const QString link = m_home->path() + QStringLiteral("/ttyUSB0");
    QVERIFY(QFile::link(m_unit->devicePath(), link));
    QStringList arguments = files();
    // files() puts the device path right after --port; it is replaced by the link.
    arguments[arguments.indexOf(QStringLiteral("--port")) + 1] = link;
    if (when == u"before Enter")
        arguments << QStringLiteral("--pause");

    UnitFaults notYetOn; // the second unit is not switched on before the adapter goes
    // Faults are indexed by poll: {}, notYetOn, {}, {} gives notYetOn to the first call for row 3,
    // and its second call and row 4 get none.
    notYetOn.ignoreConnects = 1000000;
    BatchSession batch(*m_unit, when == u"while polling" ? QList<UnitFaults>{{}, notYetOn, {}, {}}
                                                         : QList<UnitFaults>{});
    bool unplugged = false;
    int pluggedIn = 0;
    // The link is removed before the unit goes, so the path the tool uses disappears with the
    // adapter.
    const auto unplug = [&] {
        QFile::remove(link);
        m_unit->unplug();
        unplugged = true;
    };
    // pluggedIn counts only when both the unit reopens and the link points at its new device.
    const auto plugIn = [&] {
        if (m_unit->open() && QFile::link(m_unit->devicePath(), link))
            ++pluggedIn;
    };
    int writes = 0;
    // The handler captures locals by reference, so the scope guard below disconnects it before
    // they go.
    const QMetaObject::Connection watch = connect(
        m_unit.get(), &unitsim::PtyUnit::commandReceived, this, [&](const DeviceFrame &command) {
            // Once the tool is polling for the second unit, or writing it.
            if (unplugged || batch.polled.size() != 2)
                return;
            // Short-circuit means writes is only counted in the mid-unit case, and the third write
            // command to the second unit triggers the unplug.
            if ((when == u"while polling" && command.command == Connect) ||
                (when == u"mid-unit" && command.command == WriteChunk && ++writes == 3))
                QTimer::singleShot(0, this, unplug); // not from inside the unit's own handling
        });
    const auto unwatch = qScopeGuard([&] { disconnect(watch); });
    batch.onLine = [&](QProcess &process, const QByteArray &line) {
        // The tool names the port as given, the link path, when it loses it.
        if (line ==
            "The port " + QFile::encodeName(link) + " is gone: waiting for it to come back.") {
            if (when == u"Ctrl+C while waiting")
                ::kill(pid_t(process.processId()), SIGINT);
            else
                plugIn();
        } else if (!unplugged && line.startsWith("Switch the unit off") &&
                   (when == u"between units" || when == u"Ctrl+C while waiting")) {
            unplug();
        } else if (line == "Connect the next unit and press Enter.") {
            // With --pause the unplug comes at the first Enter prompt, before Enter is sent, so
            // the tool finds the port gone when it next polls.
            if (!unplugged)
                unplug();
            process.write("\n");
        }
    };
    QVERIFY(batch.run(arguments));

    QVERIFY2(batch.result.exitCode == exitCode, batch.result.err.constData());
    QVERIFY(unplugged);
    QCOMPARE(batch.polled.size(), polls);
    const QByteArray err = batch.result.err;
    // The loss is reported exactly once, and the port is reported back once for each plug-in.
    QCOMPARE(err.count("The port " + QFile::encodeName(link) + " is gone"), 1);
    QCOMPARE(err.count("The port " + QFile::encodeName(link) + " is back."), pluggedIn);
    // A lost port is reported as gone, never as a port error.
    QVERIFY(!err.contains("port error"));
    QByteArrayList shown;
    for (const QByteArray &line : batch.result.lines().mid(1))
        shown << line.mid(line.lastIndexOf("  ") + 2); // the last column
    QCOMPARE(shown, outcomes);

    QStringList journalled;
    for (const JournalEntry &entry : Journal(m_home->journal()).read())
        journalled << QStringLiteral("%1 %2%3")
                          .arg(entry.batchRow)
                          .arg(outcomeText(entry.outcome),
                               entry.halfWritten ? " half-written" : "");
    QCOMPARE(journalled, journal);
    // Unless Ctrl+C ended the run, the adapter came back once and the last unit got row 4's
    // settings through the new device.
    if (exitCode != 130) {
        QCOMPARE(pluggedIn, 1);
        const BatchInput input = checkBatchInput(kBatchTemplate, kThreeUnits);
        QCOMPARE(m_unit->protocol().memory(), unitImage(input.templ, input.table.rows[2]));
    }
}

// The test needs no GUI; the moc include is required because the Q_OBJECT class is declared in
// this .cpp.
QTEST_GUILESS_MAIN(tst_BatchCli)
#include "tst_batch_cli.moc"
