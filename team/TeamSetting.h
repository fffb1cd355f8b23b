#pragma once

#include <QString>

namespace talvimo {

// The one setting of the team's register: its address, from TALVIMO_REGISTER_URL when
// that is set, else from [team] registerUrl= in ~/.config/talvimo/configurator.conf (kept
// by Tools > Team Register... and `talvimo register connect`). Empty: no team register.
struct TeamSetting
{
    enum class Source { None, Environment, Settings };
    QString url;
    Source source = Source::None;
};

TeamSetting teamSetting();
// Keeps `url` (checked first; empty forgets the server). False, with `why`.
bool storeTeamUrl(const QString &url, QString *why);

} // namespace talvimo
