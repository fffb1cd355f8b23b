// Two or three laptops record events and push them to one team server at once, in rounds,
// while faults drawn from each run's seed strike at a random byte of the traffic: the
// connection cut towards the server or towards the laptop, the answer to a commit withheld,
// the server's backends terminated from a second connection, the server stopped as if its
// power went (immediate) or by its keeper (fast). Laptops also record while they sync. The
// oracle: a sync that says it is done left every event recorded before it on the server, and
// one that failed says so; an event the server lacks always waits to be sent; after the
// server is back and every laptop has synced, the server and every laptop hold every event
// exactly once, with the same fields and images, and the units the server's searches read
// are those its events make.
//
// The syncs are the tool's own (talvimo register sync), child processes talking to the
// server through a TCP proxy of this test that cuts where the run says. One PostgreSQL server
// for the whole program; each run a database of its own, copied from a template.
//
//   QTEST_FUNCTION_TIMEOUT=7200000 TALVIMO_TEAMFAULTS_RUNS=1000 TALVIMO_TEAMFAULTS_SEED=random
//       build/tests/team/tst_teamfaults everyEventOnceWhateverStrikes
//   TALVIMO_TEAMFAULTS_SEED=<seed of a failed run> TALVIMO_TEAMFAULTS_RUNS=1 ...  repeats it
//   TALVIMO_TEAMFAULTS_VERBOSE=1 prints each run's rounds.
#include "PgServer.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <unistd.h>

using namespace talvimo;

namespace {

const QString kInstaller = QStringLiteral("installer");
const QString kPassword = QStringLiteral("night-shift-17");
const QString kTemplate = QStringLiteral("team_template");
constexpr int kTeamError = 10; // the tool's exit code when the server could not be used

enum class Fault {
    None,
    CutToServer,   // the connection cut at a byte of what a laptop sends
    CutToLaptop,   // the connection cut at a byte of what the server answers
    LoseCommit,    // the server's answer to a commit never reaches the laptop
    Terminate,     // the backends serving the laptops ended from a second connection
    StopImmediate, // the server gone as if its power went
    StopFast,      // the server stopped by its keeper
};

const char *faultName(Fault f)
{
    switch (f) {
    case Fault::None:
        return "none";
    case Fault::CutToServer:
        return "cut-to-server";
    case Fault::CutToLaptop:
        return "cut-to-laptop";
    case Fault::LoseCommit:
        return "lose-commit";
    case Fault::Terminate:
        return "terminate";
    case Fault::StopImmediate:
        return "stop-immediate";
    case Fault::StopFast:
        return "stop-fast";
    }
    return "?";
}

// Between the laptops' TCP connections and the server's Unix socket. It counts the bytes
// that pass each way over all connections since arm(); when the count of `direction`
// (or of both ways) reaches `at`, it forwards what comes before that byte and then either
// cuts the connection that carried it or runs `action`. A second trigger runs `also` at
// its own byte of the whole traffic (a laptop recording meanwhile).
class FaultProxy : public QObject
{
public:
    enum class Way { ToServer, ToLaptop, Both };

    explicit FaultProxy(const QString &socketPath) : m_socketPath(socketPath)
    {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, &FaultProxy::accept);
    }
    quint16 port() const { return m_listener.serverPort(); }

    // Cuts at byte `at` of `way`.
    void armCut(Way way, qint64 at) { arm(way, at, {}, true); }
    // Withholds the server's `nth` answer to a commit and cuts that connection.
    void armLoseCommit(int nth)
    {
        arm(Way::ToLaptop, -1, {}, true);
        m_commitsLeft = nth;
    }
    // Runs `action` at byte `at` of both ways together.
    void armAction(qint64 at, std::function<void()> action)
    {
        arm(Way::Both, at, std::move(action), false);
    }
    void armAlso(qint64 at, std::function<void()> also)
    {
        m_alsoAt = at;
        m_also = std::move(also);
    }
    void disarm() { arm(Way::Both, -1, {}, false); }
    bool fired() const { return m_fired; }
    qint64 bytes(Way way) const { return way == Way::ToServer ? m_toServer : m_toLaptop; }

private:
    void arm(Way way, qint64 at, std::function<void()> action, bool cut)
    {
        m_way = way;
        m_at = at;
        m_action = std::move(action);
        m_cut = cut;
        m_fired = false;
        m_commitsLeft = 0;
        m_toServer = m_toLaptop = 0;
        m_alsoAt = -1;
        m_also = {};
    }

