#include "diagnose/TraceFolder.h"

#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "core/Pruning.h"
#include "core/Retention.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvimo {

namespace {

const QRegularExpression &traceName()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{8}-\\d{6}-\\d{3}-\\d-(download|upload)\\.trace$"));
    return pattern;
}

} // namespace

QString traceDirectory(QString *why)
{
    const QString cache = cacheDirectory(why);
    if (cache.isEmpty())
        return {};
    const QString folder = cache + QStringLiteral("/traces");
    return makePrivateFolder(folder, QStringLiteral("the traces folder"), why) ? folder : QString();
}

QStringList traceFiles(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList({QStringLiteral("*.trace")}, QDir::Files, QDir::Name);
    names.removeIf([](const QString &name) { return !traceName().match(name).hasMatch(); });
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths << QDir(folder).filePath(name);
    return paths;
}

QString newTracePath(const QString &folder, const QDateTime &started, bool download)
{
    const QDir dir(folder);
    const QString stamp = started.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    for (int n = 1; n <= 9; ++n) {
        const QString prefix = QStringLiteral("%1-%2-").arg(stamp).arg(n);
        if (dir.exists(prefix + QStringLiteral("download.trace")) ||
            dir.exists(prefix + QStringLiteral("upload.trace")))
            continue;
        return dir.filePath(prefix + (download ? QStringLiteral("download.trace")
                                               : QStringLiteral("upload.trace")));
    }
    return {};
}

Removal traceRemoval(const QString &folder, int days, const QString &spare)
{
    const QStringList files = traceFiles(folder);
    const QString spared = spare.isEmpty() ? QString() : QFileInfo(spare).absoluteFilePath();
    QList<KeptItem> items;
    for (const QString &path : files) {
        const QFileInfo info(path);
        items.append({info.fileName(), info.lastModified(), info.absoluteFilePath() == spared});
    }
    const Pruning pruning = chooseByAge(items, days, QDateTime::currentDateTime());
    Removal removal;
    for (const qsizetype i : pruning.removed)
        removal.files << files.at(i);
    RetentionPolicy policy;
    policy.traceDays = days;
    removal.note = pruningNote(PrunedFolder::Traces, policy.tracesText(), pruning.outOfOrder);
    return removal;
}

QString pruneTraces(const QString &folder, int days, const QString &spare)
{
    const Removal going = traceRemoval(folder, days, spare);
    QStringList said;
    if (!going.note.isEmpty())
        said << going.note;
    const QStringList failures = removeFiles(going.files);
    if (!failures.isEmpty())
        said << QCoreApplication::translate(
                    "TraceFolder", "Traces the folder no longer keeps could not be removed: %1.")
                    .arg(failures.join(QStringLiteral("; ")));
    for (const QString &path : traceFiles(folder))
        keepPathPrivate(path); // an earlier version's traces too: this user's alone
    return said.join(u' ');
}

} // namespace talvimo
