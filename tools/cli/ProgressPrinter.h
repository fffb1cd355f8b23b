#pragma once

#include <QObject>
#include <QString>

namespace talvimo {
class Engine;
struct SessionReport;
} // namespace talvimo

namespace talvimo::cli {

// Shows on standard error how far each transfer of an engine has come, from the
// addresses the unit acknowledged: a bar redrawn in place on a terminal, and on anything
// else (a log, a pipe) a plain line at 0, 25, 50, 75 and 100 %:
//   Writing 25 %
class ProgressPrinter : public QObject
{
    Q_OBJECT

public:
    // `terminal`: draw a bar; by default, when standard error is a terminal.
    explicit ProgressPrinter(Engine &engine, QObject *parent = nullptr);
    ProgressPrinter(Engine &engine, bool terminal, QObject *parent = nullptr);
    ~ProgressPrinter() override;

    // Ends a bar's line, so that a message can follow on a line of its own.
    void endBar();

private:
    void started(const SessionReport &report);
    void advanced(int bytes, int total);

    bool m_terminal;
    QString m_what;         // "Writing", "Reading", "Verifying"...
    int m_shown = -1;       // the last percentage or quarter shown
    bool m_barOpen = false; // a bar is on the terminal's last line
};

} // namespace talvimo::cli
