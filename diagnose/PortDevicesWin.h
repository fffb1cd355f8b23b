#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// What Windows knows of the serial ports and the devices behind them: the registry's
// device map lists the ports, the device manager (SetupAPI) describes the devices.

// The ports of HARDWARE\DEVICEMAP\SERIALCOMM: "COM1", "COM7".
QStringList serialCommPorts();

// Whether the system has the name `port` ("COM7") as a device.
bool dosDeviceExists(const QString &port);

// A device of the device manager.
struct WinDevice
{
    QString port;         // the port its driver gave it ("COM7"), or empty
    QString friendlyName; // "USB Serial Port (COM7)"
    QString description;  // "USB Serial Port"
    QString manufacturer; // "FTDI"
    QStringList hardwareIds;
    QString instanceId;
    bool hasProblem = false;
    unsigned long problem = 0; // the device manager's problem code (CM_PROB_...)
    // Whether the device's own security lets this user open it: -1 unknown (it has none of
    // its own, as most have), 0 no, 1 yes.
    int userMayOpen = -1;

    // The friendly name, else the description.
    QString name() const;
};

// The present devices of the Ports class and those with a COM port interface.
QList<WinDevice> portDevices();

// Present devices with a problem that are ports or have no driver at all (the device
// manager's "Other devices"): an adapter whose driver is missing is one of them.
QList<WinDevice> devicesInTrouble();

} // namespace talvimo
