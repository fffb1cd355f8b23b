#pragma once

#include <QString>

namespace talvimo {

// How a person finds a field of memoryMap(): its label as the window shows it, and the
// key that holds it in a profile file.

// "SIMCard No.", "SMS text 1st Watchdog Zone", "Watchdog zone 1, start hour", ...
QString fieldLabel(int field);

// The profile key ("own", "gkh1", ...), as profileTable() names it. The three siren
// options have a key of their own here ("siren1".."siren3") until profiles keep them.
QString fieldKey(int field);

} // namespace talvimo
