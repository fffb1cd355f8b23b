#pragma once

#include <QString>

namespace talvimo {

// Whether the name stands for a device or a pipe rather than a file or a folder: what is
// written there goes to it directly, never into a file made beside it and renamed over it
// (core/WholeFile.h).
//
// The system's own: on a POSIX system what stands at the name (/dev/null, /dev/stdout, a
// shell's process substitution), looked at (DeviceNamePosix.cpp); on Windows the names
// Windows keeps for its devices in every folder (NUL, CON, COM3, NUL.txt...) and the
// device namespace (\\.\pipe\...), known by name, so that nothing is opened to find out
// (DeviceNameWin.cpp).
bool namesDevice(const QString &fileName);

// The name by which a device namesDevice() found is opened: the name itself on a POSIX
// system; on Windows the device's own name in the device namespace ("\\.\NUL" for
// "C:\out\nul.bin"), as Qt opens a file by its long name ("\\?\C:\out\NUL"), under which
// no device answers.
QString deviceOpenName(const QString &fileName);

} // namespace talvimo
