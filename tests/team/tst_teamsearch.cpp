// Searches on the team's server, through the talvimo tool against a real PostgreSQL server:
// the server answers as a laptop's register would once it holds every event (the same units,
// columns and order), a unit of another laptop is found before this one syncs, telephone
// numbers are compared as numbers, any search text is only data, and a server that is
// stopped, does not answer or is too old leaves the search to the laptop's register, which
// the tool says.
#include "PgServer.h"
#include "ToolRun.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

using namespace talvimo;

namespace {

// Login role that initTestCase creates inside the talvimo_installers group; socketUrl and the
// silent-server URL use it as the user, and the pgpass line names it, so libpq takes the password
// from that file.
const QString kInstaller = QStringLiteral("installer");
// Only ever written into the role and into the pgpass file; the tool is never given it any other
// way, so each connection depends on PGPASSFILE pointing at m_passFile.
const QString kPassword = QStringLiteral("round-of-visits-7");

// One transfer of a unit: its settings, and how it went.
struct Visit
{
    // Keys are control names that record() maps through fieldIndex into a FieldModel; a control
    // absent from the map is left unset, as with the unit that has no edt_own.
    QMap<QString, QString> values; // control name -> value
    // record() adds 60 * minute seconds to m_t0, so minute 40 puts the event 2400 seconds after
    // it.
    int minute = 0;                // after the first visit
    // The fixtures use "download", "upload" and "verify"; record() copies it into the event
    // unchanged.
    QString direction = QStringLiteral("download");
    Outcome outcome = Outcome::Success;
    // Set only together with Outcome::GaveUp in the fixtures (lindHalf), which the
    // "--half-written" row then expects to find.
    bool halfWritten = false;
    // Set on the failed verify, so that unit's verify does not stop "--not-verified-since" from
    // listing it.
    bool verifyFailed = false;
    // A non-empty label also makes record() fill batchRun as "run-" plus the label and batchRow as
    // 1; an empty one leaves both unset.
    QString batchLabel = {};
};

// Builds a plain successful transfer; callers that need a failure, a half write, a failed verify
// or a label change the returned copy afterwards.
Visit visit(const QMap<QString, QString> &values, int minute,
            const QString &direction = QStringLiteral("download"))
{
    Visit v;
    v.values = values;
    v.minute = minute;
    v.direction = direction;
    return v;
}

// The SIM numbers of the units a JSON answer lists, in its order; "-" for a unit without one.
QString simsOf(const QByteArray &json)
{
    // An answer that is not a JSON array (empty output, say) yields an empty array, so the result
    // is then the empty string, which is also what an empty array gives.
    QStringList sims;
    for (const QJsonValue &unit : QJsonDocument::fromJson(json).array()) {
        const QString sim = unit[QStringLiteral("sim")].toString();
        // A missing or empty "sim" becomes "-", so a unit without a number still holds its place
        // in the order.
        sims << (sim.isEmpty() ? QStringLiteral("-") : sim);
    }
    // For example, Berg's unit followed by the unit without a number gives "0401234567,-".
    return sims.join(u',');
}

} // namespace

// Most slots share the team database and the two laptops that initTestCase fills and syncs once;
// slots that need a different history make their own database and laptops with makeDatabase and
// laptop().
class tst_TeamSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theServerAnswersAsTheLaptopsRegister_data();
    void theServerAnswersAsTheLaptopsRegister();
    void aUnitShownAsTheLaptopsRegisterShowsIt();
    void anotherLaptopsUnitIsFoundBeforeThisOneSyncs();
    void numbersAreComparedAsNumbers_data();
    void numbersAreComparedAsNumbers();
    void searchTextIsOnlyData_data();
    void searchTextIsOnlyData();
    void aLaptopOfAnotherCountryReadsTheNumbersItself();
    void aStoppedServerLeavesTheSearchToTheLaptop();
    void aServerThatDoesNotAnswerLeavesTheSearchToTheLaptop();
    void anOlderServerSaysSoUntilItsScriptRunsAgain();
    void anErasureLeavesNothingOfTheUnitOnTheServer();

private:
    // Everything one installer's machine needs: data is passed to the tool as TALVIMO_DATA_DIR,
    // host goes into event keys and operator names, region becomes TALVIMO_REGION.
    struct Laptop
    {
        QString data;
        QString host;
        QString region = QStringLiteral("FI");
        // The SQLite file that record() and the erasure step open directly, under the same folder
        // the tool is given as its data directory.
        QString registerPath() const { return data + QStringLiteral("/register.sqlite"); }
    };

    Laptop laptop(const QString &host);
    void record(const Laptop &laptop, const QList<Visit> &visits);
    QString makeDatabase();
    QString socketUrl(const QString &database) const;
    Run tool(const Laptop &laptop, const QString &url, const QStringList &arguments);
    Run sync(const Laptop &laptop, const QString &url);
    QString serverValue(const QString &database, const QString &select);

    // Started once in initTestCase; aStoppedServerLeavesTheSearchToTheLaptop stops it and starts
    // it again before its checks, so the slots after it still find it running.
    PgServer m_server;
    // Holds the pgpass file, every laptop folder, the CSV exports, and is the HOME of every tool
    // run.
    QTemporaryDir m_root;
    QString m_passFile;
    // Numbers the databases search_1, search_2 and so on; initTestCase makes the first, so m_team
    // is search_1.
    int m_databases = 0;
    // Gives every laptop its own folder laptopN even when the host name repeats, as "ben-laptop"
    // does in a second slot.
    int m_laptops = 0;
    // Counts events over all laptops and slots, so keys never repeat: Anna's five fixture events
    // get keys 1 to 5 and Ben's first is "ben-laptop-6".
    int m_events = 0;
    // The team of initTestCase: Anna and Ben, both synced, on this database.
    QString m_team;
    Laptop m_anna;
    Laptop m_ben;
    // Every event time is this instant plus its visit's minutes, so the fixture order in time is
    // fixed whatever order record() is called in.
    const QDateTime m_t0 =
        QDateTime::fromString(QStringLiteral("2024-05-01T08:00:00Z"), Qt::ISODate);
};

