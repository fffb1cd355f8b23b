// Transfers while the unit register fails at a moment drawn from a seed. Each seed is a few
// downloads, verifies and uploads, through the engine and recorder in this process (against
// the simulated unit on an in-process line) and through the talvimo tool (against the
// simulated unit on a pseudo-terminal), with the register made locked by another program,
// overwritten (its header, or one of its pages), cut short, or full: before a transfer,
// between a transfer's journal line and its register write, or just after that write; and
// lifted again before a later transfer or after the last (a register that cannot be read is
// given to `talvimo register import`, which sets it aside and makes it again).
//
// Every seed runs twice, once with a healthy register. The oracle: the transfers' own
// outcomes, their backups (byte for byte) and their journal lines (field for field, their
// times and the pseudo-terminal's name aside) are the same both times; a transfer of this
// process that the register lacks was said to the user; and after the next start (one more
// download) the register holds every journal line's event exactly once, nothing else, with
// the same events and units as the healthy run's.
//
// "Full" is a disk with no room for the register to grow (no file of the process may grow
// beyond the register's size at that moment), or the register's own limit from the start.
//
//   TALVIMO_REGFAULTS_RUNS=1000 TALVIMO_REGFAULTS_SEED=random
//       build/tests/robustness/tst_registerfaults transfersAreKeptWhateverTheRegisterDoes
//   TALVIMO_REGFAULTS_SEED=<a failed run's seed> TALVIMO_REGFAULTS_RUNS=1 ...   repeats it
// TALVIMO_REGFAULTS_VERBOSE=1 names every run; TALVIMO_REGFAULTS_DUMP=1 prints both
// registers of a run whose registers differ.

#include "PtyUnit.h"
#include "SimulatedLine.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"
#include "register/Import.h"
#include "register/Register.h"
#include "register/RegisterEvent.h"
#include "register/RegisterKeeper.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>
#include <map>
#include <sys/resource.h>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

