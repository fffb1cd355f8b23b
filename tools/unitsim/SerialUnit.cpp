/*
 * Wires the serial link to the line: bytes read go to take() stamped with now(), and a lost port
 * drops pending pieces and clears the port name before portLost is passed on.
 */
#include "SerialUnit.h"

namespace talvimo::unitsim {

SerialUnit::SerialUnit(const UnitFaults &faults, char fill, QObject *parent)
    : LineUnit(faults, fill, parent)
{
    connect(&m_link, &Link::opened, this, [this](const QString &device) { m_portName = device; });
    connect(&m_link, &Link::bytesRead, this,
            [this](const QByteArray &bytes) { take(bytes, now()); });
    connect(&m_link, &Link::portLost, this, [this] {
        dropPending();
        m_portName.clear();
        emit portLost();
    });
}

SerialUnit::~SerialUnit()
{
    // Called here because, once this destructor has run, a virtual call made from LineUnit's
    // destructor could no longer reach this override.
    closeDevice();
}

bool SerialUnit::open(const QString &port, QString *why)
{
    return m_link.open(port, why);
}

void SerialUnit::writeOut(const QByteArray &bytes)
{
    m_link.write(bytes);
}

void SerialUnit::closeDevice()
{
    dropPending();
    m_link.close();
    m_portName.clear();
}

} // namespace talvimo::unitsim