void tst_TeamSearch::initTestCase()
{
    // Without a PostgreSQL installation every slot is skipped instead of failing.
    if (!m_server.available())
        QSKIP("PostgreSQL is not installed (scripts/install-deps --tests installs it)");
    QString why;
    QVERIFY2(m_server.start(&why), qPrintable(why));
    QString out;
    // One NOLOGIN group role and one login role that belongs to it, made in the postgres
    // maintenance database before any team database exists.
    QVERIFY2(m_server.psql(QStringLiteral("postgres"),
                           QStringLiteral("CREATE ROLE talvimo_installers NOLOGIN; "
                                          "CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE "
                                          "talvimo_installers")
                               .arg(kInstaller, kPassword),
                           &out),
             qPrintable(out));
    // The wildcards match any host, port and database, so the same line serves the Unix socket
    // URLs and the TCP URL of the silent server.
    m_passFile = m_root.filePath(QStringLiteral("pgpass"));
    QFile pass(m_passFile);
    QVERIFY(pass.open(QIODevice::WriteOnly));
    pass.write(QStringLiteral("*:*:*:%1:%2\n").arg(kInstaller, kPassword).toUtf8());
    pass.close();
    // libpq ignores a password file that others can read, so the file must be owner-only before
    // the first sync.
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    // This process records the laptops' events: it reads numbers as they do.
    qputenv("TALVIMO_REGION", "FI");

    // Two installers' transfers of the same units and of their own, each way a unit's
    // summary can go: a verify, a half-written download, batch labels, the factory password,
    // changed settings, a unit without a number, texts that look like SQL.
    m_team = makeDatabase();
    m_anna = laptop(QStringLiteral("anna-laptop"));
    m_ben = laptop(QStringLiteral("ben-laptop"));
    // Berg's own number is stored as written in Finland, and call1 holds a +358 number that Ben's
    // later upload replaces.
    const QMap<QString, QString> berg{
        {QStringLiteral("edt_own"), QStringLiteral("0401234567")},
        {QStringLiteral("edt_call1"), QStringLiteral("+358 40 765 4321")},
        {QStringLiteral("edt_wdt1"), QStringLiteral("Mrs Berg, kitchen door")},
        {QStringLiteral("edt_mm"), QStringLiteral("1234")}};
    // Differs from berg only in call1, so Ben's upload shows one changed setting, the change
    // aUnitShownAsTheLaptopsRegisterShowsIt looks for.
    QMap<QString, QString> bergLater = berg;
    bergLater[QStringLiteral("edt_call1")] = QStringLiteral("040 2222222");
    // Lind's own number is in +358 form with blanks, and its call2 is Berg's own number, so a
    // search for that number finds both units.
    const QMap<QString, QString> lind{
        {QStringLiteral("edt_own"), QStringLiteral("+358 40 999 9999")},
        {QStringLiteral("edt_call2"), QStringLiteral("0401234567")}};
    // The texts that searchTextIsOnlyData looks for: a quote, a percent sign, an underscore,
    // backslashes, double quotes, a whole statement and a line break.
    const QMap<QString, QString> sql{
        {QStringLiteral("edt_own"), QStringLiteral("0405555555")},
        {QStringLiteral("edt_wdt1"), QStringLiteral("O'Brien: 50% off_site")},
        {QStringLiteral("edt_wdt2"), QStringLiteral("C:\\units\\new \"north\"")},
        {QStringLiteral("edt_wdt3"), QStringLiteral("'; drop table events; --")},
        {QStringLiteral("edt_h1"), QStringLiteral("Gas\nleak")},
        {QStringLiteral("edt_mm"), QStringLiteral("4321")}};
    // No edt_own, so its event's sim comes out empty and simsOf shows the unit as "-".
    const QMap<QString, QString> noNumber{
        {QStringLiteral("edt_wdt1"), QStringLiteral("a unit without its number")},
        {QStringLiteral("edt_mm"), QStringLiteral("2222")}};
    // Swedish numbers recorded on a laptop reading them as in Finland; the foreign-number rows and
    // the region slot search for them.
    const QMap<QString, QString> swede{
        {QStringLiteral("edt_own"), QStringLiteral("+46 70 123 45 67")},
        {QStringLiteral("edt_call1"), QStringLiteral("070-765 43 21")},
        {QStringLiteral("edt_mm"), QStringLiteral("7777")}};
    // Berg's unit is verified at minute 10, which keeps it out of the "not verified since" answer.
    Visit bergVerified = visit(berg, 10, QStringLiteral("verify"));
    Visit bergRead = visit(bergLater, 40, QStringLiteral("upload"));
    bergRead.batchLabel = QStringLiteral("Berg, 2nd floor");
    Visit lindHalf = visit(lind, 30);
    lindHalf.outcome = Outcome::GaveUp;
    lindHalf.halfWritten = true;
    // This verify fails at minute 50, so Swede's unit counts as not verified even though a verify
    // was made.
    Visit swedeFailedVerify = visit(swede, 50, QStringLiteral("verify"));
    swedeFailedVerify.verifyFailed = true;
    Visit bergFirst = visit(berg, 0);
    bergFirst.batchLabel = QStringLiteral("Berg");
    // Anna's events are recorded in this list order, taking keys 1 to 5, although their times run
    // 0, 10, 5, 30 and 7 minutes.
    record(m_anna, {bergFirst, bergVerified, visit(lind, 5), lindHalf, visit(noNumber, 7)});
    record(m_ben, {bergRead, visit(sql, 20), visit(swede, 45), swedeFailedVerify});
    // Anna syncs again after Ben so that her register ends up holding every event the server
    // holds; the comparisons of the server with "--local" rely on that.
    for (const Laptop *l : {&m_anna, &m_ben, &m_anna}) {
        const Run r = sync(*l, socketUrl(m_team));
        QVERIFY2(r.exitCode == 0, r.err.constData());
    }
}

