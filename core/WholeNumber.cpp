/*
 * Reads a string of decimal digits as a number from 0 to max, refusing empty text, any non-digit
 * and any value above max.
 */
#include "core/WholeNumber.h"

namespace talvimo {

std::optional<qint64> parseWholeNumber(QStringView text, qint64 max)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Example with max 100 and "101": after "10", 10 is not above 10, but 10 * 10 exceeds 100
        // - 1 = 99, so the last digit is refused.
        if (value > max / 10 || value * 10 > max - digit) // checked before it could overflow
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace talvimo
