/*
 * Reads and writes the team register's address. The TALVIMO_REGISTER_URL environment variable wins
 * over the shared settings. Storing first checks the address with TeamAddress::parse, then writes
 * the parsed url.
 */
#include "team/TeamSetting.h"

#include "core/PrivateFiles.h"
#include "core/SharedSettings.h"
#include "team/TeamAddress.h"

namespace talvimo {

namespace {

const QString kKey = QStringLiteral("team/registerUrl");

} // namespace

TeamSetting teamSetting()
{
    // Trimmed, so a variable holding only spaces counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("TALVIMO_REGISTER_URL").trimmed();
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment, TeamSetting::Source::Environment};
    const SharedSettings settings;
    const QString stored = settings.value(kKey).toString().trimmed();
    if (!stored.isEmpty())
        return {stored, TeamSetting::Source::Settings};
    return {};
}

bool storeTeamUrl(const QString &url, QString *why)
{
    SharedSettings settings;
    // Blank input removes the key, so teamSetting then reports Source::None unless the environment
    // sets it.
    if (url.trimmed().isEmpty()) {
        settings.remove(kKey);
    } else {
        const auto address = TeamAddress::parse(url, why);
        if (!address)
            return false;
        settings.setValue(kKey, address->url);
    }
    syncPrivately(settings);
    // Write errors surface only once the settings are synced, so the status is read after
    // syncPrivately.
    if (settings.status() != QSettings::NoError) {
        *why = QStringLiteral("%1 cannot be written.").arg(settings.fileName());
        return false;
    }
    return true;
}

} // namespace talvimo
