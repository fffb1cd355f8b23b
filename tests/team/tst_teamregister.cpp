// The team's register on a real PostgreSQL server: laptops that send and fetch through it
// converge, and a server that stops, an answer lost after the commit, the same events sent
// twice and writers at once lose and double nothing; a server that refuses says so.
#include "PgServer.h"
#include "ToolRun.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "team/TeamServer.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUuid>
#include <QtTest>
#include <functional>
#include <tuple>

using namespace talvimo;

namespace {

// A team register as the second version left it: what the third added for searches gone.
const char kBackToVersion2[] =
    "DROP FUNCTION refresh_units(text); DROP FUNCTION rebuild_units(text, text[], text[]);"
    " DROP TABLE units, search_marks, image_index, sim_keys; DROP INDEX events_image;"
    " UPDATE meta SET value = '2' WHERE key = 'schema'";

// The login role created in initTestCase as a member of talvimo_installers. It is the user in
// every URL the tests build, and the pgpass file matches it by name.
const QString kInstaller = QStringLiteral("installer");
// Written only into the pgpass file and into the CREATE ROLE statement, so a sync gets it from
// libpq's password file and never from its URL or environment.
const QString kPassword = QStringLiteral("field-visit-42");

// Builds a FieldModel with only the own-number field set and returns its download image. The tests
// later find the unit by that same number, as with reg.unit("0401000000") after record() builds
// the image for u = 0.
QByteArray imageFor(const QString &ownNumber)
{
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), ownNumber);
    return downloadImage(fields);
}

// The answers of a PostgreSQL server pass through a TCP port of this process on their way
// from its socket to the client; once they have held each of `steps` (a pattern and how
// many times) in turn, `action` runs, and the answer that completed the last step is kept
// from the client when `withhold`.
class CuttingProxy : public QObject
{
public:
    // One condition on the server's answers: `pattern` is searched for in the raw bytes, and the
    // step is done once it has been seen `times` times.
    struct Step
    {
        QByteArray pattern;
        int times = 1;
    };

    // Listens on a port of localhost that the system picks, readable through port(). The result of
    // listen() is not checked, so a failed listen leaves port() at 0.
    CuttingProxy(const QString &socketPath, QList<Step> steps, std::function<void()> action,
                 bool withhold)
        : m_socketPath(socketPath), m_steps(std::move(steps)), m_action(std::move(action)),
          m_withhold(withhold)
    {
        m_listener.listen(QHostAddress::LocalHost);
        connect(&m_listener, &QTcpServer::newConnection, this, &CuttingProxy::accept);
    }
    quint16 port() const { return m_listener.serverPort(); }
    bool fired() const { return m_fired; }

private:
    // For each waiting TCP client, opens a QLocalSocket to the server's Unix socket. It is made a
    // child of the client, so it is deleted with it. A server that cannot be reached within five
    // seconds gets the client dropped. Client bytes go to the server unchanged; only the server's
    // answers are checked.
    void accept()
    {
        while (QTcpSocket *client = m_listener.nextPendingConnection()) {
            auto *server = new QLocalSocket(client);
            server->connectToServer(m_socketPath);
            if (!server->waitForConnected(5000)) {
                client->abort();
                client->deleteLater();
                continue;
            }
            // Requests are forwarded as they arrive, with no inspection. Only answers can trigger
            // the action.
            connect(client, &QTcpSocket::readyRead, server,
                    [client, server] { server->write(client->readAll()); });
            // Each answer chunk is matched until the proxy fires; after that, everything is
            // forwarded untouched. With `withhold`, both ends are aborted before the action, and
            // the matching chunk is dropped, so the client never sees the answer that completed
            // the last step. Without it, the action runs first and the chunk is still delivered.
            connect(server, &QLocalSocket::readyRead, client, [this, client, server] {
                const QByteArray data = server->readAll();
                if (!m_fired && advance(data)) {
                    m_fired = true;
                    if (m_withhold) {
                        client->abort();
                        server->abort();
                        m_action();
                        return;
                    }
                    m_action();
                }
                client->write(data);
            });
            // A close on either side closes the other, so the client sees the connection end when
            // the server goes away, as when the server is stopped mid-push.
            connect(client, &QTcpSocket::disconnected, server, [server] { server->abort(); });
            connect(server, &QLocalSocket::disconnected, client,
                    [client] { client->disconnectFromHost(); });
            // Only the client is scheduled for deletion. The server socket goes with it because it
            // is the client's child.
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    }

    // Whether `data` completes the last step.
    bool advance(const QByteArray &data)
    {
        // Matching resumes one byte after each hit, so every occurrence in a chunk counts once.
        // m_step and m_seen are members, so progress carries over between chunks. A pattern split
        // across two reads is not found. Example with steps {"COMMIT",1},{"INSERT 0 1",100}: the
        // chunk holding COMMIT moves to step 1, and the hundredth INSERT 0 1, over however many
        // chunks, returns true.
        qsizetype from = 0;
        while (m_step < m_steps.size()) {
            const qsizetype at = data.indexOf(m_steps[m_step].pattern, from);
            if (at < 0)
                return false;
            from = at + 1;
            if (++m_seen == m_steps[m_step].times) {
                ++m_step;
                m_seen = 0;
            }
        }
        // Reached only once every step is done. An empty step list therefore fires on the first
        // answer.
        return true;
    }

    QTcpServer m_listener;
    QString m_socketPath;
    QList<Step> m_steps;
    std::function<void()> m_action;
    bool m_withhold;
    // Index of the step being matched, and how many matches of it have been seen so far.
    qsizetype m_step = 0;
    int m_seen = 0;
    // Set once, so the action runs at most once per proxy. The test reads it through fired() to
    // confirm the cut really happened.
    bool m_fired = false;
};

} // namespace

