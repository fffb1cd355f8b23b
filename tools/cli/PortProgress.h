#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace talvimo {
class Engine;
} // namespace talvimo

namespace talvimo::cli {

// Shows on standard error how far each port of a batch over several ports has come. On a
// terminal one line per port (the port, the row and label, the phase, the percent),
// redrawn in place, with messages printed above them; on anything else (a log, a pipe) a
// plain line at 0, 25, 50, 75 and 100 % of each transfer:
//   /dev/ttyUSB1: Writing 25 %
class PortProgress : public QObject
{
    Q_OBJECT

public:
    PortProgress(const QStringList &ports, bool terminal, QObject *parent = nullptr);
    ~PortProgress() override;

    // The transfers of `engine` are those of port `port` (its index).
    void watch(int port, Engine &engine);
    // The unit under way on the port ("row 3, Kurt Lind"), and what it does now.
    void setUnit(int port, const QString &unit);
    void setPhase(int port, const QString &phase);

    // A message on a line of its own, above the ports' lines on a terminal.
    void say(const QString &text);

private:
    struct Line
    {
        QString port;
        QString unit;
        QString phase;
        int percent = -1; // of the transfer under way; -1: none
        int shown = -1;   // the last quarter printed, without a terminal
    };

    void advanced(int port, int bytes, int total);
    void redraw();
    void clear();

    bool m_terminal;
    QList<Line> m_lines;
    bool m_drawn = false; // the ports' lines are on the terminal, the cursor below them
};

} // namespace talvimo::cli
