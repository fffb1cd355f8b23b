#pragma once

#include "LineUnit.h"

#include <QSocketNotifier>

namespace talvimo::unitsim {

// The simulated unit behind a pseudo-terminal: the configurator opens devicePath() like
// any serial port. The line and its timing are LineUnit's.
class PtyUnit : public LineUnit
{
    Q_OBJECT

public:
    explicit PtyUnit(const UnitFaults &faults = {}, char fill = char(0xFF),
                     QObject *parent = nullptr);
    ~PtyUnit() override;

    // Creates the pseudo-terminal; on failure `why` says what went wrong.
    bool open(QString *why = nullptr);
    bool isOpen() const override { return m_master >= 0; }
    // The device the configurator opens, e.g. /dev/pts/5.
    QString devicePath() const { return m_devicePath; }

    // The serial adapter is unplugged with the unit: the device goes away as in vanish()
    // (without the vanished signal: nothing went wrong) and the unit is switched off.
    // open() plugs an adapter in again: a new device, devicePath() names it.
    void unplug();

protected:
    void writeOut(const QByteArray &bytes) override;
    void cutOff() override;
    void closeDevice() override;

private:
    void readLine();
    void flush();

    int m_master = -1;
    int m_slave = -1; // held open so the master never reads EIO when the configurator closes
    QString m_devicePath;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_unwritten; // accepted for the line, refused by a full pty buffer
};

} // namespace talvimo::unitsim
