/*
 * Keeps the list in the user settings under one key and reads it afresh on each call, so every
 * instance sees the same list. add stores absolute paths and trims to kCount; remove drops only
 * entries equal to the given text.
 */
#include "RecentProfiles.h"

#include "UserSettings.h"

#include <QFileInfo>

namespace {

const QString kKey = QStringLiteral("recentProfiles");

} // namespace

QStringList RecentProfiles::list() const
{
    return UserSettings().value(kKey).toStringList().mid(0, kCount);
}

void RecentProfiles::add(const QString &fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    QStringList files = list();
    files.removeAll(path);
    files.prepend(path);
    store(files.mid(0, kCount));
}

void RecentProfiles::remove(const QString &fileName)
{
    QStringList files = list();
    files.removeAll(fileName);
    store(files);
}

void RecentProfiles::clear()
{
    store({});
}

void RecentProfiles::store(const QStringList &files)
{
    UserSettings settings;
    settings.setValue(kKey, files);
}
