// A fleet through the tool: 1,000 units by talvimo batch --verify over 8 ports at once, each
// port a simulated unit behind a pseudo-terminal switched on and off as the tool asks, each
// unit with faults drawn at random from a printed seed, the laptop's register connected to
// the team's register on a PostgreSQL server this test starts, synced while the batch runs
// and once after it. Every unit holds its own row or its failure is in the journal; the
// journal, the laptop's register and the server hold the same transfers, each once; the
// tool's resident memory and open descriptors, sampled as its units end, stay flat after
// the first 50 units. Not part of the quick test command (label "long"):
//
//   ctest --test-dir build -L long -R fleetsoak --output-on-failure
//   export TALVIMO_FLEET_SOAK_UNITS=100 TALVIMO_FLEET_SOAK_SEED=<seed>
//   QTEST_FUNCTION_TIMEOUT=5400000 build/tests/robustness/tst_fleetsoak
//
// About 1.25 s a unit (21 minutes for 1,000; 1.5 s under the sanitizers). Run by hand
// without the timeout, Qt Test stops a run of more than about 200 units after five minutes.

#include "PgServer.h"
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "batch/BatchInput.h"
#include "batch/RunJournal.h"
#include "batch/UnitSettings.h"
#include "records/Journal.h"
#include "register/RegisterEvent.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

using namespace talvimo;
using unitsim::PtyUnit;
using unitsim::UnitFaults;

namespace {

const int kPorts = 8;
const int kWarmUnits = 50; // after these, the tool's memory and descriptors must add nothing

const QByteArray kTemplate("[TEL]\r\nown=\r\nkey1=+4930111\r\ncall1=112\r\n"
                           "[OTH]\r\nr2=Unit is well.\r\n[SYS]\r\nmm=1234\r\n");
const QString kInstaller = QStringLiteral("installer");
const QString kPassword = QStringLiteral("fleet-visit-17");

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
        f.dropEvery = random.bounded(6, 14);
        break;
    case 2:
        u.kind = QStringLiteral("corrupt");
        f.corruptEvery = random.bounded(6, 14);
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

// The tool's process as /proc shows it at one moment.
struct Sample
{
    int ended = 0;             // units ended so far
    int rssKb = -1;            // VmRSS
    int hwmKb = -1;            // VmHWM
    int fds = 0;               // every open descriptor
    int terminal = 0;          // of them, those on a pseudo-terminal: the ports open at this moment
    QMap<QString, int> others; // the rest by what they lead to ("socket", "pipe", a file)

    int otherCount() const { return fds - terminal; }
};

// What a descriptor of /proc/PID/fd leads to, a socket's or pipe's inode left out.
QString targetOf(const QString &link)
{
    char target[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target, sizeof target - 1);
    if (n < 0)
        return QStringLiteral("(gone)");
    QString text = QString::fromLocal8Bit(target, n);
    const qsizetype bracket = text.indexOf(u":[");
    if (bracket > 0)
        return text.left(bracket);
    // One kind for each port's lock file and each transfer's trace, whatever its number.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return text.replace(number, QStringLiteral("N"));
}

// The descriptors of `a` that `b` has more of.
QString moreIn(const Sample &b, const Sample &a)
{
    QStringList more;
    for (auto it = b.others.cbegin(); it != b.others.cend(); ++it)
        if (it.value() > a.others.value(it.key()))
            more << QStringLiteral("%1 +%2").arg(it.key()).arg(it.value() -
                                                               a.others.value(it.key()));
    return more.join(QStringLiteral(", "));
}

Sample sampleOf(qint64 pid, int ended)
{
    Sample s;
    s.ended = ended;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    QFile status(proc + QStringLiteral("/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            const int kb = line.mid(6).trimmed().split(' ').value(0).toInt();
            if (line.startsWith("VmRSS:"))
                s.rssKb = kb;
            else if (line.startsWith("VmHWM:"))
                s.hwmKb = kb;
        }
    }
    const QDir fd(proc + QStringLiteral("/fd"));
    for (const QFileInfo &entry : fd.entryInfoList(QDir::AllEntries | QDir::System)) {
        if (entry.fileName() == u"." || entry.fileName() == u"..")
            continue;
        ++s.fds;
        const QString target = targetOf(entry.filePath());
        if (target.startsWith(u"/dev/pts/"))
            ++s.terminal;
        else
            ++s.others[target];
    }
    return s;
}

QJsonObject syncAnswer(const QByteArray &out)
{
    return QJsonDocument::fromJson(out.trimmed()).object();
}

QString journalUuid(const JournalEntry &entry)
{
    const QByteArray key =
        QCryptographicHash::hash(Journal::line(entry), QCryptographicHash::Sha256).toHex();
    return eventUuid(QString::fromLatin1(key));
}

} // namespace

