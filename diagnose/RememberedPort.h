#pragma once

#include <QString>

namespace talvimo {

// The port with which a transfer last succeeded, kept across runs in the user's settings
// (core/SharedSettings: ~/.config/talvimo/configurator.conf on Linux; TALVIMO_CONFIG_DIR
// moves it).
// Empty until a transfer has succeeded.
QString rememberedPort();
void rememberPort(const QString &name);

} // namespace talvimo
