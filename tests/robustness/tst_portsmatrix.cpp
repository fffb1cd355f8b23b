// Batches over two to four ports at once, each port a simulated unit behind a
// pseudo-terminal of its own with faults drawn for it from the run's one seed (some ports
// clean). Most runs drive the parallel batch that `talvimo batch --port A --port B ...`
// runs, in this process with the intervals shortened: one engine, recorder and departure
// watch per port on the one event loop. A few run the tool itself, with its own intervals
// and the faults it gets through quickly. What one port suffers must stay on that port.
// Every run is judged on all it left behind:
//   - every unit holds only bytes of a blank unit or of its own row's settings image, and
//     a row done holds exactly its image: no unit gets another row's bytes;
//   - a clean port programs every row it takes, and while one is left no row goes
//     unreached; a port with faults that cannot stop a unit programs its rows too;
//   - each row's result names the port its unit was on, its journal lines name that port,
//     its row, label and SIM number, and say what happened on that port: one download line
//     for the unit that took it (and a verify line after a success, when verifying), with
//     the checksum and backup of the row's image for a success, half-written exactly when
//     the unit heard a chunk; an earlier try on a port that went away never reached a unit;
//   - every journal line is whole, and no line names a port or row the batch never used;
//   - the batch ends: a unit that stops answering before a connect poll of its turn (its
//     download's, its verify's) is given up on its port after the connect timeout.
//
// clang-format off
//   TALVIMO_PORTSMATRIX_RUNS=10000 TALVIMO_PORTSMATRIX_SEED=random build/tests/robustness/tst_portsmatrix aFaultStaysOnItsOwnPort
//   TALVIMO_PORTSMATRIX_TOOL_RUNS=500 ... aFaultStaysOnItsOwnPortThroughTheTool
//   TALVIMO_PORTSMATRIX_SEED=<seed of a failed run> TALVIMO_PORTSMATRIX_RUNS=1 ...   repeats one run
//   TALVIMO_PORTSMATRIX_VERBOSE=1 prints every run's ports and outcome
// clang-format on

#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "batch/BatchInput.h"
#include "batch/ParallelBatch.h"
#include "batch/RunIdentity.h"
#include "batch/UnitSettings.h"
#include "link/DeviceFrame.h"
#include "link/SerialLink.h"
#include "records/Journal.h"
#include "records/TransferRecorder.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <map>
#include <memory>
#include <vector>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

namespace {

enum class Kind {
    Clean,
    Dropped,
    Corrupted,
    Split,
    Duplicated,
    SlowToBoot,
    Refused,
    Delayed,
    Silent,
    Vanished,
    Stuck,
    Mixed
};
constexpr int kKinds = int(Kind::Mixed) + 1;

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Clean:
        return "clean";
    case Kind::Dropped:
        return "dropped";
    case Kind::Corrupted:
        return "corrupted";
    case Kind::Split:
        return "split";
    case Kind::Duplicated:
        return "duplicated";
    case Kind::SlowToBoot:
        return "slow to boot";
    case Kind::Refused:
        return "refused";
    case Kind::Delayed:
        return "delayed";
    case Kind::Silent:
        return "falls silent";
    case Kind::Vanished:
        return "vanishes";
    case Kind::Stuck:
        return "stuck cell";
    case Kind::Mixed:
        return "mixed";
    }
    return "?";
}

// The simulated units answer within a millisecond or two: a chunk ends after 2 ms of
// silence on the line, and a resend after 40 ms is as patient as 2 s on a real line.
const Timing kTiming{10ms, 1ms, 40ms};
constexpr std::chrono::milliseconds kSilence{2};

const QByteArray kTemplate("[TEL]\r\nown=\r\nkey1=+4930111\r\ncall1=112\r\n"
                           "[OTH]\r\nr2=Unit is well.\r\n[SYS]\r\nmm=1234\r\n");

// One port's faults, which every unit put on it has.
struct PortPlan
{
    Kind kind = Kind::Clean;
    UnitFaults faults;
    // A fault that cannot keep a unit from being programmed: its rows must be done
    // (a stuck cell's row decides by what the cell must hold).
    bool mustSucceed = true;
};

struct Plan
{
    QList<PortPlan> ports;
    bool verify = false;
    QByteArray table;
};

