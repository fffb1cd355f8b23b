#include "register/PhoneNumber.h"

#include "core/SharedSettings.h"

#include <QLocale>
#include <phonenumbers/phonenumberutil.h>

namespace talvimo {

namespace {

using i18n::phonenumbers::PhoneNumberUtil;

// Two letters of the alphabet: a letter beyond it names no country, and would not stay two
// letters in capitals ("ß" becomes "SS").
bool isRegion(const QString &text)
{
    const auto letter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    };
    return text.size() == 2 && letter(text.at(0)) && letter(text.at(1));
}

} // namespace

PhoneNumber::PhoneNumber(const QString &region)
    : m_region(isRegion(region) ? region.toUpper() : QStringLiteral("ZZ"))
{}

QString PhoneNumber::normalised(const QString &text) const
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return typed;
    // Digits, blanks and the usual separators only: a word with a digit in it is no number.
    for (const QChar c : typed) {
        if (!c.isDigit() && !QStringLiteral("+ -()./").contains(c))
            return typed;
    }
    const PhoneNumberUtil &util = *PhoneNumberUtil::GetInstance();
    i18n::phonenumbers::PhoneNumber number;
    const std::string input = typed.toStdString();
    if (util.Parse(input, m_region.toStdString(), &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return typed;
    if (!util.IsPossibleNumber(number))
        return typed;
    // After a '+' the country code is typed as it is: libphonenumber also takes a region's
    // prefix for calls abroad off there ("+999 40..." in Finland, where 999 is one), and
    // reads another number.
    QString digits;
    for (const QChar c : typed) {
        if (c.isDigit())
            digits += QChar(u'0' + c.digitValue()); // digits of any script, as libphonenumber
    }
    if (typed.startsWith(u'+') && !digits.startsWith(QString::number(number.country_code())))
        return typed;
    std::string e164;
    util.Format(number, PhoneNumberUtil::E164, &e164);
    // A form that reads back as another number is none: libphonenumber takes a trunk prefix
    // off once more after the country code of some national misreadings ("00 0 13 4567").
    i18n::phonenumbers::PhoneNumber again;
    if (util.Parse(e164, "ZZ", &again) != PhoneNumberUtil::NO_PARSING_ERROR ||
        util.IsNumberMatch(again, number) != PhoneNumberUtil::EXACT_MATCH)
        return typed;
    return QString::fromStdString(e164);
}

QString PhoneNumber::defaultRegion()
{
    const QString fromEnvironment = qEnvironmentVariable("TALVIMO_REGION").trimmed();
    if (isRegion(fromEnvironment))
        return fromEnvironment.toUpper();
    const QString fromSetting =
        SharedSettings().value(QStringLiteral("units/region")).toString().trimmed();
    if (isRegion(fromSetting))
        return fromSetting.toUpper();
    const QString fromLocale = QLocale::territoryToCode(QLocale::system().territory());
    return isRegion(fromLocale) ? fromLocale.toUpper() : QStringLiteral("ZZ");
}

} // namespace talvimo
