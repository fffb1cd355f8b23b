#pragma once

#include <QObject>

namespace talvimo {
class ConsoleSignals;
class Engine;
} // namespace talvimo

// Ctrl+C in the terminal the configurator was started from, SIGTERM (a logout, a kill)
// and SIGHUP end it at once, without the questions of its close button: a transfer under
// way stops as with Stop, so the journal records it (half-written if writing had begun),
// its trace is whole and the port and its lock are released; then the program exits with
// 128 + the signal's number.
class StopRequests : public QObject
{
    Q_OBJECT

public:
    explicit StopRequests(talvimo::Engine &engine, QObject *parent = nullptr);

private:
    talvimo::Engine &m_engine;
    talvimo::ConsoleSignals *m_signals;
};
