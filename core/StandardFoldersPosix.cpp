/*
 * Names the data and cache folders as "talvimo" inside the system's generic data and cache
 * locations.
 */
#include "core/StandardFolders.h"

#include <QStandardPaths>

namespace talvimo {

namespace {

QString within(QStandardPaths::StandardLocation location)
{
    const QString base = QStandardPaths::writableLocation(location);
    // No location gives no folder, rather than "/talvimo" at the root.
    return base.isEmpty() ? QString() : base + QStringLiteral("/talvimo");
}

} // namespace

QString standardDataFolder()
{
    return within(QStandardPaths::GenericDataLocation);
}

QString standardCacheFolder()
{
    return within(QStandardPaths::GenericCacheLocation);
}

} // namespace talvimo
