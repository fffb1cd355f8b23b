#pragma once

#include <QString>

namespace talvimo {

// Telephone numbers compared as numbers: "+358 40 123 4567", "00358401234567" and, in
// Finland, "040 123 4567" are one number. The register keys its units and searches its
// telephone fields by this normal form; what a unit stores is never changed by it.
class PhoneNumber
{
public:
    // Numbers without a country code are read as numbers of `region` (two letters, "FI").
    explicit PhoneNumber(const QString &region = defaultRegion());

    QString region() const { return m_region; }

    // The number in E.164 ("+358401234567"). A text that does not parse as a telephone
    // number is returned as typed, without the blanks at its ends; the empty text stays
    // empty.
    QString normalised(const QString &text) const;

    // True when the two texts are one number (or, not being numbers, the same text).
    bool same(const QString &a, const QString &b) const { return normalised(a) == normalised(b); }

    // The region numbers are read in unless told: TALVIMO_REGION, else the setting
    // "units/region" (~/.config/talvimo/configurator.conf), else the system's locale;
    // "ZZ" (unknown) when none names a country.
    static QString defaultRegion();

private:
    QString m_region;
};

} // namespace talvimo
