#pragma once

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <chrono>

// Keeps this laptop's register and the team's in step without the window ever waiting for
// the server: `talvimo register sync` runs as a child process at start and every few
// minutes while a team register is set (Qt's SQL drivers wait for every answer, and a
// server out of reach would freeze the window for its connect timeout). What waits to be
// sent is counted in this laptop's register, which answers at once.
class TeamSync : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::minutes kInterval{5};
    // A sync still running after this is killed: it hangs.
    static constexpr std::chrono::minutes kSyncLimit{10};

    struct State
    {
        QString url; // empty: no team register
        bool fromEnvironment = false;
        qint64 waiting = 0;   // events of this laptop not yet on the server
        bool running = false; // a sync is under way
        QDateTime lastSync;   // the last that went through
        QString problem;      // of the last sync; empty when it went
    };

    explicit TeamSync(QObject *parent = nullptr);
    ~TeamSync() override;

    const State &state() const { return m_state; }
    // Starts a sync unless one runs or no team register is set.
    void syncNow();
    // Reads the address and the count of waiting events again.
    void refresh();
    // The talvimo tool beside this program (or in the build tree, or on the PATH).
    static QString toolProgram();
    // Another tool to run (tests).
    void setToolProgram(const QString &program) { m_tool = program; }

signals:
    void stateChanged();

private:
    void finished(int exitCode, QProcess::ExitStatus status);

    QTimer m_timer;
    QProcess *m_process = nullptr;
    QString m_tool;
    State m_state;
};
