#pragma once

#include "settings/MemoryMap.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvimo {

// A decimal integer as the number fields hold it: an optional "+" or "-", then one or
// more ASCII digits, nothing else (no blanks). Any number of digits is read exactly.
struct DecimalInteger
{
    bool negative = false;
    QString digits; // without leading zeros; "0" for zero

    bool greaterThan(unsigned bound) const;
    std::uint8_t lowByte() const; // the low 8 bits of the two's-complement value
};
std::optional<DecimalInteger> parseDecimal(QStringView text);

// The key filter of the number, password and telephone edits, for a character typed
// into an edit that holds `editText`: true lets it through. Backspace and the digits
// pass; "+" only into an empty edit; everything else, control characters included, is
// dropped.
bool edt_key1KeyPress(const QString &editText, QChar typed);

// The text a change rule leaves after a change: empty or unreadable becomes "0", above
// the bound becomes the bound (24 hours, 59 minutes, 240 hours); anything else, negative
// numbers included, stays as it is.
QString applyChangeRule(ChangeRule rule, const QString &text);

// What typing may make of an edit with a length limit: an edit that went from `before`
// to `after` (cursor at `cursor` in `after`) keeps only as much of the inserted text as
// fits the limit. Deleting is always allowed, even in a text set longer than the limit.
struct TypedText
{
    QString text;
    int cursor;
};
TypedText limitTypedText(const QString &before, const QString &after, int cursor, int limit);

} // namespace talvimo