void tst_TeamSearch::cleanupTestCase()
{
    // Fails if the server cannot be stopped, which would leave its process behind.
    QVERIFY(m_server.stop());
}

tst_TeamSearch::Laptop tst_TeamSearch::laptop(const QString &host)
{
    Laptop l;
    l.host = host;
    // The pre-increment starts folders at laptop1; the folder is created before use because
    // record() opens a register inside it.
    l.data = m_root.filePath(QStringLiteral("laptop%1").arg(++m_laptops));
    QDir().mkpath(l.data);
    // Owner-only, as a real data folder would be.
    QFile::setPermissions(l.data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return l;
}

void tst_TeamSearch::record(const Laptop &laptop, const QList<Visit> &visits)
{
    // Opens or creates the laptop's register without the tool, so the fixtures need no sync to
    // exist locally.
    Register reg(laptop.registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    for (const Visit &visit : visits) {
        FieldModel fields;
        for (auto it = visit.values.begin(); it != visit.values.end(); ++it)
            fields.setText(fieldIndex(it.key()), it.value());
        RegisterEvent e;
        // For example, Anna's third event gets "anna-laptop-3".
        e.key = QStringLiteral("%1-%2").arg(laptop.host).arg(++m_events);
        e.time = m_t0.addSecs(60 * visit.minute);
        e.direction = visit.direction;
        e.outcome = visit.outcome;
        e.halfWritten = visit.halfWritten;
        e.verifyFailed = visit.verifyFailed;
        e.host = laptop.host;
        // The part of the host before the first '-', so "ben-laptop" gives "ben", the operator
        // checked in the JSON and in "by ben on ben-laptop".
        e.operatorName = laptop.host.section(u'-', 0, 0);
        e.batchLabel = visit.batchLabel;
        if (!visit.batchLabel.isEmpty()) {
            e.batchRun = QStringLiteral("run-%1").arg(visit.batchLabel);
            e.batchRow = 1;
        }
        // The sim is read back from the built image, not from the values map, so a unit's number
        // is whatever downloadImage wrote for edt_own.
        e.image = downloadImage(fields);
        e.imageSha256 = QString::fromLatin1(
            QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
        e.sim = simNumberOf(e.image);
        // Each event must be added as new; the running m_events count keeps every key distinct.
        QCOMPARE(reg.record(e, &why), Register::Added::New);
    }
}

QString tst_TeamSearch::makeDatabase()
{
    // The name is taken before the script runs; a failing script only warns, and the slot then
    // fails when the tool cannot use the database.
    const QString name = QStringLiteral("search_%1").arg(++m_databases);
    QString out;
    // Runs the team script in the postgres maintenance database with the target name passed as the
    // variable db.
    if (!m_server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL),
                       {QStringLiteral("db=%1").arg(name)}))
        qWarning("%s", qPrintable(out));
    return name;
}

QString tst_TeamSearch::socketUrl(const QString &database) const
{
    // No host before the path; the server's folder goes in the host parameter, as libpq does for a
    // Unix socket directory, with port and user added in that order.
    return QStringLiteral("postgresql:///%1?host=%2&port=%3&user=%4")
        .arg(database, m_server.folder())
        .arg(m_server.port())
        .arg(kInstaller);
}

Run tst_TeamSearch::tool(const Laptop &laptop, const QString &url, const QStringList &arguments)
{
    // Every run gets its own environment, so two laptops in one slot never share data, settings or
    // region.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), laptop.data);
    // Settings under the laptop's folder, so nothing from this machine's own configuration reaches
    // the tool.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), laptop.data + QStringLiteral("/config"));
    environment.insert(QStringLiteral("TALVIMO_REGISTER_URL"), url);
    environment.insert(QStringLiteral("TALVIMO_REGION"), laptop.region);
    environment.insert(QStringLiteral("PGPASSFILE"), m_passFile);
    environment.insert(QStringLiteral("HOME"), m_root.path()); // no ~/.postgresql of its own
    process.setProcessEnvironment(environment);
    return runProcess(process, QStringLiteral(TALVIMO_CLI), arguments);
}

Run tst_TeamSearch::sync(const Laptop &laptop, const QString &url)
{
    // Sends this laptop's events and takes the others' from the server at url.
    return tool(laptop, url, {QStringLiteral("register"), QStringLiteral("sync")});
}

QString tst_TeamSearch::serverValue(const QString &database, const QString &select)
{
    QString out;
    // The output is trimmed, so a count comes back as a bare number such as "5" that compares as a
    // string.
    if (!m_server.psql(database, select, &out))
        qWarning("%s", qPrintable(out));
    return out.trimmed();
}

void tst_TeamSearch::theServerAnswersAsTheLaptopsRegister_data()
{
    // Each row is the tool's arguments after "units" and the SIMs, in order, that both the server
    // and the laptop must give.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sims"); // as both answer
    const QString berg = QStringLiteral("0401234567");
    const QString lind = QStringLiteral("+358 40 999 9999");
    const QString sql = QStringLiteral("0405555555");
    const QString swede = QStringLiteral("+46 70 123 45 67");
    // No condition: all five units, the unit without a number last.
    QTest::newRow("every unit") << QStringList{}
                                << QStringList{berg, sql, lind, swede, "-"}.join(u',');
    QTest::newRow("a text, case folded")
        << QStringList{QStringLiteral("search"), QStringLiteral("KITCHEN DOOR")} << berg;
    // A text that spans a line break between two different settings is not found.
    QTest::newRow("a text across two settings")
        << QStringList{QStringLiteral("search"), QStringLiteral("kitchen door\nMum")} << QString();
    // A line break inside a single setting is found, case folded, in the sql unit's edt_h1.
    QTest::newRow("a line break within a setting")
        << QStringList{QStringLiteral("search"), QStringLiteral("GAS\nleak")} << sql;
    // "765 4321" was in Berg's call1 only before Ben's upload changed it, so only current settings
    // are searched and nothing comes back.
    QTest::newRow("a text of the settings before")
        << QStringList{QStringLiteral("search"), QStringLiteral("765 4321")} << QString();
    // Berg's own number and Lind's call2 are the same number written in two ways, so both units
    // match.
    QTest::newRow("a number in any telephone field")
        << QStringList{QStringLiteral("--number"), QStringLiteral("+358 40 123 4567")}
        << QStringList{berg, lind}.join(u',');
    // Matches "040 2222222", the call1 value Berg's unit has after Ben's upload.
    QTest::newRow("a number in one field")
        << QStringList{QStringLiteral("--field"), QStringLiteral("call1=+358402222222")} << berg;
    QTest::newRow("a text in one field")
        << QStringList{QStringLiteral("--field"), QStringLiteral("wdt1=a unit without its number")}
        << QStringLiteral("-");
    // Only Lind's unit is expected here.
    QTest::newRow("the factory password")
        << QStringList{QStringLiteral("--factory-password")} << lind;
    QTest::newRow("half-written") << QStringList{QStringLiteral("--half-written")} << lind;
    // Every unit except Berg's, whose verify at minute 10 succeeded; Swede's verify failed and so
    // does not count.
    QTest::newRow("not verified since")
        << QStringList{QStringLiteral("--not-verified-since"), QStringLiteral("2024-05-01")}
        << QStringList{sql, lind, swede, "-"}.join(u',');
    // The conditions are combined, so the answer is narrowed to Lind's unit alone.
    QTest::newRow("all conditions at once")
        << QStringList{QStringLiteral("search"), QStringLiteral("mum"), QStringLiteral("--number"),
                       QStringLiteral("040 123 4567"), QStringLiteral("--half-written")}
        << lind;
}

void tst_TeamSearch::theServerAnswersAsTheLaptopsRegister()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, sims);
    // Every row's arguments follow the "units" command.
    const QStringList units = QStringList{QStringLiteral("units")} + arguments;
    // Anna's register holds every event the server holds: the two answer alike, the table
    // as the JSON, and the units by Anna's IDs.
    const Run server =
        tool(m_anna, socketUrl(m_team), units + QStringList{QStringLiteral("--json")});
    const Run laptop =
        tool(m_anna, socketUrl(m_team),
             units + QStringList{QStringLiteral("--json"), QStringLiteral("--local")});
    QVERIFY2(server.exitCode == 0 && laptop.exitCode == 0, server.err + laptop.err);
    QVERIFY2(server.err.contains("searched on the team server"), server.err.constData());
    QVERIFY2(laptop.err.contains("on this laptop's register, as of the last sync at"),
             laptop.err.constData());
    QCOMPARE(simsOf(server.out), sims);
    // Byte for byte, so order, columns and IDs must match, not just the set of units.
    QCOMPARE(server.out, laptop.out);
    // The human-readable table must match as well.
    const Run table = tool(m_anna, socketUrl(m_team), units);
    const Run localTable = tool(m_anna, socketUrl(m_team), units + QStringList{"--local"});
    QCOMPARE(table.out, localTable.out);
}

