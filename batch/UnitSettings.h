#pragma once

#include <QByteArray>
#include <QString>

namespace talvimo {

class FieldModel;
class IniFile;
struct UnitRow;

// A unit's settings are a profile: the template with the row's cells written over its
// values, loaded as Load Profile loads a file. So a unit receives exactly what loading
// that profile and pressing Save Settings would send, change rules and all.

// The field in memoryMap() that a profile entry (an index in profileTable()) fills; -1 for
// the port.
int entryField(int entry);

// The text a profile line "key=<cell>" gives its field (settings/IniFile.h): without
// blanks at its ends or one pair of enclosing quotes, at most 2047 characters.
QString profileValue(const QString &cell);

// The unit's profile. False, with `profile` left as the template, when a cell cannot be
// written into a profile (a line break), which the checks report first.
bool unitProfile(const IniFile &templ, const UnitRow &row, IniFile *profile);

// Loads the unit's profile into `fields`, as Load Profile does, except that the port name
// stays as it was: a batch writes every unit through the port it is given, never through
// the template's. False as above, with the fields untouched.
bool applyUnitRow(const IniFile &templ, const UnitRow &row, FieldModel &fields);

// The bytes a download sends this unit (the unit's 3,584); empty as above.
QByteArray unitImage(const IniFile &templ, const UnitRow &row);

// The SIM number ("own") the unit gets: its cell's, or else the template's.
QString unitSimNumber(const IniFile &templ, const UnitRow &row);

} // namespace talvimo
