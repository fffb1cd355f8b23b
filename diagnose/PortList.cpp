#include "diagnose/PortList.h"

#include "link/PortName.h"

#include <QCollator>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace talvimo {

QString PortEntry::label() const
{
    if (specified || description.isEmpty())
        return name;
    return QStringLiteral("%1 \u2014 %2").arg(QFileInfo(device).fileName(), description);
}

QString PortEntry::usbId() const
{
    if (!vendorId || !productId)
        return {};
    return QStringLiteral("%1:%2")
        .arg(*vendorId, 4, 16, QLatin1Char('0'))
        .arg(*productId, 4, 16, QLatin1Char('0'));
}

QList<PortEntry> specifiedPorts()
{
    QList<PortEntry> ports;
    for (int n = 1; n <= 5; ++n) {
        PortEntry entry;
        entry.name = QStringLiteral("com%1").arg(n);
        entry.device = portSystemLocation(portDeviceName(entry.name));
        entry.specified = true;
        ports << entry;
    }
    return ports;
}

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
        if (info.hasVendorIdentifier())
            entry.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            entry.productId = info.productIdentifier();
        ports << entry;
    }
    QCollator natural;
    natural.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&](const PortEntry &a, const PortEntry &b) {
        return natural.compare(a.device, b.device) < 0;
    });
    return ports;
}

QList<PortEntry> portList()
{
    return portList(machinePorts());
}

QList<PortEntry> portList(const QList<PortEntry> &machine)
{
    QList<PortEntry> ports = specifiedPorts();
    const qsizetype specified = ports.size();
    for (const PortEntry &entry : machine) {
        const auto same = [&](const PortEntry &known) { return known.device == entry.device; };
        if (std::none_of(ports.begin(), ports.begin() + specified, same))
            ports << entry;
    }
    return ports;
}

} // namespace talvimo
