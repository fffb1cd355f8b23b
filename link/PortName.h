#pragma once

#include <QString>

namespace talvimo {

// The device a port selector's text names: characters below code 33 trimmed at both
// ends; "com1".."com5" in any letter case become the platform's first five serial ports
// (COM1.. on Windows, /dev/ttyS0.. elsewhere); any other name or path as it stands.
QString portDeviceName(const QString &selectorText);

// The path the port is opened at: a device name without a directory ("ttyUSB0") is
// looked for in /dev, as the serial port itself does; a path stands as it is.
QString portSystemLocation(const QString &deviceName);

} // namespace talvimo