PortPlan drawPort(QRandomGenerator &rng)
{
    PortPlan p;
    // A third of the ports are clean, so that most runs have a clean neighbour.
    p.kind = rng.bounded(3) == 0 ? Kind::Clean : Kind(1 + rng.bounded(kKinds - 1));
    UnitFaults &f = p.faults;
    const auto apply = [&](Kind kind, bool alone) {
        switch (kind) {
        case Kind::Clean:
            break;
        case Kind::Dropped:
            f.dropEvery = int(alone ? 3 + rng.bounded(8) : 2 + rng.bounded(9));
            break;
        case Kind::Corrupted:
            f.corruptEvery = int(alone ? 3 + rng.bounded(8) : 2 + rng.bounded(9));
            break;
        case Kind::Split:
            f.splitEvery = int(1 + rng.bounded(4));
            f.splitAfter = int(1 + rng.bounded(130));
            f.splitPause = std::chrono::milliseconds(1 + rng.bounded(12));
            break;
        case Kind::Duplicated:
            f.duplicateEvery = int(1 + rng.bounded(7));
            break;
        case Kind::SlowToBoot:
            f.ignoreConnects = int(1 + rng.bounded(5));
            f.latency = std::chrono::milliseconds(rng.bounded(15));
            break;
        // Every command refused, for some ports: a unit that refuses for good.
        case Kind::Refused:
            f.refuseEvery = int(alone ? 1 + rng.bounded(6) : 2 + rng.bounded(5));
            p.mustSucceed = p.mustSucceed && f.refuseEvery > 1;
            break;
        // Later than the resend: the unit answers the command and its resends.
        case Kind::Delayed:
            f.latency = std::chrono::milliseconds(41 + rng.bounded(10));
            p.mustSucceed = false;
            break;
        // Within the download's replies, or the verify's.
        case Kind::Silent:
            f.silentAfter = int(1 + rng.bounded(90));
            p.mustSucceed = false;
            break;
        case Kind::Vanished:
            f.vanishAfter = int(1 + rng.bounded(90));
            p.mustSucceed = false;
            break;
        case Kind::Stuck:
            f.stuckCells.append(int(rng.bounded(3584)));
            break;
        case Kind::Mixed:
            break;
        }
    };
    if (p.kind == Kind::Mixed) {
        for (int i = 0; i < 2 + int(rng.bounded(2)); ++i)
            apply(Kind(1 + rng.bounded(kKinds - 2)), false);
        p.mustSucceed = false; // several at once can use up a command's four tries
    } else {
        apply(p.kind, true);
    }
    return p;
}

Plan draw(quint64 seed)
{
    QRandomGenerator rng(seed);
    Plan plan;
    const int ports = 2 + int(rng.bounded(3));
    for (int i = 0; i < ports; ++i)
        plan.ports << drawPort(rng);
    plan.verify = rng.bounded(2) == 0;
    const int rows = ports + int(rng.bounded(ports + 1));
    plan.table = "label,own,call1\n";
    for (int i = 1; i <= rows; ++i)
        plan.table += QStringLiteral("Unit %1,+49170%2,+4930%3\n")
                          .arg(i)
                          .arg(rng.bounded(1000000, 9999999))
                          .arg(rng.bounded(100000, 999999))
                          .toUtf8();
    return plan;
}

