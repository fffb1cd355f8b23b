// Hundreds of complete downloads and uploads against the simulated unit, each under
// faults drawn at random from its own seed. Every run must end in one of two ways:
// success with exactly the right data in the unit (download) or in the fields (upload),
// or "Command Over Time" with the port closed. Never a success with wrong data, never a
// crash, never a hang. One endless run is the protocol's own and is counted apart: a unit
// gone before it ever answered is called until Stop. A give-up is right only when it is
// earned: the command pending at that moment went on the line its full four tries (refused
// and unanswered tries counted together), and no good answer to it (its reply command, its
// address, a valid checksum, not a refusal) reached the program before the give-up. What
// reached the program is watched by a parser of the test's own over the chunks the line
// delivered, so the judgement does not rest on the engine's view of them.
// A third of the downloads are verified after their success, some against a unit with a
// worn cell that acknowledges a write and keeps its old byte: the verify fails exactly when
// the unit holds other bytes than were sent. Every run keeps its backups and journal in a
// data folder of its own; each transfer has one whole journal line saying how it ended,
// with the checksum of the bytes it names, and every success (and failed verify) a backup
// holding exactly what the unit holds.
//
//   TALVIMO_MATRIX_RUNS=10000 TALVIMO_MATRIX_SEED=random build/tests/robustness/tst_faultmatrix
//   TALVIMO_MATRIX_SEED=<seed of a failed run> TALVIMO_MATRIX_RUNS=1 ...   repeats one run

#include "PtyUnit.h"
#include "SimulatedLine.h"
#include "TestFiles.h"
#include "core/AppPaths.h"
#include "link/CommandSender.h"
#include "link/SerialLink.h"
#include "records/BackupFirst.h"
#include "records/Journal.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"
#include "settings/Conversion.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <optional>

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
    Delayed,
    Refused,
    Silent,
    Vanished,
    Mixed
};

const char *kindName(Kind kind)
{
    switch (kind) {
    case Kind::Clean:
        return "none";
    case Kind::Dropped:
        return "dropped replies";
    case Kind::Corrupted:
        return "corrupted replies";
    case Kind::Split:
        return "split replies";
    case Kind::Duplicated:
        return "duplicated replies";
    case Kind::Delayed:
        return "delayed replies";
    case Kind::Refused:
        return "refusals";
    case Kind::Silent:
        return "unit falls silent";
    case Kind::Vanished:
        return "device vanishes";
    case Kind::Mixed:
        return "several at once";
    }
    return "?";
}

// The engine's intervals for these runs: the unit answers within a millisecond or two, so a
// resend after 20 ms is as patient as the window's 2000 ms are on a real line.
const Timing kTiming{10ms, 1ms, 20ms};

struct Plan
{
    Kind kind;
    bool download;
    UnitFaults faults;
    bool mayGiveUp; // a fault that can rightly leave the connect poll going for ever
    bool verify;    // a download followed by a verify, perhaps with stuck cells
};

