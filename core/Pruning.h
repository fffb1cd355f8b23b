#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// What a folder that keeps only some of its files lets go: the backups and the serial traces
// alike. Their names start with the time the clock showed when they were written, but a
// clock once set ahead leaves names of a year to come, and going by the names would then
// remove whatever is written today at once. So the order is the time each was written, as
// the file system keeps it; what the transfer under way wrote is never removed; and what
// goes although the names call it newer than something kept is said, since a user who goes
// by the names would not expect it to go.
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

// Which items go so that at most `keep` stay besides the first, when `keepFirst`: those
// written longest ago first, a file written "after" `now` (while the clock was set ahead)
// before any other, the name deciding between equal times. The first is the one written
// longest ago (of those written before `now`, when there are any): it stays whatever
// `keep` says. Spared items always stay, even beyond `keep`.
Pruning choosePruning(const QList<KeptItem> &items, int keep, const QDateTime &now,
                      bool keepFirst = false);

// Which items go for being older than `days` days at `now`, and those written "after" `now`
// (while the clock was set ahead), whose age cannot be told. Spared items always stay.
Pruning chooseByAge(const QList<KeptItem> &items, int days, const QDateTime &now);

// For the user, when `outOfOrder` is not empty: "The backups folder keeps each unit's first
// backup and its newest 10, and removed 2099-01-01_...: its name sorts after backups it
// keeps (was the computer's clock set ahead when it was written?)", in the user's language.
// `what` says which folder, `kept` what it keeps (core/Retention.h). Empty when
// `outOfOrder` is.
enum class PrunedFolder { Backups, Traces };
QString pruningNote(PrunedFolder what, const QString &kept, const QStringList &outOfOrder);

// The files a folder's pruning lets go, in the order they go, and what to tell the user
// about them (pruningNote()).
struct Removal
{
    QStringList files;
    QString note;
};

// Removes `files`; those that could not be removed, each "PATH: the system's reason". A
// file already gone counts as removed.
QStringList removeFiles(const QStringList &files);

} // namespace talvimo
