#include "core/Pruning.h"

#include <algorithm>

namespace talvimo {

namespace {

// A file system on another machine may be a little ahead of this one's clock.
constexpr qint64 kClockSlackSeconds = 60;
constexpr qsizetype kNamesShown = 3;

} // namespace

Pruning choosePruning(const QList<KeptItem> &items, int keep, const QDateTime &now)
{
    Pruning pruning;
    const QDateTime latest = now.addSecs(kClockSlackSeconds);
    const auto ahead = [&](const KeptItem &item) { return item.written > latest; };
    QList<qsizetype> candidates;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (!items[i].spared)
            candidates << i;
    }
    std::sort(candidates.begin(), candidates.end(), [&](qsizetype a, qsizetype b) {
        const KeptItem &x = items[a];
        const KeptItem &y = items[b];
        if (ahead(x) != ahead(y))
            return ahead(x); // written while the clock was ahead: the first to go
        if (x.written != y.written)
            return x.written < y.written;
        return x.name < y.name;
    });
    const qsizetype excess = std::max<qsizetype>(0, items.size() - std::max(keep, 0));
    pruning.removed = candidates.first(std::min(excess, candidates.size()));

    QList<bool> going(items.size(), false);
    for (const qsizetype i : std::as_const(pruning.removed))
        going[i] = true;
    QString firstKept; // the name that sorts first among those that stay
    bool anyKept = false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (going[i])
            continue;
        if (!anyKept || items[i].name < firstKept)
            firstKept = items[i].name;
        anyKept = true;
    }
    for (const qsizetype i : std::as_const(pruning.removed)) {
        if (anyKept && firstKept < items[i].name)
            pruning.outOfOrder << items[i].name;
    }
    pruning.outOfOrder.sort();
    return pruning;
}

QString pruningNote(const QString &what, int keep, const QStringList &outOfOrder)
{
    if (outOfOrder.isEmpty())
        return {};
    QStringList shown = outOfOrder.first(std::min(kNamesShown, outOfOrder.size()));
    if (outOfOrder.size() > kNamesShown)
        shown << QStringLiteral("%1 more").arg(outOfOrder.size() - kNamesShown);
    QString names = shown.join(QStringLiteral(", "));
    if (shown.size() > 1)
        names.replace(names.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" and "));
    const bool single = outOfOrder.size() == 1;
    if (!single)
        names = QStringLiteral("%1 %2, %3").arg(outOfOrder.size()).arg(what, names);
    return QStringLiteral("The %1 folder keeps the %2 %1 written last, and removed %3: %4 "
                          "after %1 it keeps (was the computer's clock set ahead when %5 "
                          "written?).")
        .arg(what)
        .arg(keep)
        .arg(names, single ? QStringLiteral("its name sorts") : QStringLiteral("their names sort"),
             single ? QStringLiteral("it was") : QStringLiteral("they were"));
}

} // namespace talvimo