Plan draw(quint64 seed)
{
    QRandomGenerator rng(seed);
    Plan plan{Kind(rng.bounded(10)), rng.bounded(2) == 0, {}, false, false};
    UnitFaults &f = plan.faults;
    f.latency = std::chrono::milliseconds(rng.bounded(2));
    f.splitPause = std::chrono::milliseconds(1 + rng.bounded(2));
    const auto apply = [&](Kind kind) {
        switch (kind) {
        case Kind::Clean:
            break;
        // Every reply lost would keep the connect poll going for ever, as it should.
        case Kind::Dropped:
            f.dropEvery = 2 + rng.bounded(7);
            break;
        case Kind::Corrupted:
            f.corruptEvery = 2 + rng.bounded(7);
            break;
        case Kind::Split:
            f.splitEvery = 1 + rng.bounded(3);
            f.splitAfter = 1 + rng.bounded(130);
            break;
        case Kind::Duplicated:
            f.duplicateEvery = 1 + rng.bounded(8);
            break;
        // Replies later than the resend: the unit answers both the command and its resends.
        case Kind::Delayed:
            f.latency = std::chrono::milliseconds(21 + rng.bounded(6));
            break;
        // Every command refused: a unit that refuses for good.
        case Kind::Refused:
            f.refuseEvery = 1 + rng.bounded(7);
            break;
        case Kind::Silent:
            f.silentAfter = 1 + rng.bounded(40);
            break;
        case Kind::Vanished:
            f.vanishAfter = 1 + rng.bounded(40);
            break;
        case Kind::Mixed:
            break;
        }
        f.ignoreConnects = rng.bounded(4);
    };
    if (plan.kind == Kind::Mixed) {
        for (int i = 0; i < 3; ++i)
            apply(Kind(1 + rng.bounded(8)));
    } else {
        apply(plan.kind);
    }
    // A unit that stops answering, or a device that goes, may do so before it answered
    // the connect command. Whether a give-up was earned is judged from what happened on
    // the line (LineWatch), not from the faults drawn: several faults at once, or replies
    // later than the resend, can use up a command's four tries in ways no rule of thumb
    // foresees.
    plan.mayGiveUp = f.silentAfter > 0 || f.vanishAfter > 0;
    // Drawn apart, so that a seed of the matrix before verifies keeps its faults.
    QRandomGenerator more(seed ^ 0x7e41f1);
    plan.verify = plan.download && more.bounded(3) == 0;
    if (plan.verify && more.bounded(2) == 0) {
        // A worn cell under a digit of edt_call1 (which the run always fills), and
        // perhaps one anywhere, which may or may not change what the unit keeps.
        f.stuckCells.append(memoryMap()[std::size_t(fieldIndex(u"edt_call1"))].address +
                            int(more.bounded(3)));
        if (more.bounded(2) == 0)
            f.stuckCells.append(int(more.bounded(3584)));
    }
    return plan;
}

QByteArray unitMemory(quint64 seed)
{
    QRandomGenerator rng(seed ^ 0x5eed);
    QByteArray memory(3584, '\0');
    for (char &b : memory)
        b = char(rng.bounded(256));
    return memory;
}

// Runs the event loop until `done` holds or `timeoutMs` pass. (QTest::qWaitFor sleeps
// between its looks, which would stretch every reply of these fast runs.)
template<typename Predicate> bool waitUntil(Predicate done, int timeoutMs)
{
    // What ended the wait is what counts: events handled after the quit may change it.
    bool met = done();
    QEventLoop loop;
    QTimer look;
    look.setTimerType(Qt::PreciseTimer);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (!met && done()) {
            met = true;
            loop.quit();
        }
    });
    look.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!met)
        loop.exec();
    return met;
}

// The reply command that answers `command`: the unit answers each with the next code.
std::uint8_t replyTo(std::uint8_t command)
{
    return std::uint8_t(command + 1);
}

// What the program put on the line and what the line delivered to it, in one order, with
// an independent parser over the delivered chunks.
class LineWatch : public QObject
{
public:
    struct Event
    {
        bool sent;         // a write by the program, else a verified frame delivered to it
        QByteArray bytes;  // the write
        DeviceFrame frame; // the frame delivered
    };

    // Connected before the engine is, so that a chunk counts as delivered before whatever
    // the engine does on it (a give-up included).
    explicit LineWatch(Link &line)
    {
        connect(&line, &Link::chunkReceived, this,
                [this](const QByteArray &chunk) { m_parser.mycomReceiveData(chunk); });
        connect(&m_parser, &FrameParser::frameReady, this, [this](const DeviceFrame &frame) {
            m_events.append({false, {}, frame});
        });
    }
    void sent(QByteArrayView bytes) { m_events.append({true, bytes.toByteArray(), {}}); }
    void freeze() { m_frozen = m_events.size(); }