    void accept()
    {
        while (QTcpSocket *laptop = m_listener.nextPendingConnection()) {
            auto *server = new QLocalSocket(laptop);
            server->connectToServer(m_socketPath);
            if (!server->waitForConnected(5000)) {
                laptop->abort();
                laptop->deleteLater();
                continue;
            }
            connect(laptop, &QTcpSocket::readyRead, server, [this, laptop, server] {
                pass(laptop->readAll(), Way::ToServer, laptop, server);
            });
            connect(server, &QLocalSocket::readyRead, laptop, [this, laptop, server] {
                pass(server->readAll(), Way::ToLaptop, laptop, server);
            });
            connect(laptop, &QTcpSocket::disconnected, server, [server] { server->abort(); });
            connect(server, &QLocalSocket::disconnected, laptop,
                    [laptop] { laptop->disconnectFromHost(); });
            connect(laptop, &QTcpSocket::disconnected, laptop, &QObject::deleteLater);
        }
    }

    void pass(const QByteArray &data, Way way, QTcpSocket *laptop, QLocalSocket *server)
    {
        auto send = [&](const QByteArray &part) {
            if (part.isEmpty())
                return;
            if (way == Way::ToServer) {
                server->write(part);
                server->flush();
            } else {
                laptop->write(part);
                laptop->flush();
            }
        };
        qint64 &count = way == Way::ToServer ? m_toServer : m_toLaptop;
        const qint64 before = m_toServer + m_toLaptop;
        count += data.size();
        const qint64 after = m_toServer + m_toLaptop;
        if (m_also && m_alsoAt >= 0 && after >= m_alsoAt) {
            m_alsoAt = -1;
            m_also();
        }
        if (m_fired) {
            send(data);
            return;
        }
        if (m_cut && m_commitsLeft > 0 && way == Way::ToLaptop) {
            for (qsizetype at = data.indexOf(QByteArray("COMMIT\0", 7)); at >= 0 && !m_fired;
                 at = data.indexOf(QByteArray("COMMIT\0", 7), at + 1)) {
                if (--m_commitsLeft == 0) {
                    m_fired = true;
                    // What precedes the answer's message (its type and length, five bytes
                    // before the tag) reaches the laptop, the answer not.
                    send(data.left(qMax<qsizetype>(0, at - 5)));
                    laptop->abort();
                    server->abort();
                    return;
                }
            }
            send(data);
            return;
        }
        qint64 reached = -1; // the trigger's byte within this chunk
        if (m_at >= 0 && m_way == Way::Both && after > m_at)
            reached = qMax<qint64>(0, m_at - before);
        else if (m_at >= 0 && m_way == way && count > m_at)
            reached = qMax<qint64>(0, m_at - (count - data.size()));
        if (reached < 0) {
            send(data);
            return;
        }
        m_fired = true;
        send(data.left(reached));
        if (m_cut) {
            laptop->abort();
            server->abort();
            return;
        }
        m_action();
        send(data.mid(reached));
    }

    QTcpServer m_listener;
    QString m_socketPath;
    Way m_way = Way::Both;
    qint64 m_at = -1;
    std::function<void()> m_action;
    bool m_cut = false;
    bool m_fired = false;
    int m_commitsLeft = 0;
    qint64 m_toServer = 0;
    qint64 m_toLaptop = 0;
    qint64 m_alsoAt = -1;
    std::function<void()> m_also;
};

quint64 baseSeed()
{
    const QByteArray env = qgetenv("TALVIMO_TEAMFAULTS_SEED");
    if (env == "random")
        return QRandomGenerator::system()->generate64() >> 16;
    return env.isEmpty() ? 20261218 : env.toULongLong();
}

// The event's fields as both sides keep them, in one line.
const char kEventColumns[] =
    "CAST(uuid AS text), key, time, utc_ms, direction, outcome, verify_failed, port, operator,"
    " host, profile, batch_label, batch_row, batch_run, half_written, backup_image,"
    " backup_profile, sim, image_sha, detail, version";
constexpr int kEventColumnCount = 21;

// key -> the event's fields, of the events `db` holds; `doubled` gets the keys held twice.
std::map<QString, QString> eventLines(QSqlDatabase db, QStringList *doubled, QString *why)
{
    std::map<QString, QString> lines;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT %1 FROM events").arg(QLatin1StringView(kEventColumns)))) {
        *why = query.lastError().text();
        return lines;
    }
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < kEventColumnCount; ++i)
            fields << (query.isNull(i) ? QStringLiteral("<null>") : query.value(i).toString());
        const QString key = query.value(1).toString();
        if (lines.count(key))
            *doubled << key;
        lines[key] = fields.join(u'|');
    }
    return lines;
}