void tst_TeamSearch::aUnitShownAsTheLaptopsRegisterShowsIt()
{
    // A unit by its number, and the unit without one by Anna's ID of it.
    for (const QString &unit : {QStringLiteral("+358 40 123 4567"), QStringLiteral("#3")}) {
        for (const QStringList &format : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
            const QStringList show =
                QStringList{QStringLiteral("units"), QStringLiteral("show"), unit} + format;
            const Run server = tool(m_anna, socketUrl(m_team), show);
            const Run laptop = tool(m_anna, socketUrl(m_team), show + QStringList{"--local"});
            QVERIFY2(server.exitCode == 0 && laptop.exitCode == 0, server.err + laptop.err);
            QVERIFY2(server.err.contains("searched on the team server"), server.err.constData());
            QCOMPARE(server.out, laptop.out);
        }
    }
    // Both installers' transfers, and what Ben's read found changed.
    const Run r =
        tool(m_anna, socketUrl(m_team),
             {QStringLiteral("units"), QStringLiteral("show"), QStringLiteral("0401234567")});
    // Berg's unit has events from both laptops.
    QVERIFY2(r.out.contains("on ben-laptop") && r.out.contains("on anna-laptop"),
             r.out.constData());
    // Ben's read shows the changed call1 as old -> new.
    QVERIFY2(r.out.contains("\"+358 40 765 4321\" -> \"040 2222222\""), r.out.constData());
    // The export holds the same table.
    const QString onServer = m_root.filePath(QStringLiteral("server.csv"));
    const QString here = m_root.filePath(QStringLiteral("laptop.csv"));
    QCOMPARE(
        tool(m_anna, socketUrl(m_team),
             {QStringLiteral("units"), QStringLiteral("export"), QStringLiteral("--csv"), onServer})
            .exitCode,
        0);
    QCOMPARE(tool(m_anna, socketUrl(m_team),
                  {QStringLiteral("units"), QStringLiteral("export"), QStringLiteral("--csv"), here,
                   QStringLiteral("--local")})
                 .exitCode,
             0);
    QFile a(onServer), b(here);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The two exports must be identical byte for byte.
    QCOMPARE(a.readAll(), b.readAll());
}