    // Why a give-up at the moment of freeze() was not earned; empty when it was.
    QString unearnedGiveUp() const
    {
        const QList<Event> events = m_events.first(m_frozen < 0 ? m_events.size() : m_frozen);
        const auto lastSent =
            std::find_if(events.rbegin(), events.rend(), [](const Event &e) { return e.sent; });
        if (lastSent == events.rend())
            return QStringLiteral("gave up with nothing sent");
        const QByteArray pending = lastSent->bytes;
        // The tries of the pending command: its writes since the program last wrote
        // anything else. Answers may fall between them. More than four can be right: a
        // late answer to an earlier command can make the program ask for the same
        // command afresh, with tries of its own; fewer never are.
        int tries = 0;
        auto firstTry = lastSent;
        for (auto it = lastSent; it != events.rend(); ++it) {
            if (!it->sent)
                continue;
            if (it->bytes != pending)
                break;
            ++tries;
            firstTry = it;
        }
        if (tries < CommandSender::kMaxSends)
            return QStringLiteral("gave up after %1 tries of the pending command").arg(tries);
        const std::uint8_t command = std::uint8_t(pending.at(1));
        const std::uint16_t address =
            std::uint16_t((std::uint8_t(pending.at(3)) << 8) | std::uint8_t(pending.at(4)));
        for (auto it = events.begin() + (events.rend() - firstTry - 1); it != events.end(); ++it) {
            const DeviceFrame &f = it->frame;
            if (it->sent || f.command != replyTo(command) || f.address != address)
                continue;
            const bool refusal = f.command != ReadReply && !(f.length > 0 && f.status() == 1);
            if (!refusal)
                return QStringLiteral("gave up although a good answer to its command %1 at "
                                      "%2 had arrived")
                    .arg(command)
                    .arg(address);
        }
        return {};
    }

private:
    FrameParser m_parser;
    QList<Event> m_events;
    qsizetype m_frozen = -1;
};

// The line to the simulated unit with every write the program makes noted, those the
// line refuses (device gone) included: the program tried them.
class WatchedLine : public SimulatedLine
{
public:
    using SimulatedLine::SimulatedLine;
    LineWatch watch{*this};
    bool write(QByteArrayView bytes) override
    {
        watch.sent(bytes);
        return SimulatedLine::write(bytes);
    }
};

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// What is wrong with what the program kept of the run's transfers: one journal line for
// each, whole, saying how it ended, with the checksum of the bytes it names, and a
// backup holding what the unit holds after a success (or what a failed verify read).
QString recordsFault(const QList<TransferRecord> &records, const UnitProtocol &unit,
                     const QByteArray &expected)
{
    int skipped = -1;
    const QList<JournalEntry> journal = Journal(journalPath()).read(&skipped);
    if (skipped != 0)
        return QStringLiteral("%1 journal lines not whole").arg(skipped);
    if (journal.size() != records.size())
        return QStringLiteral("%1 journal lines for %2 transfers")
            .arg(journal.size())
            .arg(records.size());
    const bool chunkHeard =
        std::any_of(unit.commands().begin(), unit.commands().end(),
                    [](const DeviceFrame &f) { return f.command == WriteChunk; });
    for (qsizetype i = 0; i < records.size(); ++i) {
        const TransferRecord &r = records[i];
        const JournalEntry &e = journal[i];
        const QString what = QStringLiteral("%1 %2: ").arg(r.direction, outcomeText(r.outcome));
        // Random memory can hold a text with a line break, which no profile beside the
        // backup's image can keep: the image is what counts.
        if (!r.problem.isEmpty() && !r.problem.startsWith(u"The backup's image was saved"))
            return what + r.problem;
        if (e.direction != r.direction || e.outcome != r.outcome)
            return what + QStringLiteral("the journal says %1 %2")
                              .arg(e.direction, outcomeText(e.outcome));
        if (QFileInfo(r.backup).fileName() != e.backup)
            return what + QStringLiteral("the journal names another backup");
        QByteArray truth; // what the line's checksum and the backup must hold
        if (r.outcome == Outcome::Success && r.direction == u"download")
            truth = expected;
        else if (r.outcome == Outcome::Success && r.direction == u"upload")
            truth = unit.memory();
        else if (r.outcome == Outcome::VerifyFailed)
            truth = unit.memory();
        if (r.outcome == Outcome::Success && r.direction == u"verify" && unit.memory() != expected)
            return what + QStringLiteral("but the unit holds other data");
        if (r.outcome == Outcome::VerifyFailed && unit.memory() == expected)
            return what + QStringLiteral("but the unit holds the data");
        if (truth.isEmpty()) {
            if (!r.backup.isEmpty())
                return what + QStringLiteral("a backup kept");
            if (r.direction == u"download" && chunkHeard && !e.halfWritten)
                return what + QStringLiteral("the unit got chunks, the journal says not");
            continue;
        }
        if (e.sha256.toLatin1() != sha256(truth))
            return what + QStringLiteral("the journal's checksum is not of the unit's bytes");
        if (r.backup.isEmpty() || readBytes(r.backup) != truth)
            return what + QStringLiteral("the backup does not hold the unit's bytes");
    }
    return {};
}