namespace {

const Timing kTiming{10ms, 1ms, 20ms};

enum class Step { Download, Verify, Upload, ToolDownload, ToolVerify, ToolUpload };
enum class Fault { None, Locked, Header, Page, Truncated, Full, FullFromStart };
// Where within a transfer of this process the fault comes.
enum class Moment { Before, BetweenJournalAndRegister, AfterRegister };

const char *stepName(Step step)
{
    switch (step) {
    case Step::Download:
        return "download";
    case Step::Verify:
        return "verify";
    case Step::Upload:
        return "upload";
    case Step::ToolDownload:
        return "talvimo download";
    case Step::ToolVerify:
        return "talvimo download --verify";
    case Step::ToolUpload:
        return "talvimo upload";
    }
    return "?";
}

const char *faultName(Fault fault)
{
    switch (fault) {
    case Fault::None:
        return "none";
    case Fault::Locked:
        return "locked";
    case Fault::Header:
        return "header overwritten";
    case Fault::Page:
        return "page overwritten";
    case Fault::Truncated:
        return "cut short";
    case Fault::Full:
        return "full";
    case Fault::FullFromStart:
        return "full from the start";
    }
    return "?";
}

const char *momentName(Moment moment)
{
    switch (moment) {
    case Moment::Before:
        return "before";
    case Moment::BetweenJournalAndRegister:
        return "between the journal line and the register write of";
    case Moment::AfterRegister:
        return "after the register write of";
    }
    return "?";
}

bool inTool(Step step)
{
    return step == Step::ToolDownload || step == Step::ToolVerify || step == Step::ToolUpload;
}

struct StepPlan
{
    Step step;
    UnitFaults faults; // of the unit on the line for this transfer
};

struct Plan
{
    QList<StepPlan> steps;
    QByteArray memory; // the unit's at the start
    QString own;       // the SIM number the fields hold
    QString call1;
    Fault fault = Fault::None;
    int at = 0; // the step the fault comes at (steps.size(): after the last)
    Moment moment = Moment::Before;
    int lift = 0;           // the step before which it is lifted (steps.size(): after the last)
    quint64 corruption = 0; // where the bytes go, what they are
};

Plan draw(quint64 seed)
{
    QRandomGenerator rng(seed);
    Plan plan;
    const int n = 1 + int(rng.bounded(4));
    for (int i = 0; i < n; ++i) {
        // The tool's transfers take the window's real intervals: fewer of them.
        const Step step = rng.bounded(8) == 0 ? Step(3 + rng.bounded(3)) : Step(rng.bounded(3));
        StepPlan s{step, {}};
        // Now and then the unit stops answering part way: the transfer gives up, a download
        // perhaps leaving the unit half-written. (The tool would wait 8 s before it gives up.)
        if (!inTool(step) && rng.bounded(5) == 0)
            s.faults.silentAfter = 1 + int(rng.bounded(40));
        // A worn cell under edt_call1: a verify finds the unit holding something else.
        if ((s.step == Step::Verify || s.step == Step::ToolVerify) && rng.bounded(3) == 0)
            s.faults.stuckCells.append(memoryMap()[std::size_t(fieldIndex(u"edt_call1"))].address);
        plan.steps.append(s);
    }
    plan.own = QStringLiteral("040%1").arg(rng.bounded(10000000u), 7, 10, QLatin1Char('0'));
    plan.call1 = QString::number(rng.bounded(1u << 30));
    plan.memory = QByteArray(UnitProtocol::kMemorySize, '\xff');
    if (rng.bounded(2) == 0) {
        FieldModel held;
        held.setText(fieldIndex(u"edt_own"),
                     QStringLiteral("050%1").arg(rng.bounded(10000000u), 7, 10, QLatin1Char('0')));
        held.setText(fieldIndex(u"edt_call1"), QString::number(rng.bounded(1u << 30)));
        plan.memory = downloadImage(held);
    }
    plan.fault = Fault(1 + rng.bounded(6));
    plan.at = int(rng.bounded(n + 1));
    plan.moment = Moment(rng.bounded(3));
    if (plan.at == n || inTool(plan.steps[plan.at].step) || plan.fault == Fault::FullFromStart)
        plan.moment = Moment::Before;
    plan.lift = plan.at + 1 + int(rng.bounded(n - plan.at + 1));
    plan.lift = std::min(plan.lift, n);
    plan.corruption = rng.generate64();
    return plan;
}

QString describe(const Plan &plan)
{
    QStringList steps;
    for (const StepPlan &s : plan.steps)
        steps << QString::fromLatin1(stepName(s.step)) +
                     (s.faults.silentAfter
                          ? QStringLiteral(" (silent after %1)").arg(s.faults.silentAfter)
                          : QString()) +
                     (s.faults.stuckCells.isEmpty() ? QString() : QStringLiteral(" (worn cell)"));
    return QStringLiteral("%1; register %2 %3 step %4, lifted before step %5")
        .arg(steps.join(QStringLiteral(", ")), QLatin1StringView(faultName(plan.fault)),
             QLatin1StringView(momentName(plan.moment)))
        .arg(plan.at + 1)
        .arg(plan.lift + 1);
}

// Runs the event loop until `done` holds or `timeoutMs` pass, looking every millisecond.
template<typename Predicate> bool waitUntil(Predicate done, int timeoutMs)
{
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

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// What differs between two runs of a seed by its nature: the time in a backup's name, and
// the pseudo-terminal the tool was given.
QString timeless(QString text)
{
    static const QRegularExpression stamp(
        QStringLiteral(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.\d{3})"));
    static const QRegularExpression pty(QStringLiteral(R"(/dev/pts/\d+)"));
    return text.replace(stamp, QStringLiteral("TIME")).replace(pty, QStringLiteral("PTY"));
}

QString entryText(const JournalEntry &e)
{
    return timeless(
        QStringList{e.direction, e.port, outcomeText(e.outcome), e.sim,
                    QFileInfo(e.profile).fileName(), e.sha256, e.version, e.backup, e.detail,
                    e.halfWritten ? QStringLiteral("half-written") : QStringLiteral("whole")}
            .join(u'|'));
}

// The register as one run leaves it, in words that do not depend on when the run was.
struct RegisterView
{
    QStringList events;
    QStringList units;
    QStringList keys;
    QString problem; // it could not be read
};

RegisterView readRegister(const QString &path)
{
    RegisterView view;
    const QString name = QStringLiteral("tst_registerfaults-reader");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read and write, as the program opens it: a read-only connection cannot use the
        // log of a register another connection holds open.
        if (!db.open())
            view.problem = db.lastError().text();
        QSqlQuery events(db);
        if (!view.problem.isEmpty() ||
            !events.exec(QStringLiteral(
                "SELECT direction, outcome, verify_failed, half_written, backup_image, sim,"
                " image_sha, detail, profile, sent, key FROM events ORDER BY utc_ms, id"))) {
            if (view.problem.isEmpty())
                view.problem =
                    events.lastError().text() +
                    QStringLiteral(" (SQLite %1)").arg(events.lastError().nativeErrorCode());
        } else {
            while (events.next()) {
                QStringList fields;
                for (int i = 0; i < 10; ++i)
                    fields << events.value(i).toString();
                fields[8] = QFileInfo(fields[8]).fileName();
                view.events << timeless(fields.join(u'|'));
                view.keys << events.value(10).toString();
            }
            QSqlQuery units(db);
            if (!units.exec(QStringLiteral("SELECT sim_key, label, events, half_written,"
                                           " state_sha, last_verified_ms IS NULL FROM units"
                                           " ORDER BY sim_key, first_image"))) {
                view.problem = units.lastError().text();
            }
            while (units.next()) {
                QStringList fields;
                for (int i = 0; i < 6; ++i)
                    fields << units.value(i).toString();
                view.units << fields.join(u'|');
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return view;
}

// Another program's hold on the register: a write lock until it lets go.
class OtherProgram
{
public:
    ~OtherProgram() { letGo(); }
    bool lock(const QString &path, QString *why)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (!db.open() || !query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
            *why = QStringLiteral("cannot lock the register: %1").arg(query.lastError().text());
            return false;
        }
        m_holding = true;
        return true;
    }
    void letGo()
    {
        if (!m_holding)
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(kName, false);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
        m_holding = false;
    }

private:
    static constexpr QLatin1StringView kName{"tst_registerfaults-other"};
    bool m_holding = false;
};

// Bytes of the register overwritten or cut off, as a failing disk or a careless copy does.
void damage(const QString &path, Fault fault, quint64 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return; // no register yet: nothing to damage
    QRandomGenerator rng(seed);
    const qint64 size = file.size();
    const qint64 pages = size / 4096;
    QByteArray garbage(fault == Fault::Header ? 100 : 4096, '\0');
    for (char &b : garbage)
        b = char(rng.bounded(256));
    switch (fault) {
    case Fault::Header:
        file.seek(0);
        file.write(garbage);
        break;
    case Fault::Page:
        if (pages > 1) {
            file.seek(4096 * (1 + qint64(rng.bounded(quint64(pages - 1)))));
            file.write(garbage.first(16 + int(rng.bounded(4080))));
        }
        break;
    case Fault::Truncated:
        file.resize(qint64(rng.bounded(quint64(std::max<qint64>(size, 1)))));
        break;
    default:
        break;
    }
}

// A disk with no room for the register to grow: no file of this process (or its children)
// may grow beyond what the register's files hold now. The journal and a backup are smaller.
void fillDisk(const QString &path, bool full)
{
    rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    if (full) {
        const qint64 largest =
            std::max({QFileInfo(path).size(), QFileInfo(path + QStringLiteral("-wal")).size(),
                      qint64(32768)});
        limit.rlim_cur = rlim_t(largest);
    }
    setrlimit(RLIMIT_FSIZE, &limit);
}

struct RunResult
{
    QStringList transfers; // each transfer's outcome, backup and journal line
    RegisterView reg;      // after the next start
    QString fault;         // what was wrong, apart from the comparison with the healthy run
};

class Runner
{
public:
    Runner(quint64 seed, const Plan &plan, bool faulty)
        : m_seed(seed), m_plan(plan), m_faulty(faulty), m_line(m_unit),
          m_engine(m_host, m_line, kTiming), m_recorder(m_engine), m_verifier(m_engine),
          m_keeper(std::make_unique<RegisterKeeper>(keeperOptions(plan, faulty)))
    {
        m_recorder.watch(m_verifier);
        // Before the keeper: the moment between the journal line and the register write.
        QObject::connect(
            &m_recorder, &TransferRecorder::recorded, &m_recorder, [this](const TransferRecord &r) {
                m_records.append(r);
                if (m_step == m_plan.at && m_plan.moment == Moment::BetweenJournalAndRegister)
                    bring();
            });
        m_keeper->watch(m_recorder);
        QObject::connect(&m_recorder, &TransferRecorder::recorded, &m_recorder, [this] {
            if (m_step == m_plan.at && m_plan.moment == Moment::AfterRegister)
                bring();
        });
        QObject::connect(m_keeper.get(), &RegisterKeeper::notUpdated, m_keeper.get(),
                         [this](const QString &why) { m_said << why; });
    }

    RunResult run()
    {
        RunResult result;
        m_unit.setMemory(m_plan.memory);
        m_engine.fields().setText(fieldIndex(u"edt_own"), m_plan.own);
        m_engine.fields().setText(fieldIndex(u"edt_call1"), m_plan.call1);
        for (m_step = 0; m_step < m_plan.steps.size() && result.fault.isEmpty(); ++m_step) {
            if (m_step == m_plan.lift)
                lift(&result.fault);
            if (m_step == m_plan.at && m_plan.moment == Moment::Before)
                bring();
            const StepPlan &s = m_plan.steps[m_step];
            const QString outcome = inTool(s.step) ? toolStep(s) : ownStep(s);
            if (outcome.startsWith(u"fault: "))
                result.fault = outcome.mid(7);
            result.transfers << QStringLiteral("%1: %2").arg(QLatin1StringView(stepName(s.step)),
                                                             outcome);
        }
        if (!result.fault.isEmpty())
            return result;
        if (m_plan.at == m_plan.steps.size())
            bring();
        m_keeper.reset(); // the program ends
        lift(&result.fault);
        if (!result.fault.isEmpty())
            return result;
        result.fault = unsaid();
        if (!result.fault.isEmpty())
            return result;
        // What the transfers kept: their journal lines and backups.
        int skipped = -1;
        for (const JournalEntry &e : Journal(journalPath()).read(&skipped))
            result.transfers << QStringLiteral("journal: ") + entryText(e);
        if (skipped != 0)
            return {
                result.transfers, {}, QStringLiteral("%1 journal lines not whole").arg(skipped)};
        for (const QString &backup : BackupStore(backupsDirectory()).backups())
            result.transfers << QStringLiteral("backup: %1 %2")
                                    .arg(timeless(QFileInfo(backup).fileName()),
                                         sha256(readBytes(backup)));
        result.fault = nextStart();
        if (!result.fault.isEmpty())
            return result;
        result.reg = readRegister(Register::defaultPath());
        if (result.fault.isEmpty())
            result.fault = caughtUp(result.reg);
        return result;
    }

private:
    static RegisterKeeper::Options keeperOptions(const Plan &plan, bool faulty)
    {
        RegisterKeeper::Options o;
        if (faulty && plan.fault == Fault::FullFromStart)
            o.maxPages = 1;
        return o;
    }

    QByteArray fieldsImage() { return downloadImage(m_engine.fields()); }

    void bring()
    {
        if (!m_faulty || m_brought)
            return;
        m_brought = true;
        const QString path = Register::defaultPath();
        if (!QFileInfo::exists(path) && m_plan.fault != Fault::Full) {
            // The register an earlier start of the program made.
            Register made(path);
            QString why;
            made.open(&why);
        }
        switch (m_plan.fault) {
        case Fault::None:
        case Fault::FullFromStart:
            break;
        case Fault::Locked:
            if (QFileInfo::exists(path))
                m_other.lock(path, &m_lockProblem);
            break;
        case Fault::Header:
        case Fault::Page:
        case Fault::Truncated:
            damage(path, m_plan.fault, m_plan.corruption);
            break;
        case Fault::Full:
            fillDisk(path, true);
            m_full = true;
            break;
        }
    }

    void lift(QString *fault)
    {
        if (!m_faulty || !m_brought || m_lifted)
            return;
        if (m_plan.fault == Fault::Header || m_plan.fault == Fault::Page ||
            m_plan.fault == Fault::Truncated) {
            // What the user is told to do: the tool sets a register it cannot read aside,
            // once no other program has it open.
            const Run run = runTool({"register", "import"});
            if (qEnvironmentVariableIsSet("TALVIMO_REGFAULTS_DUMP"))
                qInfo("talvimo register import%s: exit %d: %s",
                      m_keeper ? " (the program running)" : "", run.exitCode,
                      (run.err + run.out).trimmed().constData());
            if (m_keeper && run.exitCode != 0 && run.err.contains("open in another program"))
                return; // lifted once this program has ended
            if (run.exitCode != 0) {
                *fault = QStringLiteral("talvimo register import after the register was %1: "
                                        "exit %2: %3")
                             .arg(QLatin1StringView(faultName(m_plan.fault)))
                             .arg(run.exitCode)
                             .arg(QString::fromUtf8(run.err + run.out).trimmed());
            }
        }
        m_lifted = true;
        m_other.letGo();
        if (m_full)
            fillDisk({}, false);
        if (!m_lockProblem.isEmpty())
            *fault = m_lockProblem;
    }

    QString ownStep(const StepPlan &s)
    {
        m_unit.setFaults(s.faults);
        const qsizetype before = m_records.size();
        switch (s.step) {
        case Step::Download:
            m_engine.session().startDownload();
            break;
        case Step::Upload:
            m_engine.session().startUpload();
            break;
        default:
            m_verifier.start(fieldsImage());
            break;
        }
        if (!waitUntil([&] { return m_records.size() > before; }, 20000))
            return QStringLiteral("fault: no record within 20 s");
        if (!waitUntil([&] { return !m_line.isOpen(); }, 2000))
            return QStringLiteral("fault: the port still open after the transfer");
        if (m_records.size() != before + 1)
            return QStringLiteral("fault: %1 records of one transfer")
                .arg(m_records.size() - before);
        const TransferRecord &r = m_records.last();
        if (!r.problem.isEmpty() && !r.problem.startsWith(u"The backup's image was saved"))
            return QStringLiteral("fault: the record says: %1").arg(r.problem);
        return QStringLiteral("%1 %2 backup %3")
            .arg(r.direction, outcomeText(r.outcome), timeless(QFileInfo(r.backup).fileName()));
    }

    QString toolStep(const StepPlan &s)
    {
        PtyUnit unit(s.faults);
        QString why;
        if (!unit.open(&why))
            return QStringLiteral("fault: no pseudo-terminal: %1").arg(why);
        unit.protocol().setMemory(m_unit.memory());
        QStringList arguments;
        if (s.step == Step::ToolUpload) {
            arguments = {"upload", "--port", unit.devicePath()};
        } else {
            const QString profile = QDir(m_home.path()).filePath(QStringLiteral("sent.sf"));
            if (!SaveProfile(m_engine.fields(), profile, &why))
                return QStringLiteral("fault: the profile not saved: %1").arg(why);
            arguments = {"download", "--port", unit.devicePath(), "--profile", profile};
            if (s.step == Step::ToolVerify)
                arguments << QStringLiteral("--verify");
        }
        QProcess process;
        // A full disk stops the tool's register too; the signal a file beyond it would
        // send is ignored, as SQLite is told of the write that failed.
        process.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_IGN); });
        const Run run = runProcess(process, QStringLiteral(TALVIMO_CLI), arguments);
        if (run.exitCode < 0)
            return QStringLiteral("fault: talvimo crashed or hung: %1")
                .arg(QString::fromUtf8(run.err));
        // The unit the tool talked to stays the one this process's transfers talk to.
        m_unit.setMemory(unit.protocol().memory());
        return QStringLiteral("exit %1 %2")
            .arg(run.exitCode)
            .arg(timeless(QString::fromUtf8(run.out)));
    }

    // A transfer of this process the register lacks, though the user was told nothing. (A
    // register damaged under the program may lose what was written into it without a word:
    // the next start's catching up is what counts for it.)
    QString unsaid()
    {
        if (!m_said.isEmpty() || m_plan.fault == Fault::Header || m_plan.fault == Fault::Page ||
            m_plan.fault == Fault::Truncated)
            return {};
        const RegisterView view = readRegister(Register::defaultPath());
        for (const TransferRecord &r : std::as_const(m_records)) {
            if (!view.keys.contains(eventFromRecord(r).key))
                return QStringLiteral("the register lacks the %1 (%2), and nothing was said%3")
                    .arg(r.direction, outcomeText(r.outcome),
                         view.problem.isEmpty() ? QString() : QStringLiteral(": ") + view.problem);
        }
        return {};
    }

    // The program starts again: its first transfer (a download) catches the register up.
    QString nextStart()
    {
        UnitProtocol unit;
        unit.setMemory(m_unit.memory());
        SimulatedLine line(unit);
        HeadlessHost host;
        Engine engine(host, line, kTiming);
        TransferRecorder recorder(engine);
        RegisterKeeper keeper;
        keeper.watch(recorder);
        QStringList said;
        QObject::connect(&keeper, &RegisterKeeper::notUpdated, &keeper,
                         [&](const QString &why) { said << why; });
        bool recorded = false;
        QObject::connect(&recorder, &TransferRecorder::recorded, &recorder,
                         [&] { recorded = true; });
        engine.fields().setText(fieldIndex(u"edt_own"), m_plan.own);
        engine.session().startDownload();
        if (!waitUntil([&] { return recorded; }, 20000))
            return QStringLiteral("the next start's download not recorded within 20 s");
        if (!said.isEmpty())
            return QStringLiteral("the next start: %1").arg(said.join(u' '));
        return {};
    }

    // The register holds every journal line's event once, and nothing else.
    static QString caughtUp(const RegisterView &reg)
    {
        if (!reg.problem.isEmpty())
            return QStringLiteral("the register cannot be read: %1").arg(reg.problem);
        const QList<JournalEntry> journal = Journal(journalPath()).read();
        QStringList expected;
        for (const JournalEntry &e : journal)
            expected << eventFromJournal(e, {}).key;
        for (const QString &key : expected) {
            if (reg.keys.count(key) != 1)
                return QStringLiteral("a journal line's event is in the register %1 times")
                    .arg(reg.keys.count(key));
        }
        if (reg.keys.size() != expected.size())
            return QStringLiteral("the register holds %1 events for %2 journal lines")
                .arg(reg.keys.size())
                .arg(expected.size());
        return {};
    }

    quint64 m_seed;
    Plan m_plan;
    bool m_faulty;
    TestHome m_home;
    UnitProtocol m_unit;
    SimulatedLine m_line;
    HeadlessHost m_host;
    Engine m_engine;
    TransferRecorder m_recorder;
    Verifier m_verifier;
    std::unique_ptr<RegisterKeeper> m_keeper; // reset when the program ends
    QList<TransferRecord> m_records;
    QStringList m_said;
    OtherProgram m_other;
    QString m_lockProblem;
    int m_step = 0;
    bool m_brought = false;
    bool m_lifted = false;
    bool m_full = false;
};

// Why the faulty run of `seed` is wrong; empty when it is right.
QString judge(quint64 seed, const Plan &plan)
{
    const RunResult healthy = Runner(seed, plan, false).run();
    if (!healthy.fault.isEmpty())
        return QStringLiteral("with a healthy register: ") + healthy.fault;
    const RunResult faulty = Runner(seed, plan, true).run();
    if (!faulty.fault.isEmpty())
        return faulty.fault;
    const auto firstDifference = [](const QStringList &a, const QStringList &b) -> QString {
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            if (a.value(i) != b.value(i))
                return QStringLiteral("\"%1\", healthy \"%2\"").arg(b.value(i), a.value(i));
        }
        return {};
    };
    QString d = firstDifference(healthy.transfers, faulty.transfers);
    if (!d.isEmpty())
        return QStringLiteral("a transfer's record differs: ") + d;
    if (qEnvironmentVariableIsSet("TALVIMO_REGFAULTS_DUMP"))
        qInfo("healthy:\n%s\n%s\nfaulty:\n%s\n%s", qPrintable(healthy.reg.events.join(u'\n')),
              qPrintable(healthy.reg.units.join(u'\n')), qPrintable(faulty.reg.events.join(u'\n')),
              qPrintable(faulty.reg.units.join(u'\n')));
    d = firstDifference(healthy.reg.events, faulty.reg.events);
    if (!d.isEmpty())
        return QStringLiteral("the register's events differ: ") + d;
    d = firstDifference(healthy.reg.units, faulty.reg.units);
    if (!d.isEmpty())
        return QStringLiteral("the register's units differ: ") + d;
    return {};
}

