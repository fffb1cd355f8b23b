#pragma once

#include <QString>

namespace talvimo {

// How a person finds a field of memoryMap(): its label as the window shows it, and the
// key that holds it in a profile file.

// "SIMCard No.", "SMS text 1st Watchdog Zone", "Watchdog zone 1, start hour", ...
QString fieldLabel(int field);

// A label of fieldLabel() as a window shows it, in the user's language; any other text (a
// byte's address) comes back as it is. Files and the tool's results keep the English.
QString shownFieldLabel(const QString &label);

// The profile key ("own", "gkh1", ...), as profileTable() names it. The three siren
// options have a key of their own here ("siren1".."siren3") until profiles keep them.
QString fieldKey(int field);

} // namespace talvimo
