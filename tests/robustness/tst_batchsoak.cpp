// A long batch: 100 units in one run against the simulated unit, switched off and on
// between rows, each unit with faults drawn at random from a printed seed. Every unit the
// journal records as programmed holds exactly its own settings, the journal has one whole
// line per transfer, and the process's file descriptors and memory stay flat. Not part of
// the quick test command (label "long"):
//
//   ctest --test-dir build -L long --output-on-failure
//   TALVIMO_BATCH_SOAK_UNITS=20 TALVIMO_BATCH_SOAK_SEED=<seed> build/tests/robustness/tst_batchsoak

#include "PtyUnit.h"
#include "TestHome.h"
#include "batch/BatchInput.h"
#include "batch/BatchRun.h"
#include "batch/RunJournal.h"
#include "batch/UnitSettings.h"
#include "link/SerialLink.h"
#include "records/Journal.h"
#include "records/TransferRecorder.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>

using namespace talvimo;
using unitsim::UnitFaults;

namespace {

const QByteArray kTemplate("[TEL]\r\nown=\r\nkey1=+4930111\r\ncall1=112\r\n"
                           "[OTH]\r\nr2=Unit is well.\r\n[SYS]\r\nmm=1234\r\n");
const Timing kTiming{std::chrono::milliseconds(50), std::chrono::milliseconds(20),
                     std::chrono::milliseconds(100)};

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

// Resident memory in kB (VmRSS).
int residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toInt();
    return -1;
}

// A unit's faults, and whether it must end up programmed.
struct DrawnUnit
{
    QString kind;
    UnitFaults faults;
    bool mustSucceed = true; // a stuck cell's unit: decided by what the cell must hold
};

DrawnUnit draw(QRandomGenerator &random)
{
    DrawnUnit u;
    UnitFaults &f = u.faults;
    switch (random.bounded(10)) {
    case 0:
        u.kind = QStringLiteral("clean");
        break;
    case 1:
        u.kind = QStringLiteral("drop");
        f.dropEvery = random.bounded(3, 10);
        break;
    case 2:
        u.kind = QStringLiteral("corrupt");
        f.corruptEvery = random.bounded(3, 10);
        break;
    case 3:
        u.kind = QStringLiteral("refuse");
        f.refuseEvery = random.bounded(2, 7);
        break;
    case 4:
        u.kind = QStringLiteral("duplicate");
        f.duplicateEvery = random.bounded(2, 7);
        break;
    case 5:
        u.kind = QStringLiteral("split");
        f.splitEvery = random.bounded(1, 5);
        break;
    case 6:
        u.kind = QStringLiteral("slow to boot");
        f.ignoreConnects = random.bounded(1, 6);
        f.latency = std::chrono::milliseconds(random.bounded(0, 20));
        break;
    case 7:
        u.kind = QStringLiteral("hangs");
        f.silentAfter = random.bounded(1, 28); // within the download's replies
        u.mustSucceed = false;
        break;
    default:
        u.kind = QStringLiteral("stuck cell");
        f.stuckCells = {int(random.bounded(3584))};
        break;
    }
    return u;
}

} // namespace

class tst_BatchSoak : public QObject
{
    Q_OBJECT

private slots:
    void hundredUnitsWithFaultsDrawnAtRandom();
};