// Each test makes its own numbered database and its own numbered laptop directories under one
// temporary root. Tests therefore share only the running server and the pgpass file.
class tst_TeamRegister : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void twoLaptopsConverge();
    void anErasureReachesTheServerAndEveryLaptop();
    void anotherUnitsReadInTheRowLosesTheLabelEverywhere();
    void anOlderServerSaysItCannotTakeErasures();
    void theSameEventsSentTwiceAddNothing();
    void theServerStopsMidPush();
    void theAnswerToTheCommitIsLost();
    void fourWritersAtOnce();
    void aServerThatCannotBeUsedSaysWhy_data();
    void aServerThatCannotBeUsedSaysWhy();
    void aRegisterThatCannotBeWrittenLosesNothing();
    void overTlsTheServersCertificateIsChecked();

private:
    // A laptop is a data directory, passed to the CLI as TALVIMO_DATA_DIR, plus the host name
    // stamped on its events and used in their keys.
    struct Laptop
    {
        QString data;
        QString host;
        // The tests copy and delete every register.sqlite* name, so the files SQLite keeps beside
        // this one go along with it.
        QString registerPath() const { return data + QStringLiteral("/register.sqlite"); }
    };

    // Directories are numbered, not named by host. Two laptops with the same host name, like the
    // stale copy or the journal copy, still get separate registers.
    Laptop laptop(const QString &host);
    // `count` transfers of `units` units, recorded on `laptop` from `from` on, a second apart.
    void record(const Laptop &laptop, int count, int units, const QDateTime &from);
    // Runs the team SQL script against the postgres database with the variable db set to the new
    // name. A failure only warns, so the test itself fails at its first check.
    QString makeDatabase();
    // The host is the server's socket folder. libpq treats a host starting with a slash as a Unix
    // socket directory. No password appears in the URL; it comes from PGPASSFILE.
    QString socketUrl(const QString &database) const;
    Run sync(const Laptop &laptop, const QString &url, const QString &passFile = {});
    // Sets the same environment as sync() but only starts the CLI, so several can run at once. The
    // caller must wait for each process and read its exit code.
    void startSync(QProcess &process, const Laptop &laptop, const QString &url);
    QStringList serverUuids(const QString &database);
    QStringList localUuids(const Laptop &laptop);
    qint64 pending(const Laptop &laptop);
    QString serverValue(const QString &database, const QString &select);

    PgServer m_server;
    QTemporaryDir m_root;
    QString m_passFile;
    int m_databases = 0;
    int m_laptops = 0;
};

// Skips the whole test case when PostgreSQL is absent; otherwise the server must start. It then
// creates a NOLOGIN group role and the installer login role inside it, which the tests later check
// cannot delete events.
void tst_TeamRegister::initTestCase()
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
    // The installer's password where libpq looks for it, never in an address or a setting.
    m_passFile = m_root.filePath(QStringLiteral("pgpass"));
    // The line's fields are host, port, database, user and password. The three wildcards make it
    // match any server and database, including the proxy at 127.0.0.1.
    QFile pass(m_passFile);
    QVERIFY(pass.open(QIODevice::WriteOnly));
    pass.write(QStringLiteral("*:*:*:%1:%2\n").arg(kInstaller, kPassword).toUtf8());
    pass.close();
    // libpq ignores a password file that group or others can read, so the file is limited to its
    // owner.
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
}

void tst_TeamRegister::cleanupTestCase()
{
    // Runs after all tests, including those that stopped and restarted the server.
    QVERIFY(m_server.stop());
}

