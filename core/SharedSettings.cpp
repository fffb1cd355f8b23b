/*
 * Opens the settings the window and the tool share under talvimo/configurator; format() redirects
 * them when TALVIMO_CONFIG_DIR is set.
 */
#include "core/SharedSettings.h"

namespace talvimo {

SharedSettings::SharedSettings()
    : QSettings(format(), QSettings::UserScope, QStringLiteral("talvimo"),
                QStringLiteral("configurator"))
{}

QSettings::Format SharedSettings::format()
{
    const QString folder = qEnvironmentVariable("TALVIMO_CONFIG_DIR");
    if (folder.isEmpty())
        return QSettings::NativeFormat;
#ifdef Q_OS_WIN
    // INI on Windows, since the native format there is the registry, which no folder path can
    // move.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    return QSettings::IniFormat;
#else
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    return QSettings::NativeFormat;
#endif
}

} // namespace talvimo
