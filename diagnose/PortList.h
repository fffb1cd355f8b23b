#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvimo {

// One port the configurator offers.
struct PortEntry
{
    QString name;   // what the port selector takes: "com1", or the device's path
    QString device; // the path it opens at, "/dev/ttyUSB0"; on Windows the port, "COM7"
    QString description;
    QString manufacturer;
    QString serialNumber;
    std::optional<quint16> vendorId; // USB identifiers, where the port has them
    std::optional<quint16> productId;
    bool specified = false; // one of "com1".."com5"

    // As a list shows it: "com1", or "ttyUSB0 — FT232R USB UART".
    QString label() const;
    // "0403:6001", or empty.
    QString usbId() const;
};

// The five names every installation offers, "com1".."com5", and the devices they name.
QList<PortEntry> specifiedPorts();

// The serial ports this machine has, as the system lists them, in natural order
// (ttyUSB2 before ttyUSB10, COM2 before COM10). On Windows: the ports of the registry's
// device map (HARDWARE\DEVICEMAP\SERIALCOMM), described by the device manager where it
// knows them.
QList<PortEntry> machinePorts();

// "com1".."com5" first, then the machine's ports that are not one of those five.
QList<PortEntry> portList();
QList<PortEntry> portList(const QList<PortEntry> &machine);

// The device a port's name (portDeviceName) stands for, as PortEntry::device gives it.
QString listedDevice(const QString &deviceName);

// What Windows' device manager says of a port, taken apart. Plain text work, the same on
// every system.

// The USB identity in a device's hardware ids ("USB\VID_0403&PID_6001&REV_0600",
// "FTDIBUS\COMPORT&VID_0403&PID_6001") and its instance id, whose last part is the serial
// number a USB device reports ("USB\VID_0403&PID_6001\A6008isP"; one the system made up
// holds a "&" and is none).
struct UsbIdentity
{
    std::optional<quint16> vendorId;
    std::optional<quint16> productId;
    QString serialNumber;
};
UsbIdentity usbIdentity(const QStringList &hardwareIds, const QString &instanceId);

// A port's description from its friendly name, without the port the name ends with:
// "USB Serial Port (COM7)" is "USB Serial Port".
QString portDescription(const QString &friendlyName, const QString &port);

} // namespace talvimo
