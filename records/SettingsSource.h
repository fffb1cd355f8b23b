#pragma once

#include "settings/DeliveryCheck.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace talvimo {

// Where a set of the unit's settings comes from, as a command line names it:
//   a profile file (.sf), as Load Profile reads it and a download would encode it;
//   an image file, the unit's 3,584 settings bytes as they stand (a backup's .bin);
//   "port:DEVICE", a unit read through that serial port ("port:com1", "port:/dev/ttyUSB0");
//   "unit:SIM", the last settings the unit register knows of the unit with that SIM
//   number ("unit:+358401234567", or "unit:#12" for a unit without a number).
// "file:PATH" names a file whatever its name looks like.
struct SettingsSource
{
    enum Kind { File, Port, Unit };

    Kind kind = File;
    QString path; // a file's name, the port (what follows "port:"), or the unit
};

// Parses a SOURCE. A file is only named here, not opened, so whether it is a profile or
// an image is settled by loadSettingsFile(). Refused, with `why`: the empty text, "port:"
// or "unit:" without a name, and a word with a colon ("tcp:unit", "com1:") that names no file,
// which is no form a SOURCE can take.
std::optional<SettingsSource> parseSettingsSource(const QString &text, QString *why);

// The settings a file holds.
struct LoadedSettings
{
    enum Kind { Profile, Image };

    Kind kind = Profile;
    QByteArray image; // the 3,584 bytes
    // A profile's values that do not reach the unit as written (too long, changed...).
    QList<DeliveryIssue> deliveryIssues;
};

// Reads a file named by a SOURCE. A name ending in ".sf" must hold a profile; any other
// file of exactly 3,584 bytes is an image; any other must hold a profile. A profile is
// a file in which at least one of the profile's keys is found. Refused with a reason
// that names the file: one that is missing, no regular file, unreadable, larger than a
// profile can be, in UTF-16, or neither a profile nor an image.
std::optional<LoadedSettings> loadSettingsFile(const QString &path, QString *why);

} // namespace talvimo
