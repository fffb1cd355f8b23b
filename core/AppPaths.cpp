/*
 * Finds the program's data and cache folders: an environment variable names each, else the
 * system's standard folder, and either way the folder is made private before its absolute path is
 * returned. Relative paths resolve against the current folder, so anchorFolderVariables must run
 * before that folder changes. makeFolder creates a path and, when that fails, finds the deepest
 * part that exists to report why the next part cannot be made.
 */
#include "core/AppPaths.h"

#include "core/PrivateFiles.h"
#include "core/StandardFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace talvimo {

namespace {

constexpr const char *kFolderVariables[] = {"TALVIMO_DATA_DIR", "TALVIMO_CACHE_DIR"};

// A set variable wins over standard(), and an empty one counts as unset. On failure the result is
// empty, with `why` filled only when it is given.
QString directory(const char *variable, QString (*standard)(), const char *kind, QString *why)
{
    QString path = qEnvironmentVariable(variable);
    if (path.isEmpty()) {
        path = standard();
        if (path.isEmpty()) {
            if (why)
                *why = QCoreApplication::translate("TransferRecorder",
                                                   "the system names no %1 folder for this "
                                                   "user, and %2 is not set")
                           .arg(QLatin1StringView(kind), QLatin1StringView(variable));
            return {};
        }
    }
    QString reason;
    if (!makePrivateFolder(path, QStringLiteral("the %1 folder").arg(QLatin1StringView(kind)),
                           &reason)) {
        if (why)
            *why = qEnvironmentVariableIsEmpty(variable)
                       ? reason
                       : QStringLiteral("%1 (from %2)").arg(reason, QLatin1StringView(variable));
        return {};
    }
    return QDir(path).absolutePath();
}

} // namespace

QString dataDirectory(QString *why)
{
    return directory("TALVIMO_DATA_DIR", &standardDataFolder, "data", why);
}

QString cacheDirectory(QString *why)
{
    return directory("TALVIMO_CACHE_DIR", &standardCacheFolder, "cache", why);
}

void anchorFolderVariables()
{
    for (const char *variable : kFolderVariables) {
        const QString path = qEnvironmentVariable(variable);
        if (!path.isEmpty() && QDir::isRelativePath(path))
            qputenv(variable, QFile::encodeName(QDir::current().absoluteFilePath(path)));
    }
}

bool makeFolder(const QString &path, QString *why)
{
    if (QDir().mkpath(path))
        return true;
    // mkpath says no more than that: find the deepest part of the path that is there, and
    // the system's reason why the next cannot be made.
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QString there = full;
    // Climbs one level at a time until a part exists, stopping at the root, whose path() is
    // itself. For /a/b/c where only /a exists, `there` ends as /a.
    while (!QFileInfo::exists(there) && QFileInfo(there).path() != there)
        there = QFileInfo(there).path();
    QString reason;
    if (!QFileInfo(there).isDir()) {
        reason = QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(there));
    } else {
        // The first missing part under `there`: for /a/b/c and /a, mid gives "/b/c" and section
        // gives "b".
        const QString below = full.mid(there.size()).section(u'/', 0, 0, QString::SectionSkipEmpty);
        const QString next = QDir(there).filePath(below);
        QString error;
        if (makeOwnFolder(next, &error) && QDir().mkpath(path))
            return true; // it could be made after all
        reason = QStringLiteral("%1 cannot be made: %2").arg(QDir::toNativeSeparators(next), error);
    }
    if (why)
        *why = reason;
    return false;
}

QString programVersion()
{
    return QStringLiteral(TALVIMO_VERSION);
}

} // namespace talvimo
