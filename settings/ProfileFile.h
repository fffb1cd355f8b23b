#pragma once

#include "settings/IniFile.h"

#include <QString>

namespace talvimo {

// Reading a profile file and judging whether it can be used at all, before anything is
// taken from it: a file that is missing, is no file, cannot be read, or holds no profile
// would otherwise give every field its load default without a word, and the next download
// would send blank numbers to the unit.

// Profiles are a few kilobytes; a larger file is no profile and is neither read nor
// replaced.
constexpr qint64 kMaxProfileFileSize = 1024 * 1024;

enum class ProfileProblem {
    None,
    Missing,     // no file of that name: a misspelt name, a folder that is not there
    NotAFile,    // a folder, a pipe (which could block for ever), a device (/dev/zero)
    Unreadable,  // the system refuses to read it
    TooLarge,    // over kMaxProfileFileSize
    NotText,     // NUL bytes or control characters: binary, or UTF-16 without its mark
    BadEncoding, // a UTF-16 byte order mark over something that is no UTF-16
    NoValues,    // text, but not one of a profile's keys: empty, or another kind of file
};

// A profile file as read: the document, or what makes the file unusable.
struct ProfileDocument
{
    IniFile ini; // empty unless usable
    ProfileProblem problem = ProfileProblem::None;
    QString why; // for the user, a sentence: "The file does not exist."

    bool usable() const { return problem == ProfileProblem::None; }
};

// Reads the file to take a profile's values from it (Load Profile, a download's --profile,
// a batch template...). Any problem makes it unusable, and `why` says which.
ProfileDocument readProfile(const QString &fileName);

// The same judgement of a file's content, without the file.
ProfileDocument profileFromBytes(const QByteArray &bytes);

// Reads the file that a save would update: a missing file and a file without profile
// values are fine (the save adds them); any other problem leaves the file alone.
ProfileDocument readProfileForSaving(const QString &fileName);

} // namespace talvimo
