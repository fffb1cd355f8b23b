#pragma once

#include "LineUnit.h"
#include "link/SerialLink.h"

namespace talvimo::unitsim {

// The simulated unit on a serial port, through the configurator's own serial link: the
// unit's end of a null-modem pair (on Windows, where there are no pseudo-terminals). The
// port runs at the unit's 38400 baud, 8N1; the line's timing on top of it is LineUnit's.
// Bytes are taken as they are read, not in the link's chunks: the unit answers a command
// when its last byte is in, not after a silence.
class SerialUnit : public LineUnit
{
    Q_OBJECT

public:
    explicit SerialUnit(const UnitFaults &faults = {}, char fill = char(0xFF),
                        QObject *parent = nullptr);
    ~SerialUnit() override;

    // Opens the port (e.g. "COM8"); on failure `why` says what went wrong.
    bool open(const QString &port, QString *why = nullptr);
    bool isOpen() const override { return m_link.isOpen(); }
    // The port open, as the system names it ("COM8"); empty while none is.
    QString portName() const { return m_portName; }

signals:
    // The port went away under the unit: an adapter pulled out, a virtual pair removed.
    void portLost();

protected:
    // Nothing to cut off at a switch-off beyond the pieces not yet due: what the port has
    // taken is on the wire already.
    void writeOut(const QByteArray &bytes) override;
    void closeDevice() override;

private:
    SerialLink m_link;
    QString m_portName;
};

} // namespace talvimo::unitsim
