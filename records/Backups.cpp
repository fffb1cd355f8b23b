#include "records/Backups.h"

#include "core/AppPaths.h"
#include "core/Pruning.h"
#include "records/AtomicFile.h"
#include "records/ImageBytes.h"
#include "settings/Charset.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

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

// A SIM number as a file name can carry it.
QString fileNamePart(const QString &text)
{
    QString part;
    for (QChar c : text.left(20)) {
        const bool kept = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') ||
                          (c >= u'A' && c <= u'Z') || c == u'+' || c == u'*' || c == u'#';
        part += kept ? c : u'_';
    }
    return part;
}

} // namespace

BackupStore::BackupStore(const QString &folder, int keep) : m_folder(folder), m_keep(keep) {}

QString BackupStore::write(const QByteArray &image, const QDateTime &when, const QString &kind,
                           const QString &port, QString *why)
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        *why =
            QCoreApplication::translate("TransferRecorder", "The backups folder %1 cannot be made.")
                .arg(m_folder);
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
    if (!writeFileAtomically(imagePath, image, why))
        return {};
    FieldModel fields;
    ImageToForm(imageFromBytes(image), fields);
    fields.setPortName(port);
    QString reason;
    if (!SaveProfile(fields, profilePath, &reason))
        *why = QCoreApplication::translate("TransferRecorder", "its profile %1 was not written: %2")
                   .arg(profilePath, reason);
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

QString BackupStore::prune(const QString &spare)
{
    const QStringList all = stems();
    const QDir dir(m_folder);
    const QString spared = QFileInfo(spare).completeBaseName();
    QList<KeptItem> items;
    for (const QString &stem : all) {
        // The image is the backup; a profile alone is what is left of one.
        QFileInfo image(dir.filePath(stem + kImageSuffix));
        if (!image.exists())
            image.setFile(dir.filePath(stem + kProfileSuffix));
        items.append({stem, image.lastModified(), !spared.isEmpty() && stem == spared});
    }
    const Pruning pruning = choosePruning(items, m_keep, QDateTime::currentDateTime());
    for (const qsizetype i : pruning.removed) {
        QFile::remove(dir.filePath(all[i] + kImageSuffix));
        QFile::remove(dir.filePath(all[i] + kProfileSuffix));
    }
    return pruningNote(QStringLiteral("backups"), m_keep, pruning.outOfOrder);
}

QString backupsDirectory(QString *why)
{
    const QString data = dataDirectory(why);
    if (data.isEmpty())
        return {};
    const QString path = QDir(data).filePath(QStringLiteral("backups"));
    return makeFolder(path, why) ? path : QString();
}

QString simNumberOf(const QByteArray &image)
{
    const FieldDescriptor &own = memoryMap()[std::size_t(fieldIndex(u"edt_own"))];
    return charset::decode(imageFromBytes(image).GetText(own.address, own.slotLength));
}

} // namespace talvimo