// A superuser's connection over the server's socket, closed when it goes; the queries on it
// must go first.
class AdminConnection
{
public:
    AdminConnection(const PgServer &server, const QString &database)
        : m_name(QStringLiteral("admin-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        db.setHostName(server.folder());
        db.setPort(server.port());
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(database);
        db.open();
    }
    ~AdminConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    AdminConnection(const AdminConnection &) = delete;
    AdminConnection &operator=(const AdminConnection &) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    static inline int s_count = 0;
};

struct Laptop
{
    QString host;
    QString data;
    int recorded = 0;
    QSet<QString> keys; // every event recorded here
    QString registerPath() const { return data + QStringLiteral("/register.sqlite"); }
};

struct Tally
{
    int rounds = 0, fired = 0, syncsDone = 0, syncsFailed = 0;
};

} // namespace

class tst_TeamFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyEventOnceWhateverStrikes();
    void aWaitingSyncKeepsItsHoldOnTheRegister();
    void aFreshRegisterOpenedByManyAtOnce();

private:
    // One run of the seed; empty when it held, else what went wrong.
    QString run(quint64 seed, std::map<Fault, Tally> *tally, QString *story);
    QString makeDatabase(int number, QString *why);
    bool record(Laptop &laptop, int count, QRandomGenerator &rng, QString *why);
    void startSync(QProcess &process, const Laptop &laptop, const QString &url);
    // Every laptop syncs at once, to the end of each sync. False when one never ends.
    bool syncAll(const QList<Laptop> &laptops, const QString &url,
                 std::vector<std::unique_ptr<QProcess>> *syncs);
    QString checkLaptop(const Laptop &laptop, const std::map<QString, QString> &onServer);
    bool ensureRunning(QString *why);

    PgServer m_server;
    QTemporaryDir m_root;
    QString m_passFile;
    QList<QByteArray> m_images;
    int m_adminConnections = 0;
};

void tst_TeamFaults::initTestCase()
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
                           {QStringLiteral("db=%1").arg(kTemplate)}),
             qPrintable(out));
    m_passFile = m_root.filePath(QStringLiteral("pgpass"));
    QFile pass(m_passFile);
    QVERIFY(pass.open(QIODevice::WriteOnly));
    pass.write(QStringLiteral("*:*:*:%1:%2\n").arg(kInstaller, kPassword).toUtf8());
    pass.close();
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    // A few units' settings; events of one unit share its image.
    for (int u = 0; u < 6; ++u) {
        FieldModel fields;
        fields.setText(fieldIndex(u"edt_own"),
                       QStringLiteral("04020%1").arg(u, 5, 10, QLatin1Char('0')));
        m_images << downloadImage(fields);
    }
}

void tst_TeamFaults::cleanupTestCase()
{
    m_server.stop();
}

QString tst_TeamFaults::makeDatabase(int number, QString *why)
{
    const QString name = QStringLiteral("run_%1").arg(number);
    {
        const AdminConnection admin(m_server, QStringLiteral("postgres"));
        QSqlQuery query(admin.db());
        query.exec(QStringLiteral("SET client_min_messages = warning"));
        if (!query.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name)) ||
            !query.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, kTemplate))) {
            *why = query.lastError().text();
            return {};
        }
    }
    const AdminConnection admin(m_server, name);
    QSqlQuery query(admin.db());
    // A register of its own, as a database made afresh is.
    if (!query.exec(
            QStringLiteral("UPDATE meta SET value = gen_random_uuid()::text WHERE key = 'id'"))) {
        *why = query.lastError().text();
        return {};
    }
    return name;
}

bool tst_TeamFaults::ensureRunning(QString *why)
{
    return m_server.isRunning() || m_server.start(why);
}

bool tst_TeamFaults::record(Laptop &laptop, int count, QRandomGenerator &rng, QString *why)
{
    if (count == 0)
        return true;
    Register reg(laptop.registerPath());
    if (!reg.open(why) || !reg.begin(why))
        return false;
    const QDateTime t0 =
        QDateTime::fromString(QStringLiteral("2026-12-01T08:00:00+02:00"), Qt::ISODate);
    for (int i = 0; i < count; ++i) {
        RegisterEvent e;
        e.key = QStringLiteral("%1-%2").arg(laptop.host).arg(laptop.recorded);
        e.time = t0.addSecs(laptop.recorded * 60 + int(rng.bounded(60)));
        const int kind = int(rng.bounded(10));
        e.direction = kind < 6   ? QStringLiteral("download")
                      : kind < 9 ? QStringLiteral("verify")
                                 : QStringLiteral("upload");
        e.outcome = rng.bounded(8) == 0 ? Outcome::Stopped : Outcome::Success;
        e.verifyFailed = e.direction == u"verify" && rng.bounded(5) == 0;
        e.host = laptop.host;
        e.operatorName = QStringLiteral("nurse");
        e.port = QStringLiteral("ttyUSB%1").arg(rng.bounded(2));
        e.halfWritten = e.direction == u"download" && e.outcome != Outcome::Success;
        e.detail = rng.bounded(3) == 0 ? QStringLiteral("line quiet, tried again") : QString();
        if (rng.bounded(6) != 0) {
            e.image = m_images[int(rng.bounded(quint32(m_images.size())))];
            e.imageSha256 = QString::fromLatin1(
                QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
            e.sim = simNumberOf(e.image);
        }
        if (reg.record(e, why) != Register::Added::New) {
            reg.rollback();
            return false;
        }
        laptop.keys.insert(e.key);
        ++laptop.recorded;
    }
    return reg.commit(why);
}

void tst_TeamFaults::startSync(QProcess &process, const Laptop &laptop, const QString &url)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), laptop.data);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), laptop.data + QStringLiteral("/config"));
    environment.insert(QStringLiteral("TALVIMO_REGISTER_URL"), url);
    environment.insert(QStringLiteral("PGPASSFILE"), m_passFile);
    environment.insert(QStringLiteral("HOME"), m_root.path()); // no ~/.postgresql of its own
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALVIMO_CLI),
                  {QStringLiteral("register"), QStringLiteral("sync"), QStringLiteral("--json")});
}

