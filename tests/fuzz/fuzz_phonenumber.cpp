// Telephone numbers compared as numbers, fed any text in any region: FI, SE, DE, ZZ, or
// one the input names.
// Invariants: the region is two capital letters, "ZZ" when none is named; the empty text
// (or blanks) stays empty; a text holding anything but digits, blanks and the usual
// separators comes back trimmed as typed; a normal form is the text trimmed or E.164, and
// normalising it again gives it back, in every region; and a number drawn from the input,
// written in each way libphonenumber itself reads as that very number (E.164, its
// international and national forms, blanks, dashes, dots, slashes and parentheses between
// the digits, "+CC" or the region's own prefix for calls abroad, the trunk prefix), always
// gives that number's E.164 form.

#include "FuzzApp.h"
#include "register/PhoneNumber.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <phonenumbers/phonenumberutil.h>
#include <set>
#include <string>
#include <vector>

using namespace talvimo;
using i18n::phonenumbers::PhoneNumberUtil;
using LibNumber = i18n::phonenumbers::PhoneNumber;

namespace {

const QString kSeparators = QStringLiteral("+ -()./");
const char *const kRegions[] = {"FI", "SE", "DE", "ZZ"};

// Reads the input from its front, a byte at a time; zeros once it is used up.
struct Input
{
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at = 0;

    std::uint8_t next() { return at < size ? data[at++] : 0; }
    QString rest()
    {
        const QString text =
            QString::fromUtf8(reinterpret_cast<const char *>(data + at), qsizetype(size - at));
        at = size;
        return text;
    }
};

// "+", a country code (never starting with 0) and the number's digits.
bool isE164(const QString &text)
{
    // '+', a country code of up to three digits and up to 17 more, as libphonenumber allows
    if (text.size() < 3 || text.size() > 21 || text.front() != u'+' || text[1] == u'0')
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    }
    return true;
}

bool isNumberCharacter(QChar c)
{
    return c.isDigit() || kSeparators.contains(c);
}

bool holdsOtherCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (!isNumberCharacter(c))
            return true;
    }
    return false;
}

// What holds for the normal form of any text.
void checkAnyText(const PhoneNumber &numbers, const QString &text)
{
    const QString typed = text.trimmed();
    const QString normal = numbers.normalised(text);
    if (typed.isEmpty())
        FUZZ_CHECK(normal.isEmpty());
    FUZZ_CHECK(normal == typed || isE164(normal));
    if (holdsOtherCharacter(typed))
        FUZZ_CHECK(normal == typed);
    FUZZ_CHECK(numbers.normalised(normal) == normal);
    if (isE164(normal)) {
        // A number with its country code is the same number wherever it is read.
        for (const char *region : kRegions)
            FUZZ_CHECK(PhoneNumber(QLatin1StringView(region)).normalised(normal) == normal);
    }
}

std::string digitsOf(const std::string &text)
{
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    return digits;
}

// The digits written with separators between them, as the input chooses: none, a blank, a
// dash, a dot, a slash, or a group in parentheses.
std::string separated(const std::string &digits, Input &in)
{
    std::string out;
    bool open = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::uint8_t choice = in.next();
        if (i > 0) {
            switch (choice % 8) {
            case 1:
            case 2:
                out += ' ';
                break;
            case 3:
                out += '-';
                break;
            case 4:
                out += '.';
                break;
            case 5:
                out += '/';
                break;
            case 6:
                if (!open) {
                    out += " (";
                    open = true;
                } else {
                    out += ") ";
                    open = false;
                }
                break;
            default:
                break;
            }
        }
        out += digits[i];
    }
    if (open)
        out += ')';
    return out;
}

// The prefix the region dials abroad with ("00"), as libphonenumber writes a number of
// another country from there; empty when the region has no single one.
std::string abroadPrefix(const PhoneNumberUtil &util, const std::string &region)
{
    LibNumber other;
    const int code = util.GetCountryCodeForRegion(region) == 1 ? 44 : 1;
    if (!util.GetExampleNumberForType(code == 1 ? "US" : "GB", PhoneNumberUtil::FIXED_LINE, &other))
        return {};
    std::string written;
    util.FormatOutOfCountryCallingNumber(other, region, &written);
    const std::string mark = ' ' + std::to_string(code) + ' ';
    const std::size_t at = written.find(mark);
    if (at == std::string::npos || at == 0 || digitsOf(written.substr(0, at)).size() != at)
        return {};
    return written.substr(0, at);
}

