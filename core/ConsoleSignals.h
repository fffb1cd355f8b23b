#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

namespace talvimo {

// The requests to stop that reach a program from outside: Ctrl+C, a kill, the terminal
// going away. A signal handler may do next to nothing, so the handler only notes the
// signal, and the event loop hands it on as received(), an event like any other: what
// stopping needs (a transfer ended and journalled, a summary printed, the port closed)
// runs as ordinary code.
//
// The handling is the system's own: a POSIX form (ConsoleSignalsPosix.cpp) and a Windows
// form (ConsoleSignalsWin.cpp), where the console's events are named by the signals the C
// library raises for them (Ctrl+C SIGINT, Ctrl+Break SIGBREAK, the console closed, a
// log-off or a shutdown SIGTERM). Signals are named by their numbers in <csignal>.
//
// One watch at a time in a process. While it lives the signals it watches no longer end
// the program; when it goes, they do what they did before.
class ConsoleSignals : public QObject
{
    Q_OBJECT

public:
    // What asks a program to stop: Ctrl+C (SIGINT), a kill (SIGTERM), and, on a system
    // that has it, the terminal hanging up (SIGHUP) or Ctrl+Break (SIGBREAK, Windows).
    static QList<int> stopRequests();

    explicit ConsoleSignals(const QList<int> &signalNumbers = stopRequests(),
                            QObject *parent = nullptr);
    ~ConsoleSignals() override;

    // False when the signals could not be caught (error() says why): they keep their
    // default actions.
    bool watching() const;
    QString error() const { return m_error; }

    // Hands on now, as received(), what has come and is not yet handed on: for a program
    // that is between two event loops.
    void deliverPending();

    // "SIGTERM".
    static QString name(int signalNumber);
    // The exit status by which a shell counts a program ended by the signal: 128 + its
    // number (130 for Ctrl+C, 143 for SIGTERM, 129 for SIGHUP, 149 for SIGBREAK).
    static int exitStatus(int signalNumber);

signals:
    void received(int signalNumber);

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
    QString m_error;
};

} // namespace talvimo