bool tst_TeamFaults::syncAll(const QList<Laptop> &laptops, const QString &url,
                             std::vector<std::unique_ptr<QProcess>> *syncs)
{
    for (const Laptop &l : laptops) {
        syncs->push_back(std::make_unique<QProcess>());
        startSync(*syncs->back(), l, url);
    }
    bool ended = true;
    for (auto &p : *syncs) {
        if (p->state() == QProcess::NotRunning)
            continue;
        QSignalSpy finished(p.get(), &QProcess::finished);
        if (!finished.wait(90000)) {
            p->kill();
            p->waitForFinished();
            ended = false;
        }
    }
    return ended;
}

// What is wrong with the laptop's register against the server's events: an event held
// twice, or one the server lacks that does not wait to be sent.
QString tst_TeamFaults::checkLaptop(const Laptop &laptop,
                                    const std::map<QString, QString> &onServer)
{
    QString why;
    Register reg(laptop.registerPath());
    if (!reg.open(&why))
        return QStringLiteral("%1: register: %2").arg(laptop.host, why);
    const QList<PendingEvent> pending = reg.pending(1000000, &why);
    QSet<QString> waiting;
    for (const PendingEvent &p : pending)
        waiting.insert(p.event.key);
    for (const QString &key : laptop.keys) {
        if (!reg.hasEvent(key))
            return QStringLiteral("%1: its own event %2 is gone").arg(laptop.host, key);
        if (!onServer.count(key) && !waiting.contains(key))
            return QStringLiteral("%1: event %2 is marked sent, the server lacks it")
                .arg(laptop.host, key);
    }
    return {};
}

