#include "core/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace talvimo {

namespace {

// The window, the command-line tool and the batch share one folder whatever each
// program calls itself, so the folder is named here rather than after the program.
QString directory(const char *variable, QStandardPaths::StandardLocation location)
{
    QString path = qEnvironmentVariable(variable);
    if (path.isEmpty()) {
        const QString base = QStandardPaths::writableLocation(location);
        if (!base.isEmpty())
            path = base + QStringLiteral("/talvimo");
    }
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    return QDir(path).absolutePath();
}

} // namespace

QString dataDirectory()
{
    return directory("TALVIMO_DATA_DIR", QStandardPaths::GenericDataLocation);
}

QString cacheDirectory()
{
    return directory("TALVIMO_CACHE_DIR", QStandardPaths::GenericCacheLocation);
}

QString programVersion()
{
    return QStringLiteral(TALVIMO_VERSION);
}

} // namespace talvimo