struct RunOutcome
{
    QString box;   // the first information box, or "hang"
    QString fault; // what was wrong with it, empty when all is well
};

RunOutcome run(quint64 seed, const Plan &plan)
{
    UnitProtocol unit(plan.faults);
    if (!plan.download)
        unit.setMemory(unitMemory(seed));
    WatchedLine line(unit);
    HeadlessHost host;
    Engine engine(host, line, kTiming);
    // What the program keeps of the run goes to a data folder of the run's own.
    QTemporaryDir data;
    qputenv("TALVIMO_DATA_DIR", QFile::encodeName(data.path()));
    TransferRecorder recorder(engine);
    Verifier verifier(engine);
    recorder.watch(verifier);
    QList<TransferRecord> records;
    QObject::connect(&recorder, &TransferRecorder::recorded,
                     [&](const TransferRecord &r) { records.append(r); });
    std::optional<VerifyResult> verdict;
    QObject::connect(&verifier, &Verifier::finished, [&](const VerifyResult &r) { verdict = r; });
    QObject::connect(&engine, &Engine::sessionEnded, &line.watch, [&](const SessionReport &r) {
        if (r.outcome == Outcome::GaveUp)
            line.watch.freeze();
    });

    // Fields that differ from a fresh window, so a stale or partial image shows.
    QRandomGenerator rng(seed ^ 0xf1e1d);
    engine.fields().setText(fieldIndex(u"edt_call1"), QString::number(rng.bounded(1u << 30)));
    engine.fields().setText(fieldIndex(u"edt_dsh2"), QString::number(rng.bounded(25)));
    engine.fields().setChecked(fieldIndex(u"CheckBox2"), rng.bounded(2));

    QSignalSpy boxes(&host, &HeadlessHost::informationOpened);
    plan.download ? engine.session().startDownload() : engine.session().startUpload();
    // A unit gone before it answered the connect command leaves the poll calling it for
    // ever, as the window does until the user presses Stop. A unit that fell silent right
    // after answering may still have that answer on the line: gone only when the poll
    // has gone on for a while after.
    QElapsedTimer goneFor;
    const auto goneWhileConnecting = [&] {
        if (!engine.session().polling() || !(unit.vanished() || unit.silent())) {
            goneFor.invalidate();
            return false;
        }
        if (!goneFor.isValid())
            goneFor.start();
        return goneFor.elapsed() >= 10 * kTiming.connectPoll.count();
    };
    // The same command asked for again and again: what a unit refusing in step with lost
    // replies got before refusals shared the command's four tries.
    const auto askedWithoutEnd = [&] {
        const QList<DeviceFrame> &heard = unit.commands();
        constexpr int kInARow = 200; // a transfer that moves on never asks this often
        if (heard.size() < kInARow)
            return false;
        const DeviceFrame &last = heard.last();
        return std::all_of(heard.end() - kInARow, heard.end(), [&](const DeviceFrame &f) {
            return f.command == last.command && f.address == last.address;
        });
    };
    if (!waitUntil([&] { return !boxes.isEmpty() || goneWhileConnecting() || askedWithoutEnd(); },
                   20000))
        return {QStringLiteral("hang"), QStringLiteral("no outcome within 20 s")};
    if (boxes.isEmpty() && askedWithoutEnd())
        return {QStringLiteral("asked again"), QStringLiteral("asked again without end")};
    SettingsImage encoded;
    encoded.ClearImage();
    FormToImage(engine.fields(), encoded);
    const QByteArray expected = encoded.bytes(0, 3584).toByteArray();
    if (boxes.isEmpty()) {
        RunOutcome outcome{QStringLiteral("still connecting"),
                           plan.mayGiveUp ? QString() : QStringLiteral("never connected")};
        if (!records.isEmpty())
            outcome.fault = QStringLiteral("a transfer recorded that never ended");
        return outcome;
    }
    const QString box = boxes.first().first().toString();
    RunOutcome outcome{box, {}};
    if (!waitUntil([&] { return !line.isOpen(); }, 2000))
        outcome.fault = QStringLiteral("port still open after the end");
    if (box == u"Command Over Time") {
        const QString unearned = line.watch.unearnedGiveUp();
        if (!unearned.isEmpty())
            outcome.fault = unearned;
        if (host.lampColor(Lamp::Port) != kLampRed)
            outcome.fault = QStringLiteral("port lamp not red after the give-up");
    } else if (plan.download && box == u"DownLoad Success") {
        // A worn cell keeps its old byte unseen: that is the verify's to find.
        QByteArray held = unit.memory();
        for (int cell : plan.faults.stuckCells)
            held[cell] = expected[cell];
        if (held != expected)
            outcome.fault = QStringLiteral("success, but the unit holds other data");
    } else if (!plan.download && box == u"UpLoad Success") {
        SettingsImage image;
        image.store(0, unit.memory());
        FieldModel expected;
        ImageToForm(image, expected);
        for (int i = 0; i < kFieldCount; ++i) {
            if (engine.fields().text(i) != expected.text(i) ||
                engine.fields().checked(i) != expected.checked(i))
                outcome.fault = QStringLiteral("success, but %1 shows other data")
                                    .arg(QLatin1StringView(memoryMap()[std::size_t(i)].name));
        }
    } else {
        outcome.fault = QStringLiteral("unexpected box");
    }
    if (engine.sender().pending())
        outcome.fault = QStringLiteral("a command still pending after the end");
    for (const QString &later : host.informationShown().mid(1)) {
        if (later != box) // a duplicate reply may repeat the success box, nothing else
            outcome.fault = QStringLiteral("then also \"%1\"").arg(later);
    }
    if (plan.verify && box == u"DownLoad Success" && outcome.fault.isEmpty()) {
        // The read that checks the unit runs under the same faults.
        verifier.start(expected);
        if (!waitUntil([&] { return verdict || goneWhileConnecting() || askedWithoutEnd(); },
                       20000))
            return {QStringLiteral("hang"), QStringLiteral("no verdict within 20 s")};
        if (!verdict && askedWithoutEnd())
            return {QStringLiteral("asked again"), QStringLiteral("verify asked without end")};
        if (!verdict) // the unit went before it answered: Stop, as the user would
            engine.abandon(QStringLiteral("stopped by the user"));
        if (!verdict)
            return {QStringLiteral("no verdict"), QStringLiteral("no verdict after Stop")};
        outcome.box = verdict->passed() ? QStringLiteral("verified")
                      : verdict->completed()
                          ? QStringLiteral("verify failed")
                          : QStringLiteral("verify ") + outcomeText(verdict->readBack.outcome);
        if (verdict->readBack.outcome == Outcome::GaveUp) {
            const QString unearned = line.watch.unearnedGiveUp();
            if (!unearned.isEmpty())
                outcome.fault = QStringLiteral("verify ") + unearned;
        }
        if (verdict->completed() && verdict->passed() != (unit.memory() == expected))
            outcome.fault = verdict->passed()
                                ? QStringLiteral("verified, but the unit holds other data")
                                : QStringLiteral("verify failed, but the unit holds the data");
        if (!waitUntil([&] { return !line.isOpen(); }, 2000))
            outcome.fault = QStringLiteral("port still open after the verify");
    }
    if (outcome.fault.isEmpty())
        outcome.fault = recordsFault(records, unit, expected);
    return outcome;
}

