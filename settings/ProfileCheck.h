#pragma once

#include "settings/DeliveryCheck.h"

#include <QList>

namespace talvimo {

class IniFile;
struct ProfileEntry;

// A value of a profile that will not reach the unit as the file writes it.
struct ProfileIssue
{
    const ProfileEntry *entry = nullptr; // its section and key
    DeliveryIssue issue;                 // what the unit gets instead, and why
};

// Every such value of a profile document, in profile order, judged on the file's own
// texts before any change rule has rewritten them (a loaded hour of -1 shows "-1" and is
// sent as 255; a siren option other than "1" or "0" is sent off). A key the file lacks
// takes its load default, which always arrives as written.
QList<ProfileIssue> checkProfileDelivery(const IniFile &profile);

} // namespace talvimo
