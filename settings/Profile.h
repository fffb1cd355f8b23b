#pragma once

#include "settings/ProfileFile.h"

#include <QString>
#include <array>

namespace talvimo {

class FieldModel;
class IniFile;

// A profile: the port name, the text of every edit field and the three siren options in a
// ".sf" file of INI form, eight sections, 57 keys. The siren keys come last in section
// "SYS", after the 54 values that every profile has held: readers that do not know them
// skip them, and files without them load with the sirens off.

// Writes the 57 values into the file, keeping every other section, key and line it
// already holds, in the file's own encoding. The new content is written in full beside the
// file and then put in its place, so a failed save leaves the file exactly as it was;
// false then, and `why` says what went wrong. Refused the same way: a file marked
// read-only, a file that cannot be read whole (its other lines would be lost), a name that
// is no regular file, a file that is no text, and a text holding a line break, which would
// turn its rest into keys of its own.
bool SaveProfile(const FieldModel &fields, const QString &fileName, QString *why = nullptr);

// Whether SaveProfile could save into the file now, as far as the file and its folder
// decide (a text with a line break is the fields' matter): checked before a transfer
// whose values are to be saved, so that the transfer does not run for nothing. A file
// beside it is created and removed again to see that the folder takes one.
bool canSaveProfile(const QString &fileName, QString *why = nullptr);

// Reads the 57 values into the fields, in profile order, each with its load default when
// its section or its key is missing. Change rules run as each value arrives. A file that
// cannot be used as a profile (see readProfile) changes no field: false, and `why` says
// what is wrong with it.
bool LoadProfile(FieldModel &fields, const QString &fileName, QString *why = nullptr);

// The two halves of the above without the file: set the 57 values into a profile
// document (false, with a reason, for a text the file cannot keep), and read them from
// one into the fields.
bool storeProfile(const FieldModel &fields, IniFile &ini, QString *why = nullptr);
void applyProfile(FieldModel &fields, const IniFile &ini);

// One value of a profile.
struct ProfileEntry
{
    const char *section;
    const char *key;
    const char *control;     // kPortSelector, or a field of memoryMap()
    const char *loadDefault; // when the file, the section or the key is missing
};

constexpr const char *kPortSelector = "cbox_com";
constexpr int kProfileEntryCount = 57;

// The text of a siren option in a profile: "1" on, anything else off (as the unit takes
// only the byte 1 for on).
constexpr const char *kOptionOn = "1";
constexpr const char *kOptionOff = "0";

// The profile's values in the order they are written and read; a new file holds its
// sections in the order they first appear here.
const std::array<ProfileEntry, kProfileEntryCount> &profileTable();

} // namespace talvimo
