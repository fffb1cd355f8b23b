// The team register's address: what reaches libpq, a password never kept, TLS for a host
// that is not this machine, and the one setting with the environment over the file.
#include "TestHome.h"
#include "team/TeamAddress.h"
#include "team/TeamSetting.h"

#include <QtTest>

using namespace talvimo;

class tst_TeamAddress : public QObject
{
    Q_OBJECT

private slots:
    void anAddressReachesLibpqAsMeant_data();
    void anAddressReachesLibpqAsMeant();
    void anAddressIsRefused_data();
    void anAddressIsRefused();
    void theSettingIsKeptWithoutSecretsAndTheEnvironmentWins();
};

void tst_TeamAddress::anAddressReachesLibpqAsMeant_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("options");

    QTest::newRow("a server elsewhere: TLS with its certificate checked")
        << "postgresql://installer@registry.example/care"
        << "registry.example" << -1 << "care"
        << "installer" << QStringList{"sslmode=verify-full", "connect_timeout=5"};
    QTest::newRow("the address's own TLS mode stays")
        << "postgresql://installer@registry.example:6432/care?sslmode=require&connect_timeout=2"
        << "registry.example" << 6432 << "care"
        << "installer" << QStringList{"sslmode=require", "connect_timeout=2"};
    QTest::newRow("this machine: no TLS asked for") << "postgres://anna@localhost/care"
                                                    << "localhost" << -1 << "care"
                                                    << "anna" << QStringList{"connect_timeout=5"};
    QTest::newRow("a Unix socket's folder")
        << "postgresql:///care?host=/run/postgresql&user=anna&port=5433"
        << "/run/postgresql" << 5433 << "care"
        << "anna" << QStringList{"connect_timeout=5"};
    QTest::newRow("a client certificate")
        << "postgresql://anna@10.1.2.3/care?sslcert=/home/anna/.postgresql/anna.crt&sslkey=/home/"
           "anna/.postgresql/anna.key"
        << "10.1.2.3" << -1 << "care"
        << "anna"
        << QStringList{"sslcert=/home/anna/.postgresql/anna.crt",
                       "sslkey=/home/anna/.postgresql/anna.key", "sslmode=verify-full",
                       "connect_timeout=5"};
}

void tst_TeamAddress::anAddressReachesLibpqAsMeant()
{
    QFETCH(QString, url);
    QString why;
    const auto a = TeamAddress::parse(url, &why);
    QVERIFY2(a, qPrintable(why));
    QTEST(a->host, "host");
    QTEST(a->port, "port");
    QTEST(a->database, "database");
    QTEST(a->user, "user");
    QTEST(a->options, "options");
}

void tst_TeamAddress::anAddressIsRefused_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("said");
    QTest::newRow("a password in the address") << "postgresql://anna:secret@registry.example/care"
                                               << "~/.pgpass";
    QTest::newRow("a password as an option")
        << "postgresql://anna@registry.example/care?password=secret"
        << "~/.pgpass";
    QTest::newRow("another way to a password file")
        << "postgresql://anna@registry.example/care?passfile=/tmp/x"
        << "~/.pgpass";
    QTest::newRow("a key libpq would run with")
        << "postgresql://anna@registry.example/care?options=-cfoo"
        << "none of";
    QTest::newRow("a value that would make keys of its own")
        << "postgresql://anna@registry.example/care?sslrootcert=a%20sslmode=disable"
        << "blanks";
    QTest::newRow("no database") << "postgresql://anna@registry.example"
                                 << "no database";
    QTest::newRow("not PostgreSQL") << "https://registry.example/care"
                                    << "no PostgreSQL address";
}

void tst_TeamAddress::anAddressIsRefused()
{
    QFETCH(QString, url);
    QFETCH(QString, said);
    QString why;
    QVERIFY(!TeamAddress::parse(url, &why));
    QVERIFY2(why.contains(said), qPrintable(why));
}

void tst_TeamAddress::theSettingIsKeptWithoutSecretsAndTheEnvironmentWins()
{
    TestHome home;
    qunsetenv("TALVIMO_REGISTER_URL");
    QCOMPARE(teamSetting().source, TeamSetting::Source::None);
    QString why;
    QVERIFY(!storeTeamUrl(QStringLiteral("postgresql://anna:secret@registry.example/care"), &why));
    QVERIFY2(storeTeamUrl(QStringLiteral("postgresql://anna@registry.example/care"), &why),
             qPrintable(why));
    QCOMPARE(teamSetting().url, QStringLiteral("postgresql://anna@registry.example/care"));
    QCOMPARE(teamSetting().source, TeamSetting::Source::Settings);
    qputenv("TALVIMO_REGISTER_URL", "postgresql://ben@other.example/care");
    QCOMPARE(teamSetting().url, QStringLiteral("postgresql://ben@other.example/care"));
    QCOMPARE(teamSetting().source, TeamSetting::Source::Environment);
    qunsetenv("TALVIMO_REGISTER_URL");
    QVERIFY2(storeTeamUrl(QString(), &why), qPrintable(why));
    QCOMPARE(teamSetting().source, TeamSetting::Source::None);
    // The settings file never held the password, and is the user's alone.
    QFile file(home.configDir() + QStringLiteral("/talvimo/configurator.conf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("secret"));
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

QTEST_GUILESS_MAIN(tst_TeamAddress)
#include "tst_teamaddress.moc"
