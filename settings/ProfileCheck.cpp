#include "settings/ProfileCheck.h"

#include "settings/IniFile.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QCoreApplication>

namespace talvimo {

namespace {

// The unit takes the byte 1 as on and anything else as off; a profile writes "1" or "0".
QList<DeliveryIssue> checkOption(int field, const QString &value)
{
    if (value == QLatin1StringView(kOptionOn) || value == QLatin1StringView(kOptionOff))
        return {};
    return {{field, DeliveryIssue::NumberChanged, value, QString::fromLatin1(kOptionOff),
             QCoreApplication::translate("DeliveryCheck",
                                         "neither 1 (on) nor 0 (off): sent as 0 (off)")}};
}

} // namespace

QList<ProfileIssue> checkProfileDelivery(const IniFile &profile)
{
    QList<ProfileIssue> issues;
    for (const ProfileEntry &entry : profileTable()) {
        const int field = fieldIndex(QLatin1StringView(entry.control));
        if (field < 0)
            continue; // the port selector: no value of the unit's
        const QString value =
            profile.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                        QString::fromLatin1(entry.loadDefault));
        const bool option = memoryMap()[std::size_t(field)].kind() == FieldKind::Flag;
        for (const DeliveryIssue &issue :
             option ? checkOption(field, value) : checkDelivery(field, value))
            issues.append({&entry, issue});
    }
    return issues;
}

} // namespace talvimo
