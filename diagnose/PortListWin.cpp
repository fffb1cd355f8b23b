/*
 * Lists Windows' serial ports from serialCommPorts, normalised by windowsPortName, and fills in
 * each one's description, manufacturer and USB identity from the first device-manager entry whose
 * port matches, compared case-insensitively.
 */
#include "diagnose/PortDevicesWin.h"
#include "diagnose/PortList.h"
#include "link/PortName.h"

#include <QCollator>
#include <algorithm>

namespace talvimo {

QList<PortEntry> machinePorts()
{
    const QList<WinDevice> devices = portDevices();
    QList<PortEntry> ports;
    QStringList seen;
    for (const QString &port : serialCommPorts()) {
        PortEntry entry;
        entry.device = windowsPortName(port);
        entry.name = entry.device;
        // The same port listed twice, even in different case, is kept once: the first wins.
        if (seen.contains(entry.device, Qt::CaseInsensitive))
            continue;
        seen << entry.device;
        const auto device = std::find_if(devices.begin(), devices.end(), [&](const WinDevice &d) {
            return d.port.compare(entry.device, Qt::CaseInsensitive) == 0;
        });
        // A port with no matching device keeps only its name, with empty description and no USB
        // ids.
        if (device != devices.end()) {
            entry.description = portDescription(device->name(), device->port);
            entry.manufacturer = device->manufacturer;
            const UsbIdentity usb = usbIdentity(device->hardwareIds, device->instanceId);
            entry.vendorId = usb.vendorId;
            entry.productId = usb.productId;
            entry.serialNumber = usb.serialNumber;
        }
        ports << entry;
    }
    QCollator natural;
    natural.setNumericMode(true);
    std::sort(ports.begin(), ports.end(), [&](const PortEntry &a, const PortEntry &b) {
        return natural.compare(a.device, b.device) < 0;
    });
    return ports;
}

QString listedDevice(const QString &deviceName)
{
    return windowsPortName(deviceName);
}

} // namespace talvimo