// A number drawn from the input: an example number of a region with its last digits
// replaced, or digits of the input after a country code.
LibNumber drawNumber(const PhoneNumberUtil &util, const std::string &region, Input &in)
{
    LibNumber number;
    const std::uint8_t how = in.next();
    static const std::set<int> codes = [&] {
        std::set<int> all;
        util.GetSupportedCallingCodes(&all);
        return all;
    }();
    static const std::set<std::string> regions = [&] {
        std::set<std::string> all;
        util.GetSupportedRegions(&all);
        return all;
    }();
    if (how & 1) {
        std::string from = region;
        if ((how & 2) || util.GetCountryCodeForRegion(region) == 0) {
            auto it = regions.begin();
            std::advance(it, in.next() % regions.size());
            from = *it;
        }
        const auto type = PhoneNumberUtil::PhoneNumberType(in.next() % PhoneNumberUtil::UNKNOWN);
        if (!util.GetExampleNumberForType(from, type, &number))
            util.GetExampleNumberForType(from, PhoneNumberUtil::FIXED_LINE, &number);
        std::string national;
        util.GetNationalSignificantNumber(number, &national);
        for (std::size_t i = national.size() - std::min<std::size_t>(national.size(), how >> 5);
             i < national.size(); ++i)
            national[i] = char('0' + in.next() % 10);
        util.Parse('+' + std::to_string(number.country_code()) + national, "ZZ", &number);
        return number;
    }
    int code = util.GetCountryCodeForRegion(region);
    if (code == 0 || (how & 2)) {
        auto it = codes.begin();
        std::advance(it, in.next() % codes.size());
        code = *it;
    }
    std::string digits(1, char('1' + in.next() % 9));
    for (int n = 3 + in.next() % 12; n > 0; --n)
        digits += char('0' + in.next() % 10);
    util.Parse('+' + std::to_string(code) + digits, "ZZ", &number);
    return number;
}

void checkWritings(const PhoneNumber &numbers, const std::string &region, Input &in)
{
    const PhoneNumberUtil &util = *PhoneNumberUtil::GetInstance();
    const LibNumber number = drawNumber(util, region, in);
    if (!number.has_country_code() || !util.IsPossibleNumber(number))
        return; // a normal form only for a number that can be one
    std::string e164, international, national;
    util.Format(number, PhoneNumberUtil::E164, &e164);
    // A number whose E.164 form libphonenumber reads as another (zeros after the country
    // code that it takes for a trunk prefix again) has no normal form to share.
    LibNumber again;
    if (util.Parse(e164, "ZZ", &again) != PhoneNumberUtil::NO_PARSING_ERROR ||
        util.IsNumberMatch(again, number) != PhoneNumberUtil::EXACT_MATCH)
        return;
    util.Format(number, PhoneNumberUtil::INTERNATIONAL, &international);
    util.Format(number, PhoneNumberUtil::NATIONAL, &national);
    const std::string code = std::to_string(number.country_code());
    const std::string afterCode = digitsOf(e164).substr(code.size());
    const std::string prefix = abroadPrefix(util, region);
    std::string trunk;
    util.GetNddPrefixForRegion(region, true, &trunk);

    std::vector<std::string> writings = {e164,
                                         international,
                                         national,
                                         "+" + separated(digitsOf(e164), in),
                                         "+" + code + " (" + trunk + ") " + afterCode,
                                         "  " + international + " \t"};
    if (!prefix.empty()) {
        writings.push_back(prefix + code + afterCode);
        writings.push_back(prefix + ' ' + separated(code + afterCode, in));
    }
    if (!trunk.empty())
        writings.push_back(separated(trunk + afterCode, in));
    writings.push_back(separated(digitsOf(national), in));

    const QString expected = QString::fromStdString(e164);
    for (const std::string &written : writings) {
        // Only what libphonenumber itself reads, in this region, as this very number.
        LibNumber read;
        if (util.Parse(written, region, &read) != PhoneNumberUtil::NO_PARSING_ERROR ||
            util.IsNumberMatch(read, number) != PhoneNumberUtil::EXACT_MATCH)
            continue;
        const QString text = QString::fromStdString(written);
        if (holdsOtherCharacter(text.trimmed()))
            continue; // libphonenumber's own punctuation beyond the usual separators
        FUZZ_CHECK(numbers.normalised(text) == expected);
        checkAnyText(numbers, text);
    }

    // A character that is no part of a number makes the text a text.
    const QChar other(char16_t(0x21 + in.next() % 0x5E));
    if (!isNumberCharacter(other)) {
        QString text = QString::fromStdString(international);
        text.insert(qsizetype(in.next()) % (text.size() + 1), other);
        FUZZ_CHECK(numbers.normalised(u' ' + text + u' ') == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    Input in{data, size};
    const std::uint8_t choice = in.next();
    QString region;
    if (choice % 8 < 4) {
        region = QLatin1StringView(kRegions[choice % 8]);
    } else {
        // Two characters of the input, whatever they are.
        const char named[] = {char(in.next()), char(in.next())};
        region = choice & 8 ? QString::fromLatin1(named, 2) : QString::fromUtf8(named, 2);
    }
    const PhoneNumber numbers(region);
    const QString held = numbers.region();
    FUZZ_CHECK(held == u"ZZ" ||
               (held.size() == 2 && std::all_of(held.begin(), held.end(),
                                                [](QChar c) { return c >= u'A' && c <= u'Z'; })));
    if (region.size() == 2 && std::all_of(region.begin(), region.end(), [](QChar c) {
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        }))
        FUZZ_CHECK(held == region.toUpper());

    if (choice & 16)
        checkWritings(numbers, held.toStdString(), in);
    else
        checkAnyText(numbers, in.rest());
    return 0;
}