void tst_TeamSearch::anotherLaptopsUnitIsFoundBeforeThisOneSyncs()
{
    // Ben's unit reaches the server with his sync; Carl has never synced, and his own
    // transfer of today waits on his laptop.
    const QString db = makeDatabase();
    const Laptop ben = laptop(QStringLiteral("ben-laptop"));
    record(ben, {visit({{QStringLiteral("edt_own"), QStringLiteral("0401234567")},
                        {QStringLiteral("edt_wdt1"), QStringLiteral("Mrs Berg, kitchen door")}},
                       0)});
    QCOMPARE(sync(ben, socketUrl(db)).exitCode, 0);
    Laptop carl = laptop(QStringLiteral("carl-laptop"));
    // Carl's transfer comes 90 minutes after m_t0, and Carl never syncs.
    record(carl, {visit({{QStringLiteral("edt_own"), QStringLiteral("0406666666")},
                         {QStringLiteral("edt_wdt1"), QStringLiteral("Mrs Berg's sister")}},
                        90)});
    Run r = tool(carl, socketUrl(db),
                 {QStringLiteral("units"), QStringLiteral("search"), QStringLiteral("berg"),
                  QStringLiteral("--json")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.err.contains("searched on the team server"), r.err.constData());
    // Ben's unit, and Carl's own, which the search sent first.
    QCOMPARE(simsOf(r.out), QStringLiteral("0401234567,0406666666"));
    const QJsonArray units = QJsonDocument::fromJson(r.out).array();
    // ID 0 marks a unit the laptop's own register does not hold; Carl's own unit has register ID
    // 1.
    QCOMPARE(units[0][QStringLiteral("id")].toInt(), 0); // not on Carl's laptop yet
    QCOMPARE(units[0][QStringLiteral("operator")].toString(), QStringLiteral("ben"));
    QCOMPARE(units[1][QStringLiteral("id")].toInt(), 1);

    // Carl's register itself knows only his own unit: no sync has gone through.
    r = tool(carl, socketUrl(db),
             {QStringLiteral("units"), QStringLiteral("search"), QStringLiteral("berg"),
              QStringLiteral("--local")});
    // One line more than the single unit Carl's register holds.
    QCOMPARE(r.lines().size(), 1 + 1);
    QVERIFY2(r.err.contains("no sync with the team register has gone through yet"),
             r.err.constData());
    r = tool(carl, socketUrl(db),
             {QStringLiteral("units"), QStringLiteral("show"), QStringLiteral("040 123 4567")});
    // The number written with blanks still finds Ben's unit on the server.
    QVERIFY2(r.exitCode == 0 && r.out.contains("by ben on ben-laptop"), r.err + r.out);
}

void tst_TeamSearch::numbersAreComparedAsNumbers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("sims");
    // The stored value has +358 and blanks; the search is written with a leading 0.
    QTest::newRow("stored with +358 and blanks, asked as in Finland")
        << QStringList{QStringLiteral("--number"), QStringLiteral("040 9999999")}
        << QStringLiteral("+358 40 999 9999");
    // The 00 international prefix finds Berg's own number and Lind's call2.
    QTest::newRow("stored as in Finland, asked with 00")
        << QStringList{QStringLiteral("--number"), QStringLiteral("00358 40 123 4567")}
        << QStringLiteral("0401234567,+358 40 999 9999");
    // Only Lind's unit holds this number in call2.
    QTest::newRow("in one field, asked otherwise")
        << QStringList{QStringLiteral("--field"), QStringLiteral("call2=+358-40-123-45-67")}
        << QStringLiteral("+358 40 999 9999");
    // A Swedish number with 00 finds the +46 number recorded on a Finnish laptop.
    QTest::newRow("a foreign number")
        << QStringList{QStringLiteral("--number"), QStringLiteral("0046 70 123 45 67")}
        << QStringLiteral("+46 70 123 45 67");
    // This row runs "units show" itself; its sims column is left empty and the slot checks the
    // first line of the output instead.
    QTest::newRow("a SIM number, written otherwise")
        << QStringList{QStringLiteral("units"), QStringLiteral("show"),
                       QStringLiteral("+358 40 123 4567")}
        << QString();
}

