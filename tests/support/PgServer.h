#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtGlobal>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

// A throwaway PostgreSQL server for one test program: a cluster made with initdb in a
// folder of its own, listening only on a Unix socket in that folder, stopped and removed
// when the object goes. The server refuses to run as root, so when the tests do it runs as
// the unprivileged user `nobody`, the folder being handed to that user. The superuser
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
    static constexpr int kPort = 5432;              // names the socket in that folder
    bool isRunning() const { return m_running; }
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
            hba.write("local all postgres trust\nlocal all all scram-sha-256\n");
        }
        if (!runAsServer(m_bin + QStringLiteral("/pg_ctl"),
                         {QStringLiteral("-D"), data, QStringLiteral("-l"),
                          m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                          QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
                          QStringLiteral("-k %1 -c listen_addresses='' -p %2 -c fsync=off "
                                         "-c max_connections=40")
                              .arg(m_dir.path())
                              .arg(kPort),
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
                              QStringLiteral("-p"), QString::number(kPort),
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
};