QString tst_TeamFaults::run(quint64 seed, std::map<Fault, Tally> *tally, QString *story)
{
    QRandomGenerator rng(quint32(seed ^ (seed >> 32)));
    QString why;
    if (!ensureRunning(&why))
        return QStringLiteral("server: %1").arg(why);
    const QString database = makeDatabase(int(seed % 100000), &why);
    if (database.isEmpty())
        return QStringLiteral("database: %1").arg(why);
    QTemporaryDir folder(m_root.filePath(QStringLiteral("run-XXXXXX")));
    QList<Laptop> laptops(2 + int(rng.bounded(2)));
    for (int i = 0; i < laptops.size(); ++i) {
        laptops[i].host = QStringLiteral("laptop%1").arg(i + 1);
        laptops[i].data = folder.filePath(laptops[i].host);
        QDir().mkpath(laptops[i].data);
        QFile::setPermissions(laptops[i].data,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    FaultProxy proxy(m_server.folder() + QStringLiteral("/.s.PGSQL.%1").arg(m_server.port()));
    const QString proxied = QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
                                .arg(kInstaller)
                                .arg(proxy.port())
                                .arg(database);
    const QString direct = QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4")
                               .arg(database, m_server.folder())
                               .arg(m_server.port())
                               .arg(kInstaller);

    const int rounds = 2 + int(rng.bounded(3));
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer roundClock;
        roundClock.start();
        // What each laptop recorded since its last sync, some of it from earlier rounds.
        int fresh = 0;
        for (Laptop &l : laptops) {
            const int count = rng.bounded(4) == 0 ? 0 : int(rng.bounded(1, 40));
            fresh += count;
            if (!record(l, count, rng, &why))
                return QStringLiteral("record on %1: %2").arg(l.host, why);
        }
        static const Fault kinds[] = {
            Fault::None,          Fault::CutToServer,   Fault::CutToServer, Fault::CutToLaptop,
            Fault::CutToLaptop,   Fault::LoseCommit,    Fault::Terminate,   Fault::Terminate,
            Fault::StopImmediate, Fault::StopImmediate, Fault::StopFast};
        const Fault fault = kinds[rng.bounded(quint32(std::size(kinds)))];
        // Roughly what the round moves (the bytes each way the proxy counted, over many
        // rounds): an event goes up once, and down with its image to each other laptop.
        const qint64 up = 3000 + qint64(fresh) * 2000;
        const qint64 down = 3000 + qint64(fresh) * 7000 * (laptops.size() - 1);
        const qint64 at = qint64(rng.bounded(quint32(up + down)));
        bool stopped = false;
        switch (fault) {
        case Fault::None:
            proxy.disarm();
            break;
        case Fault::CutToServer:
            proxy.armCut(FaultProxy::Way::ToServer, at % up);
            break;
        case Fault::CutToLaptop:
            proxy.armCut(FaultProxy::Way::ToLaptop, at % down);
            break;
        case Fault::LoseCommit:
            proxy.armLoseCommit(1 + int(rng.bounded(quint32(laptops.size()))));
            break;
        case Fault::Terminate: {
            const bool one = rng.bounded(2) == 0;
            proxy.armAction(at, [this, database, one] {
                const AdminConnection admin(m_server, database);
                QSqlQuery query(admin.db());
                query.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                          " WHERE datname = current_database() AND usename = '%1'"
                                          " %2")
                               .arg(kInstaller,
                                    one ? QStringLiteral("ORDER BY random() LIMIT 1") : QString()));
            });
            break;
        }
        case Fault::StopImmediate:
        case Fault::StopFast:
            proxy.armAction(at, [this, fault, &stopped] {
                m_server.stop(fault == Fault::StopImmediate);
                stopped = true;
            });
            break;
        }
        // Sometimes a laptop records a transfer while the syncs run.
        const int busy = rng.bounded(3) == 0 ? int(rng.bounded(quint32(laptops.size()))) : -1;
        const int busyCount = int(rng.bounded(1, 6));
        QString busyProblem;
        if (busy >= 0)
            proxy.armAlso(qint64(rng.bounded(quint32(up + down))), [&, busy, busyCount] {
                if (!record(laptops[busy], busyCount, rng, &busyProblem))
                    busyProblem.prepend(QStringLiteral("record while syncing: "));
            });

        // Every laptop syncs at once; what each held when it began must be there if it says
        // it is done.
        std::vector<QSet<QString>> before;
        for (const Laptop &l : laptops)
            before.push_back(l.keys);
        std::vector<std::unique_ptr<QProcess>> syncs;
        if (!syncAll(laptops, proxied, &syncs))
            return QStringLiteral("round %1 (%2): a sync never ended")
                .arg(round)
                .arg(QLatin1StringView(faultName(fault)));
        if (!busyProblem.isEmpty())
            return busyProblem;
        Tally &t = (*tally)[fault];
        ++t.rounds;
        t.fired += proxy.fired() ? 1 : 0;
        if (!ensureRunning(&why))
            return QStringLiteral("restart: %1").arg(why);

        QStringList doubled;
        std::map<QString, QString> onServer;
        {
            const AdminConnection admin(m_server, database);
            onServer = eventLines(admin.db(), &doubled, &why);
        }
        if (!why.isEmpty())
            return QStringLiteral("server's events: %1").arg(why);
        if (!doubled.isEmpty())
            return QStringLiteral("round %1: the server holds %2 twice").arg(round).arg(doubled[0]);
        QStringList outcomes;
        for (size_t i = 0; i < syncs.size(); ++i) {
            QProcess &p = *syncs[i];
            const QByteArray out = p.readAllStandardOutput();
            const QByteArray err = p.readAllStandardError();
            const QJsonObject report = QJsonDocument::fromJson(out.trimmed()).object();
            const QString where = QStringLiteral("round %1 (%2 at %3%4), %5")
                                      .arg(round)
                                      .arg(QLatin1StringView(faultName(fault)))
                                      .arg(at)
                                      .arg(stopped ? QStringLiteral(", stopped") : QString())
                                      .arg(laptops[int(i)].host);
            if (p.exitStatus() != QProcess::NormalExit)
                return QStringLiteral("%1: the sync crashed (signal %2): %3")
                    .arg(where)
                    .arg(p.exitCode())
                    .arg(QString::fromUtf8(err));
            if (p.exitCode() == 0) {
                ++t.syncsDone;
                outcomes << QStringLiteral("done");
                if (!report.value(QStringLiteral("problem")).toString().isEmpty())
                    return QStringLiteral("%1: done, with a problem: %2").arg(where, out);
                for (const QString &key : before[i])
                    if (!onServer.count(key))
                        return QStringLiteral("%1: said done, the server lacks %2 (%3)")
                            .arg(where, key, out);
            } else {
                ++t.syncsFailed;
                outcomes << QStringLiteral("failed(%1)").arg(p.exitCode());
                if (p.exitCode() != kTeamError || err.trimmed().isEmpty() ||
                    report.value(QStringLiteral("problem")).toString().isEmpty())
                    return QStringLiteral("%1: failed without saying why: exit %2: %3 %4")
                        .arg(where)
                        .arg(p.exitCode())
                        .arg(QString::fromUtf8(out), QString::fromUtf8(err));
            }
        }
        for (const Laptop &l : laptops) {
            const QString problem = checkLaptop(l, onServer);
            if (!problem.isEmpty())
                return QStringLiteral("round %1 (%2): %3")
                    .arg(round)
                    .arg(QLatin1StringView(faultName(fault)), problem);
        }
        *story += QStringLiteral(" [%1%2 %3 up %4 down %5 %7 ms: %6]")
                      .arg(QLatin1StringView(faultName(fault)),
                           proxy.fired() ? QStringLiteral("!") : QString())
                      .arg(at)
                      .arg(proxy.bytes(FaultProxy::Way::ToServer))
                      .arg(proxy.bytes(FaultProxy::Way::ToLaptop))
                      .arg(outcomes.join(u' '))
                      .arg(roundClock.elapsed());
        proxy.disarm();
    }

    // The server back, every laptop syncs twice in turn, as nothing strikes.
    QElapsedTimer finalClock;
    finalClock.start();
    // The first pass sends what waits, the second fetches what the others sent in the first.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::unique_ptr<QProcess>> syncs;
        if (!syncAll(laptops, direct, &syncs))
            return QStringLiteral("a final sync never ended");
        for (size_t i = 0; i < syncs.size(); ++i) {
            QProcess &p = *syncs[i];
            const QByteArray out = p.readAllStandardOutput();
            const QJsonObject report = QJsonDocument::fromJson(out.trimmed()).object();
            if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
                report.value(QStringLiteral("waiting")).toInt() != 0)
                return QStringLiteral("final sync of %1: exit %2: %3 %4")
                    .arg(laptops[int(i)].host)
                    .arg(p.exitCode())
                    .arg(QString::fromUtf8(out), QString::fromUtf8(p.readAllStandardError()));
        }
    }

    QSet<QString> all;
    for (const Laptop &l : laptops)
        all.unite(l.keys);
    QStringList doubled;
    std::map<QString, QString> onServer;
    QStringList badImages;
    QString searchProblem;
    {
        const AdminConnection admin(m_server, database);
        onServer = eventLines(admin.db(), &doubled, &why);
        QSqlQuery images(admin.db());
        images.exec(QStringLiteral("SELECT sha256, bytes FROM images"));
        while (images.next())
            if (QString::fromLatin1(QCryptographicHash::hash(images.value(1).toByteArray(),
                                                             QCryptographicHash::Sha256)
                                        .toHex()) != images.value(0).toString())
                badImages << images.value(0).toString();
        QSqlQuery missing(admin.db());
        missing.exec(QStringLiteral("SELECT DISTINCT e.image_sha FROM events e LEFT JOIN images i"
                                    " ON i.sha256 = e.image_sha WHERE e.image_sha IS NOT NULL"
                                    " AND i.sha256 IS NULL"));
        while (missing.next())
            badImages << missing.value(0).toString();
        // What the server's searches read, kept up to date by the laptops a sync at a time,
        // is what it makes of all the events at once.
        QSqlQuery search(admin.db());
        const QString units = QStringLiteral(
            "SELECT string_agg(concat_ws('|', region, sim_key, first_image, first_seq, sim,"
            " label, last_seq, last_ms, events, half_written, last_verified_ms, state_sha),"
            " E'\\n' ORDER BY region, sim_key, first_image) FROM units");
        QString kept;
        if (search.exec(units) && search.next())
            kept = search.value(0).toString();
        else
            searchProblem = search.lastError().text();
        if (searchProblem.isEmpty() &&
            (!search.exec(QStringLiteral("BEGIN")) ||
             !search.exec(QStringLiteral("DELETE FROM units")) ||
             !search.exec(QStringLiteral("SELECT region FROM search_marks"))))
            searchProblem = search.lastError().text();
        QStringList regions;
        while (searchProblem.isEmpty() && search.next())
            regions << search.value(0).toString();
        if (searchProblem.isEmpty() && !search.exec(QStringLiteral("DELETE FROM search_marks")))
            searchProblem = search.lastError().text();
        for (const QString &region : regions) {
            QSqlQuery refresh(admin.db());
            refresh.prepare(QStringLiteral("SELECT refresh_units(?)"));
            refresh.addBindValue(region);
            if (searchProblem.isEmpty() && (!refresh.exec() || !refresh.next()))
                searchProblem = refresh.lastError().text();
            else if (searchProblem.isEmpty() && !refresh.value(0).toBool())
                searchProblem = QStringLiteral("the laptops left numbers or images unread");
        }
        QString made;
        if (searchProblem.isEmpty() && search.exec(units) && search.next())
            made = search.value(0).toString();
        search.exec(QStringLiteral("ROLLBACK"));
        if (searchProblem.isEmpty() && kept != made)
            searchProblem =
                QStringLiteral("the server's units are\n%1\nits events make\n%2").arg(kept, made);
    }
    if (!why.isEmpty())
        return QStringLiteral("server's events: %1").arg(why);
    if (!searchProblem.isEmpty())
        return QStringLiteral("the server's searches: %1").arg(searchProblem);
    if (!doubled.isEmpty())
        return QStringLiteral("the server holds %1 twice").arg(doubled[0]);
    if (!badImages.isEmpty())
        return QStringLiteral("the server's image %1 is wrong or missing").arg(badImages[0]);
    if (onServer.size() != size_t(all.size()))
        return QStringLiteral("the server holds %1 events of %2")
            .arg(onServer.size())
            .arg(all.size());
    for (const QString &key : all)
        if (!onServer.count(key))
            return QStringLiteral("the server lacks %1").arg(key);
    for (const Laptop &l : laptops) {
        std::map<QString, QString> here;
        QStringList twice;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(
                QStringLiteral("QSQLITE"), QStringLiteral("look-%1").arg(++m_adminConnections));
            db.setDatabaseName(l.registerPath());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (!db.open())
                return QStringLiteral("%1: %2").arg(l.host, db.lastError().text());
            here = eventLines(db, &twice, &why);
            QSqlQuery pending(db);
            pending.exec(QStringLiteral("SELECT count(*) FROM events WHERE sent = 0"));
            if (!pending.next() || pending.value(0).toInt() != 0)
                return QStringLiteral("%1: events still wait after the last sync").arg(l.host);
        }
        if (!why.isEmpty())
            return QStringLiteral("%1's events: %2").arg(l.host, why);
        if (!twice.isEmpty())
            return QStringLiteral("%1 holds %2 twice").arg(l.host, twice[0]);
        if (here != onServer) {
            for (const auto &[key, line] : onServer) {
                const auto it = here.find(key);
                if (it == here.end())
                    return QStringLiteral("%1 lacks %2").arg(l.host, key);
                if (it->second != line)
                    return QStringLiteral("%1 holds %2 as %3, the server as %4")
                        .arg(l.host, key, it->second, line);
            }
            return QStringLiteral("%1 holds events the server does not").arg(l.host);
        }
        Register reg(l.registerPath());
        if (!reg.open(&why))
            return QStringLiteral("%1: %2").arg(l.host, why);
        for (const QByteArray &image : m_images) {
            const QString sha = QString::fromLatin1(
                QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
            bool named = false;
            for (const auto &[key, line] : here)
                named = named || line.contains(sha);
            if (named && reg.image(sha) != image)
                return QStringLiteral("%1 lacks the image %2").arg(l.host, sha);
        }
    }
    {
        const AdminConnection admin(m_server, QStringLiteral("postgres"));
        QSqlQuery(admin.db())
            .exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(database));
    }
    *story += QStringLiteral(" => %1 events everywhere (%2 ms)")
                  .arg(all.size())
                  .arg(finalClock.elapsed());
    return {};
}

