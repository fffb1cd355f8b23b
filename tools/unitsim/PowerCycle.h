#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace talvimo::unitsim {

class LineUnit;

// Switches a simulated unit off and on again after each transfer, as an installer does who
// programs one unit after another on the same cable: once the unit has heard a transfer
// command (prepare, write or read) and then `pause` has passed in which it heard nothing
// but connect commands, it goes off for `pause` and comes on again with its memory.
class PowerCycle : public QObject
{
    Q_OBJECT

public:
    PowerCycle(LineUnit &unit, std::chrono::milliseconds pause, QObject *parent = nullptr);

private:
    LineUnit &m_unit;
    QTimer m_idle; // since the last transfer command
    QTimer m_dark; // while switched off
};

} // namespace talvimo::unitsim