quint64 baseSeed()
{
    const QByteArray env = qgetenv("TALVIMO_REGFAULTS_SEED");
    if (env == "random")
        return QRandomGenerator::system()->generate64() >> 16;
    return env.isEmpty() ? 20261218 : env.toULongLong();
}

} // namespace

Q_DECLARE_METATYPE(Fault)

class tst_RegisterFaults : public QObject
{
    Q_OBJECT

private slots:
    void transfersAreKeptWhateverTheRegisterDoes();
    void seedsThatFoundFaults_data();
    void seedsThatFoundFaults();
    void aDamagedRegisterIsMadeAgainByTheImport_data();
    void aDamagedRegisterIsMadeAgainByTheImport();
    void aRegisterOpenInTheWindowIsNotSetAside();
    void aRegisterMadeAgainFromTheRecordsIsTheOneKept();
    void anotherProgramLeavesAnOpenRegisterWhole_data();
    void anotherProgramLeavesAnOpenRegisterWhole();
};

void tst_RegisterFaults::transfersAreKeptWhateverTheRegisterDoes()
{
    const quint64 base = baseSeed();
    const int runs = qEnvironmentVariableIsSet("TALVIMO_REGFAULTS_RUNS")
                         ? qEnvironmentVariableIntValue("TALVIMO_REGFAULTS_RUNS")
                         : 12;
    qInfo("register faults: %d runs from seed %llu", runs, base);
    std::map<Fault, std::pair<int, int>> tally; // runs, wrong
    QStringList failures;
    for (int i = 0; i < runs; ++i) {
        const quint64 seed = base + quint64(i);
        const Plan plan = draw(seed);
        QElapsedTimer clock;
        clock.start();
        const QString wrong = judge(seed, plan);
        if (qEnvironmentVariableIsSet("TALVIMO_REGFAULTS_VERBOSE"))
            qInfo("seed %llu: %s: %s (%lld ms)", seed, qPrintable(describe(plan)),
                  wrong.isEmpty() ? "right" : qPrintable(wrong), clock.elapsed());
        auto &[count, failed] = tally[plan.fault];
        ++count;
        if (!wrong.isEmpty()) {
            ++failed;
            failures << QStringLiteral("seed %1 (%2): %3").arg(seed).arg(describe(plan), wrong);
        }
    }
    qInfo("%-22s %6s %6s", "register", "runs", "wrong");
    for (const auto &[fault, t] : tally)
        qInfo("%-22s %6d %6d", faultName(fault), t.first, t.second);
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
}

