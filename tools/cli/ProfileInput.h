#pragma once

#include "settings/IniFile.h"

#include <QString>
#include <optional>

// A profile given to a command with --profile, taken in before anything else happens.
namespace talvimo::cli {

// The profile document, read and judged; nullopt after saying why the file cannot be
// used, and then `consequence` ("Nothing was sent."): the command exits with FileError.
std::optional<IniFile> readProfileArgument(const QString &fileName, const QString &consequence);

// Says, one line per field on standard error, every value of the profile that will not
// reach the unit as the file writes it, and what the unit gets instead. Returns how many.
int listDeliveryIssues(const QString &fileName, const IniFile &profile);

} // namespace talvimo::cli
