/*
 * Runs the simulator as a child process and takes its device path from the first line it prints on
 * standard output. With a reply callback, standard error is parsed line by line in readLog();
 * without one, it goes straight to this process's own standard error. stop() ends a running child
 * and escalates to a kill if it does not finish.
 */
#include "SimProcess.h"

#include <cstdio>

namespace talvimo::bench {

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start(const QString &program, QStringList arguments, QString *why,
                       std::function<void()> onReplyLogged)
{
    m_onReplyLogged = std::move(onReplyLogged);
    if (m_onReplyLogged) {
        // The callback needs the simulator's log, so --log is added only when a callback is given.
        arguments << QStringLiteral("--log");
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process,
                         [this] { readLog(); });
    } else {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(5000)) {
        *why = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
        return false;
    }
    // Blocks up to 5 s per wait until a complete line is buffered.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(5000)) {
            *why = QStringLiteral("%1 printed no device path").arg(program);
            stop();
            return false;
        }
    }
    m_devicePath = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    return true;
}

void SimProcess::readLog()
{
    // "-> 0B 02 ..." is a reply written; "<- ..." a command received; anything else is a
    // complaint, passed on.
    m_process.setReadChannel(QProcess::StandardError);
    // These calls read the log only because the read channel was switched to standard error just
    // above; standard output is restored afterwards for later reads.
    while (m_process.canReadLine()) {
        const QByteArray line = m_process.readLine();
        if (line.startsWith("->"))
            m_onReplyLogged();
        else if (!line.startsWith("<-"))
            std::fputs(line.constData(), stderr);
    }
    m_process.setReadChannel(QProcess::StandardOutput);
}

void SimProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Waits up to 5 s for the terminated child, then kills it and waits as long again.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

} // namespace talvimo::bench
