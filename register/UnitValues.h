#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace talvimo {

class PhoneNumber;

// What the searches read of a unit's settings, made alike for this laptop's register and
// for the team's server: so that a search finds the same units in either.
struct UnitValues
{
    QStringList values;  // each field's value as the window shows it; the sirens "on" or "off"
    QStringList numbers; // the telephone fields' normal forms; a null text for other fields
                         // and for empty ones
    QString searchText;  // every value, case folded, one per line
};

UnitValues unitValuesOf(const QByteArray &image, const PhoneNumber &numbers);

// The field a search names by its profile key ("call1") or control name ("edt_call1"); -1
// when none is called so.
int fieldOfKey(const QString &key);

} // namespace talvimo