void tst_RegisterFaults::seedsThatFoundFaults_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::newRow("a second connection here dropped the first one's locks") << quint64(20261242);
    QTest::newRow("a damaged page not set aside") << quint64(20261265);
    QTest::newRow("a failed download's bytes kept as the unit's") << quint64(20261252);
    QTest::newRow("damage found after the file opened") << quint64(32281050699081);
}

void tst_RegisterFaults::seedsThatFoundFaults()
{
    QFETCH(quint64, seed);
    const Plan plan = draw(seed);
    const QString wrong = judge(seed, plan);
    QVERIFY2(wrong.isEmpty(), qPrintable(describe(plan) + QStringLiteral(": ") + wrong));
}

void tst_RegisterFaults::aDamagedRegisterIsMadeAgainByTheImport_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("its header overwritten") << Fault::Header;
    QTest::newRow("a page overwritten") << Fault::Page;
    QTest::newRow("cut short") << Fault::Truncated;
}

// What the user is told to do with a register that cannot be written: talvimo register
// import. A register damaged anywhere is set aside, kept, and made again from the journal.
void tst_RegisterFaults::aDamagedRegisterIsMadeAgainByTheImport()
{
    QFETCH(Fault, fault);
    TestHome home;
    QVERIFY(QDir().mkpath(home.backupsDir()));
    constexpr int kLines = 40;
    for (int i = 0; i < kLines; ++i) {
        JournalEntry e;
        e.time = QDateTime::currentDateTime().addSecs(i - kLines);
        e.direction = QStringLiteral("upload");
        e.port = QStringLiteral("/dev/ttyUSB0");
        e.outcome = Outcome::Success;
        e.sim = QStringLiteral("0401%1").arg(i, 6, 10, QLatin1Char('0'));
        e.version = QStringLiteral("1.0");
        QString why;
        QVERIFY2(Journal(home.journal()).append(e, &why), qPrintable(why));
    }
    Run run = runTool({"register", "import"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString path = Register::defaultPath();
    QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal"))); // all in the file itself
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    QVERIFY(size > 4 * 4096);
    switch (fault) {
    case Fault::Header:
        file.write(QByteArray(100, 'x'));
        break;
    case Fault::Page: // the first page after the schema's
        file.seek(4096);
        file.write(QByteArray(4096, 'x'));
        break;
    default:
        file.resize(size - 4096); // its last page gone
        break;
    }
    file.close();

    run = runTool({"register", "import"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.contains("it was moved to"), run.err.constData());
    const QStringList aside =
        QDir(home.dataDir()).entryList({QStringLiteral("register.sqlite.unreadable-*")});
    QCOMPARE(aside.size(), 1);
    const RegisterView view = readRegister(path);
    QVERIFY2(view.problem.isEmpty(), qPrintable(view.problem));
    QCOMPARE(view.keys.size(), kLines);
}

// The window holds its register open, damaged, when the tool is asked to make it again: the
// tool leaves it where it is until the window has let go (the window, letting go of a file
// moved aside, would remove the new register's log by its name); then it is made again
// with every transfer.
void tst_RegisterFaults::aRegisterOpenInTheWindowIsNotSetAside()
{
    TestHome home;
    UnitProtocol unit;
    SimulatedLine line(unit);
    HeadlessHost host;
    Engine engine(host, line, kTiming);
    TransferRecorder recorder(engine);
    auto keeper = std::make_unique<RegisterKeeper>();
    keeper->watch(recorder);
    QSignalSpy recorded(&recorder, &TransferRecorder::recorded);
    engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0401234567"));
    for (int i = 0; i < 2; ++i) {
        QVERIFY(waitUntil([&] { return !line.isOpen(); }, 2000));
        engine.session().startDownload();
        QVERIFY(recorded.wait(20000));
    }
    const QString path = Register::defaultPath();
    {
        // Everything into the file itself, so that its damaged header shows.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "checkpoint");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("checkpoint"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.write(QByteArray(100, 'x'));
    file.close();

    Run run = runTool({"register", "import"});
    QVERIFY2(run.exitCode != 0, run.err.constData());
    QVERIFY2(run.err.contains("open in another program"), run.err.constData());
    QCOMPARE(QDir(home.dataDir()).entryList({QStringLiteral("*unreadable*")}), QStringList());

    keeper.reset(); // the window closes
    run = runTool({"register", "import"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY2(run.err.contains("it was moved to"), run.err.constData());
    const RegisterView view = readRegister(path);
    QVERIFY2(view.problem.isEmpty(), qPrintable(view.problem));
    QCOMPARE(view.keys.size(), 2);
}

// A download that wrote every byte and then heard nothing more (it gave up) and a verify
// that found the unit holding them: the register kept as the transfers went and the one made
// again from their records (after a failure) know the same of the unit.
void tst_RegisterFaults::aRegisterMadeAgainFromTheRecordsIsTheOneKept()
{
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), QStringLiteral("0401234567"));
    const QByteArray sent = downloadImage(fields);
    // The replies after which the unit falls silent with every byte written.
    int silentAfter = 1;
    for (;; ++silentAfter) {
        QVERIFY(silentAfter < 100);
        UnitFaults faults;
        faults.silentAfter = silentAfter;
        UnitProtocol unit(faults);
        SimulatedLine line(unit);
        HeadlessHost host;
        Engine engine(host, line, kTiming);
        QSignalSpy ended(&engine, &Engine::sessionEnded);
        engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0401234567"));
        engine.session().startDownload();
        QVERIFY(ended.wait(20000));
        if (unit.memory() == sent)
            break;
    }
    QVERIFY(silentAfter > 1);

    TestHome home;
    UnitFaults faults;
    faults.silentAfter = silentAfter;
    UnitProtocol unit(faults);
    SimulatedLine line(unit);
    HeadlessHost host;
    Engine engine(host, line, kTiming);
    TransferRecorder recorder(engine);
    Verifier verifier(engine);
    recorder.watch(verifier);
    RegisterKeeper keeper;
    keeper.watch(recorder);
    QList<TransferRecord> records;
    connect(&recorder, &TransferRecorder::recorded, this,
            [&](const TransferRecord &r) { records.append(r); });
    engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0401234567"));
    engine.session().startDownload();
    QVERIFY(waitUntil([&] { return records.size() == 1 && !line.isOpen(); }, 20000));
    QCOMPARE(records[0].outcome, Outcome::GaveUp);
    unit.setFaults({});
    verifier.start(sent);
    QVERIFY(waitUntil([&] { return records.size() == 2; }, 20000));
    QCOMPARE(records[1].outcome, Outcome::Success);

    const QString again = QDir(home.dataDir()).filePath(QStringLiteral("again.sqlite"));
    {
        Register made(again);
        QString why;
        QVERIFY2(made.open(&why), qPrintable(why));
        const ImportResult imported = importRecords(made, backupsDirectory());
        QVERIFY2(imported.ok, qPrintable(imported.problems.join(u' ')));
    }
    const RegisterView kept = readRegister(Register::defaultPath());
    const RegisterView madeAgain = readRegister(again);
    QCOMPARE(madeAgain.events, kept.events);
    QCOMPARE(madeAgain.units, kept.units);
}

void tst_RegisterFaults::anotherProgramLeavesAnOpenRegisterWhole_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("looked"); // this process opened the register a second time
    QTest::newRow("register import") << QStringList{"register", "import"} << false;
    QTest::newRow("register import, the register looked at here")
        << QStringList{"register", "import"} << true;
    QTest::newRow("units") << QStringList{"units"} << false;
}

// The window holds the register open while the tool (a transfer, a sync, an import) opens it
// and ends: the tool must still see the window's connection, or it takes itself for the last
// one and removes the log's index under it, and what the window writes next is read by no
// one else, or as a damaged file.
void tst_RegisterFaults::anotherProgramLeavesAnOpenRegisterWhole()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, looked);
    TestHome home;
    QVERIFY(QDir().mkpath(home.backupsDir()));
    const QString path = Register::defaultPath();
    const auto event = [](int n) {
        RegisterEvent e;
        e.key = QStringLiteral("event %1").arg(n);
        e.time = QDateTime::currentDateTime();
        e.direction = QStringLiteral("download");
        e.outcome = Outcome::Success;
        FieldModel fields;
        fields.setText(fieldIndex(u"edt_own"), QStringLiteral("04012345%1").arg(n));
        e.image = downloadImage(fields);
        e.imageSha256 = sha256(e.image);
        e.sim = simNumberOf(e.image);
        return e;
    };
    Register held(path);
    QString why;
    QVERIFY2(held.open(&why), qPrintable(why));
    QCOMPARE(held.record(event(1), &why), Register::Added::New);
    if (looked) {
        Register look(path);
        QVERIFY2(look.open(&why), qPrintable(why));
        QCOMPARE(look.count("events"), 1);
    }
    const Run run = runTool(arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QVERIFY(QFileInfo::exists(path + QStringLiteral("-shm")));
    QCOMPARE(held.record(event(2), &why), Register::Added::New);
    const RegisterView view = readRegister(path);
    QVERIFY2(view.problem.isEmpty(), qPrintable(view.problem));
    QCOMPARE(view.keys, (QStringList{"event 1", "event 2"}));
}

// Thousands of runs outlast Qt Test's five minutes per test function.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    // A file that may grow no further fails its write; the signal is not to end the test.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    tst_RegisterFaults test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_registerfaults.moc"