QString describe(const PortPlan &p)
{
    const UnitFaults &f = p.faults;
    QString text = QLatin1StringView(kindName(p.kind));
    if (p.kind == Kind::Clean)
        return text;
    return text + QStringLiteral(" [ignore %1 drop %2 corrupt %3 dup %4 split %5@%6+%7ms "
                                 "refuse %8 latency %9ms silent %10 vanish %11 stuck %12]")
                      .arg(f.ignoreConnects)
                      .arg(f.dropEvery)
                      .arg(f.corruptEvery)
                      .arg(f.duplicateEvery)
                      .arg(f.splitEvery)
                      .arg(f.splitAfter)
                      .arg(f.splitPause.count())
                      .arg(f.refuseEvery)
                      .arg(f.latency.count())
                      .arg(f.silentAfter)
                      .arg(f.vanishAfter)
                      .arg(f.stuckCells.value(0, -1));
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// One port as the tool makes it: host, link, engine, recorder, and a link of its own for
// the departure watch.
struct Rig
{
    Rig(const TransferRecorder::Options &records, const UnitFaults &faults)
        : unit(faults), link(kSilence), engine(host, link, kTiming), recorder(engine, records),
          watchLink(kSilence)
    {}
    ~Rig() { engine.shutdown(); }
    Rig(const Rig &) = delete;
    Rig &operator=(const Rig &) = delete;

    PtyUnit unit;
    HeadlessHost host;
    SerialLink link;
    Engine engine;
    TransferRecorder recorder;
    SerialLink watchLink;
    QString device;
};

// A unit put on a port for a row, and what it held when it was taken off.
struct UnitOnPort
{
    int port = -1;
    int row = 0;
    QByteArray memory;
    bool chunkHeard = false; // the unit heard a write chunk
};

struct RunOutcome
{
    QString summary; // the rows' states, for the tally
    QStringList faults;
    int done = 0, failed = 0, interrupted = 0, notReached = 0, stoppedPorts = 0;
};

// What a batch left behind: the units as they were taken off their ports, the ports that
// stopped, the rows' results, and the folder of its backups and journal.
struct Observed
{
    QList<UnitOnPort> units;
    QSet<int> stopped;
    QStringList devices; // the ports, in the order given
    QList<UnitResult> results;
    bool outcomesKnown = true; // the results carry their transfers' outcomes
    bool allDone = false;
    QString run; // the batch's run, as the journal names it
    QString journal;
    QString backups;
};

// Judges what a batch left behind, however it was driven.
RunOutcome judge(const Plan &plan, const BatchInput &input, const Observed &seen)
{
    RunOutcome outcome;
    const auto fault = [&](const QString &what) { outcome.faults << what; };
    const QList<UnitOnPort> &units = seen.units;
    const QSet<int> &stopped = seen.stopped;
    const QStringList &devices = seen.devices;
    const QList<UnitResult> &results = seen.results;
    outcome.stoppedPorts = int(stopped.size());
    QHash<int, const UnitRow *> rowOf;
    for (const UnitRow &row : input.table.rows)
        rowOf[row.row] = &row;

    // What each unit holds: bytes of a blank unit or of its own row's image, nothing else.
    const QByteArray blank(3584, char(0xFF));
    QHash<int, qsizetype> lastUnitOf; // row -> the last unit put on for it
    for (qsizetype i = 0; i < units.size(); ++i) {
        const UnitOnPort &u = units[i];
        lastUnitOf[u.row] = i;
        const UnitRow *row = rowOf.value(u.row);
        if (!row) {
            fault(QStringLiteral("a unit polled for row %1, which the table lacks").arg(u.row));
            continue;
        }
        const QByteArray image = unitImage(input.templ, *row);
        for (int b = 0; b < 3584; ++b) {
            if (u.memory[b] != blank[b] && u.memory[b] != image[b]) {
                fault(QStringLiteral("the unit on port %1 for row %2 holds at %3 a byte neither "
                                     "blank nor its row's")
                          .arg(u.port)
                          .arg(u.row)
                          .arg(b));
                break;
            }
        }
    }

    if (results.size() != input.table.rows.size())
        fault(QStringLiteral("%1 results for %2 rows")
                  .arg(results.size())
                  .arg(input.table.rows.size()));
    const bool cleanPortLeft = [&] {
        for (int p = 0; p < plan.ports.size(); ++p)
            if (plan.ports[p].kind == Kind::Clean && !stopped.contains(p))
                return true;
        return false;
    }();

    int skipped = -1;
    const QList<JournalEntry> journal = Journal(seen.journal).read(&skipped);
    if (skipped != 0)
        fault(QStringLiteral("%1 journal lines not whole").arg(skipped));
    QHash<int, QList<JournalEntry>> linesOf; // row -> its lines, in order
    for (const JournalEntry &e : journal) {
        if (e.batchRun != seen.run)
            fault(QStringLiteral("a journal line of another run"));
        if (!devices.contains(e.port))
            fault(QStringLiteral("a journal line names the port %1, not one of the batch's")
                      .arg(e.port));
        const bool polledThere = std::any_of(units.cbegin(), units.cend(), [&](const auto &u) {
            return u.row == e.batchRow && u.port == devices.indexOf(e.port);
        });
        if (!polledThere)
            fault(QStringLiteral("a journal line for row %1 on %2, where no unit of the row was")
                      .arg(e.batchRow)
                      .arg(e.port));
        linesOf[e.batchRow].append(e);
    }

    QStringList states;
    for (qsizetype i = 0; i < results.size() && i < input.table.rows.size(); ++i) {
        const UnitResult &r = results[i];
        const UnitRow &row = input.table.rows[i];
        const QByteArray image = unitImage(input.templ, row);
        const QString what = QStringLiteral("row %1 (%2)").arg(row.row).arg(r.text());
        const int port = devices.indexOf(r.port);
        const QList<JournalEntry> lines = linesOf.value(row.row);
        switch (r.state) {
        case UnitResult::Done:
            ++outcome.done;
            states << QStringLiteral("done");
            break;
        case UnitResult::Failed:
            ++outcome.failed;
            states << (r.outcome ? outcomeText(*r.outcome) : QStringLiteral("failed"));
            break;
        case UnitResult::Interrupted:
            ++outcome.interrupted;
            states << QStringLiteral("interrupted");
            break;
        default:
            ++outcome.notReached;
            states << QStringLiteral("not reached");
            break;
        }
        if (r.state == UnitResult::NotReached) {
            if (!r.port.isEmpty())
                fault(what + QStringLiteral(": not reached, yet names a port"));
            if (cleanPortLeft)
                fault(what + QStringLiteral(": not reached, though a clean port was free"));
            if (!lines.isEmpty() && std::any_of(lines.cbegin(), lines.cend(), [&](auto &e) {
                    return !stopped.contains(devices.indexOf(e.port)) || e.halfWritten ||
                           e.outcome == Outcome::Success;
                }))
                fault(what + QStringLiteral(": not reached, yet journalled as touched"));
            continue;
        }
        if (port < 0) {
            fault(what + QStringLiteral(": names no port of the batch"));
            continue;
        }
        if (!lastUnitOf.contains(row.row) || units[lastUnitOf[row.row]].port != port) {
            fault(what + QStringLiteral(": names a port its last unit was not on"));
            continue;
        }
        const UnitOnPort &unit = units[lastUnitOf[row.row]];
        const PortPlan &pp = plan.ports[port];
        const bool stuckMatters =
            !pp.faults.stuckCells.isEmpty() &&
            std::any_of(pp.faults.stuckCells.cbegin(), pp.faults.stuckCells.cend(),
                        [&](int cell) { return image[cell] != char(0xFF); });
        // What the unit must hold after a success: a worn cell keeps its byte unseen
        // unless the run verifies.
        QByteArray held = unit.memory;
        if (!plan.verify)
            for (int cell : pp.faults.stuckCells)
                held[cell] = image[cell];
        if (r.state == UnitResult::Done && held != image)
            fault(what + QStringLiteral(": done, but its unit holds other bytes"));
        const bool mustBeDone = pp.mustSucceed && !(plan.verify && stuckMatters);
        if (mustBeDone && r.state != UnitResult::Done)
            fault(what + QStringLiteral(": on a %1 port, not done")
                             .arg(QLatin1StringView(kindName(pp.kind))));
        if (plan.verify && stuckMatters && pp.kind == Kind::Stuck && r.state == UnitResult::Done)
            fault(what + QStringLiteral(": verified, though a worn cell kept its byte"));

        // Its lines: one download on its port (a verify after a success, when verifying),
        // and before them only tries on a port that went away with no unit reached.
        QList<JournalEntry> own;
        for (const JournalEntry &e : lines) {
            if (devices.indexOf(e.port) == port) {
                own << e;
            } else if (!stopped.contains(devices.indexOf(e.port)) || e.halfWritten ||
                       e.outcome == Outcome::Success) {
                fault(
                    what +
                    QStringLiteral(": a journal line on %1, which it did not end on").arg(e.port));
            }
        }
        const qsizetype downloads = std::count_if(
            own.cbegin(), own.cend(), [](auto &e) { return e.direction == u"download"; });
        if (downloads != 1 || own.isEmpty() || own.first().direction != u"download") {
            fault(what + QStringLiteral(": %1 journal lines on its port, %2 downloads")
                             .arg(own.size())
                             .arg(downloads));
            continue;
        }
        const JournalEntry &download = own.first();
        const bool downloaded = download.outcome == Outcome::Success;
        const qsizetype expected = downloaded && plan.verify ? 2 : 1;
        if (own.size() != expected)
            fault(what + QStringLiteral(": %1 journal lines on its port").arg(own.size()));
        for (const JournalEntry &e : own) {
            // A verify's line names the number it read: none when it read no whole unit, and
            // a worn cell may change it.
            const bool readNoNumber = e.direction == u"verify" && e.outcome != Outcome::Success;
            if (e.batchLabel != r.unit.label ||
                (e.sim != r.unit.simNumber && !(readNoNumber && e.sim.isEmpty()) &&
                 e.outcome != Outcome::VerifyFailed))
                fault(what +
                      QStringLiteral(": a journal line names %1 %2").arg(e.batchLabel, e.sim));
        }
        if (downloaded) {
            if (download.sha256.toLatin1() != sha256(image))
                fault(what + QStringLiteral(": the download's checksum is not of its image"));
            if (download.backup.isEmpty() ||
                readBytes(seen.backups + u'/' + download.backup) != image)
                fault(what + QStringLiteral(": the download's backup is not its image"));
            if (download.halfWritten)
                fault(what + QStringLiteral(": a download done and half-written"));
        } else {
            if (download.halfWritten != unit.chunkHeard)
                fault(what + QStringLiteral(": the unit %1 a chunk, the journal says %2")
                                 .arg(unit.chunkHeard ? QStringLiteral("heard")
                                                      : QStringLiteral("heard no"))
                                 .arg(download.halfWritten ? QStringLiteral("half-written")
                                                           : QStringLiteral("not")));
            if (download.halfWritten != r.halfWritten)
                fault(what + QStringLiteral(": half-written in the journal, not in the result"));
            if (seen.outcomesKnown && (!r.outcome || *r.outcome != download.outcome))
                fault(what +
                      QStringLiteral(": the journal says %1").arg(outcomeText(download.outcome)));
            if (r.state == UnitResult::Done)
                fault(what + QStringLiteral(": done, but the journal's download did not succeed"));
        }
        if (expected == 2 && own.size() == 2) {
            const JournalEntry &verify = own[1];
            const bool passed = verify.outcome == Outcome::Success;
            if (verify.direction != u"verify")
                fault(what +
                      QStringLiteral(": a %1 line after the download").arg(verify.direction));
            if (passed != (r.state == UnitResult::Done))
                fault(what + QStringLiteral(": the journal's verify says %1")
                                 .arg(outcomeText(verify.outcome)));
            if (passed && unit.memory != image)
                fault(what + QStringLiteral(": verified, but its unit holds other bytes"));
            if (verify.outcome == Outcome::VerifyFailed && unit.memory == image)
                fault(what + QStringLiteral(": verify failed, but its unit holds its image"));
            if ((passed || verify.outcome == Outcome::VerifyFailed) &&
                verify.sha256.toLatin1() != sha256(unit.memory))
                fault(what + QStringLiteral(": the verify's checksum is not of the unit's bytes"));
        }
    }
    // A clean port's every line is a success.
    for (const JournalEntry &e : journal) {
        const int port = devices.indexOf(e.port);
        if (port >= 0 && plan.ports[port].kind == Kind::Clean && e.outcome != Outcome::Success)
            fault(QStringLiteral("a clean port's journal says %1 for row %2")
                      .arg(outcomeText(e.outcome))
                      .arg(e.batchRow));
    }
    if (seen.allDone != (outcome.done == results.size()))
        fault(QStringLiteral("the batch's all-done is not its rows'"));
    outcome.summary = states.join(u',');
    return outcome;
}

// One run through the parallel batch in this process, one engine per port.
RunOutcome runInProcess(const Plan &plan)
{
    RunOutcome outcome;
    const auto fault = [&](const QString &what) { outcome.faults << what; };
    const BatchInput input = checkBatchInput(kTemplate, plan.table);
    if (!input.ready()) {
        fault(QStringLiteral("the table is refused: %1").arg(input.problems.lines().join(u' ')));
        return outcome;
    }
    // What the program keeps of the run goes to a home of the run's own.
    TestHome home;
    TransferRecorder::Options records;
    records.folder = home.backupsDir();
    std::vector<std::unique_ptr<Rig>> rigs;
    QList<ParallelBatch::Port> ports;
    for (const PortPlan &p : plan.ports) {
        auto rig = std::make_unique<Rig>(records, p.faults);
        QString why;
        if (!rig->unit.open(&why)) {
            fault(QStringLiteral("no pseudo-terminal: %1").arg(why));
            return outcome;
        }
        rig->unit.setPowered(false);
        rig->device = rig->unit.devicePath();
        ports.append({&rig->engine, &rig->recorder, &rig->watchLink, rig->device});
        rigs.push_back(std::move(rig));
    }
    BatchRun::Options options;
    options.verify = plan.verify;
    options.poll = 10ms;
    options.quiet = 80ms;
    options.connectTimeout = 10s; // a unit that never answers fails, rather than hangs
    ParallelBatch batch(ports, input.templ, input.table, options);

    QList<UnitOnPort> units;
    QHash<int, qsizetype> onPort; // port -> its unit in `units`
    QSet<int> stopped;
    const auto takeOff = [&](int port) {
        if (!onPort.contains(port))
            return;
        UnitOnPort &u = units[onPort.take(port)];
        PtyUnit &pty = rigs[std::size_t(port)]->unit;
        u.memory = pty.protocol().memory();
        u.chunkHeard =
            std::any_of(pty.protocol().commands().begin(), pty.protocol().commands().end(),
                        [](const DeviceFrame &f) { return f.command == WriteChunk; });
    };
    QObject::connect(&batch, &ParallelBatch::unitPolled, &batch,
                     [&](int port, int, int, const UnitIdentity &identity) {
                         takeOff(port);
                         PtyUnit &pty = rigs[std::size_t(port)]->unit;
                         // A fresh unit of the port's kind, blank, its faults counted afresh.
                         pty.forgetReceived();
                         pty.protocol().setFaults(plan.ports[port].faults);
                         pty.protocol().setMemory(QByteArray(3584, char(0xFF)));
                         onPort[port] = units.size();
                         units.append({port, identity.row, {}, false});
                         pty.setPowered(true);
                     });
    QObject::connect(&batch, &ParallelBatch::waitingForDeparture, &batch, [&](int port) {
        takeOff(port);
        rigs[std::size_t(port)]->unit.setPowered(false);
    });
    QObject::connect(&batch, &ParallelBatch::portStopped, &batch,
                     [&](int port) { stopped.insert(port); });

    QSignalSpy finished(&batch, &ParallelBatch::finished);
    batch.start();
    const int bound = 30000 + int(input.table.rows.size()) * 15000;
    if (finished.isEmpty() && !finished.wait(bound)) {
        fault(QStringLiteral("the batch did not finish within %1 s").arg(bound / 1000));
        batch.interrupt();
        finished.wait(5000);
        return outcome;
    }
    for (int port = 0; port < int(rigs.size()); ++port)
        takeOff(port);

    Observed seen;
    seen.units = units;
    seen.stopped = stopped;
    for (const auto &rig : rigs)
        seen.devices << rig->device;
    seen.results = batch.results();
    seen.allDone = batch.allDone();
    seen.run = batch.run();
    seen.journal = home.journal();
    seen.backups = home.backupsDir();
    return judge(plan, input, seen);
}

// The faults the tool's own intervals (a resend after 2 s, the departure after 1 s of
// quiet) get through in seconds: none that waits for a resend.
PortPlan drawToolPort(QRandomGenerator &rng)
{
    static const Kind kinds[] = {Kind::Clean,      Kind::Clean,   Kind::Duplicated, Kind::Split,
                                 Kind::SlowToBoot, Kind::Refused, Kind::Vanished,   Kind::Stuck};
    PortPlan p;
    p.kind = kinds[rng.bounded(int(std::size(kinds)))];
    UnitFaults &f = p.faults;
    switch (p.kind) {
    case Kind::Duplicated:
        f.duplicateEvery = int(1 + rng.bounded(7));
        break;
    case Kind::Split:
        f.splitEvery = int(1 + rng.bounded(4));
        f.splitAfter = int(1 + rng.bounded(130));
        f.splitPause = std::chrono::milliseconds(1 + rng.bounded(40));
        break;
    case Kind::SlowToBoot:
        f.ignoreConnects = int(1 + rng.bounded(3));
        break;
    case Kind::Refused: // for good: each command's four tries are refused at once
        f.refuseEvery = 1;
        p.mustSucceed = false;
        break;
    case Kind::Vanished:
        f.vanishAfter = int(1 + rng.bounded(90));
        p.mustSucceed = false;
        break;
    case Kind::Stuck:
        f.stuckCells.append(int(rng.bounded(3584)));
        break;
    default:
        break;
    }
    return p;
}

Plan drawForTool(quint64 seed)
{
    QRandomGenerator rng(seed ^ 0x70017);
    Plan plan;
    const int ports = 2 + int(rng.bounded(3));
    for (int i = 0; i < ports; ++i)
        plan.ports << drawToolPort(rng);
    plan.verify = rng.bounded(2) == 0;
    const int rows = ports + int(rng.bounded(2));
    plan.table = "label,own,call1\n";
    for (int i = 1; i <= rows; ++i)
        plan.table += QStringLiteral("Unit %1,+49170%2,+4930%3\n")
                          .arg(i)
                          .arg(rng.bounded(1000000, 9999999))
                          .arg(rng.bounded(100000, 999999))
                          .toUtf8();
    return plan;
}

// A row's result as the tool's summary prints it: "Row Label SIM Port Outcome".
UnitResult resultFromSummary(const QString &outcome, const QString &port, const UnitIdentity &unit)
{
    UnitResult r;
    r.unit = unit;
    r.port = port;
    r.halfWritten = outcome.endsWith(u" (half-written: write it again)");
    if (outcome == u"done") {
        r.state = UnitResult::Done;
        r.outcome = Outcome::Success;
    } else if (outcome == u"not started") {
        r.state = UnitResult::NotReached;
    } else if (outcome.startsWith(u"interrupted")) {
        r.state = UnitResult::Interrupted;
    } else {
        r.state = UnitResult::Failed;
    }
    return r;
}

// One run of `talvimo batch --port A --port B ...` over the units, each switched on and off
// as the tool asks on its port.
RunOutcome runThroughTool(const Plan &plan)
{
    RunOutcome outcome;
    const BatchInput input = checkBatchInput(kTemplate, plan.table);
    TestHome home;
    const QString templ = home.path() + QStringLiteral("/template.sf");
    const QString table = home.path() + QStringLiteral("/units.csv");
    if (!input.ready() || !writeBytes(templ, kTemplate) || !writeBytes(table, plan.table)) {
        outcome.faults << QStringLiteral("the table could not be laid out");
        return outcome;
    }
    std::vector<std::unique_ptr<PtyUnit>> ptys;
    Observed seen;
    QStringList arguments{"batch", "--template", templ, "--units", table, "--connect-timeout", "5"};
    if (plan.verify)
        arguments << "--verify";
    for (const PortPlan &p : plan.ports) {
        ptys.push_back(std::make_unique<PtyUnit>(p.faults));
        QString why;
        if (!ptys.back()->open(&why)) {
            outcome.faults << QStringLiteral("no pseudo-terminal: %1").arg(why);
            return outcome;
        }
        ptys.back()->setPowered(false);
        seen.devices << ptys.back()->devicePath();
        arguments << "--port" << seen.devices.last();
    }

    QHash<int, qsizetype> onPort;
    const auto takeOff = [&](int port) {
        if (!onPort.contains(port))
            return;
        UnitOnPort &u = seen.units[onPort.take(port)];
        const UnitProtocol &unit = ptys[std::size_t(port)]->protocol();
        u.memory = unit.memory();
        u.chunkHeard = std::any_of(unit.commands().begin(), unit.commands().end(),
                                   [](const DeviceFrame &f) { return f.command == WriteChunk; });
    };
    static const QRegularExpression polled(
        QStringLiteral("^(\\S+): Unit \\d+ of \\d+ \\(.*row (\\d+)\\): switch the unit on$"));
    static const QRegularExpression stoppedLine(QStringLiteral("^(\\S+): The port \\S+ stopped"));
    const auto take = [&](const QString &line) {
        const int port = int(seen.devices.indexOf(line.left(line.indexOf(u": "))));
        if (port < 0)
            return;
        if (const QRegularExpressionMatch m = polled.match(line); m.hasMatch()) {
            takeOff(port);
            PtyUnit &pty = *ptys[std::size_t(port)];
            pty.forgetReceived();
            pty.protocol().setFaults(plan.ports[port].faults);
            pty.protocol().setMemory(QByteArray(3584, char(0xFF)));
            onPort[port] = seen.units.size();
            seen.units.append({port, m.captured(2).toInt(), {}, false});
            pty.setPowered(true);
        } else if (line.mid(line.indexOf(u": ") + 2).startsWith(u"Switch the unit off")) {
            takeOff(port);
            ptys[std::size_t(port)]->setPowered(false);
        } else if (stoppedLine.match(line).hasMatch()) {
            seen.stopped.insert(port);
        }
    };

    QProcess process;
    QByteArray pending;
    QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&] {
        pending += process.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            take(QString::fromUtf8(pending.first(end)));
            pending.remove(0, end + 1);
        }
    });
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(TALVIMO_CLI), arguments);
    const int bound = 30000 + int(input.table.rows.size()) * 30000;
    if (!process.waitForStarted(5000) || !finished.wait(bound)) {
        outcome.faults << QStringLiteral("the tool did not finish within %1 s").arg(bound / 1000);
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    for (int port = 0; port < int(ptys.size()); ++port)
        takeOff(port);

    // The summary: one line per row, in table order, the port column empty for a row no
    // port took.
    QHash<int, QString> shown;
    for (const QByteArray &bytes : process.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        const qsizetype space = line.indexOf(u' ');
        if (space > 0 && line.left(space).toInt() > 0)
            shown[line.left(space).toInt()] = line;
    }
    for (const UnitRow &row : input.table.rows) {
        const UnitIdentity unit = unitIdentity(input.templ, row);
        const QString line = shown.value(row.row);
        const qsizetype at = line.indexOf(unit.simNumber);
        if (at < 0) {
            outcome.faults << QStringLiteral("row %1: no summary line of its own").arg(row.row);
            return outcome;
        }
        QString rest = line.mid(at + unit.simNumber.size()).trimmed();
        QString port;
        for (const QString &device : seen.devices)
            if (rest.startsWith(device + u' '))
                port = device;
        rest = rest.mid(port.size()).trimmed();
        seen.results << resultFromSummary(rest, port, unit);
    }
    seen.outcomesKnown = false;
    seen.allDone = std::all_of(seen.results.cbegin(), seen.results.cend(),
                               [](const UnitResult &r) { return r.state == UnitResult::Done; });
    seen.run = QString::fromLatin1(runDigest(input.templ, input.table));
    seen.journal = home.journal();
    seen.backups = home.backupsDir();
    outcome = judge(plan, input, seen);
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (exitCode != (seen.allDone ? 0 : 7))
        outcome.faults << QStringLiteral("the tool ended with %1").arg(exitCode);
    return outcome;
}

