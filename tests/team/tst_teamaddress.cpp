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
    void aPasswordIsNeverShown_data();
    void aPasswordIsNeverShown();
    void theStoredFormReadsBackAsTheSameAddress_data();
    void theStoredFormReadsBackAsTheSameAddress();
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
    // libpq tries a list of hosts in turn: one elsewhere among them needs TLS as well.
    QTest::newRow("a socket's folder, then a server elsewhere")
        << "postgresql:///care?host=/run/postgresql,registry.example&user=anna"
        << "/run/postgresql,registry.example" << -1 << "care"
        << "anna" << QStringList{"sslmode=verify-full", "connect_timeout=5"};
    QTest::newRow("this machine, then a server elsewhere")
        << "postgresql://anna@localhost/care?host=localhost,registry.example"
        << "localhost,registry.example" << -1 << "care"
        << "anna" << QStringList{"sslmode=verify-full", "connect_timeout=5"};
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
    // libpq's text ends at a NUL: the options after it, TLS among them, would be lost.
    QTest::newRow("a NUL in an option")
        << "postgresql://anna@registry.example/care?sslrootcert=/etc/ca.crt%00"
        << "no PostgreSQL address";
    QTest::newRow("a line break in the database") << "postgresql://anna@registry.example/ca%0Are"
                                                  << "no PostgreSQL address";
    // Kept, it would read back as another address: QUrl writes this character (a
    // noncharacter beyond the first plane) as one that reads back as others.
    QTest::newRow("a character that does not read back")
        << QString::fromUtf8("postgresql:///care?host=registry\U000FFFFF.example")
        << "no PostgreSQL address";
    // libpq's addresses have no fragment: what follows "#" would be kept and shown unread.
    QTest::newRow("a fragment") << "postgresql://anna@registry.example/care#password=secret"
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

void tst_TeamAddress::aPasswordIsNeverShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("after the user, the port out of range")
        << "postgresql://anna:secret@registry.example:99999/care";
    QTest::newRow("after the user, percent-encoded, the port out of range")
        << "postgresql://anna:%73ecret@registry.example:99999/care";
    QTest::newRow("as an option") << "postgresql://anna@registry.example/care?password=secret";
    QTest::newRow("as an option, its key percent-encoded")
        << "postgresql://anna@registry.example/care?pass%77ord=secret";
    QTest::newRow("as an option of an address that is not PostgreSQL's")
        << "postgres1://registry.example/care?password=secret";
    QTest::newRow("as an option of a text that is no address")
        << "postgresql://anna@registry.example:99999/care?sslmode=require&password=secret";
    QTest::newRow("in libpq's key=value form") << "host=registry.example password=secret";
    QTest::newRow("quoted, in libpq's key=value form")
        << "host=registry.example password = 'a secret' dbname=care";
    QTest::newRow("after a fragment") << "postgresql://anna@registry.example/care#password=secret";
}

void tst_TeamAddress::aPasswordIsNeverShown()
{
    QFETCH(QString, text);
    QString why;
    QVERIFY(!TeamAddress::parse(text, &why));
    for (const QString &shown : {TeamAddress::shown(text), why}) {
        QVERIFY2(!shown.contains(u"secret"), qPrintable(shown));
        QVERIFY2(!shown.contains(u"%73ecret"), qPrintable(shown));
    }
    // What is shown still says which address it was.
    QVERIFY2(TeamAddress::shown(text).contains(u"registry.example"),
             qPrintable(TeamAddress::shown(text)));
}

void tst_TeamAddress::theStoredFormReadsBackAsTheSameAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("database");
    QTest::newRow("a blank in the database") << "postgresql://anna@registry.example/my%20care"
                                             << "my care";
    QTest::newRow("a blank at the database's end") << "postgresql://anna@registry.example/care%20"
                                                   << "care ";
    QTest::newRow("a letter beyond ASCII") << "postgresql://anna@registry.example/caf%C3%A9"
                                           << "caf\u00E9";
}

void tst_TeamAddress::theStoredFormReadsBackAsTheSameAddress()
{
    QFETCH(QString, url);
    TestHome home;
    qunsetenv("TALVIMO_REGISTER_URL");
    QString why;
    const auto address = TeamAddress::parse(url, &why);
    QVERIFY2(address, qPrintable(why));
    QTEST(address->database, "database");
    QVERIFY2(storeTeamUrl(url, &why), qPrintable(why));
    const auto stored = TeamAddress::parse(teamSetting().url, &why);
    QVERIFY2(stored, qPrintable(why));
    QCOMPARE(stored->database, address->database);
    QCOMPARE(stored->host, address->host);
    QCOMPARE(stored->user, address->user);
    QCOMPARE(stored->options, address->options);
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
