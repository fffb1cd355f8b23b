#pragma once

#include <QString>

namespace talvimo {

// The port with which a transfer last succeeded, kept across runs in the user's settings
// (QSettings: ~/.config/talvimo/configurator.conf on Linux; XDG_CONFIG_HOME moves it).
// Empty until a transfer has succeeded.
QString rememberedPort();
void rememberPort(const QString &name);

} // namespace talvimo