quint64 baseSeed()
{
    const QByteArray env = qgetenv("TALVIMO_PORTSMATRIX_SEED");
    if (env == "random")
        return QRandomGenerator::system()->generate64() >> 16;
    return env.isEmpty() ? 20261218 : env.toULongLong();
}

// Runs `runs` seeds from the base seed, each drawn by `draw` and driven by `drive`, and
// fails with every failing run's seed printed.
void runMatrix(const char *what, const char *runsVariable, int defaultRuns, Plan (*draw)(quint64),
               RunOutcome (*drive)(const Plan &))
{
    const quint64 base = baseSeed();
    const int runs = qEnvironmentVariableIsSet(runsVariable)
                         ? qEnvironmentVariableIntValue(runsVariable)
                         : defaultRuns;
    const bool verbose = qEnvironmentVariableIsSet("TALVIMO_PORTSMATRIX_VERBOSE");
    qInfo("%s: %d runs from seed %llu", what, runs, base);

    struct Tally
    {
        int runs = 0, done = 0, failed = 0, interrupted = 0, notReached = 0, stopped = 0;
    };
    std::map<int, Tally> byPorts;  // by the number of ports
    std::map<QString, int> byKind; // ports of each kind
    QStringList failures;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < runs; ++i) {
        const quint64 seed = base + quint64(i);
        const Plan plan = draw(seed);
        QElapsedTimer clock;
        clock.start();
        const RunOutcome outcome = drive(plan);
        QStringList ports;
        for (const PortPlan &p : plan.ports) {
            ports << describe(p);
            ++byKind[QString::fromLatin1(kindName(p.kind))];
        }
        if (verbose || !outcome.faults.isEmpty())
            qInfo("seed %llu%s: %s: %s (%lld ms)", seed, plan.verify ? " verify" : "",
                  qPrintable(ports.join(QStringLiteral(" | "))), qPrintable(outcome.summary),
                  clock.elapsed());
        Tally &t = byPorts[int(plan.ports.size())];
        ++t.runs;
        t.done += outcome.done;
        t.failed += outcome.failed;
        t.interrupted += outcome.interrupted;
        t.notReached += outcome.notReached;
        t.stopped += outcome.stoppedPorts;
        for (const QString &f : outcome.faults)
            failures << QStringLiteral("seed %1: %2").arg(seed).arg(f);
    }
    qInfo("%-6s %6s %8s %8s %12s %12s %14s", "ports", "runs", "done", "failed", "interrupted",
          "not reached", "ports stopped");
    for (const auto &[n, t] : byPorts)
        qInfo("%-6d %6d %8d %8d %12d %12d %14d", n, t.runs, t.done, t.failed, t.interrupted,
              t.notReached, t.stopped);
    QStringList kinds;
    for (const auto &[kind, n] : byKind)
        kinds << QStringLiteral("%1 %2").arg(kind).arg(n);
    qInfo("ports by kind: %s", qPrintable(kinds.join(QStringLiteral(", "))));
    qInfo("%d runs in %.1f s", runs, total.elapsed() / 1000.0);
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
}

} // namespace