void tst_TeamFaults::everyEventOnceWhateverStrikes()
{
    const quint64 base = baseSeed();
    const int runs = qEnvironmentVariableIsSet("TALVIMO_TEAMFAULTS_RUNS")
                         ? qEnvironmentVariableIntValue("TALVIMO_TEAMFAULTS_RUNS")
                         : 6;
    const bool verbose = qEnvironmentVariableIsSet("TALVIMO_TEAMFAULTS_VERBOSE");
    qInfo("team faults: %d runs from seed %llu", runs, base);
    std::map<Fault, Tally> tally;
    QStringList failures;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < runs; ++i) {
        const quint64 seed = base + quint64(i);
        QString story;
        const QString fault = run(seed, &tally, &story);
        if (verbose)
            qInfo("seed %llu:%s%s", seed, qPrintable(story),
                  fault.isEmpty() ? "" : qPrintable(QStringLiteral(" FAULT ") + fault));
        if (!fault.isEmpty())
            failures << QStringLiteral("seed %1: %2").arg(seed).arg(fault);
        for (const QString &name : QSqlDatabase::connectionNames())
            QSqlDatabase::removeDatabase(name);
    }
    qInfo("%d runs in %lld s", runs, clock.elapsed() / 1000);
    qInfo("%-16s %7s %7s %11s %12s", "fault", "rounds", "struck", "syncs done", "syncs failed");
    for (const auto &[fault, t] : tally)
        qInfo("%-16s %7d %7d %11d %12d", faultName(fault), t.rounds, t.fired, t.syncsDone,
              t.syncsFailed);
    for (const QString &failure : failures)
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
}