void tst_TeamSearch::numbersAreComparedAsNumbers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, sims);
    // The show row is told apart by its first argument and is checked for the SIM as stored.
    if (arguments.first() == u"units") {
        const Run r = tool(m_anna, socketUrl(m_team), arguments);
        // The unit shown is Berg's, with its number as stored, not as asked.
        QVERIFY2(r.exitCode == 0 && r.out.startsWith("Unit 0401234567"), r.err + r.out);
        QVERIFY2(r.err.contains("searched on the team server"), r.err.constData());
        return;
    }
    const Run r = tool(m_anna, socketUrl(m_team),
                       QStringList{QStringLiteral("units")} + arguments +
                           QStringList{QStringLiteral("--json")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.err.contains("searched on the team server"), r.err.constData());
    QCOMPARE(simsOf(r.out), sims);
}

void tst_TeamSearch::searchTextIsOnlyData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sims");
    const QString sql = QStringLiteral("0405555555");
    // Found in wdt1, case folded.
    QTest::newRow("a quote") << QStringLiteral("o'brien") << sql;
    QTest::newRow("a lone quote") << QStringLiteral("'") << sql;
    // The percent sign is matched as a literal character in "50%".
    QTest::newRow("a percent sign") << QStringLiteral("%") << sql;
    // As a wildcard "%berg" would match Berg's text; taken literally, nothing holds it.
    QTest::newRow("a percent sign not there") << QStringLiteral("%berg") << QString();
    // Found literally in "off_site".
    QTest::newRow("an underscore") << QStringLiteral("f_s") << sql;
    // As a wildcard "of_" would match "off"; taken literally, no stored text holds "of_".
    QTest::newRow("an underscore as a wildcard") << QStringLiteral("of_") << QString();
    QTest::newRow("backslashes") << QStringLiteral("c:\\units\\") << sql;
    // The stored text has a blank before the quote, not a backslash, so nothing matches.
    QTest::newRow("a backslash and a quote") << QStringLiteral("\\\"north") << QString();
    QTest::newRow("a double quote") << QStringLiteral("\"north\"") << sql;
    QTest::newRow("a statement") << QStringLiteral("'; drop table events; --") << sql;
    QTest::newRow("a statement not there")
        << QStringLiteral("x'); DELETE FROM units; --") << QString();
    // Placeholder syntax of several database drivers, which must not be bound to anything.
    QTest::newRow("placeholders") << QStringLiteral("? $1 :a") << QString();
    QTest::newRow("an array") << QStringLiteral("{\"a\",NULL}") << QString();
    // A lone line break matches the sql unit's edt_h1.
    QTest::newRow("a line break") << QStringLiteral("\n") << sql;
}

