/*
 * Chooses which kept backups or traces a folder lets go, and says when that choice goes against
 * their names. choosePruning chooses by count and chooseByAge by age; each returns the indices to
 * remove in the order the items were written. Both pass those indices to namedOutOfOrder, which
 * finds the removed names that sort after a kept one. pruningNote turns those names into a
 * sentence for the user, and removeFiles deletes the files a caller derives from the indices.
 */
#include "core/Pruning.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace talvimo {

namespace {

// A file system on another machine may be a little ahead of this one's clock.
constexpr qint64 kClockSlackSeconds = 60;
// At most this many names are listed in the note; the rest are counted as "N more".
constexpr qsizetype kNamesShown = 3;

// The names of the removed items that sort after the first name of the items that stay,
// `left` aside (the first of a unit, which was written before all the others).
QStringList namedOutOfOrder(const QList<KeptItem> &items, const QList<qsizetype> &removed,
                            qsizetype left = -1)
{
    // Marks by index which items go, so the loop below can test each item directly.
    QList<bool> going(items.size(), false);
    for (const qsizetype i : removed)
        going[i] = true;
    QString firstKept;
    bool anyKept = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (going[i] || i == left)
            continue;
        // Keeps the smallest name among the kept items. For example, kept "2024-05" and "2024-03"
        // give "2024-03", and a removed "2099-01" sorts after it, so it is named.
        if (!anyKept || items[i].name < firstKept)
            firstKept = items[i].name;
        anyKept = true;
    }
    QStringList names;
    for (const qsizetype i : removed) {
        // With nothing kept, no removal can be out of order, so the list stays empty.
        if (anyKept && firstKept < items[i].name)
            names << items[i].name;
    }
    names.sort();
    return names;
}

} // namespace

Pruning choosePruning(const QList<KeptItem> &items, int keep, const QDateTime &now, bool keepFirst)
{
    // A file stamped up to 60 seconds after `now` still counts as written before it.
    const QDateTime latest = now.addSecs(kClockSlackSeconds);
    const auto ahead = [&](const KeptItem &item) { return item.written > latest; };
    // All items in the order they go: written while the clock was ahead first, then those
    // written longest ago.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < items.size(); ++i)
        order << i;
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        const KeptItem &x = items[a];
        const KeptItem &y = items[b];
        // Items written while the clock was ahead sort first, so they go before any truly old one.
        if (ahead(x) != ahead(y))
            return ahead(x);
        if (x.written != y.written)
            return x.written < y.written;
        return x.name < y.name;
    });
    qsizetype first = -1;
    if (keepFirst && !order.isEmpty()) {
        const auto before = std::find_if(order.cbegin(), order.cend(),
                                         [&](qsizetype i) { return !ahead(items[i]); });
        // The first item is the oldest written before `now`; only when every item is ahead does
        // the first in the order, itself ahead, stand in.
        first = before != order.cend() ? *before : order.first();
    }
    QList<qsizetype> candidates;
    for (const qsizetype i : std::as_const(order)) {
        if (!items[i].spared && i != first)
            candidates << i;
    }
    // The first item is not counted against `keep`, but spared items are. For example, 13 items
    // with the first kept and keep=10 give an excess of 2, taken from the front of the candidates;
    // when there are fewer candidates than that, fewer go.
    const qsizetype counted = items.size() - (first >= 0 ? 1 : 0);
    const qsizetype excess = std::max<qsizetype>(0, counted - std::max(keep, 0));
    Pruning pruning;
    pruning.removed = candidates.first(std::min(excess, candidates.size()));
    pruning.outOfOrder = namedOutOfOrder(items, pruning.removed, first);
    return pruning;
}

Pruning chooseByAge(const QList<KeptItem> &items, int days, const QDateTime &now)
{
    // A negative `days` counts as 0, so only items older than `now` go, besides those ahead of it.
    const QDateTime oldest = now.addDays(-std::max(days, 0));
    const QDateTime latest = now.addSecs(kClockSlackSeconds);
    Pruning pruning;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const KeptItem &item = items[i];
        if (!item.spared && (item.written < oldest || item.written > latest))
            pruning.removed << i;
    }
    // Removed items are listed oldest first, with the name deciding between equal times.
    std::sort(pruning.removed.begin(), pruning.removed.end(), [&](qsizetype a, qsizetype b) {
        return items[a].written != items[b].written ? items[a].written < items[b].written
                                                    : items[a].name < items[b].name;
    });
    pruning.outOfOrder = namedOutOfOrder(items, pruning.removed);
    return pruning;
}

QString pruningNote(PrunedFolder what, const QString &kept, const QStringList &outOfOrder)
{
    if (outOfOrder.isEmpty())
        return {};
    QStringList shown = outOfOrder.first(std::min(kNamesShown, outOfOrder.size()));
    if (outOfOrder.size() > kNamesShown)
        shown << QCoreApplication::translate("Pruning", "%1 more")
                     .arg(outOfOrder.size() - kNamesShown);
    // For example, five names give "a, b, c and 2 more"; a single name stands alone.
    QString names = shown.takeLast();
    if (!shown.isEmpty())
        names = QCoreApplication::translate("Pruning", "%1 and %2")
                    .arg(shown.join(QStringLiteral(", ")), names);
    const bool backups = what == PrunedFolder::Backups;
    if (outOfOrder.size() == 1)
        return (backups ? QCoreApplication::translate(
                              "Pruning", "The backups folder keeps %1, and removed %2: its name "
                                         "sorts after backups it keeps (was the computer's clock "
                                         "set ahead when it was written?).")
                        : QCoreApplication::translate(
                              "Pruning", "The traces folder keeps %1, and removed %2: its name "
                                         "sorts after traces it keeps (was the computer's clock "
                                         "set ahead when it was written?)."))
            .arg(kept, names);
    return (backups ? QCoreApplication::translate(
                          "Pruning", "The backups folder keeps %1, and removed %2 backups, %3: "
                                     "their names sort after backups it keeps (was the "
                                     "computer's clock set ahead when they were written?).")
                    : QCoreApplication::translate(
                          "Pruning", "The traces folder keeps %1, and removed %2 traces, %3: "
                                     "their names sort after traces it keeps (was the "
                                     "computer's clock set ahead when they were written?)."))
        .arg(kept, QString::number(outOfOrder.size()), names);
}

QStringList removeFiles(const QStringList &files)
{
    QStringList failures;
    for (const QString &path : files) {
        QFile file(path);
        // A failed remove counts only while the file still exists, so a file already gone is no
        // failure.
        if (!file.remove() && file.exists())
            failures << QStringLiteral("%1: %2").arg(path, file.errorString());
    }
    return failures;
}

} // namespace talvimo