class tst_PortsMatrix : public QObject
{
    Q_OBJECT

private slots:
    void aFaultStaysOnItsOwnPort();
    void aFaultStaysOnItsOwnPortThroughTheTool();
    void aUnitThatStopsAnsweringIsGivenUpOnItsPort_data();
    void aUnitThatStopsAnsweringIsGivenUpOnItsPort();
};

// The parallel batch in this process, with the intervals shortened: thousands of runs.
void tst_PortsMatrix::aFaultStaysOnItsOwnPort()
{
    runMatrix("ports matrix", "TALVIMO_PORTSMATRIX_RUNS", 24, draw, runInProcess);
}

// The tool itself, with its own intervals, and only the faults it gets through quickly.
void tst_PortsMatrix::aFaultStaysOnItsOwnPortThroughTheTool()
{
    runMatrix("ports matrix through the tool", "TALVIMO_PORTSMATRIX_TOOL_RUNS", 3, drawForTool,
              runThroughTool);
}

void tst_PortsMatrix::aUnitThatStopsAnsweringIsGivenUpOnItsPort_data()
{
    QTest::addColumn<bool>("verify");
    QTest::addColumn<bool>("onlyBlank");
    QTest::addColumn<bool>("offAtVerify");  // else it never answers at all
    QTest::addColumn<QString>("text");      // its row's outcome
    QTest::addColumn<QStringList>("lines"); // its row's journal lines
    QTest::newRow("before the download")
        << false << false << false << QStringLiteral("no answer: the unit never answered")
        << QStringList{"download:no answer"};
    QTest::newRow("before the check read of --only-blank")
        << false << true << false
        << QStringLiteral("no answer: not read before writing: the unit never answered")
        << QStringList{"backup:no answer"};
    QTest::newRow("switched off before the verify's read")
        << true << false << true
        << QStringLiteral("no answer: written, but not read back: the unit never answered")
        << QStringList{"download:success", "verify:no answer"};
}