// The tool's sync holds the laptop's register open while it waits for the server, and the
// window records a transfer meanwhile. SQLite's hold on the register's shared memory is a
// lock of the sync's process; without it, the window's register takes the memory for unused,
// makes it again under the sync and the sync dies of a bus error at its next write (or loses
// what it wrote).
void tst_TeamFaults::aWaitingSyncKeepsItsHoldOnTheRegister()
{
    QTemporaryDir folder(m_root.filePath(QStringLiteral("hold-XXXXXX")));
    Laptop laptop;
    laptop.host = QStringLiteral("laptop1");
    laptop.data = folder.filePath(laptop.host);
    QDir().mkpath(laptop.data);
    QFile::setPermissions(laptop.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QRandomGenerator rng(7);
    QString why;
    QVERIFY2(record(laptop, 3, rng, &why), qPrintable(why));

    // A server that takes the connection and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QProcess sync;
    startSync(sync, laptop,
              QStringLiteral("postgresql://%1@127.0.0.1:%2/none?connect_timeout=30")
                  .arg(kInstaller)
                  .arg(silent.serverPort()));
    const auto end = qScopeGuard([&sync] {
        if (sync.state() != QProcess::NotRunning) {
            sync.kill();
            sync.waitForFinished();
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), 20000);
    std::unique_ptr<QTcpSocket> waiting(silent.nextPendingConnection());

    // The register opened and brought up to date, the sync waits: its process still holds
    // the shared memory, which a lock test of this process sees.
    const QByteArray shm = QFile::encodeName(laptop.registerPath() + QStringLiteral("-shm"));
    const int fd = ::open(shm.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY2(fd >= 0, shm.constData());
    struct flock test = {};
    test.l_type = F_WRLCK;
    test.l_whence = SEEK_SET;
    const int tested = ::fcntl(fd, F_GETLK, &test);
    // This process has held no lock of the file: closing the descriptor drops none.
    ::close(fd);
    QCOMPARE(tested, 0);
    QVERIFY2(test.l_type != F_UNLCK, "the sync holds no lock of the register's shared memory");
    QCOMPARE(qint64(test.l_pid), sync.processId());

    waiting->abort();
    QSignalSpy finished(&sync, &QProcess::finished);
    QVERIFY(sync.state() == QProcess::NotRunning || finished.wait(30000));
    QCOMPARE(sync.exitCode(), kTeamError);
}

// A laptop's first day: the window records its first transfer while the tool's sync opens
// the register, which neither has made yet. Whichever makes the file and its tables, the
// others open what it made; none fails. Three tools at once, many times over, as they meet
// by chance.
void tst_TeamFaults::aFreshRegisterOpenedByManyAtOnce()
{
    constexpr int kTries = 30;
    constexpr int kAtOnce = 3;
    QStringList failures;
    for (int t = 0; t < kTries; ++t) {
        QTemporaryDir folder(m_root.filePath(QStringLiteral("fresh-XXXXXX")));
        const QString data = folder.filePath(QStringLiteral("laptop1"));
        QDir().mkpath(data);
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        std::vector<std::unique_ptr<QProcess>> tools;
        for (int i = 0; i < kAtOnce; ++i) {
            tools.push_back(std::make_unique<QProcess>());
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), data);
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), data + QStringLiteral("/config"));
            environment.remove(QStringLiteral("TALVIMO_REGISTER_URL"));
            tools.back()->setProcessEnvironment(environment);
            tools.back()->start(QStringLiteral(TALVIMO_CLI),
                                {QStringLiteral("register"), QStringLiteral("status")});
        }
        for (auto &p : tools) {
            if (p->state() != QProcess::NotRunning) {
                QSignalSpy finished(p.get(), &QProcess::finished);
                QVERIFY(finished.wait(30000));
            }
            if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
                failures << QStringLiteral("try %1: exit %2: %3")
                                .arg(t)
                                .arg(p->exitCode())
                                .arg(QString::fromUtf8(p->readAllStandardError()).trimmed());
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 opens failed; %3")
                                                .arg(failures.size())
                                                .arg(kTries * kAtOnce)
                                                .arg(failures.value(0))));
}

QTEST_GUILESS_MAIN(tst_TeamFaults)
#include "tst_teamfaults.moc"
