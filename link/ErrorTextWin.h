#pragma once

#include <QString>

namespace talvimo {

// The system's own words for a Win32 error code (FormatMessageW), in the user's language,
// without the line end the system puts after them; "error N" when it has none.
QString windowsErrorText(unsigned long code);

} // namespace talvimo
