#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace talvimo {

// One port the configurator offers.
struct PortEntry
{
    QString name;   // what the port selector takes: "com1", or the device's path
    QString device; // the path it opens at, "/dev/ttyUSB0"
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
// (ttyUSB2 before ttyUSB10).
QList<PortEntry> machinePorts();

// "com1".."com5" first, then the machine's ports that are not one of those five.
QList<PortEntry> portList();
QList<PortEntry> portList(const QList<PortEntry> &machine);

} // namespace talvimo