void tst_BatchSoak::hundredUnitsWithFaultsDrawnAtRandom()
{
    const int count = qEnvironmentVariableIsSet("TALVIMO_BATCH_SOAK_UNITS")
                          ? qEnvironmentVariableIntValue("TALVIMO_BATCH_SOAK_UNITS")
                          : 100;
    const quint32 seed = qEnvironmentVariableIsSet("TALVIMO_BATCH_SOAK_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TALVIMO_BATCH_SOAK_SEED"))
                             : QRandomGenerator::global()->generate() & 0x7FFFFFFF;
    qInfo("seed %u (TALVIMO_BATCH_SOAK_SEED=%u repeats this run)", seed, seed);
    QRandomGenerator random(seed);

    QByteArray table("label,own,call1\n");
    QList<DrawnUnit> units;
    for (int i = 0; i < count; ++i) {
        table += QStringLiteral("Unit %1,+49170%2,+4930%3\n")
                     .arg(i + 1)
                     .arg(1000000 + i)
                     .arg(random.bounded(100000, 999999))
                     .toUtf8();
        units << draw(random);
    }
    const BatchInput input = checkBatchInput(kTemplate, table);
    QVERIFY2(input.ready(), qPrintable(input.problems.lines().join(u'\n')));
    for (int i = 0; i < count; ++i) {
        if (!units[i].faults.stuckCells.isEmpty()) {
            const QByteArray image = unitImage(input.templ, input.table.rows[i]);
            units[i].mustSucceed = image[units[i].faults.stuckCells[0]] == char(0xFF);
        }
    }

    TestHome home;
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    unit.setPowered(false);
    HeadlessHost host;
    SerialLink link;
    SerialLink watchLink;
    Engine engine(host, link, kTiming);
    TransferRecorder::Options recordOptions;
    recordOptions.folder = home.backupsDir();
    TransferRecorder recorder(engine, recordOptions);
    BatchRun::Options options;
    options.port = unit.devicePath();
    options.verify = true;
    options.poll = std::chrono::milliseconds(50);
    options.quiet = std::chrono::milliseconds(300);
    BatchRun batch(engine, recorder, watchLink, input.templ, input.table, options);

    QList<QByteArray> memories;
    // Taken as each unit ends: after the first ten, the rest must add nothing. A unit given
    // up has closed its port (and the port's lock) by then, one programmed has not yet.
    QList<int> fds;
    QList<int> rss;
    const int warmAfter = std::min(10, count);
    QObject::connect(&batch, &BatchRun::unitPolled, &batch, [&](int number) {
        unit.forgetReceived(); // the simulator's record of the units before
        unit.protocol().setFaults(units[number - 1].faults);
        unit.protocol().setMemory(QByteArray(3584, char(0xFF)));
        unit.setPowered(true);
    });
    QObject::connect(&batch, &BatchRun::unitEnded, &batch, [&] {
        memories << unit.protocol().memory();
        fds << openDescriptors();
        rss << residentKb();
    });
    QObject::connect(&batch, &BatchRun::waitingForDeparture, &batch,
                     [&] { unit.setPowered(false); });

    QElapsedTimer clock;
    clock.start();
    QSignalSpy finished(&batch, &BatchRun::finished);
    batch.start();
    QVERIFY(finished.wait(count * 20000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(fds.size(), count);
    const int fdsWarm = *std::max_element(fds.cbegin(), fds.cbegin() + warmAfter);
    const int fdsAfter = *std::max_element(fds.cbegin() + warmAfter - 1, fds.cend());
    const int fdsLeast = *std::min_element(fds.cbegin(), fds.cend());
    const int rssWarm = rss[warmAfter - 1];
    const int rssEnd = rss.last();

    // Outcomes by kind, for the log.
    QMap<QString, QPair<int, int>> byKind; // done, failed
    const QList<UnitResult> &results = batch.results();
    QCOMPARE(results.size(), count);
    QCOMPARE(memories.size(), count);
    for (int i = 0; i < count; ++i) {
        const bool done = results[i].state == UnitResult::Done;
        auto &tally = byKind[units[i].kind];
        (done ? tally.first : tally.second)++;
        const QString what = QStringLiteral("row %1 (%2): %3")
                                 .arg(results[i].unit.row)
                                 .arg(units[i].kind, results[i].text());
        QVERIFY2(done == units[i].mustSucceed, qPrintable(what));
        if (done)
            QVERIFY2(memories[i] == unitImage(input.templ, input.table.rows[i]), qPrintable(what));
    }

    int skipped = -1;
    const QList<JournalEntry> journal = Journal(home.journal()).read(&skipped);
    QCOMPARE(skipped, 0);
    QSet<int> rowsWithDownload;
    QSet<int> rowsDone;
    for (const JournalEntry &e : journal) {
        QCOMPARE(e.batchRun, batch.run());
        if (e.direction == u"download") {
            QVERIFY2(!rowsWithDownload.contains(e.batchRow), "one download per row");
            rowsWithDownload.insert(e.batchRow);
        }
    }
    QCOMPARE(int(rowsWithDownload.size()), count);
    for (const UnitResult &r : results)
        if (r.state == UnitResult::Done)
            rowsDone.insert(r.unit.row);
    QCOMPARE(rowsDoneBefore(journal, batch.run()), rowsDone);

    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        qInfo("%-13s done %3d  failed %3d", qPrintable(it.key()), it.value().first,
              it.value().second);
    qInfo("%d units in %.1f s (%.2f s each); open descriptors at most %d over the first %d units, "
          "at most %d after; resident memory %d kB after unit %d, %d kB at the end",
          count, elapsed / 1000.0, elapsed / 1000.0 / count, fdsWarm, warmAfter, fdsAfter, rssWarm,
          warmAfter, rssEnd);
    QVERIFY2(fdsAfter <= fdsWarm, "a descriptor left open per unit");
    QVERIFY(openDescriptors() <= fdsLeast); // the ports closed
#ifndef __SANITIZE_ADDRESS__
    // Flat: a leak of a few kilobytes per unit over 90 units would show; noise would not.
    // (Under AddressSanitizer freed memory is held back on purpose; LeakSanitizer judges
    // leaks at the process's exit there.)
    QVERIFY2(rssEnd - rssWarm < 1024,
             qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(rssWarm).arg(rssEnd)));
#endif
}

QTEST_GUILESS_MAIN(tst_BatchSoak)
#include "tst_batchsoak.moc"