void tst_TeamSearch::searchTextIsOnlyData()
{
    QFETCH(QString, text);
    QFETCH(QString, sims);
    // Counted before the searches, so any text that changed the events table would show in the
    // count.
    const QString events = serverValue(m_team, QStringLiteral("SELECT count(*) FROM events"));
    // The same text is tried both as a free search and as the whole value of wdt3.
    for (const QStringList &how :
         {QStringList{QStringLiteral("search"), text},
          QStringList{QStringLiteral("--field"), QStringLiteral("wdt3=") + text}}) {
        const Run r = tool(m_anna, socketUrl(m_team),
                           QStringList{QStringLiteral("units")} + how +
                               QStringList{QStringLiteral("--json")});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY2(r.err.contains("searched on the team server"), r.err.constData());
        if (how.first() == u"search")
            QCOMPARE(simsOf(r.out), sims);
        else
            QCOMPARE(simsOf(r.out), text == u"'; drop table events; --" ? sims : QString());
        const Run laptop =
            tool(m_anna, socketUrl(m_team),
                 QStringList{QStringLiteral("units")} + how +
                     QStringList{QStringLiteral("--json"), QStringLiteral("--local")});
        // Whatever the server makes of the text, the laptop's register must give the same answer.
        QCOMPARE(r.out, laptop.out);
    }
    // No text added or removed any event on the server.
    QCOMPARE(serverValue(m_team, QStringLiteral("SELECT count(*) FROM events")), events);
}

void tst_TeamSearch::aLaptopOfAnotherCountryReadsTheNumbersItself()
{
    // Dagny reads numbers as in Sweden: no laptop of hers has read the team's numbers yet, and
    // her search reads them itself, beside what the Finnish laptops read.
    Laptop dagny = laptop(QStringLiteral("dagny-laptop"));
    // SE only in the tool's environment; the events were recorded with FI.
    dagny.region = QStringLiteral("SE");
    Run r = tool(dagny, socketUrl(m_team),
                 {QStringLiteral("units"), QStringLiteral("--number"),
                  QStringLiteral("070 765 4321"), QStringLiteral("--json")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.err.contains("searched on the team server"), r.err.constData());
    QCOMPARE(simsOf(r.out), QStringLiteral("+46 70 123 45 67"));
    // In Sweden 040 123 4567 is a number of Malmö: the units that hold it as in Finland
    // are not found by it in full.
    r = tool(dagny, socketUrl(m_team),
             {QStringLiteral("units"), QStringLiteral("--number"),
              QStringLiteral("+358 40 123 4567"), QStringLiteral("--json")});
    QVERIFY2(r.err.contains("searched on the team server"), r.err.constData());
    QCOMPARE(simsOf(r.out), QString());
    // The same stored number gets one key per region: FI gives +358401234567, SE +46401234567, so
    // each laptop's reading is kept beside the other.
    QCOMPARE(serverValue(m_team, QStringLiteral("SELECT sim_key FROM sim_keys WHERE region = 'FI'"
                                                " AND sim = '0401234567'")),
             QStringLiteral("+358401234567"));
    QCOMPARE(serverValue(m_team, QStringLiteral("SELECT sim_key FROM sim_keys WHERE region = 'SE'"
                                                " AND sim = '0401234567'")),
             QStringLiteral("+46401234567"));
}

void tst_TeamSearch::aStoppedServerLeavesTheSearchToTheLaptop()
{
    const QStringList search{QStringLiteral("units"), QStringLiteral("search"),
                             QStringLiteral("berg")};
    // Taken while the server runs, to compare with the fallback answer.
    const Run before = tool(m_anna, socketUrl(m_team), search);
    // The two runs in between see a stopped server; it is restarted before any check, so a failed
    // check cannot leave it down for later slots.
    QVERIFY(m_server.stop());
    const Run r = tool(m_anna, socketUrl(m_team), search);
    const Run serverOnly =
        tool(m_anna, socketUrl(m_team), search + QStringList{QStringLiteral("--server-only")});
    QString why;
    QVERIFY2(m_server.start(&why), qPrintable(why));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(r.out, before.out); // the laptop has the team's events of its last sync
    QVERIFY2(r.err.contains("the team server could not be searched") &&
                 r.err.contains("cannot be reached") &&
                 r.err.contains("Searched on this laptop's register, as of the last sync at"),
             r.err.constData());
    // With "--server-only" there is no fallback: exit code 10 and nothing on stdout.
    QCOMPARE(serverOnly.exitCode, 10);
    QVERIFY(serverOnly.out.isEmpty());
    QVERIFY2(serverOnly.err.contains("could not be searched"), serverOnly.err.constData());
}

void tst_TeamSearch::aServerThatDoesNotAnswerLeavesTheSearchToTheLaptop()
{
    // A server that takes the connection and says nothing: the search waits no longer than
    // its connect timeout.
    QTcpServer silent;
    // Listens on loopback but is never read from, so a client that connects gets no answer at all.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
                            .arg(kInstaller)
                            .arg(silent.serverPort())
                            .arg(m_team);
    const Run r =
        tool(m_anna, url,
             {QStringLiteral("units"), QStringLiteral("--number"), QStringLiteral("040 222 2222")});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.out.contains("0401234567"), r.out + r.err);
    QVERIFY2(r.err.contains("could not be searched") &&
                 r.err.contains("on this laptop's register, as of the last sync"),
             r.err.constData());
}

