#include "core/StandardFolders.h"

#include <QStandardPaths>

namespace talvimo {

QString standardDataFolder()
{
    // %LOCALAPPDATA%: the data stay on this machine, never roam with the user's profile.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/Talvimo/Configurator");
}

QString standardCacheFolder()
{
    const QString data = standardDataFolder();
    return data.isEmpty() ? QString() : data + QStringLiteral("/cache");
}

} // namespace talvimo
