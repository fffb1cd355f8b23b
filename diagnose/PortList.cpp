/*
 * Builds the configurator's port list and labels its entries: the five fixed com names come first,
 * and a machine port joins only if no fixed name already opens its device. It also takes USB ids,
 * serial number and description out of device-manager strings as plain text.
 */
#include "diagnose/PortList.h"

#include "link/PortName.h"

#include <QRegularExpression>
#include <algorithm>

namespace talvimo {

QString PortEntry::label() const
{
    if (specified || description.isEmpty())
        return name;
    // lastIndexOf gives -1 without a separator, so the whole device is kept: "COM7" stays "COM7",
    // "/dev/ttyUSB0" gives "ttyUSB0".
    const qsizetype slash = std::max(device.lastIndexOf(u'/'), device.lastIndexOf(u'\\'));
    return QStringLiteral("%1 \u2014 %2").arg(device.mid(slash + 1), description);
}

QString PortEntry::usbId() const
{
    if (!vendorId || !productId)
        return {};
    // Each id in four lowercase hex digits, zero-padded: vendor 0x403 becomes "0403".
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
        entry.device = listedDevice(portDeviceName(entry.name));
        entry.specified = true;
        ports << entry;
    }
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
        // Only the five fixed entries are searched, by exact device string; duplicates among the
        // machine's own ports are all kept.
        if (std::none_of(ports.begin(), ports.begin() + specified, same))
            ports << entry;
    }
    return ports;
}

UsbIdentity usbIdentity(const QStringList &hardwareIds, const QString &instanceId)
{
    UsbIdentity identity;
    static const QRegularExpression ids(QStringLiteral("VID_([0-9A-F]{4}).PID_([0-9A-F]{4})"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Hardware ids are tried before the instance id and the first match wins; the "." between the
    // ids matches the "&" or any other character.
    for (const QString &id : hardwareIds + QStringList{instanceId}) {
        const QRegularExpressionMatch match = ids.match(id);
        if (match.hasMatch()) {
            identity.vendorId = quint16(match.captured(1).toUShort(nullptr, 16));
            identity.productId = quint16(match.captured(2).toUShort(nullptr, 16));
            break;
        }
    }
    const QStringList parts = instanceId.split(u'\\');
    // The serial number needs exactly three backslash-separated parts with "USB" first, so an
    // "FTDIBUS\..." instance id gives none.
    if (parts.size() == 3 &&
        parts.first().compare(QLatin1String("USB"), Qt::CaseInsensitive) == 0 &&
        ids.match(parts.at(1)).hasMatch() && !parts.last().contains(u'&'))
        identity.serialNumber = parts.last();
    return identity;
}

QString portDescription(const QString &friendlyName, const QString &port)
{
    const QString ending = QStringLiteral(" (%1)").arg(port);
    // Compared case-insensitively: "Port (com7)" with port "COM7" loses its ending; an empty port
    // leaves the name unchanged.
    if (!port.isEmpty() && friendlyName.endsWith(ending, Qt::CaseInsensitive))
        return friendlyName.chopped(ending.size());
    return friendlyName;
}

} // namespace talvimo