QString describe(const UnitFaults &f)
{
    return QStringLiteral("ignore %1 drop %2 corrupt %3 dup %4 split %5@%6+%7ms refuse %8 "
                          "latency %9ms silent %10 vanish %11")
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
        .arg(f.vanishAfter);
}

quint64 baseSeed()
{
    const QByteArray env = qgetenv("TALVIMO_MATRIX_SEED");
    if (env == "random")
        return QRandomGenerator::system()->generate64() >> 16;
    return env.isEmpty() ? 20261215 : env.toULongLong();
}

} // namespace

class tst_FaultMatrix : public QObject
{
    Q_OBJECT

private slots:
    void everyRunEndsRightOrGivesUp();
    void aDeviceHeldByAnotherProgramIsNeverTouched_data();
    void aDeviceHeldByAnotherProgramIsNeverTouched();
};

void tst_FaultMatrix::everyRunEndsRightOrGivesUp()
{
    const quint64 base = baseSeed();
    const int runs = qEnvironmentVariableIsSet("TALVIMO_MATRIX_RUNS")
                         ? qEnvironmentVariableIntValue("TALVIMO_MATRIX_RUNS")
                         : 300;
    qInfo("fault matrix: %d runs from seed %llu", runs, base);

    struct Tally
    {
        int success = 0, overTime = 0, connecting = 0, verifyFailed = 0, failed = 0;
    };
    std::map<Kind, Tally> tally;
    QStringList failures;
    for (int i = 0; i < runs; ++i) {
        const quint64 seed = base + quint64(i);
        const Plan plan = draw(seed);
        QElapsedTimer clock;
        clock.start();
        const RunOutcome outcome = run(seed, plan);
        if (qEnvironmentVariableIsSet("TALVIMO_MATRIX_VERBOSE"))
            qInfo("seed %llu %s %s [%s]: %s %s (%lld ms)", seed, kindName(plan.kind),
                  plan.verify     ? "download+verify"
                  : plan.download ? "download"
                                  : "upload",
                  qPrintable(describe(plan.faults)), qPrintable(outcome.box),
                  qPrintable(outcome.fault), clock.elapsed());
        Tally &t = tally[plan.kind];
        if (!outcome.fault.isEmpty()) {
            ++t.failed;
            failures << QStringLiteral("seed %1 (%2, %3): %4: %5")
                            .arg(seed)
                            .arg(QLatin1StringView(kindName(plan.kind)),
                                 plan.verify     ? QStringLiteral("download+verify")
                                 : plan.download ? QStringLiteral("download")
                                                 : QStringLiteral("upload"),
                                 outcome.box, outcome.fault);
        } else if (outcome.box.endsWith(u"Command Over Time")) {
            ++t.overTime;
        } else if (outcome.box == u"verify failed") {
            ++t.verifyFailed;
        } else if (outcome.box == u"still connecting" || outcome.box == u"verify stopped") {
            ++t.connecting;
        } else {
            ++t.success;
        }
    }

    qInfo("%-20s %8s %18s %20s %14s %6s", "fault", "success", "Command Over Time",
          "gone before connect", "verify failed", "wrong");
    for (const auto &[kind, t] : tally)
        qInfo("%-20s %8d %18d %20d %14d %6d", kindName(kind), t.success, t.overTime, t.connecting,
              t.verifyFailed, t.failed);
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
}

