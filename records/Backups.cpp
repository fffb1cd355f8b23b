#include "records/Backups.h"

#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "core/Pruning.h"
#include "records/AtomicFile.h"
#include "records/ImageBytes.h"
#include "records/SettingsSource.h"
#include "settings/Charset.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cerrno>

namespace talvimo {

namespace {

const QString kImageSuffix = QStringLiteral(".bin");
const QString kProfileSuffix = QStringLiteral(".sf");

// Names this store wrote, and no others: pruning never touches a file the user put here.
const QRegularExpression &backupName()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.\d{3}_[a-z]+(?:_[0-9A-Za-z+*#_]+)?)\.(?:bin|sf)$)"));
    return pattern;
}

// A SIM number as a file name can carry it. Windows takes no '*' in a file name: there it
// becomes '_' like every other character a name cannot hold.
QString fileNamePart(const QString &text)
{
#ifdef Q_OS_WIN
    constexpr bool kStarInNames = false;
#else
    constexpr bool kStarInNames = true;
#endif
    QString part;
    for (QChar c : text.left(20)) {
        const bool kept = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
                          (c >= u'A' && c <= u'Z') || c == u'+' || c == u'#' ||
                          (c == u'*' && kStarInNames);
        part += kept ? c : u'_';
    }
    return part;
}

// The SIM number part of a backup's name (what follows the transfer's kind): what a backup
// whose files cannot be read is grouped by. (A second backup of the same millisecond ends
// in "_2", which is then read as part of the number: a damaged backup may count as
// another unit's, and stays longer, never shorter.)
QString numberInName(const QString &stem)
{
    const qsizetype kindEnd = stem.indexOf(u'_', 24); // after "yyyy-MM-dd_HH-mm-ss.zzz_"
    return kindEnd < 0 ? QString() : stem.mid(kindEnd + 1);
}

} // namespace

BackupStore::BackupStore(const QString &folder, int keep) : m_folder(folder), m_keep(keep) {}

QString BackupStore::write(const QByteArray &image, const QDateTime &when, const QString &kind,
                           const QString &port, QString *why)
{
    QString reason;
    if (m_folder.isEmpty() ||
        !makePrivateFolder(m_folder, QStringLiteral("the backups folder"), &reason)) {
        *why = m_folder.isEmpty()
                   ? QCoreApplication::translate("TransferRecorder", "There is no backups folder.")
                   : QCoreApplication::translate("TransferRecorder",
                                                 "The backups folder %1 cannot be used: %2")
                         .arg(m_folder, reason);
        return {};
    }
    QString stem = when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss.zzz_")) + kind;
    const QString sim = fileNamePart(simNumberOf(image));
    if (!sim.isEmpty())
        stem += u'_' + sim;
    const QDir dir(m_folder);
    QString base = stem;
    for (int n = 2; QFile::exists(dir.filePath(base + kImageSuffix)) ||
                    QFile::exists(dir.filePath(base + kProfileSuffix));
         ++n)
        base = stem + QStringLiteral("_%1").arg(n);

    const QString imagePath = dir.filePath(base + kImageSuffix);
    const QString profilePath = dir.filePath(base + kProfileSuffix);
    if (!writeFileAtomically(imagePath, image, why, FileAccess::Private))
        return {};
    FieldModel fields;
    ImageToForm(imageFromBytes(image), fields);
    fields.setPortName(port);
    // A profile the user saves keeps the user's umask; a backup's is private.
    if (!SaveProfile(fields, profilePath, &reason) || !keepPathPrivate(profilePath))
        *why = QCoreApplication::translate("TransferRecorder", "its profile %1 was not written: %2")
                   .arg(profilePath, reason.isEmpty() ? qt_error_string(errno) : reason);
    m_pruneNote = prune(imagePath);
    return imagePath;
}

QStringList BackupStore::stems() const
{
    QSet<QString> found;
    const QStringList names = QDir(m_folder).entryList(QDir::Files);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = backupName().match(name);
        if (match.hasMatch())
            found.insert(match.captured(1));
    }
    QStringList sorted(found.begin(), found.end());
    std::sort(sorted.begin(), sorted.end()); // the names start with the time
    return sorted;
}

QStringList BackupStore::backups() const
{
    QStringList paths;
    const QDir dir(m_folder);
    for (const QString &stem : stems()) {
        if (QFile::exists(dir.filePath(stem + kImageSuffix)))
            paths.append(dir.filePath(stem + kImageSuffix));
    }
    return paths;
}

QString BackupStore::simOf(const QString &stem) const
{
    // The image is the backup; its profile holds the same number when the image is gone.
    const QDir dir(m_folder);
    for (const QString &suffix : {kImageSuffix, kProfileSuffix}) {
        const QString path = dir.filePath(stem + suffix);
        if (!QFileInfo::exists(path))
            continue;
        QString why;
        if (const std::optional<LoadedSettings> loaded = loadSettingsFile(path, &why))
            return simNumberOf(loaded->image);
    }
    return numberInName(stem);
}

QStringList BackupStore::filesOf(const std::function<bool(const QString &sim)> &isUnits,
                                 QStringList *sims) const
{
    QStringList files;
    const QDir dir(m_folder);
    for (const QString &stem : stems()) {
        const QString sim = simOf(stem);
        if (sim.isEmpty() || !isUnits(sim))
            continue;
        if (sims && !sims->contains(sim))
            sims->append(sim);
        for (const QString &suffix : {kImageSuffix, kProfileSuffix}) {
            const QString path = dir.filePath(stem + suffix);
            if (QFileInfo::exists(path))
                files << path;
        }
    }
    return files;
}

Removal BackupStore::removal(const QString &spare) const
{
    const QStringList all = stems();
    const QDir dir(m_folder);
    const QString spared = QFileInfo(spare).completeBaseName();
    // Each unit's backups, in the order of their names.
    QHash<QString, QList<qsizetype>> units;
    QStringList order; // the units as first met, so that what goes is listed alike each time
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString unit = unitOf(all[i]);
        if (!units.contains(unit))
            order << unit;
        units[unit] << i;
    }
    const QDateTime now = QDateTime::currentDateTime();
    Removal removal;
    QStringList outOfOrder;
    for (const QString &unit : std::as_const(order)) {
        const QList<qsizetype> &members = units[unit];
        QList<KeptItem> items;
        for (const qsizetype i : members) {
            // A profile alone is what is left of a backup.
            QFileInfo written(dir.filePath(all[i] + kImageSuffix));
            if (!written.exists())
                written.setFile(dir.filePath(all[i] + kProfileSuffix));
            items.append({all[i], written.lastModified(), !spared.isEmpty() && all[i] == spared});
        }
        const Pruning pruning = choosePruning(items, m_keep, now, true);
        for (const qsizetype i : pruning.removed) {
            for (const QString &suffix : {kImageSuffix, kProfileSuffix}) {
                const QString path = dir.filePath(items[i].name + suffix);
                if (QFileInfo::exists(path))
                    removal.files << path;
            }
        }
        outOfOrder << pruning.outOfOrder;
    }
    outOfOrder.sort();
    RetentionPolicy policy;
    policy.backups = m_keep;
    removal.note = pruningNote(PrunedFolder::Backups, policy.backupsText(), outOfOrder);
    return removal;
}

