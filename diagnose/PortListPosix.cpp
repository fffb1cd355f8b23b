/*
 * Lists the machine's serial ports through QSerialPortInfo, each named by its system path, and
 * maps a port's device name to that path through portSystemLocation.
 */
#include "diagnose/PortList.h"
#include "link/PortName.h"

#include <QCollator>
#include <QSerialPortInfo>
#include <algorithm>

namespace talvimo {

QList<PortEntry> machinePorts()
{
    QList<PortEntry> ports;
    const QList<QSerialPortInfo> found = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : found) {
        PortEntry entry;
        entry.device = info.systemLocation();
        entry.name = entry.device;
        entry.description = info.description();
        entry.manufacturer = info.manufacturer();
        entry.serialNumber = info.serialNumber();
        // The USB ids are set only when Qt reports them, so usbId() stays empty otherwise.
        if (info.hasVendorIdentifier())
            entry.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            entry.productId = info.productIdentifier();
        ports << entry;
    }
    QCollator natural;
    // Numeric mode compares digit runs as numbers, so ttyS2 sorts before ttyS10.
    natural.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&](const PortEntry &a, const PortEntry &b) {
        return natural.compare(a.device, b.device) < 0;
    });
    return ports;
}

QString listedDevice(const QString &deviceName)
{
    return portSystemLocation(deviceName);
}

} // namespace talvimo