void tst_FaultMatrix::aDeviceHeldByAnotherProgramIsNeverTouched_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("direction");   // of the one journal line
    QTest::addColumn<QStringList>("holding"); // how the other program holds it
    const QStringList locked;                 // with the device lock, as a second transfer
    const QStringList open{"--open"};         // only open, as a terminal program
    QTest::newRow("download") << QStringLiteral("download") << QStringLiteral("download") << locked;
    QTest::newRow("download and verify")
        << QStringLiteral("verify") << QStringLiteral("download") << locked;
    QTest::newRow("upload") << QStringLiteral("upload") << QStringLiteral("upload") << locked;
    QTest::newRow("backup first") << QStringLiteral("backup first") << QStringLiteral("backup")
                                  << locked;
    QTest::newRow("download, held open without a lock")
        << QStringLiteral("download") << QStringLiteral("download") << open;
    QTest::newRow("backup first, held open without a lock")
        << QStringLiteral("backup first") << QStringLiteral("backup") << open;
}

// Another program holds the device: the session ends as a port error saying so, nothing
// reaches the unit, and the journal says "port error" with no backup kept.
void tst_FaultMatrix::aDeviceHeldByAnotherProgramIsNeverTouched()
{
    QFETCH(QString, action);
    QFETCH(QString, direction);
    QFETCH(QStringList, holding);
    PtyUnit unit;
    QVERIFY(unit.open());
    const QByteArray before = unit.protocol().memory();
    QProcess holder;
    holder.start(QStringLiteral(TALVIMO_DEVICE_HOLDER), holding + QStringList{unit.devicePath()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));

    QTemporaryDir data;
    qputenv("TALVIMO_DATA_DIR", QFile::encodeName(data.path()));
    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link, kTiming);
    TransferRecorder recorder(engine);
    Verifier verifier(engine);
    recorder.watch(verifier);
    BackupFirst backupFirst(engine, recorder);
    QList<SessionReport> ended;
    connect(&engine, &Engine::sessionEnded, this, [&](const SessionReport &r) { ended.append(r); });
    // A verify follows a download that succeeded, as the window and the tool start one.
    connect(&engine, &Engine::sessionEnded, this, [&](const SessionReport &r) {
        if (action == u"verify" && r.isDownload() && r.outcome == Outcome::Success)
            QTimer::singleShot(0, &verifier, [&, image = r.image] { verifier.start(image); });
    });
    engine.fields().setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930999"));
    engine.fields().setPortName(unit.devicePath());

    if (action == u"backup first")
        backupFirst.start();
    else if (action == u"upload")
        engine.session().startUpload();
    else
        engine.session().startDownload();
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 5000);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(5000));

    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended[0].outcome, Outcome::PortError);
    QVERIFY2(ended[0].detail.contains(u"in use"), qPrintable(ended[0].detail));
    QVERIFY(!link.isOpen());
    QCOMPARE(unit.received(), QByteArray());
    QCOMPARE(unit.protocol().memory(), before);
    QCOMPARE(host.informationShown(), QStringList());

    int skipped = -1;
    const QList<JournalEntry> journal = Journal(journalPath()).read(&skipped);
    QCOMPARE(skipped, 0);
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0].direction, direction);
    QCOMPARE(outcomeText(journal[0].outcome), QStringLiteral("port error"));
    QCOMPARE(journal[0].backup, QString());
    QVERIFY(!journal[0].halfWritten);
    QCOMPARE(QDir(backupsDirectory()).entryList(QDir::Files), QStringList{"journal.csv"});
}

// Thousands of runs outlast Qt Test's five minutes per test function.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QCoreApplication app(argc, argv);
    tst_FaultMatrix test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_faultmatrix.moc"
