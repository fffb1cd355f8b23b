#pragma once

#include <QByteArray>
#include <windows.h>

namespace talvimo {

// What the key presses among a Windows console's input events stand for, as standard input
// on a terminal would give them (core/StandardInput.h): each character typed in UTF-8 and
// Enter as "\n"; key releases and the other events (mouse, focus, size) stand for nothing.
// Ctrl+Z, which ends a console's input, sets `ended`, and the events after it are not
// looked at. Windows only.
QByteArray consoleKeyBytes(const INPUT_RECORD *records, DWORD count, bool *ended);

} // namespace talvimo
