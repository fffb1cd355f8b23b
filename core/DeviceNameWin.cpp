/*
 * Recognises a device from its name alone, opening nothing: a path already in the device
 * namespace, or one whose last part has a reserved device name as its stem, is a device, and opens
 * as the device namespace plus that stem.
 */
#include "core/DeviceName.h"

#include <QDir>
#include <QFileInfo>

namespace talvimo {

namespace {

const QString kDeviceSpace = QStringLiteral("\\\\.\\");

// A device's name stands for it in any folder and with any extension.
QString stemOf(const QString &native)
{
    // For "C:\out\nul.bin" the file name "nul.bin" is cut at its first dot, trimmed and uppercased
    // to "NUL".
    return QFileInfo(native).fileName().section(u'.', 0, 0).trimmed().toUpper();
}

} // namespace

bool namesDevice(const QString &fileName)
{
    const QString native = QDir::toNativeSeparators(fileName);
    if (native.startsWith(kDeviceSpace))
        return true; // \\.\pipe\name, \\.\COM12
    const QString stem = stemOf(native);
    static const QStringList kDevices = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                         QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                         QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (kDevices.contains(stem))
        return true;
    // Only COM1 to COM9 and LPT1 to LPT9 match: "COM0" fails the digit test and "COM10" the length
    // test.
    return stem.size() == 4 &&
           (stem.startsWith(QStringLiteral("COM")) || stem.startsWith(QStringLiteral("LPT"))) &&
           stem.at(3) >= u'1' && stem.at(3) <= u'9';
}

QString deviceOpenName(const QString &fileName)
{
    const QString native = QDir::toNativeSeparators(fileName);
    return native.startsWith(kDeviceSpace) ? native : kDeviceSpace + stemOf(native);
}

} // namespace talvimo