tst_TeamRegister::Laptop tst_TeamRegister::laptop(const QString &host)
{
    Laptop l;
    l.host = host;
    // Example: the third laptop made gets the root's laptop3 directory. The counter never resets,
    // so names never collide.
    l.data = m_root.filePath(QStringLiteral("laptop%1").arg(++m_laptops));
    QDir().mkpath(l.data);
    // Access is limited to the owner, as a laptop's own data directory would be.
    QFile::setPermissions(l.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return l;
}

// Records all `count` events in one transaction. Each must be new, or the QCOMPARE fails and the
// commit is skipped.
void tst_TeamRegister::record(const Laptop &laptop, int count, int units, const QDateTime &from)
{
    Register reg(laptop.registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QVERIFY2(reg.begin(&why), qPrintable(why));
    QList<QByteArray> images;
    for (int u = 0; u < units; ++u)
        images << imageFor(QStringLiteral("04010%1").arg(u, 5, 10, QLatin1Char('0')));
    // Events cycle through the units. With count 30 and units 3, events 0, 3, 6, ... go to unit 0,
    // so each unit gets 10. Keys are host plus index, so two laptops with one host, count and
    // start time record identical keys and times.
    for (int i = 0; i < count; ++i) {
        RegisterEvent e;
        e.key = QStringLiteral("%1-%2").arg(laptop.host).arg(i);
        e.time = from.addSecs(i);
        e.direction = QStringLiteral("download");
        e.outcome = Outcome::Success;
        e.host = laptop.host;
        e.image = images[i % units];
        e.imageSha256 = QString::fromLatin1(
            QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
        e.sim = simNumberOf(e.image);
        QCOMPARE(reg.record(e, &why), Register::Added::New);
    }
    QVERIFY2(reg.commit(&why), qPrintable(why));
}

QString tst_TeamRegister::makeDatabase()
{
    // Databases are named team_1, team_2 and so on, in the order the tests create them.
    const QString name = QStringLiteral("team_%1").arg(++m_databases);
    QString out;
    if (!m_server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL),
                       {QStringLiteral("db=%1").arg(name)}))
        qWarning("%s", qPrintable(out));
    return name;
}

QString tst_TeamRegister::socketUrl(const QString &database) const
{
    return QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4")
        .arg(database, m_server.folder())
        .arg(m_server.port())
        .arg(kInstaller);
}

void tst_TeamRegister::startSync(QProcess &process, const Laptop &laptop, const QString &url)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), laptop.data);
    // Each laptop gets its own config directory, so no settings leak between laptops or from the
    // user running the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), laptop.data + QStringLiteral("/config"));
    environment.insert(QStringLiteral("TALVIMO_REGISTER_URL"), url);
    environment.insert(QStringLiteral("PGPASSFILE"), m_passFile);
    environment.insert(QStringLiteral("HOME"), m_root.path()); // no ~/.postgresql of its own
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALVIMO_CLI),
                  {QStringLiteral("register"), QStringLiteral("sync"), QStringLiteral("--json")});
}

// `passFile` replaces the shared pgpass only when given. The wrong-password case uses it.
Run tst_TeamRegister::sync(const Laptop &laptop, const QString &url, const QString &passFile)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), laptop.data);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), laptop.data + QStringLiteral("/config"));
    environment.insert(QStringLiteral("TALVIMO_REGISTER_URL"), url);
    environment.insert(QStringLiteral("PGPASSFILE"), passFile.isEmpty() ? m_passFile : passFile);
    environment.insert(QStringLiteral("HOME"), m_root.path()); // no ~/.postgresql of its own
    process.setProcessEnvironment(environment);
    return runProcess(
        process, QStringLiteral(TALVIMO_CLI),
        {QStringLiteral("register"), QStringLiteral("sync"), QStringLiteral("--json")});
}

// Sorted by uuid so the list compares directly with localUuids(). On a psql failure it warns and
// returns an empty list, which then fails any count check.
QStringList tst_TeamRegister::serverUuids(const QString &database)
{
    QString out;
    if (!m_server.psql(database, QStringLiteral("SELECT uuid FROM events ORDER BY uuid"), &out)) {
        qWarning("%s", qPrintable(out));
        return {};
    }
    return out.split(u'\n', Qt::SkipEmptyParts);
}

