#pragma once

#include <QString>
#include <array>

namespace talvimo {

class FieldModel;
class IniFile;

// A profile: the port name and the text of every edit field (not the siren check boxes)
// in a ".sf" file of INI form, eight sections, 54 keys.

// Writes the 54 values into the file, keeping every other section, key and line it
// already holds. The new content is written in full beside the file and then put in its
// place, so a failed save leaves the file exactly as it was; false then, and `why` says
// what went wrong. Refused the same way: a file marked read-only, a file that cannot be
// read whole (its other lines would be lost), a name that is no regular file, and a text
// holding a line break, which would turn its rest into keys of its own.
bool SaveProfile(const FieldModel &fields, const QString &fileName, QString *why = nullptr);

// Reads the 54 values into the fields, in profile order, each with its load default when
// the file, its section or its key is missing; a file that cannot be read whole, or is no
// regular file, counts as missing. Change rules run as each value arrives.
void LoadProfile(FieldModel &fields, const QString &fileName);

// The two halves of the above without the file: set the 54 values into a profile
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
constexpr int kProfileEntryCount = 54;

// The profile's values in the order they are written and read; a new file holds its
// sections in the order they first appear here.
const std::array<ProfileEntry, kProfileEntryCount> &profileTable();

// Profiles are a few kilobytes; a larger file is no profile and is neither read nor
// replaced.
constexpr qint64 kMaxProfileFileSize = 1024 * 1024;

} // namespace talvimo
