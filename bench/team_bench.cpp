// talvimo-team-bench: the team register on a PostgreSQL server on this machine (a
// throwaway cluster, as the tests make one). A laptop's register with 10,000 events waiting
// is sent to the server, then a second laptop with an empty register fetches them all; and
// a laptop sends one event at a time as a transfer adds it. Then searches on the server over
// 10,000 units of two transfers each: by a telephone number and by a text, each a median of
// repeated searches on one connection, and as `talvimo units` makes one (connect, check,
// search).
//
//   talvimo-team-bench [EVENTS] [UNITS]     (default 10000 10000)

#include "PgServer.h"
#include "Stats.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "team/RegisterSync.h"
#include "team/TeamAddress.h"
#include "team/TeamSearch.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvimo;

namespace {

// Builds push event i: the own number cycles through 2,000 values while the call number is unique,
// so i = 2001 gives +358401000001 and +358501002001. Each event is one second after the one
// before, and the key bench-i keeps it distinct.
RegisterEvent eventOf(int i, const QDateTime &base)
{
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), QStringLiteral("+35840%1").arg(1000000 + i % 2000));
    fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("+35850%1").arg(1000000 + i));
    RegisterEvent e;
    e.image = downloadImage(fields);
    // The hex SHA-256 is taken over the same bytes just stored in image.
    e.imageSha256 =
        QString::fromLatin1(QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
    e.key = QStringLiteral("bench-%1").arg(i);
    e.time = base.addSecs(i);
    e.direction = QStringLiteral("download");
    e.outcome = Outcome::Success;
    e.host = QStringLiteral("laptop");
    e.sim = simNumberOf(e.image);
    return e;
}

// A unit of the search bench: its own number, a nurse's, and its room in a message.
RegisterEvent unitEvent(int unit, int visit, const QDateTime &base)
{
    // Unit 5 gets own number 0410000005, call number +358 50 2000005 and the message Room 5 has
    // not got up. Both of its visits carry the same fields.
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), QStringLiteral("04%1").arg(10000000 + unit));
    fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("+358 50 %1").arg(2000000 + unit));
    fields.setText(fieldIndex(u"edt_wdt1"), QStringLiteral("Room %1 has not got up").arg(unit));
    RegisterEvent e;
    e.image = downloadImage(fields);
    e.imageSha256 =
        QString::fromLatin1(QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
    // The key and the time, unit × 10 + visit seconds after base (unit 5, visit 1: 51 s), stay
    // distinct because visit is only 0 or 1. The first visit is a download, the second a verify.
    e.key = QStringLiteral("unit-%1-%2").arg(unit).arg(visit);
    e.time = base.addSecs(unit * 10 + visit);
    e.direction = visit == 0 ? QStringLiteral("download") : QStringLiteral("verify");
    e.outcome = Outcome::Success;
    e.host = QStringLiteral("laptop");
    e.sim = simNumberOf(e.image);
    return e;
}

