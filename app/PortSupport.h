#pragma once

#include <QObject>

class TMYStatusBar;

namespace talvimo {
class Engine;
class SerialTrace;
struct SessionReport;
} // namespace talvimo

// What the window does for its port beyond the specified behaviour (the selector lists the
// machine's ports by itself): the last port a transfer succeeded with selected at start,
// the reason a port did not open one tooltip away on the status panel, and a trace of
// every session (on the status panel when it could not be kept).
class PortSupport : public QObject
{
    Q_OBJECT

public:
    PortSupport(talvimo::Engine &engine, TMYStatusBar &statusBar, QObject *parent = nullptr);

    talvimo::SerialTrace &trace() { return *m_trace; }

private:
    void sessionEnded(const talvimo::SessionReport &report);

    TMYStatusBar &m_statusBar;
    talvimo::SerialTrace *m_trace;
};
