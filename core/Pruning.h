#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// What a folder that keeps only the newest of its files lets go: the backups and the
// serial traces alike. Their names start with the time the clock showed when they were
// written, but a clock once set ahead leaves names of a year to come, and going by the
// names would then remove whatever is written today at once. So the order is the time
// each was written, as the file system keeps it; what the transfer under way wrote is
// never removed; and what goes although the names call it newer than something kept is
// said, since a user who goes by the names would not expect it to go.
struct KeptItem
{
    QString name;        // as the folder shows it (a backup's two files: their common stem)
    QDateTime written;   // when its file was last written
    bool spared = false; // written by the transfer under way
};

struct Pruning
{
    QList<qsizetype> removed; // indices of the items to remove
    QStringList outOfOrder;   // the names of those whose name sorts after one kept
};

// Which items go so that at most `keep` stay: those written longest ago first, a file
// written "after" `now` (while the clock was set ahead) before any other, the name
// deciding between equal times. Spared items always stay, even beyond `keep`.
Pruning choosePruning(const QList<KeptItem> &items, int keep, const QDateTime &now);

// For the user, when `outOfOrder` is not empty: "The backups folder keeps the 1000
// backups written last, and removed 2099-01-01_...: its name sorts after backups it keeps
// (was the computer's clock set ahead when it was written?)". `what` names the items and
// their folder ("backups", "traces"). Empty when `outOfOrder` is.
QString pruningNote(const QString &what, int keep, const QStringList &outOfOrder);

} // namespace talvimo