void tst_TeamSearch::anOlderServerSaysSoUntilItsScriptRunsAgain()
{
    // A team register of the second version, which syncs but keeps nothing for searches.
    const QString db = makeDatabase();
    QString out;
    // Drops the search tables, functions and index and sets the schema value to '2', so the
    // database looks like an older team register.
    QVERIFY2(m_server.psql(
                 db,
                 QStringLiteral("DROP FUNCTION refresh_units(text); DROP FUNCTION "
                                "rebuild_units(text, text[], text[]); DROP TABLE units, "
                                "search_marks, image_index, sim_keys; DROP INDEX events_image; "
                                "UPDATE meta SET value = '2' WHERE key = 'schema'"),
                 &out),
             qPrintable(out));
    const Laptop erik = laptop(QStringLiteral("erik-laptop"));
    record(erik, {visit({{QStringLiteral("edt_own"), QStringLiteral("0407777777")}}, 0)});
    // Erik's event reaches the old server, which keeps it without any search data.
    QCOMPARE(sync(erik, socketUrl(db)).exitCode, 0);
    // Fanny records nothing, so any unit in her answers can only come from the server.
    const Laptop fanny = laptop(QStringLiteral("fanny-laptop"));
    const QStringList units{QStringLiteral("units"), QStringLiteral("--json")};
    Run r = tool(fanny, socketUrl(db), units);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(simsOf(r.out), QString()); // Fanny's own register is empty
    QVERIFY2(r.err.contains("older version") && r.err.contains("team-register.sql") &&
                 r.err.contains("on this laptop's register"),
             r.err.constData());

    // Its keeper runs the script of this version: the server searches, the numbers and
    // settings of the events it already had read by the first search.
    QVERIFY2(m_server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL),
                           {QStringLiteral("db=%1").arg(db)}),
             qPrintable(out));
    r = tool(fanny, socketUrl(db), units);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.err.contains("searched on the team server"), r.err.constData());
    // The event synced before the upgrade is found by the first search after it.
    QCOMPARE(simsOf(r.out), QStringLiteral("0407777777"));
}

void tst_TeamSearch::anErasureLeavesNothingOfTheUnitOnTheServer()
{
    const QString db = makeDatabase();
    const Laptop gus = laptop(QStringLiteral("gus-laptop"));
    const Laptop hanna = laptop(QStringLiteral("hanna-laptop"));
    // Gus records two units; the second, with another number, is the one that must survive the
    // erasure.
    record(gus, {visit({{QStringLiteral("edt_own"), QStringLiteral("0408888888")},
                        {QStringLiteral("edt_wdt1"), QStringLiteral("Mr Holm, stairs")}},
                       0),
                 visit({{QStringLiteral("edt_own"), QStringLiteral("0409000000")}}, 1)});
    // Hanna records Gus's first number in +358 form with the same text, so the server holds it
    // from two laptops.
    record(hanna, {visit({{QStringLiteral("edt_own"), QStringLiteral("+358 40 888 8888")},
                          {QStringLiteral("edt_wdt1"), QStringLiteral("Mr Holm, stairs")}},
                         2)});
    // Gus syncs again after Hanna so that his register also holds her event.
    for (const Laptop *l : {&gus, &hanna, &gus})
        QCOMPARE(sync(*l, socketUrl(db)).exitCode, 0);
    const QStringList holm{QStringLiteral("units"), QStringLiteral("search"),
                           QStringLiteral("holm"), QStringLiteral("--json")};
    // The two events of one number are found as a single unit.
    QCOMPARE(simsOf(tool(hanna, socketUrl(db), holm).out), QStringLiteral("+358 40 888 8888"));

    // Gus erases the unit; the erasure waits on his laptop.
    {
        Register reg(gus.registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        // Looked up by the number as Gus stored it.
        const auto unit = reg.unit(QStringLiteral("0408888888"), &why);
        QVERIFY2(unit, qPrintable(why));
        RegisterErasure removed;
        QVERIFY2(reg.erase(unit->id, &removed, &why), qPrintable(why));
        // One erasure waits to be sent; nothing has reached the server yet.
        QCOMPARE(reg.pendingErasureCount(), 1);
    }
    // His search sends it first: the server finds the unit no more.
    Run r = tool(gus, socketUrl(db), holm);
    QVERIFY2(r.exitCode == 0 && r.err.contains("searched on the team server"), r.err.constData());
    QCOMPARE(simsOf(r.out), QString());
    // Hanna's event of the same number is gone as well: only Gus's other unit is left.
    r = tool(hanna, socketUrl(db), {QStringLiteral("units"), QStringLiteral("--json")});
    QCOMPARE(simsOf(r.out), QStringLiteral("0409000000"));
    // Nor does the server keep anything it read of the unit's number or settings.
    for (const char *select :
         {"SELECT count(*) FROM sim_keys WHERE sim_key = '+358408888888'",
          "SELECT count(*) FROM units WHERE sim_key = '+358408888888' OR sim LIKE '%888%'",
          "SELECT count(*) FROM image_index WHERE search_text LIKE '%holm%'"})
        QCOMPARE(serverValue(db, QLatin1StringView(select)), QStringLiteral("0"));
}

// Runs the slots without a GUI application object.
QTEST_GUILESS_MAIN(tst_TeamSearch)
#include "tst_teamsearch.moc"