// The first unit on one port stops answering before one of the connect polls of its turn:
// that poll gives up after the connect timeout, its row fails with no answer, and the
// batch goes on, the other port's rows done, rather than waiting for it for ever.
void tst_PortsMatrix::aUnitThatStopsAnsweringIsGivenUpOnItsPort()
{
    QFETCH(bool, verify);
    QFETCH(bool, onlyBlank);
    QFETCH(bool, offAtVerify);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const BatchInput input =
        checkBatchInput(kTemplate, "label,own\nA,+4917011110001\nB,+4917011110002\n"
                                   "C,+4917011110003\n");
    QVERIFY(input.ready());
    TestHome home;
    TransferRecorder::Options records;
    records.folder = home.backupsDir();
    std::vector<std::unique_ptr<Rig>> rigs;
    QList<ParallelBatch::Port> ports;
    for (int i = 0; i < 2; ++i) {
        rigs.push_back(std::make_unique<Rig>(records, UnitFaults{}));
        Rig &rig = *rigs.back();
        QVERIFY(rig.unit.open());
        rig.unit.setPowered(false);
        ports.append({&rig.engine, &rig.recorder, &rig.watchLink, rig.unit.devicePath()});
    }
    BatchRun::Options options;
    options.verify = verify;
    options.onlyBlank = onlyBlank;
    options.poll = 10ms;
    options.quiet = 80ms;
    options.connectTimeout = 2s; // long enough for a clean unit on a loaded machine
    ParallelBatch batch(ports, input.templ, input.table, options);
    UnitFaults mute;
    mute.ignoreConnects = 1000000;
    int polled = 0;
    connect(&batch, &ParallelBatch::unitPolled, this, [&](int port) {
        PtyUnit &unit = rigs[std::size_t(port)]->unit;
        const bool first = polled++ == 0;
        unit.protocol().setFaults(first && !offAtVerify ? mute : UnitFaults{});
        unit.protocol().setMemory(QByteArray(3584, char(0xFF)));
        unit.setPowered(true);
    });
    bool switchedOff = false;
    connect(&batch, &ParallelBatch::verifying, this, [&](int port) {
        if (offAtVerify && port == 0 && !switchedOff) {
            switchedOff = true;
            rigs[0]->unit.setPowered(false);
        }
    });
    connect(&batch, &ParallelBatch::waitingForDeparture, this,
            [&](int port) { rigs[std::size_t(port)]->unit.setPowered(false); });
    QSignalSpy finished(&batch, &ParallelBatch::finished);
    batch.start();
    QVERIFY2(finished.wait(30000), "the batch waits for the silent unit");
    QCOMPARE(offAtVerify, switchedOff);

    const QList<UnitResult> results = batch.results();
    QCOMPARE(results.size(), 3);
    QCOMPARE(results[0].port, rigs[0]->unit.devicePath());
    QCOMPARE(results[0].state, UnitResult::Failed);
    QCOMPARE(results[0].outcome, std::optional(Outcome::NoAnswer));
    QCOMPARE(results[0].text(), text);
    for (int i = 1; i < 3; ++i)
        QCOMPARE(results[i].text(), QStringLiteral("done"));
    QStringList got;
    for (const JournalEntry &e : Journal(home.journal()).read())
        if (e.batchRow == results[0].unit.row)
            got << QStringLiteral("%1:%2").arg(e.direction, outcomeText(e.outcome));
    QCOMPARE(got, lines);
}

// Thousands of runs outlast Qt Test's five minutes per test function.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QCoreApplication app(argc, argv);
    tst_PortsMatrix test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_portsmatrix.moc"