// Reads the SQLite file directly and read-only, bypassing Register, through a connection named
// "look". The inner block destroys the query and handle before removeDatabase. If the file cannot
// be opened, the list is empty.
QStringList tst_TeamRegister::localUuids(const Laptop &laptop)
{
    QStringList uuids;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(laptop.registerPath());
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

// Returns -1 when the register cannot be opened, so a failure is never mistaken for zero pending
// events.
qint64 tst_TeamRegister::pending(const Laptop &laptop)
{
    Register reg(laptop.registerPath());
    QString why;
    return reg.open(&why) ? reg.pendingCount() : -1;
}

// Trimmed so a single count compares with a plain string such as "2". A failure warns, and the
// test fails on the comparison.
QString tst_TeamRegister::serverValue(const QString &database, const QString &select)
{
    QString out;
    if (!m_server.psql(database, select, &out))
        qWarning("%s", qPrintable(out));
    return out.trimmed();
}

// Anna records 4 events over units 0 and 1, two each. Ben records 2, both on unit 0. Syncing Anna,
// Ben, then Anna again leaves all 6 everywhere. Anna sends 4, Ben sends 2 and fetches 4, and Anna
// fetches 2.
void tst_TeamRegister::anErasureReachesTheServerAndEveryLaptop()
{
    const QString db = makeDatabase();
    const QString url = socketUrl(db);
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    const Laptop ben = laptop(QStringLiteral("ben-laptop"));
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2026-05-04T08:00:00Z"), Qt::ISODate);
    // The unit 0401000000 is in both laptops' own events and in those each fetched; the
    // unit 0401000001 is Anna's alone.
    record(anna, 4, 2, t0);
    record(ben, 2, 1, t0.addSecs(60));
    for (const Laptop *l : {&anna, &ben, &anna}) {
        const Run r = sync(*l, url);
        QVERIFY2(r.exitCode == 0, r.err.constData());
    }
    // The two units give two images on the server, although unit 0's image came from both laptops.
    QCOMPARE(serverUuids(db).size(), 6);
    QCOMPARE(localUuids(ben).size(), 6);
    QCOMPARE(serverValue(db, QStringLiteral("SELECT count(*) FROM images")), QStringLiteral("2"));

    // Ben's register as it is now, kept aside: a laptop that still holds the unit later.
    const Laptop stale = laptop(QStringLiteral("ben-laptop"));
    for (const QString &name : QDir(ben.data).entryList({QStringLiteral("register.sqlite*")}))
        QVERIFY(QFile::copy(ben.data + u'/' + name, stale.data + u'/' + name));

    QStringList kept;
    {
        Register reg(anna.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        const auto unit = reg.unit(QStringLiteral("0401000000"), &why);
        QVERIFY2(unit, qPrintable(why));
        RegisterErasure removed;
        QVERIFY2(reg.erase(unit->id, &removed, &why), qPrintable(why));
        // Unit 0 had Anna's 2 events and Ben's 2, so erasing it takes 4 and leaves Anna the 2 of
        // unit 1. Those 2 become `kept`.
        QCOMPARE(removed.events, 4);
        QCOMPARE(reg.pendingErasureCount(), 1);
        // Only UUIDs wait to be sent: never the unit's number.
        const QList<PendingErasure> erasures = reg.pendingErasures(&why);
        QCOMPARE(erasures.size(), 1);
        QCOMPARE(erasures[0].events.size(), 4);
        for (const QString &uuid : erasures[0].events)
            QVERIFY(!QUuid::fromString(uuid).isNull());
    }
    kept = localUuids(anna);
    QCOMPARE(kept.size(), 2);
    {
        // The status command sees the waiting erasure before any sync.
        QProcess status;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), anna.data);
        environment.insert(QStringLiteral("TALVIMO_REGISTER_URL"), url);
        status.setProcessEnvironment(environment);
        const Run s = runProcess(status, QStringLiteral(TALVIMO_CLI),
                                 {QStringLiteral("register"), QStringLiteral("status")});
        QVERIFY2(s.out.contains("erasures waiting to be sent: 1"), s.out.constData());
    }

    // Anna's sync takes the unit off the server, its image with it, and names no number.
    Run r = sync(anna, url);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"erasuresSent\":1") && r.out.contains("\"erasuresWaiting\":0"),
             r.out.constData());
    // After the erasure, the server holds exactly Anna's remaining UUIDs. Unit 0's image is gone,
    // and one erasure row lists its 4 event UUIDs.
    QCOMPARE(serverUuids(db), kept);
    QCOMPARE(serverValue(db, QStringLiteral("SELECT count(*) FROM images")), QStringLiteral("1"));
    QCOMPARE(serverValue(db, QStringLiteral("SELECT count(*) FROM erasures WHERE "
                                            "cardinality(events) = 4")),
             QStringLiteral("1"));
    // The erasure's stored text must not contain the unit's number.
    QVERIFY(!serverValue(db, QStringLiteral("SELECT erasures::text FROM erasures"))
                 .contains(QStringLiteral("0401000000")));
    // Sent again (its answer lost), the erasure changes nothing.
    r = sync(anna, url);
    QVERIFY2(r.exitCode == 0 && r.out.contains("\"erasuresSent\":0"), r.out.constData());

    // Ben's sync removes the unit there.
    r = sync(ben, url);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"erased\":4"), r.out.constData());
    QCOMPARE(localUuids(ben), kept);
    {
        Register reg(ben.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        QVERIFY(!reg.unit(QStringLiteral("0401000000"), &why));
        QCOMPARE(reg.units({}, &why).size(), 1);
        QCOMPARE(reg.count("images"), 1);
    }

    // The stale copy sends every event of it again: the server refuses the erased ones,
    // and the copy loses them at the same sync.
    {
        Register reg(stale.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        // Every event of the copy, including the 4 erased ones, is marked unsent, so all 6 are
        // pending.
        QVERIFY(reg.markAllUnsent(&why));
        QCOMPARE(reg.pendingCount(), 6);
    }
    r = sync(stale, url);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Nothing is sent. The 2 kept events were already on the server and the 4 erased ones are
    // refused. The same sync drops the 4 from the copy.
    QVERIFY2(r.out.contains("\"sent\":0"), r.out.constData());
    QCOMPARE(serverUuids(db), kept);
    QCOMPARE(serverValue(db, QStringLiteral("SELECT count(*) FROM images")), QStringLiteral("1"));
    QCOMPARE(localUuids(stale), kept);

    // Anna's register made again from nothing fetches the rest, never the unit.
    for (const QString &name : QDir(anna.data).entryList({QStringLiteral("register.sqlite*")}))
        QVERIFY(QFile::remove(anna.data + u'/' + name));
    r = sync(anna, url);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(localUuids(anna), kept);
    Register reg(anna.registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QVERIFY(!reg.unit(QStringLiteral("0401000000"), &why));

    // The installers' role may remove nothing itself.
    QString out;
    // psql is expected to fail here, so its result is ignored. Only the denial in its output is
    // checked.
    m_server.psql(db, QStringLiteral("SET ROLE %1; DELETE FROM events").arg(kInstaller), &out);
    QVERIFY2(out.contains(QStringLiteral("permission denied")), qPrintable(out));
}

void tst_TeamRegister::anotherUnitsReadInTheRowLosesTheLabelEverywhere()
{
    // A batch row for Aino read, before programming it, a unit that was another client's:
    // that read is the other unit's event, under Aino's label.
    const QString db = makeDatabase();
    const QString url = socketUrl(db);
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    const Laptop ben = laptop(QStringLiteral("ben-laptop"));
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2026-05-04T08:00:00Z"), Qt::ISODate);
    {
        Register reg(anna.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        const QByteArray before = imageFor(QStringLiteral("0405550001"));
        const QByteArray after = imageFor(QStringLiteral("0401112223"));
        int n = 0;
        for (const auto &[direction, image, inRow] : {std::tuple{"download", before, false},
                                                      {"backup", before, true},
                                                      {"download", after, true}}) {
            RegisterEvent e;
            e.key = QStringLiteral("row-%1").arg(n);
            e.time = t0.addSecs(n++);
            e.direction = QLatin1StringView(direction);
            e.outcome = Outcome::Success;
            e.host = anna.host;
            e.image = image;
            e.imageSha256 = QString::fromLatin1(
                QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
            e.sim = simNumberOf(image);
            if (inRow) {
                // Both in-row events share this run value and row number, which ties them to the
                // same row.
                e.batchRun = QString(64, u'b');
                e.batchRow = 2;
                e.batchLabel = QStringLiteral("Aino Berg");
            }
            QCOMPARE(reg.record(e, &why), Register::Added::New);
        }
    }
    // Anna sends all three events and Ben fetches them, so the label is on the server and on both
    // laptops before the erasure.
    for (const Laptop *l : {&anna, &ben}) {
        const Run r = sync(*l, url);
        QVERIFY2(r.exitCode == 0, r.err.constData());
    }
    const QString labelled =
        QStringLiteral("SELECT count(*) FROM events WHERE batch_label = 'Aino Berg'");
    QCOMPARE(serverValue(db, labelled), QStringLiteral("2"));
    {
        Register reg(anna.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        const auto unit = reg.unit(QStringLiteral("0401112223"), &why);
        QVERIFY2(unit, qPrintable(why));
        RegisterErasure removed;
        // Only the programmed unit's single download goes. The other unit keeps its 2 events but
        // loses the label, because the row's backup read it.
        QVERIFY2(reg.erase(unit->id, &removed, &why), qPrintable(why));
        QCOMPARE(removed.events, 1);
        const auto other = reg.unit(QStringLiteral("0405550001"), &why);
        QVERIFY2(other, qPrintable(why));
        QVERIFY(other->label.isEmpty());
        QCOMPARE(other->events, 2);
    }
    // Anna's sync carries the erasure and the label change to the server. Ben's then brings them
    // down.
    for (const Laptop *l : {&anna, &ben}) {
        const Run r = sync(*l, url);
        QVERIFY2(r.exitCode == 0, r.err.constData());
    }
    // The server and both laptops hold the other unit's two events, none with the label.
    QCOMPARE(serverValue(db, labelled), QStringLiteral("0"));
    QCOMPARE(serverValue(db, QStringLiteral("SELECT count(*) FROM events")), QStringLiteral("2"));
    for (const Laptop *l : {&anna, &ben}) {
        QCOMPARE(localUuids(*l), serverUuids(db));
        QFile file(l->registerPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The check covers the raw file bytes, not only query results, so the name must be gone
        // from the whole file.
        QVERIFY2(!file.readAll().contains("Aino"), qPrintable(l->host));
    }
}

void tst_TeamRegister::anOlderServerSaysItCannotTakeErasures()
{
    // A team register as the first version left it: events only.
    const QString db = makeDatabase();
    QString out;
    // Two steps: first back to version 2, then the statements below drop the erasure tables,
    // trigger and function and set the schema to 1.
    QVERIFY2(m_server.psql(db, QString::fromLatin1(kBackToVersion2), &out), qPrintable(out));
    QVERIFY2(
        m_server.psql(
            db,
            QStringLiteral(
                "DROP FUNCTION erase_events(uuid, uuid[]); DROP TRIGGER "
                "events_skip_erased ON events; DROP FUNCTION skip_erased(); DROP TABLE erasures, "
                "erased; UPDATE meta SET value = '1' WHERE key = "
                "'schema'"),
            &out),
        qPrintable(out));
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    record(anna, 2, 1, QDateTime::currentDateTimeUtc());
    // A version 1 server still takes events: both are sent.
    Run r = sync(anna, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    {
        Register reg(anna.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        const auto unit = reg.unit(QStringLiteral("0401000000"), &why);
        QVERIFY2(unit, qPrintable(why));
        RegisterErasure removed;
        // Both events belong to this unit, so the erasure covers both.
        QVERIFY2(reg.erase(unit->id, &removed, &why), qPrintable(why));
    }
    // The events still go; the erasure waits, and the sync says why and what to do.
    Laptop later = anna;
    later.host = QStringLiteral("anna-laptop-later");
    record(later, 1, 1, QDateTime::currentDateTimeUtc().addSecs(5));
    r = sync(anna, socketUrl(db));
    // Exit code 10 with one event sent and the erasure waiting. The error names the script to run
    // again.
    QCOMPARE(r.exitCode, 10);
    QVERIFY2(r.out.contains("\"sent\":1") && r.out.contains("\"erasuresWaiting\":1"),
             r.out.constData());
    QVERIFY2(r.err.contains("cannot take erasures") && r.err.contains("team-register.sql"),
             r.err.constData());

    // Its keeper runs the script again: the register is brought forward and the erasure goes.
    QVERIFY2(m_server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL),
                           {QStringLiteral("db=%1").arg(db)}),
             qPrintable(out));
    QCOMPARE(serverValue(db, QStringLiteral("SELECT value FROM meta WHERE key = 'schema'")),
             QString::number(TeamServer::kSchemaVersion));
    // After the erasure, the server holds only the event added through `later`.
    r = sync(anna, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"erasuresSent\":1"), r.out.constData());
    QCOMPARE(serverUuids(db), localUuids(anna));
    QCOMPARE(serverUuids(db).size(), 1);
}

void tst_TeamRegister::twoLaptopsConverge()
{
    const QString db = makeDatabase();
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    const Laptop ben = laptop(QStringLiteral("ben-laptop"));
    // Both record the first unit at the very same moment, and units of their own.
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2026-05-04T08:00:00Z"), Qt::ISODate);
    // Anna gives 10 events to each of three units and Ben 10 to each of two. Both share units
    // 0401000000 and 0401000001 and the start time t0, so unit 0 has two transfers per moment.
    record(anna, 30, 3, t0);
    record(ben, 20, 2, t0);
    QCOMPARE(pending(anna), 30);

    // The order tests both directions. Anna sends 30. Ben sends 20 and fetches Anna's 30. Anna
    // then fetches Ben's 20 and sends nothing.
    Run r = sync(anna, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"sent\":30"), r.out.constData());
    r = sync(ben, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"sent\":20") && r.out.contains("\"fetched\":30"), r.out.constData());
    r = sync(anna, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"sent\":0") && r.out.contains("\"fetched\":20"), r.out.constData());

    const QStringList onServer = serverUuids(db);
    QCOMPARE(onServer.size(), 50);
    QCOMPARE(localUuids(anna), onServer);
    QCOMPARE(localUuids(ben), onServer);
    QCOMPARE(pending(anna), 0);
    QCOMPARE(pending(ben), 0);

    // Each knows the other's units, and the shared unit's history holds both installers'
    // transfers of the same moment, in time order.
    Register reg(anna.registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QCOMPARE(reg.units({}, &why).size(), 3);
    const auto unit = reg.unit(QStringLiteral("0401000000"), &why);
    QVERIFY2(unit, qPrintable(why));
    // Ten events from each laptop on the shared unit.
    QCOMPARE(unit->events, 10 + 10);
    const QList<HistoryEntry> history = reg.history(unit->id, &why);
    QStringList hosts;
    QDateTime previous;
    for (const HistoryEntry &h : history) {
        hosts << h.event.host;
        // Equal times are allowed, since both laptops recorded the same moments.
        QVERIFY(!previous.isValid() || h.event.time <= previous); // newest first
        previous = h.event.time;
    }
    QCOMPARE(hosts.count(QStringLiteral("ben-laptop")), 10);

    // Status says nothing waits.
    QProcess status;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), anna.data);
    environment.insert(QStringLiteral("TALVIMO_REGISTER_URL"), socketUrl(db));
    status.setProcessEnvironment(environment);
    const Run s = runProcess(status, QStringLiteral(TALVIMO_CLI),
                             {QStringLiteral("register"), QStringLiteral("status")});
    QCOMPARE(s.exitCode, 0);
    QVERIFY2(s.out.contains("waiting to be sent: 0 events"), s.out.constData());
    // A search says which register it read.
    QProcess units;
    units.setProcessEnvironment(environment);
    const Run u = runProcess(units, QStringLiteral(TALVIMO_CLI), {QStringLiteral("units")});
    QCOMPARE(u.exitCode, 0);
    // One line beyond the three units. The note about which register was read goes to stderr.
    QCOMPARE(u.lines().size(), 1 + 3);
    QVERIFY2(u.err.contains("as of the last sync"), u.err.constData());
}

void tst_TeamRegister::theSameEventsSentTwiceAddNothing()
{
    const QString db = makeDatabase();
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    const QDateTime t0 = QDateTime::fromString(QStringLiteral("2026-05-04T08:00:00Z"), Qt::ISODate);
    record(anna, 40, 4, t0);
    // All 40 are sent and marked before the marks are cleared below.
    QCOMPARE(sync(anna, socketUrl(db)).exitCode, 0);
    // The marks of what was sent are lost (as if the laptop never heard the answer), and
    // another laptop holds the same transfers from a copy of the journal.
    {
        Register reg(anna.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        QVERIFY2(reg.markAllUnsent(&why), qPrintable(why));
    }
    // Same host, count, units and start time as Anna, so its 40 events have the same keys, times
    // and images.
    const Laptop copy = laptop(QStringLiteral("anna-laptop"));
    record(copy, 40, 4, t0);

    // The server already has all 40, so it counts them as sent before and adds none.
    Run r = sync(anna, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"sent\":0") && r.out.contains("\"sentBefore\":40"),
             r.out.constData());
    r = sync(copy, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // The copy fetches nothing yet ends with exactly the server's UUIDs. Its own 40 events are
    // taken as the ones already there.
    QVERIFY2(r.out.contains("\"sent\":0") && r.out.contains("\"fetched\":0"), r.out.constData());
    const QStringList onServer = serverUuids(db);
    QCOMPARE(onServer.size(), 40);
    QCOMPARE(localUuids(copy), onServer);
    QCOMPARE(pending(anna), 0);
}

void tst_TeamRegister::theServerStopsMidPush()
{
    const QString db = makeDatabase();
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    // 1800 events over 30 units, 60 each, all pending.
    record(anna, 1800, 30, QDateTime::currentDateTime().addDays(-1));
    // The server goes down (as if its power went) while the second batch is being added.
    CuttingProxy proxy(
        m_server.folder() + QStringLiteral("/.s.PGSQL.%1").arg(m_server.port()),
        {{"COMMIT", 1}, {"INSERT 0 1", 100}}, [this] { m_server.stop(true); }, false);
    // This URL goes over TCP to the proxy. The password still comes from the wildcard pgpass line.
    const QString url =
        QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(kInstaller).arg(proxy.port()).arg(db);
    // The proxy forwards only while this process's event loop runs, so fired() being true shows it
    // ran during the sync.
    Run r = sync(anna, url);
    QVERIFY(proxy.fired());
    QCOMPARE(r.exitCode, 10);
    QVERIFY2(r.err.contains("broke") || r.err.contains("cannot be reached"), r.err.constData());
    QVERIFY2(r.err.contains("nothing is lost"), r.err.constData());

    QString why;
    QVERIFY2(m_server.start(&why), qPrintable(why));
    // What the server committed is marked sent; the rest waits.
    const qint64 committed = serverUuids(db).size();
    // Only the first batch was committed before the stop. With 500 committed, 1800 - 500 = 1300
    // must still be pending.
    QCOMPARE(committed, 500);
    QCOMPARE(pending(anna), 1800 - committed);
    r = sync(anna, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QStringList onServer = serverUuids(db);
    QCOMPARE(onServer.size(), 1800);
    QCOMPARE(localUuids(anna), onServer);
    QCOMPARE(pending(anna), 0);
}

void tst_TeamRegister::theAnswerToTheCommitIsLost()
{
    const QString db = makeDatabase();
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    record(anna, 300, 10, QDateTime::currentDateTime().addDays(-1));
    // The server commits the push; its answer never reaches the laptop.
    CuttingProxy proxy(
        m_server.folder() + QStringLiteral("/.s.PGSQL.%1").arg(m_server.port()),
        {{QByteArray("COMMIT\0", 7), 1}}, [] {}, true);
    const QString url =
        QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(kInstaller).arg(proxy.port()).arg(db);
    Run r = sync(anna, url);
    QVERIFY(proxy.fired());
    QCOMPARE(r.exitCode, 10);
    QVERIFY2(r.err.contains("nothing is lost or doubled"), r.err.constData());
    // The server committed all 300, yet the laptop had no answer and still counts all 300 as
    // pending.
    QCOMPARE(serverUuids(db).size(), 300);
    QCOMPARE(pending(anna), 300); // it cannot know

    // The retry goes straight to the socket. The server reports the 300 as sent before and adds
    // nothing.
    r = sync(anna, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("\"sent\":0") && r.out.contains("\"sentBefore\":300"),
             r.out.constData());
    QCOMPARE(serverUuids(db).size(), 300);
    QCOMPARE(localUuids(anna), serverUuids(db));
    QCOMPARE(pending(anna), 0);
}

void tst_TeamRegister::fourWritersAtOnce()
{
    const QString db = makeDatabase();
    QList<Laptop> laptops;
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-1);
    // Four laptops with different hosts, each with 1000 events over 25 units, 40 per unit. All use
    // the same start time.
    for (int i = 0; i < 4; ++i) {
        laptops << laptop(QStringLiteral("writer-%1").arg(i));
        record(laptops.last(), 1000, 25, t0);
    }
    std::vector<std::unique_ptr<QProcess>> processes;
    // All four syncs run at once against one database. Each is given up to two minutes and must
    // exit 0.
    for (const Laptop &l : laptops) {
        processes.push_back(std::make_unique<QProcess>());
        startSync(*processes.back(), l, socketUrl(db));
    }
    for (auto &p : processes) {
        QVERIFY(p->waitForFinished(120000));
        QVERIFY2(p->exitCode() == 0, p->readAllStandardError().constData());
    }
    QCOMPARE(serverUuids(db).size(), 4000);
    // Each fetches what the others sent (some of it on the first round already).
    for (const Laptop &l : laptops) {
        const Run r = sync(l, socketUrl(db));
        QVERIFY2(r.exitCode == 0, r.err.constData());
    }
    const QStringList onServer = serverUuids(db);
    QCOMPARE(onServer.size(), 4000);
    // A set of the same size confirms that no UUID appears twice among the 4000.
    QCOMPARE(QSet<QString>(onServer.begin(), onServer.end()).size(), 4000);
    for (const Laptop &l : laptops) {
        QCOMPARE(localUuids(l), onServer);
        QCOMPARE(pending(l), 0);
    }
}

void tst_TeamRegister::aServerThatCannotBeUsedSaysWhy_data()
{
    // Each row names the failure to set up and the text the sync's stderr must contain.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("wrong password") << "password" << QByteArray("refused the login");
    QTest::newRow("no such role") << "role" << QByteArray("refused the login");
    QTest::newRow("no server") << "unreachable" << QByteArray("cannot be reached");
    QTest::newRow("no team register there") << "notsetup" << QByteArray("team-register.sql");
    QTest::newRow("newer tables") << "newer" << QByteArray("newer version of Talvimo");
}

void tst_TeamRegister::aServerThatCannotBeUsedSaysWhy()
{
    QFETCH(QString, failure);
    QFETCH(QByteArray, said);
    const QString db = makeDatabase();
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    // Five events wait on the laptop in every row. None may reach the server, and none may lose
    // its pending mark.
    record(anna, 5, 1, QDateTime::currentDateTime());
    QString url = socketUrl(db);
    QString passFile;
    // A separate pgpass for the same user with another password. The shared file stays correct for
    // the other tests.
    if (failure == u"password") {
        passFile = m_root.filePath(QStringLiteral("wrong-pgpass"));
        QFile file(passFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("*:*:*:installer:not-the-password\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    } else if (failure == u"role") {
        // stranger is a role never created on the server.
        url.replace(QStringLiteral("user=installer"), QStringLiteral("user=stranger"));
    } else if (failure == u"unreachable") {
        // The socket folder becomes the temporary root, where no server listens.
        url.replace(m_server.folder(), m_root.path());
    } else if (failure == u"notsetup") {
        // The postgres database, where the team script never ran.
        url.replace(db, QStringLiteral("postgres"));
    } else if (failure == u"newer") {
        // A schema number above the program's own, as a newer version's tables would leave.
        QString out;
        QVERIFY2(m_server.psql(db,
                               QStringLiteral("UPDATE meta SET value = '99' WHERE key = "
                                              "'schema'"),
                               &out),
                 qPrintable(out));
    }
    const Run r = sync(anna, url, passFile);
    QCOMPARE(r.exitCode, 10);
    QVERIFY2(r.err.contains(said), r.err.constData());
    // Beside the reason, the message must also say the events wait.
    QVERIFY2(r.err.contains("wait"), r.err.constData());
    QCOMPARE(serverUuids(db).size(), 0);
    QCOMPARE(pending(anna), 5);
}

void tst_TeamRegister::aRegisterThatCannotBeWrittenLosesNothing()
{
    const QString db = makeDatabase();
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    const Laptop ben = laptop(QStringLiteral("ben-laptop"));
    record(anna, 10, 2, QDateTime::currentDateTime().addDays(-1));
    record(ben, 10, 2, QDateTime::currentDateTime().addDays(-1));
    // Anna's 10 reach the server first, so Ben's later sync also has 10 to fetch.
    QCOMPARE(sync(anna, socketUrl(db)).exitCode, 0);
    // Ben's register is held by another program that writes it: the sync cannot write.
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(ben.registerPath());
    QVERIFY(other.open());
    // An exclusive transaction on another connection holds SQLite's lock until ROLLBACK, so the
    // sync's process cannot write the register.
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    Run r = sync(ben, socketUrl(db));
    // Exit code 8 here, unlike the 10 of server-side failures.
    QCOMPARE(r.exitCode, 8);
    QVERIFY2(r.err.contains("cannot be written") || r.err.contains("cannot be opened"),
             r.err.constData());
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
    other.close();
    // Dropping the last handle before removeDatabase keeps the connection from still being in use
    // when it is removed.
    other = {};
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    r = sync(ben, socketUrl(db));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    // Ben's 10 and Anna's 10 are all on the server, and Ben has fetched Anna's.
    QCOMPARE(serverUuids(db).size(), 20);
    QCOMPARE(localUuids(ben), serverUuids(db));
}

void tst_TeamRegister::overTlsTheServersCertificateIsChecked()
{
    // tlsPort() of 0 means the server was started without a certificate.
    if (m_server.tlsPort() == 0)
        QSKIP("openssl is not installed: the server has no certificate");
    const QString db = makeDatabase();
    const Laptop anna = laptop(QStringLiteral("anna-laptop"));
    record(anna, 5, 1, QDateTime::currentDateTime());
    // verify-full makes libpq check both the certificate chain and that the certificate matches
    // the host 127.0.0.1.
    const QString url = QStringLiteral("postgresql://%1@127.0.0.1:%2/%3?sslmode=verify-full")
                            .arg(kInstaller)
                            .arg(m_server.tlsPort())
                            .arg(db);
    // Without the certificate of whoever signed the server's, it is not trusted.
    Run r = sync(anna, url);
    QCOMPARE(r.exitCode, 10);
    QVERIFY2(r.err.contains("could not be reached safely"), r.err.constData());
    QCOMPARE(pending(anna), 5);
    // With it, over TLS.
    r = sync(anna, url + QStringLiteral("&sslrootcert=") + m_server.certificate());
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(serverUuids(db).size(), 5);
    QCOMPARE(pending(anna), 0);
}

// A GUI-less test main; the proxy's sockets need only a core event loop.
QTEST_GUILESS_MAIN(tst_TeamRegister)
#include "tst_teamregister.moc"
