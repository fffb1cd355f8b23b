#pragma once

#include <QStringView>
#include <optional>

namespace talvimo {

// A whole number written as decimal digits only, from 0 to `max`: no sign, no blanks, no
// fraction, no exponent. What the command-line options take, so that "abc", "-5", "1.5"
// and a number too large for a timer are each refused rather than read as something else.
std::optional<qint64> parseWholeNumber(QStringView text, qint64 max);

} // namespace talvimo
