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
//
//   TALVIMO_MATRIX_RUNS=5000 TALVIMO_MATRIX_SEED=random build/tests/robustness/tst_faultmatrix
//   TALVIMO_MATRIX_SEED=<seed of a failed run> TALVIMO_MATRIX_RUNS=1 ...   repeats one run

#include "SimulatedLine.h"
#include "link/CommandSender.h"
#include "settings/Conversion.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QRandomGenerator>
#include <QtTest>
#include <map>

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
};

Plan draw(quint64 seed)
{
    QRandomGenerator rng(seed);
    Plan plan{Kind(rng.bounded(10)), rng.bounded(2) == 0, {}, false};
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
        case Kind::Refused:
            f.refuseEvery = 2 + rng.bounded(6);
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
        // anything else. Answers may fall between them.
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
        if (tries != CommandSender::kMaxSends)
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
    if (boxes.isEmpty()) {
        return {QStringLiteral("still connecting"),
                plan.mayGiveUp ? QString() : QStringLiteral("never connected")};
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
        SettingsImage expected;
        expected.ClearImage();
        FormToImage(engine.fields(), expected);
        if (unit.memory() != expected.bytes(0, 3584).toByteArray())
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
        int success = 0, overTime = 0, connecting = 0, failed = 0;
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
                  plan.download ? "download" : "upload", qPrintable(describe(plan.faults)),
                  qPrintable(outcome.box), qPrintable(outcome.fault), clock.elapsed());
        Tally &t = tally[plan.kind];
        if (!outcome.fault.isEmpty()) {
            ++t.failed;
            failures << QStringLiteral("seed %1 (%2, %3): %4: %5")
                            .arg(seed)
                            .arg(QLatin1StringView(kindName(plan.kind)),
                                 plan.download ? QStringLiteral("download")
                                               : QStringLiteral("upload"),
                                 outcome.box, outcome.fault);
        } else if (outcome.box == u"Command Over Time") {
            ++t.overTime;
        } else if (outcome.box == u"still connecting") {
            ++t.connecting;
        } else {
            ++t.success;
        }
    }

    qInfo("%-20s %8s %18s %20s %6s", "fault", "success", "Command Over Time", "gone before connect",
          "wrong");
    for (const auto &[kind, t] : tally)
        qInfo("%-20s %8d %18d %20d %6d", kindName(kind), t.success, t.overTime, t.connecting,
              t.failed);
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
}

QTEST_GUILESS_MAIN(tst_FaultMatrix)
#include "tst_faultmatrix.moc"