class tst_FleetSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aThousandUnitsOnEightPortsWithTheTeamRegister();

private:
    QProcessEnvironment toolEnvironment() const;
    bool runTool(const QStringList &arguments, QByteArray *out, QByteArray *err, int *exitCode);
    QStringList serverUuids();
    QStringList localUuids();

    PgServer m_server;
    QTemporaryDir m_root;
    std::unique_ptr<TestHome> m_home;
    QString m_passFile;
    QString m_url;
    const QString m_database = QStringLiteral("fleet");
};

void tst_FleetSoak::initTestCase()
{
    if (!m_server.available())
        QSKIP("PostgreSQL is not installed (scripts/install-deps --tests installs it)");
    QString why;
    QVERIFY2(m_server.start(&why), qPrintable(why));
    QString out;
    QVERIFY2(m_server.psql(QStringLiteral("postgres"),
                           QStringLiteral("CREATE ROLE talvimo_installers NOLOGIN; "
                                          "CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE "
                                          "talvimo_installers")
                               .arg(kInstaller, kPassword),
                           &out),
             qPrintable(out));
    QVERIFY2(m_server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL),
                           {QStringLiteral("db=%1").arg(m_database)}),
             qPrintable(out));
    // The installer's password where libpq looks for it, never in an address or a setting.
    m_passFile = m_root.filePath(QStringLiteral("pgpass"));
    QFile pass(m_passFile);
    QVERIFY(pass.open(QIODevice::WriteOnly));
    pass.write(QStringLiteral("*:*:*:%1:%2\n").arg(kInstaller, kPassword).toUtf8());
    pass.close();
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    m_url = QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4")
                .arg(m_database, m_server.folder())
                .arg(m_server.port())
                .arg(kInstaller);
    m_home = std::make_unique<TestHome>();
}

void tst_FleetSoak::cleanupTestCase()
{
    QVERIFY(m_server.stop());
}

QProcessEnvironment tst_FleetSoak::toolEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSFILE"), m_passFile);
    environment.insert(QStringLiteral("HOME"), m_root.path()); // no ~/.postgresql of its own
    return environment;
}

