#include "TeamSync.h"

#include "register/Register.h"
#include "team/TeamSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

TeamSync::TeamSync(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &TeamSync::syncNow);
    refresh();
    if (!m_state.url.isEmpty()) {
        m_timer.start();
        // Once the window is up: the first sync never delays it.
        QTimer::singleShot(0, this, &TeamSync::syncNow);
    }
}

TeamSync::~TeamSync()
{
    // A sync cut short loses nothing: what the server had not confirmed goes next time.
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

QString TeamSync::toolProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {here.filePath(QStringLiteral("talvimo")),
                                     here.filePath(QStringLiteral("../tools/cli/talvimo"))}) {
        if (QFileInfo(candidate).isExecutable())
            return QFileInfo(candidate).absoluteFilePath();
    }
    return QStandardPaths::findExecutable(QStringLiteral("talvimo"));
}

void TeamSync::refresh()
{
    const talvimo::TeamSetting setting = talvimo::teamSetting();
    m_state.url = setting.url;
    m_state.fromEnvironment = setting.source == talvimo::TeamSetting::Source::Environment;
    m_state.waiting = 0;
    // Without a team register nothing is counted, and no register made for it.
    talvimo::Register reg(talvimo::Register::defaultPath());
    QString why;
    if (!m_state.url.isEmpty() && reg.open(&why)) {
        m_state.waiting = reg.pendingCount();
        m_state.lastSync =
            QDateTime::fromString(reg.meta(QStringLiteral("team.lastSync")), Qt::ISODate);
    }
    if (m_state.url.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
    emit stateChanged();
}

void TeamSync::syncNow()
{
    if (m_process || m_state.url.isEmpty())
        return;
    const QString tool = m_tool.isEmpty() ? toolProgram() : m_tool;
    if (tool.isEmpty()) {
        m_state.problem = tr("The talvimo tool, which sends and fetches the team register's "
                             "events, is not installed beside this program.");
        emit stateChanged();
        return;
    }
    m_process = new QProcess(this);
    connect(m_process, &QProcess::finished, this, &TeamSync::finished);
    // A tool that does not start never finishes: end its sync alike, or none would run again.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finished(-1, QProcess::CrashExit);
    });
    // Nor may a sync that hangs hold the next ones back for the rest of the session.
    QTimer::singleShot(kSyncLimit, m_process, &QProcess::kill);
    m_state.running = true; // before start(): a tool that fails to start ends the sync in it
    m_process->start(
        tool, {QStringLiteral("register"), QStringLiteral("sync"), QStringLiteral("--json")});
    emit stateChanged();
}

void TeamSync::finished(int exitCode, QProcess::ExitStatus status)
{
    if (!m_process)
        return;
    const QByteArray out = m_process->readAllStandardOutput();
    QString err = QString::fromLocal8Bit(m_process->readAllStandardError()).trimmed();
    if (m_process->error() == QProcess::FailedToStart)
        err = tr("The talvimo tool could not be started: %1").arg(m_process->errorString());
    m_process->deleteLater();
    m_process = nullptr;
    m_state.running = false;
    const QJsonObject result = QJsonDocument::fromJson(out).object();
    if (status == QProcess::NormalExit && exitCode == 0)
        m_state.problem.clear();
    else
        m_state.problem = !result.value(QStringLiteral("problem")).toString().isEmpty()
                              ? result.value(QStringLiteral("problem")).toString()
                          : !err.isEmpty() ? err
                                           : tr("The sync with the team register stopped.");
    refresh();
}