// Searches on the server over `units` units.
void searchBench(PgServer &server, const QTemporaryDir &dir, int units)
{
    QString why, out;
    // Runs the team schema script again with db=talvimo_search, so the searches get a database of
    // their own. On failure psql's output is printed and only this bench is skipped, leaving main
    // to stop the server.
    if (!server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL),
                     {QStringLiteral("db=talvimo_search")})) {
        std::fprintf(stderr, "%s\n", qPrintable(out));
        return;
    }
    // The host is the server's folder, which libpq takes as the directory of its Unix-domain
    // socket. The password for user bench comes from the PGPASSFILE that main has already set.
    const auto address =
        TeamAddress::parse(QStringLiteral("postgresql:///talvimo_search?host=%1&port=%2&user=bench")
                               .arg(server.folder())
                               .arg(server.port()),
                           &why);
    const PhoneNumber finnish(QStringLiteral("FI"));
    // Stored numbers are in the +358 50 form while the number query below is written 050 …. This
    // register, unlike main's, is given a Finnish PhoneNumber.
    Register laptop(dir.filePath(QStringLiteral("search.sqlite")), finnish);
    if (!laptop.open(&why))
        return;
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    // All 2 × units events go into one transaction before the clock starts, so the timed part is
    // the sync alone.
    laptop.begin(&why);
    for (int u = 0; u < units; ++u)
        for (int visit = 0; visit < 2; ++visit)
            laptop.record(unitEvent(u, visit, base), &why);
    laptop.commit(&why);
    QElapsedTimer first;
    first.start();
    SyncResult r;
    {
        // The TeamServer lives only in this block, so its teardown falls inside the timed span.
        TeamServer team(*address);
        r = syncRegister(laptop, team);
    }
    std::printf("the first sync of %d units (%d events), their numbers and settings read for "
                "the server's searches: %.2f s%s\n",
                units, 2 * units, double(first.elapsed()) / 1000, qPrintable(r.problem));

    // One connection, opened once, serves every byNumber and byText search; only whole pays for
    // connecting.
    TeamSearch search(*address, laptop);
    if (!search.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(search.problem()));
        return;
    }
    const int rounds = 21;
    bench::Samples byNumber, byText, whole;
    int found = 0;
    for (int i = 0; i < rounds; ++i) {
        // Multiplying by 7919 spreads the rounds over the units: with 10,000 units, round 2 takes
        // 15838 % 10000 = 5838.
        const int unit = (i * 7919) % units;
        UnitQuery number;
        number.number = QStringLiteral("050 %1").arg(2000000 + unit);
        QElapsedTimer t;
        t.start();
        // A failed search gives an empty list and adds nothing to found.
        found += int(search.units(number, &why).value_or(QList<UnitSummary>()).size());
        byNumber.add(double(t.nsecsElapsed()) / 1e6);
        UnitQuery text;
        // The lower-case start of the unit's message. The trailing has keeps room 5 from also
        // being the start of Room 50's message.
        text.text = QStringLiteral("room %1 has").arg(unit);
        t.start();
        found += int(search.units(text, &why).value_or(QList<UnitSummary>()).size());
        byText.add(double(t.nsecsElapsed()) / 1e6);
        t.start();
        // This span covers constructing fresh, opening it and one search. A failed open still adds
        // its time, and fresh is destroyed only after the sample is taken.
        TeamSearch fresh(*address, laptop);
        if (fresh.open())
            found += int(fresh.units(number, &why).value_or(QList<UnitSummary>()).size());
        whole.add(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("a search on the server over %d units by telephone number: median %.1f ms, "
                "most %.1f ms (goal < 100 ms)\n",
                units, byNumber.median(), byNumber.max());
    std::printf("a search on the server over %d units by text: median %.1f ms, most %.1f ms "
                "(goal < 100 ms)\n",
                units, byText.median(), byText.max());
    std::printf("a search by number as talvimo units makes it (connect, check, search): median "
                "%.1f ms, most %.1f ms\n",
                whole.median(), whole.max());
    // found sums result sizes, so it reaches 3 × rounds when each search returns exactly one unit.
    std::printf("(%d of %d searches found their unit)\n", found, 3 * rounds);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A missing argument gives the default; one that toInt cannot read gives 0.
    const int events = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int units = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10000;
    PgServer server;
    if (!server.available()) {
        std::fprintf(stderr, "PostgreSQL is not installed (scripts/install-deps --tests)\n");
        return 1;
    }
    QString why, out;
    // The or-chain stops at the first failing step. CREATE ROLE … IN ROLE needs talvimo_installers
    // to exist, and here it runs after the schema script.
    if (!server.start(&why) ||
        !server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL)) ||
        !server.psql(QStringLiteral("postgres"),
                     QStringLiteral("CREATE ROLE bench LOGIN PASSWORD 'bench' IN ROLE "
                                    "talvimo_installers"),
                     &out)) {
        std::fprintf(stderr, "%s %s\n", qPrintable(why), qPrintable(out));
        return 1;
    }
    QTemporaryDir dir;
    const QString pass = dir.filePath(QStringLiteral("pgpass"));
    QFile file(pass);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("*:*:*:bench:bench\n");
    file.close();
    // libpq ignores a password file that group or others can read, so it is made owner-only.
    // PGPASSFILE then points every later connection at it, the search bench's included.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    qputenv("PGPASSFILE", QFile::encodeName(pass));
    const auto address = TeamAddress::parse(
        QStringLiteral("postgresql:///talvimo_register?host=%1&port=%2&user=bench")
            .arg(server.folder())
            .arg(server.port()),
        &why);

    Register laptop(dir.filePath(QStringLiteral("a.sqlite")));
    if (!laptop.open(&why))
        return 1;
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    laptop.begin(&why);
    for (int i = 0; i < events; ++i)
        laptop.record(eventOf(i, base), &why);
    laptop.commit(&why);

    QElapsedTimer push;
    push.start();
    SyncResult r;
    {
        TeamServer team(*address);
        r = syncRegister(laptop, team);
    }
    std::printf("push of %d waiting events: %.2f s, %d sent (goal < 10 s)%s\n", events,
                double(push.elapsed()) / 1000, r.sent, qPrintable(r.problem));

    // A second, empty register, so this sync only fetches what the push stored.
    Register other(dir.filePath(QStringLiteral("b.sqlite")));
    other.open(&why);
    QElapsedTimer pull;
    pull.start();
    {
        TeamServer team(*address);
        r = syncRegister(other, team);
    }
    std::printf("pull of %d events into an empty register: %.2f s, %d fetched%s\n", events,
                double(pull.elapsed()) / 1000, r.fetched, qPrintable(r.problem));

    QElapsedTimer one;
    one.start();
    const int rounds = 20;
    // Each round records one event with a key past the first batch (bench-events+i) and connects
    // afresh. elapsed() is in ms, so dividing by rounds gives the mean per round, recording
    // included.
    for (int i = 0; i < rounds; ++i) {
        laptop.record(eventOf(events + i, base), &why);
        TeamServer team(*address);
        syncRegister(laptop, team);
    }
    std::printf("a sync after one new event (connect, send, fetch): %.1f ms\n",
                double(one.elapsed()) / rounds);
    searchBench(server, dir, units);
    server.stop();
    return 0;
}
