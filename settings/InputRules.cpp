/*
 * Parses decimal text into a sign and a digit string of any length. Comparing against a bound and
 * taking the low byte work digit by digit, so long input never overflows. The change rules clamp
 * number fields with these. The key filter and the typed-text limiter check what the user enters.
 */
#include "settings/InputRules.h"

#include <algorithm>

namespace talvimo {
namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<DecimalInteger> parseDecimal(QStringView text)
{
    DecimalInteger value;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        value.negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), isAsciiDigit))
        return std::nullopt;
    // At least one digit is kept, so "-000" becomes "0"; the sign is cleared below so that zero is
    // never negative.
    while (text.size() > 1 && text.front() == u'0')
        text = text.mid(1);
    value.digits = text.toString();
    if (value.digits == u"0")
        value.negative = false;
    return value;
}

bool DecimalInteger::greaterThan(unsigned bound) const
{
    if (negative)
        return false;
    const QString b = QString::number(bound);
    // Digit strings without leading zeros order as numbers by length first, then letter by letter:
    // "30" is above "24".
    if (digits.size() != b.size())
        return digits.size() > b.size();
    return digits > b;
}

std::uint8_t DecimalInteger::lowByte() const
{
    unsigned mod = 0;
    for (QChar c : digits)
        mod = (mod * 10 + unsigned(c.unicode() - u'0')) % 256;
    // A negative value wraps around: "-1" gives 255 and "-256" gives 0.
    return std::uint8_t(negative ? (256 - mod) % 256 : mod);
}

bool edt_key1KeyPress(const QString &editText, QChar typed)
{
    if (typed == u'\b' || isAsciiDigit(typed))
        return true;
    return typed == u'+' && editText.isEmpty();
}

QString applyChangeRule(ChangeRule rule, const QString &text)
{
    unsigned bound = 0;
    switch (rule) {
    case ChangeRule::None:
        return text;
    case ChangeRule::Hour:
        bound = 24;
        break;
    case ChangeRule::Minute:
        bound = 59;
        break;
    case ChangeRule::Interval:
        bound = 240;
        break;
    }
    const auto value = parseDecimal(text);
    if (!value)
        return QStringLiteral("0"); // empty, a lone sign, letters
    if (value->greaterThan(bound))
        return QString::number(bound);
    // A number within its bound is returned as written, with its sign and leading zeros: "-5" and
    // "007" stay as they are.
    return text;
}

TypedText limitTypedText(const QString &before, const QString &after, int cursor, int limit)
{
    // Nothing is cut when the result fits or when the edit did not lengthen the text.
    if (after.size() <= limit || after.size() <= before.size())
        return {after, cursor};
    // Whatever follows the cursor was there before; whatever precedes the inserted run
    // is the common prefix. The run in between is what was typed, pasted or dropped.
    const int suffix = int(std::min(after.size() - cursor, before.size()));
    int prefix = 0;
    const int maxPrefix = int(std::min<qsizetype>(cursor, before.size() - suffix));
    while (prefix < maxPrefix && before[prefix] == after[prefix])
        ++prefix;
    const int inserted = int(after.size()) - suffix - prefix;
    const int room = std::max(0, limit - (prefix + suffix)); // what the edit keeps of before
    const int take = std::min(inserted, room);
    // For before "12", after "12345", cursor 5 and limit 4: suffix 0, prefix 2, inserted 3, room
    // 2, take 2, giving "1234" with the cursor at 4.
    return {after.left(prefix + take) + after.right(suffix), prefix + take};
}

} // namespace talvimo
