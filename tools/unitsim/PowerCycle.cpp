/*
 * Power-cycles a LineUnit after transfers. Each prepare, write or read command it receives
 * restarts an idle timer; when that timer runs out, the unit is switched off and a second timer of
 * the same length switches it back on. Other commands leave the timer alone.
 */
#include "PowerCycle.h"

#include "LineUnit.h"
#include "link/DeviceFrame.h"

namespace talvimo::unitsim {

PowerCycle::PowerCycle(LineUnit &unit, std::chrono::milliseconds pause, QObject *parent)
    : QObject(parent), m_unit(unit)
{
    for (QTimer *timer : {&m_idle, &m_dark}) {
        timer->setSingleShot(true);
        timer->setInterval(pause);
    }
    connect(&unit, &LineUnit::commandReceived, this, [this](const DeviceFrame &command) {
        if (command.command == PrepareBlock || command.command == WriteChunk ||
            command.command == ReadRequest)
            m_idle.start(); // counts again from this command
    });
    connect(&m_idle, &QTimer::timeout, this, [this] {
        m_unit.setPowered(false);
        m_dark.start();
    });
    connect(&m_dark, &QTimer::timeout, this, [this] { m_unit.setPowered(true); });
}

} // namespace talvimo::unitsim
