#pragma once

#include <QString>

namespace talvimo {

// The device a port selector's text names: characters below code 33 trimmed at both
// ends; "com1".."com5" in any letter case become the platform's first five serial ports
// (COM1.. on Windows, /dev/ttyS0.. elsewhere); any other name or path as it stands.
QString portDeviceName(const QString &selectorText);

// The path the port is opened at: a device name without a directory ("ttyUSB0") is
// looked for in /dev, as the serial port itself does; a path stands as it is. On Windows
// a port's name goes into the device namespace (windowsPortLocation).
QString portSystemLocation(const QString &deviceName);

// Windows names its serial ports COM1, COM2...; only COM1 to COM9 open under their bare
// name, every port opens in the device namespace ("\\.\COM10"). These two are plain text
// work, the same on every system, so that they are tested everywhere.

// What CreateFileW opens for a port name: "COM7" and "com12" become "\\.\COM7" and
// "\\.\com12"; a name that already is a path ("\\.\COM7", "C:\ports\x") stands as it is.
QString windowsPortLocation(const QString &deviceName);

// The port a name stands for, as Windows lists it: "COM7" for "com7", "COM7" and
// "\\.\COM7". A name that is not COM and a number keeps its letters, less the namespace.
QString windowsPortName(const QString &name);

} // namespace talvimo
