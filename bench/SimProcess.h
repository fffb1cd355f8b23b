#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvimo::bench {

// talvimo-unit-sim in its own process, as a real unit is a peer of its own: it prints
// the pseudo-terminal's path on its first line and answers until it is terminated.
class SimProcess
{
public:
    SimProcess() = default;
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Starts `program` with `arguments` and waits for the device path; on failure `why`
    // says what went wrong. With `onReplyLogged` set the simulator runs with --log, and
    // each reply it reports having written is announced as its line is read here.
    bool start(const QString &program, QStringList arguments, QString *why,
               std::function<void()> onReplyLogged = {});
    // SIGTERM, so that the simulator ends its event loop normally.
    void stop();

    QString devicePath() const { return m_devicePath; }
    qint64 processId() const { return m_process.processId(); }

private:
    void readLog();

    QProcess m_process;
    QString m_devicePath;
    std::function<void()> m_onReplyLogged;
};

} // namespace talvimo::bench
