#pragma once

#include <QString>

namespace talvimo {

class FieldModel;

// A profile: the port name and the text of every edit field (not the siren check boxes)
// in a ".sf" file of INI form, eight sections, 54 keys.

// Writes the 54 values into the file, keeping every other section, key and line it
// already holds. The new content is written in full beside the file and then put in its
// place, so a failed save leaves the file exactly as it was; false then, and `why` says
// what went wrong.
bool SaveProfile(const FieldModel &fields, const QString &fileName, QString *why = nullptr);

// Reads the 54 values into the fields, in profile order, each with its load default when
// the file, its section or its key is missing. Change rules run as each value arrives.
void LoadProfile(FieldModel &fields, const QString &fileName);

} // namespace talvimo
