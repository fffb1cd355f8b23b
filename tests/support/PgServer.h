#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtGlobal>
#include <algorithm>
#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

// A throwaway PostgreSQL server for one test program: a cluster made with initdb in a
// folder of its own, listening on a Unix socket in that folder and, with TLS only, on a free
// port of 127.0.0.1 (its certificate made by openssl for 127.0.0.1, in certificate()),
// stopped and removed when the object goes. The server refuses to run as root, so when the tests do
// it runs as the unprivileged user `nobody`, the folder being handed to that user. The superuser
// `postgres` logs in over the socket without a password; every other role with one.
// Needs Debian's postgresql package (scripts/install-deps --tests); available() says
// whether it is there.
class PgServer
{
public:
    PgServer()
    {
        QDir lib(QStringLiteral("/usr/lib/postgresql"));
        QStringList versions = lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
            const QString bin = lib.filePath(*it + QStringLiteral("/bin"));
            if (QFile::exists(bin + QStringLiteral("/initdb")) &&
                QFile::exists(bin + QStringLiteral("/pg_ctl"))) {
                m_bin = bin;
                break;
            }
        }
        m_psql = QStandardPaths::findExecutable(QStringLiteral("psql"));
        if (m_psql.isEmpty() && !m_bin.isEmpty())
            m_psql = m_bin + QStringLiteral("/psql");
    }
    ~PgServer() { stop(); }
    PgServer(const PgServer &) = delete;
    PgServer &operator=(const PgServer &) = delete;

    bool available() const { return !m_bin.isEmpty() && QFile::exists(m_psql); }
    QString folder() const { return m_dir.path(); } // the socket's folder
    // Names the socket in that folder too.
    int port() const { return m_tlsPort > 0 ? m_tlsPort : 5432; }
    bool isRunning() const { return m_running; }
    // The TLS port on 127.0.0.1; 0 when openssl was not there to make a certificate.
    int tlsPort() const { return m_tlsPort; }
    QString certificate() const { return m_dir.filePath(QStringLiteral("server.crt")); }
    QString log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("server.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(3000))
                                              : QString();
    }

    // Makes the cluster the first time, then starts the server. False, with `why`.
    bool start(QString *why)
    {
        if (m_running)
            return true;
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        const QString data = m_dir.filePath(QStringLiteral("data"));
        if (!QFile::exists(data)) {
            if (::geteuid() == 0) {
                const passwd *nobody = ::getpwnam("nobody");
                if (!nobody || ::chown(QFile::encodeName(m_dir.path()).constData(), nobody->pw_uid,
                                       nobody->pw_gid) != 0) {
                    *why = QStringLiteral("the folder cannot be given to the user nobody");
                    return false;
                }
            }
            if (!runAsServer(m_bin + QStringLiteral("/initdb"),
                             {QStringLiteral("-D"), data, QStringLiteral("-U"),
                              QStringLiteral("postgres"), QStringLiteral("--auth=trust"),
                              QStringLiteral("-E"), QStringLiteral("UTF8"),
                              QStringLiteral("--locale=C")},
                             why))
                return false;
            // The superuser over the socket as it is; everyone else with a password.
            QFile hba(data + QStringLiteral("/pg_hba.conf"));
            if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                *why = hba.errorString();
                return false;
            }
            hba.write("local all postgres trust\nlocal all all scram-sha-256\n"
                      "hostssl all all 127.0.0.1/32 scram-sha-256\n");
            hba.close();
            makeCertificate(data);
        }
        if (!runAsServer(m_bin + QStringLiteral("/pg_ctl"),
                         {QStringLiteral("-D"), data, QStringLiteral("-l"),
                          m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                          QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
                          QStringLiteral("-k %1 -p %2 -c fsync=off -c max_connections=40 %3")
                              .arg(m_dir.path())
                              .arg(port())
                              .arg(listening()),
                          QStringLiteral("start")},
                         why))
            return false;
        m_running = true;
        return true;
    }

    // Stops the server; `immediate` as if it had lost its power.
    bool stop(bool immediate = false)
    {
        if (!m_running)
            return true;
        QString why;
        m_running = !runAsServer(m_bin + QStringLiteral("/pg_ctl"),
                                 {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")),
                                  QStringLiteral("-m"),
                                  immediate ? QStringLiteral("immediate") : QStringLiteral("fast"),
                                  QStringLiteral("-w"), QStringLiteral("stop")},
                                 &why);
        return !m_running;
    }

    // Runs psql as the superuser on `database`, with the script `file` or the statements
    // `sql`. False, with what psql said.
    bool psql(const QString &database, const QString &sql, QString *output,
              const QString &file = {}, const QStringList &variables = {})
    {
        QStringList arguments{QStringLiteral("-X"), QStringLiteral("-q"),
                              QStringLiteral("-A"), QStringLiteral("-t"),
                              QStringLiteral("-h"), m_dir.path(),
                              QStringLiteral("-p"), QString::number(port()),
                              QStringLiteral("-U"), QStringLiteral("postgres"),
                              QStringLiteral("-d"), database,
                              QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")};
        for (const QString &v : variables)
            arguments << QStringLiteral("-v") << v;
        arguments << (file.isEmpty() ? QStringLiteral("-c") : QStringLiteral("-f"))
                  << (file.isEmpty() ? sql : file);
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(m_psql, arguments);
        const bool done = process.waitForFinished(60000);
        *output = QString::fromUtf8(process.readAll()).trimmed();
        return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private:
    void makeCertificate(const QString &data)
    {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return;
        QProcess process;
        process.setWorkingDirectory(data);
        process.start(
            openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                      QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                      QStringLiteral("-keyout"), QStringLiteral("server.key"),
                      QStringLiteral("-out"), QStringLiteral("server.crt"), QStringLiteral("-days"),
                      QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                      QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return;
        QFile::setPermissions(data + QStringLiteral("/server.key"),
                              QFile::ReadOwner | QFile::WriteOwner);
        QFile::copy(data + QStringLiteral("/server.crt"), certificate());
        if (::geteuid() == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            for (const char *name : {"/server.key", "/server.crt"})
                if (nobody && ::chown(QFile::encodeName(data + QLatin1StringView(name)).constData(),
                                      nobody->pw_uid, nobody->pw_gid) != 0)
                    return;
        }
        m_tlsPort = freePort();
    }

    // A port of 127.0.0.1 free now, kept for the cluster's life.
    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        if (fd >= 0)
            ::close(fd);
        return port;
    }

    QString listening() const
    {
        if (m_tlsPort == 0)
            return QStringLiteral("-c listen_addresses=''");
        return QStringLiteral("-c listen_addresses=127.0.0.1 -c ssl=on "
                              "-c ssl_cert_file=server.crt -c ssl_key_file=server.key");
    }

    // The server's programs, as the user the server runs as.
    bool runAsServer(const QString &program, const QStringList &arguments, QString *why)
    {
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        process.setProcessEnvironment(environment);
        if (::geteuid() == 0)
            process.start(QStringLiteral("runuser"),
                          QStringList{QStringLiteral("-u"), QStringLiteral("nobody"),
                                      QStringLiteral("--"), program} +
                              arguments);
        else
            process.start(program, arguments);
        const bool done = process.waitForFinished(90000);
        if (done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        *why =
            QStringLiteral("%1: %2 %3").arg(program, QString::fromUtf8(process.readAll()), log());
        return false;
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/talvimo-pg-XXXXXX")};
    QString m_bin;
    QString m_psql;
    bool m_running = false;
    int m_tlsPort = 0;
};
