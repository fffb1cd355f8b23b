#include "batch/RunJournal.h"

#include <QHash>

namespace talvimo {

QSet<int> rowsDoneBefore(const QList<JournalEntry> &journal, const QString &run)
{
    QHash<int, bool> lastSucceeded; // the journal is in time order: later lines win
    for (const JournalEntry &e : journal) {
        if (e.batchRun != run || (e.direction != u"download" && e.direction != u"verify"))
            continue;
        lastSucceeded[e.batchRow] = e.outcome == u"success";
    }
    QSet<int> done;
    for (auto it = lastSucceeded.cbegin(); it != lastSucceeded.cend(); ++it)
        if (it.value())
            done.insert(it.key());
    return done;
}

} // namespace talvimo
