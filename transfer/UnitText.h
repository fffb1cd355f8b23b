#pragma once

#include <QString>

namespace talvimo {

// The engine's texts stay the unit's own English ones wherever they are kept or compared
// (the status, the boxes, the journal's outcomes); a window shows them in its language
// through this. A text it does not know comes back as it is.
QString unitText(const QString &english);

} // namespace talvimo