// Runs the tool to its end while the event loop goes on.
bool tst_FleetSoak::runTool(const QStringList &arguments, QByteArray *out, QByteArray *err,
                            int *exitCode)
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment());
    process.start(QStringLiteral(TALVIMO_CLI), arguments);
    if (!process.waitForStarted(5000))
        return false;
    QSignalSpy finished(&process, &QProcess::finished);
    if (!finished.wait(300000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    *out = process.readAllStandardOutput();
    *err = process.readAllStandardError();
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return true;
}

QStringList tst_FleetSoak::serverUuids()
{
    QString out;
    if (!m_server.psql(m_database, QStringLiteral("SELECT uuid FROM events ORDER BY uuid"), &out)) {
        qWarning("%s", qPrintable(out));
        return {};
    }
    return out.split(u'\n', Qt::SkipEmptyParts);
}

QStringList tst_FleetSoak::localUuids()
{
    QStringList uuids;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(m_home->dataDir() + QStringLiteral("/register.sqlite"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("SELECT uuid FROM events ORDER BY uuid"));
            while (query.next())
                uuids << query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
    return uuids;
}

void tst_FleetSoak::aThousandUnitsOnEightPortsWithTheTeamRegister()
{
    const int count = qEnvironmentVariableIsSet("TALVIMO_FLEET_SOAK_UNITS")
                          ? qEnvironmentVariableIntValue("TALVIMO_FLEET_SOAK_UNITS")
                          : 1000;
    const quint32 seed = qEnvironmentVariableIsSet("TALVIMO_FLEET_SOAK_SEED")
                             ? quint32(qEnvironmentVariableIntValue("TALVIMO_FLEET_SOAK_SEED"))
                             : QRandomGenerator::global()->generate() & 0x7FFFFFFF;
    qInfo("seed %u (TALVIMO_FLEET_SOAK_SEED=%u repeats this run), %d units", seed, seed, count);
    QVERIFY(count > kWarmUnits);
    QRandomGenerator random(seed);
    // Three syncs while the batch runs, each beside the batch's own writes to the register.
    const int syncEvery = count / 4;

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
    QHash<int, int> indexOfRow; // spreadsheet row -> unit
    QList<QByteArray> expected;
    for (int i = 0; i < count; ++i) {
        indexOfRow[input.table.rows[i].row] = i;
        expected << unitImage(input.templ, input.table.rows[i]);
        if (!units[i].faults.stuckCells.isEmpty())
            units[i].mustSucceed = expected[i][units[i].faults.stuckCells[0]] == char(0xFF);
    }
    const QString templ = m_home->path() + QStringLiteral("/template.sf");
    const QString unitsFile = m_home->path() + QStringLiteral("/units.csv");
    QVERIFY(writeBytes(templ, kTemplate) && writeBytes(unitsFile, table));

    // The laptop is connected to the team's register as an installer connects it.
    QByteArray out, err;
    int exitCode = -1;
    QVERIFY(runTool({QStringLiteral("register"), QStringLiteral("connect"), m_url}, &out, &err,
                    &exitCode));
    QVERIFY2(exitCode == 0, err.constData());

    std::vector<std::unique_ptr<PtyUnit>> ports;
    QStringList arguments{QStringLiteral("batch"),
                          QStringLiteral("--template"),
                          templ,
                          QStringLiteral("--units"),
                          unitsFile,
                          QStringLiteral("--verify")};
    QHash<QByteArray, int> portOf; // device -> port
    for (int i = 0; i < kPorts; ++i) {
        ports.push_back(std::make_unique<PtyUnit>());
        QVERIFY(ports.back()->open());
        ports.back()->setBaudRate(38400);
        ports.back()->setPowered(false);
        portOf[QFile::encodeName(ports.back()->devicePath())] = i;
        arguments << QStringLiteral("--port") << ports.back()->devicePath();
    }

    // Each port's unit, switched as the tool asks on its port: on, blank and with the
    // faults of the row called, when it is polled for; off when it is asked to go.
    static const QRegularExpression polledLine(
        QStringLiteral("^(\\S+): Unit \\d+ of \\d+ \\(.*row (\\d+)\\): switch the unit on$"));
    static const QRegularExpression endedLine(
        QStringLiteral("^(\\S+): Unit \\d+ of \\d+ \\(.*row (\\d+)\\): (.*)$"));
    QHash<int, QByteArray> written; // row -> the memory its unit was left with
    QHash<int, int> rowOnPort;      // port -> row
    QHash<int, int> calls;          // row -> times it was called
    QList<Sample> samples;
    QElapsedTimer clock;
    QProcess batch;
    batch.setProcessEnvironment(toolEnvironment());
    QByteArray pending;
    QByteArray allErr;
    int ended = 0;
    int syncsDuring = 0;
    QList<QByteArray> syncProblems;
    QList<QJsonObject> syncAnswers;
    std::unique_ptr<QProcess> sync;
    const auto startSync = [&] {
        if (sync && sync->state() != QProcess::NotRunning)
            return; // the one before has not ended yet
        sync = std::make_unique<QProcess>();
        sync->setProcessEnvironment(toolEnvironment());
        QObject::connect(sync.get(), &QProcess::finished, sync.get(),
                         [&, p = sync.get()](int code, QProcess::ExitStatus how) {
                             ++syncsDuring;
                             if (how != QProcess::NormalExit || code != 0)
                                 syncProblems << p->readAllStandardError();
                             else
                                 syncAnswers << syncAnswer(p->readAllStandardOutput());
                             qInfo("sync at unit %d: %s", ended,
                                   QJsonDocument(syncAnswers.value(syncAnswers.size() - 1))
                                       .toJson(QJsonDocument::Compact)
                                       .constData());
                         });
        sync->start(QStringLiteral(TALVIMO_CLI),
                    {QStringLiteral("register"), QStringLiteral("sync"), QStringLiteral("--json")});
    };
    const auto take = [&](const QByteArray &line) {
        const QString text = QString::fromUtf8(line);
        const QByteArray device = line.left(qMax(0, int(line.indexOf(": "))));
        const int port = portOf.value(device, -1);
        if (port < 0)
            return;
        PtyUnit &unit = *ports[std::size_t(port)];
        if (const QRegularExpressionMatch m = polledLine.match(text); m.hasMatch()) {
            const int row = m.captured(2).toInt();
            const int i = indexOfRow.value(row, -1);
            QVERIFY2(i >= 0, line.constData());
            ++calls[row];
            rowOnPort[port] = row;
            written.remove(row);
            unit.forgetReceived();
            unit.protocol().setFaults(units[i].faults);
            unit.protocol().setMemory(QByteArray(3584, char(0xFF)));
            unit.setPowered(true);
        } else if (line.startsWith(device + ": Switch the unit off")) {
            written[rowOnPort.value(port)] = unit.protocol().memory();
            unit.setPowered(false);
        } else if (endedLine.match(text).hasMatch()) {
            samples << sampleOf(batch.processId(), ++ended);
            if (ended % syncEvery == 0 && ended < count)
                startSync();
        }
    };
    QObject::connect(&batch, &QProcess::readyReadStandardError, &batch, [&] {
        pending += batch.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.first(end);
            pending.remove(0, end + 1);
            allErr += line + '\n';
            take(line);
        }
    });
    clock.start();
    batch.start(QStringLiteral(TALVIMO_CLI), arguments);
    QVERIFY(batch.waitForStarted(5000));
    QSignalSpy batchFinished(&batch, &QProcess::finished);
    // Bounded far above what a unit takes (about 4 s, tens of seconds with its faults).
    if (!batchFinished.wait(qMax(600, count * 60 / kPorts) * 1000)) {
        batch.kill();
        batch.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the batch did not end; last lines:\n%1")
                             .arg(QString::fromUtf8(allErr.right(3000)))));
    }
    const qint64 elapsed = clock.elapsed();
    allErr += pending + batch.readAllStandardError();
    const QByteArray summary = batch.readAllStandardOutput();
    QVERIFY2(batch.exitStatus() == QProcess::NormalExit, allErr.right(3000).constData());
    if (sync && sync->state() != QProcess::NotRunning)
        QVERIFY(QSignalSpy(sync.get(), &QProcess::finished).wait(300000));
    // The last unit on each port is not asked to go: its memory is the unit's now.
    for (auto it = rowOnPort.cbegin(); it != rowOnPort.cend(); ++it)
        if (!written.contains(it.value()))
            written[it.value()] = ports[std::size_t(it.key())]->protocol().memory();

    // The summary's line for each row: row -> outcome.
    static const QRegularExpression summaryLine(
        QStringLiteral("^(\\d+)\\s+Unit \\d+\\s+\\+\\d+\\s+(\\S*)\\s+(.*)$"));
    QHash<int, QString> outcomes;
    for (const QByteArray &l : summary.split('\n'))
        if (const QRegularExpressionMatch m = summaryLine.match(QString::fromUtf8(l)); m.hasMatch())
            outcomes[m.captured(1).toInt()] = m.captured(3);
    QCOMPARE(outcomes.size(), count);

    // Every unit holds its row, or its failure is the summary's and the journal's.
    int skipped = -1;
    const QList<JournalEntry> journal = Journal(m_home->journal()).read(&skipped);
    QCOMPARE(skipped, 0);
    QVERIFY(!journal.isEmpty());
    const QString run = journal.first().batchRun;
    QHash<int, int> downloads; // row -> download lines
    QHash<int, bool> failedInJournal;
    for (const JournalEntry &e : journal) {
        QCOMPARE(e.batchRun, run);
        if (e.direction == u"download")
            ++downloads[e.batchRow];
        if (outcomeText(e.outcome) != u"success")
            failedInJournal[e.batchRow] = true;
    }
    const QSet<int> doneInJournal = rowsDoneBefore(journal, run);
    QMap<QString, QPair<int, int>> byKind; // done, failed
    int done = 0;
    for (int i = 0; i < count; ++i) {
        const int row = input.table.rows[i].row;
        const bool unitDone = outcomes.value(row) == u"done";
        const QString what = QStringLiteral("row %1 (%2): %3, called %4 times")
                                 .arg(row)
                                 .arg(units[i].kind, outcomes.value(row))
                                 .arg(calls.value(row));
        auto &tally = byKind[units[i].kind];
        (unitDone ? tally.first : tally.second)++;
        done += unitDone ? 1 : 0;
        QCOMPARE(calls.value(row), 1);
        QVERIFY2(downloads.value(row) == 1,
                 qPrintable(what + QStringLiteral(": downloads %1").arg(downloads.value(row))));
        QVERIFY2(unitDone == units[i].mustSucceed, qPrintable(what));
        QVERIFY2(unitDone == doneInJournal.contains(row), qPrintable(what));
        if (unitDone)
            QVERIFY2(written.value(row) == expected[i], qPrintable(what));
        else
            QVERIFY2(failedInJournal.value(row), qPrintable(what));
    }
    QCOMPARE(batch.exitCode(), done == count ? 0 : 7);

    QStringList fromJournal;
    for (const JournalEntry &e : journal)
        fromJournal << journalUuid(e);
    std::sort(fromJournal.begin(), fromJournal.end());
    QCOMPARE(int(QSet<QString>(fromJournal.cbegin(), fromJournal.cend()).size()),
             int(journal.size()));
    // The batch kept each transfer in the register as it ended, syncs beside it or not; a
    // register it could not write it said so (and the next start catches up).
    const int notUpdated = int(allErr.count("The unit register was not updated"));
    const QStringList beforeLastSync = localUuids();
    QVERIFY2(beforeLastSync == fromJournal || notUpdated > 0,
             qPrintable(QStringLiteral("%1 events in the register for %2 journal lines")
                            .arg(beforeLastSync.size())
                            .arg(fromJournal.size())));

    // The last sync sends what the batch added since the one before; then the journal, the
    // laptop's register and the server hold the same transfers, each once.
    QVERIFY(runTool({QStringLiteral("register"), QStringLiteral("sync"), QStringLiteral("--json")},
                    &out, &err, &exitCode));
    QVERIFY2(exitCode == 0, err.constData());
    QVERIFY2(syncProblems.isEmpty(), syncProblems.join('\n').constData());
    syncAnswers << syncAnswer(out);
    qInfo("last sync: %s %s", out.trimmed().constData(), err.constData());
    qInfo("the data folder: %s",
          qPrintable(QDir(m_home->dataDir()).entryList(QDir::Files).join(QStringLiteral(", "))));
    const QStringList local = localUuids();
    const QStringList server = serverUuids();
    if (server != fromJournal || local != fromJournal) {
        // What the server or the register holds that the journal does not, and the rows'
        // lines in the journal, to tell what made it.
        const QSet<QString> inJournal(fromJournal.cbegin(), fromJournal.cend());
        for (const QString &uuid : server + local) {
            if (inJournal.contains(uuid))
                continue;
            QString row;
            m_server.psql(m_database,
                          QStringLiteral("SELECT uuid, key, time, direction, outcome, port, "
                                         "batch_row, backup_image, detail, received FROM events "
                                         "WHERE uuid = '%1'")
                              .arg(uuid),
                          &row);
            qWarning("not in the journal: %s (on the server: %s)", qPrintable(uuid),
                     qPrintable(row));
            const int batchRow = row.section(u'|', 6, 6).toInt();
            for (const JournalEntry &e : journal)
                if (e.batchRow == batchRow)
                    qWarning("journal: %s  %s", qPrintable(journalUuid(e)),
                             Journal::line(e).constData());
        }
    }
    QCOMPARE(local.size(), fromJournal.size());
    QCOMPARE(server.size(), fromJournal.size());
    QCOMPARE(local, fromJournal);
    QCOMPARE(server, fromJournal);
    // Each transfer sent once: none twice, none left waiting, nothing fetched back.
    int sent = 0;
    for (const QJsonObject &answer : std::as_const(syncAnswers)) {
        sent += answer.value(u"sent").toInt();
        QCOMPARE(answer.value(u"sentBefore").toInt(), 0);
        QCOMPARE(answer.value(u"fetched").toInt(), 0);
    }
    QCOMPARE(syncAnswers.last().value(u"waiting").toInt(-1), 0);
    QCOMPARE(sent, int(journal.size()));

    // Memory and descriptors: after the first units, nothing more.
    QCOMPARE(samples.size(), count);
    const auto warm = samples.cbegin() + kWarmUnits;
    const auto most = [](auto from, auto to, int Sample::*field) {
        int m = 0;
        for (auto it = from; it != to; ++it)
            m = std::max(m, (*it).*field);
        return m;
    };
    const auto mostOthers = [](auto from, auto to) {
        return std::max_element(from, to, [](const Sample &a, const Sample &b) {
            return a.otherCount() < b.otherCount();
        });
    };
    const Sample &warmMost = *mostOthers(samples.cbegin(), warm);
    const Sample &afterMost = *mostOthers(warm, samples.cend());
    const int othersWarm = warmMost.otherCount();
    const int othersAfter = afterMost.otherCount();
    const int fdsWarm = most(samples.cbegin(), warm, &Sample::fds);
    const int fdsAfter = most(warm, samples.cend(), &Sample::fds);
    const int terminalMost = most(samples.cbegin(), samples.cend(), &Sample::terminal);
    const Sample &atWarm = samples[kWarmUnits - 1];
    const Sample &atEnd = samples.last();

    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it)
        qInfo("%-13s done %4d  failed %4d", qPrintable(it.key()), it.value().first,
              it.value().second);
    qInfo("%d units on %d ports in %.1f s (%.2f s a unit); %d done, %d failed; %d syncs while "
          "it ran",
          count, kPorts, elapsed / 1000.0, elapsed / 1000.0 / count, done, count - done,
          syncsDuring);
    qInfo("%d journal lines, %d events in the laptop's register and on the server; %d in the "
          "register before the last sync, %d times the register was not updated",
          int(journal.size()), int(server.size()), int(beforeLastSync.size()), notUpdated);
    qInfo("descriptors: at most %d over the first %d units (%d not on a port), at most %d after "
          "(%d not on a port); at most %d on the ports at once",
          fdsWarm, kWarmUnits, othersWarm, fdsAfter, othersAfter, terminalMost);
    QStringList kinds;
    for (auto it = warmMost.others.cbegin(); it != warmMost.others.cend(); ++it)
        kinds << QStringLiteral("%1 %2").arg(it.value()).arg(it.key());
    qInfo("not on a port after unit %d: %s; after unit %d, more: %s", warmMost.ended,
          qPrintable(kinds.join(QStringLiteral(", "))), afterMost.ended,
          qPrintable(moreIn(afterMost, warmMost)));
    qInfo("memory: VmRSS %d kB, VmHWM %d kB after unit %d; VmRSS %d kB, VmHWM %d kB after "
          "unit %d",
          atWarm.rssKb, atWarm.hwmKb, kWarmUnits, atEnd.rssKb, atEnd.hwmKb, count);
    QStringList quarters;
    for (int q = 1; q <= 4; ++q)
        quarters << QStringLiteral("%1 kB after unit %2")
                        .arg(samples[count * q / 4 - 1].rssKb)
                        .arg(count * q / 4);
    qInfo("VmRSS %s; the register %lld kB (each port's connection caches its pages)",
          qPrintable(quarters.join(QStringLiteral(", "))),
          QFileInfo(m_home->dataDir() + QStringLiteral("/register.sqlite")).size() / 1024);

    // A sample finds the tool at any moment of its one thread, at most amid writing one file
    // (a backup, a journal line) with the folder it syncs: two more than another moment.
    // A descriptor left open per unit, or per ten, would be hundreds more by the end.
    QVERIFY2(othersAfter <= othersWarm + 2,
             qPrintable(QStringLiteral("a descriptor left open per unit: %1")
                            .arg(moreIn(afterMost, warmMost))));
    // Each port open holds the device twice at most: the port and its lock.
    QVERIFY2(terminalMost <= 2 * kPorts, "a port's device left open");
#ifndef __SANITIZE_ADDRESS__
    // Flat: what grows on purpose is small and bounded, the rows' results and the
    // register's page cache on each port's connection.
    QVERIFY2(atEnd.rssKb - atWarm.rssKb < 8 * 1024,
             qPrintable(QStringLiteral("VmRSS %1 kB -> %2 kB").arg(atWarm.rssKb).arg(atEnd.rssKb)));
    QVERIFY2(atEnd.hwmKb - atWarm.hwmKb < 8 * 1024,
             qPrintable(QStringLiteral("VmHWM %1 kB -> %2 kB").arg(atWarm.hwmKb).arg(atEnd.hwmKb)));
#endif
}

QTEST_GUILESS_MAIN(tst_FleetSoak)
#include "tst_fleetsoak.moc"