QString BackupStore::prune(const QString &spare)
{
    const Removal going = removal(spare);
    QStringList said;
    if (!going.note.isEmpty())
        said << going.note;
    const QStringList failures = removeFiles(going.files);
    if (!failures.isEmpty())
        said << QCoreApplication::translate(
                    "TransferRecorder",
                    "Backups the folder no longer keeps could not be removed: %1.")
                    .arg(failures.join(QStringLiteral("; ")));
    // The backups kept, an earlier version's too, are this user's alone.
    const QDir dir(m_folder);
    for (const QString &stem : stems()) {
        keepPathPrivate(dir.filePath(stem + kImageSuffix));
        keepPathPrivate(dir.filePath(stem + kProfileSuffix));
    }
    return said.join(u' ');
}

QString backupsDirectory(QString *why)
{
    const QString data = dataDirectory(why);
    if (data.isEmpty())
        return {};
    const QString path = QDir(data).filePath(QStringLiteral("backups"));
    return makePrivateFolder(path, QStringLiteral("the backups folder"), why) ? path : QString();
}

QString simNumberOf(const QByteArray &image)
{
    const FieldDescriptor &own = memoryMap()[std::size_t(fieldIndex(u"edt_own"))];
    return charset::decode(imageFromBytes(image).GetText(own.address, own.slotLength));
}

QString unitNumberKey(const QString &sim)
{
    QString key;
    for (const QChar c : sim) {
        if (c >= u'0' && c <= u'9')
            key += c;
        else if (c == u'+' && key.isEmpty())
            key = c;
    }
    return key == u'+' ? QString() : key;
}

} // namespace talvimo
