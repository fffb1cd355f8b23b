#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

struct Difference;

// The value of a field of memoryMap() in a settings image, as text: a text in double
// quotes (a quote or backslash escaped with a backslash, a control character as \xNN),
// a number as its byte in decimal, a siren as "on" or "off" ("off (byte 2)" for a byte
// the unit does not read as on or off).
QString fieldValueText(int field, QByteArrayView image);

// Every setting of an image, one line each in memory-map order: label, profile key and
// value in aligned columns.
QStringList settingsListing(QByteArrayView image);

// One line per difference: label, key, and the first value "->" the second.
QStringList differenceListing(const QList<Difference> &differences);

// A value as quoted above.
QString quotedText(const QString &text);

} // namespace talvimo
