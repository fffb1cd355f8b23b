// talvimo-team-bench: the team register on a PostgreSQL server on this machine (a
// throwaway cluster, as the tests make one). A laptop's register with 10,000 events waiting
// is sent to the server, then a second laptop with an empty register fetches them all; and
// a laptop sends one event at a time as a transfer adds it.
//
//   talvimo-team-bench [EVENTS]     (default 10000)

#include "PgServer.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "team/RegisterSync.h"
#include "team/TeamAddress.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvimo;

namespace {

RegisterEvent eventOf(int i, const QDateTime &base)
{
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), QStringLiteral("+35840%1").arg(1000000 + i % 2000));
    fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("+35850%1").arg(1000000 + i));
    RegisterEvent e;
    e.image = downloadImage(fields);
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int events = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    PgServer server;
    if (!server.available()) {
        std::fprintf(stderr, "PostgreSQL is not installed (scripts/install-deps --tests)\n");
        return 1;
    }
    QString why, out;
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
    for (int i = 0; i < rounds; ++i) {
        laptop.record(eventOf(events + i, base), &why);
        TeamServer team(*address);
        syncRegister(laptop, team);
    }
    std::printf("a sync after one new event (connect, send, fetch): %.1f ms\n",
                double(one.elapsed()) / rounds);
    server.stop();
    return 0;
}
