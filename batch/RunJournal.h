#pragma once

#include "records/Journal.h"

#include <QList>
#include <QSet>
#include <QString>

namespace talvimo {

// The rows of a batch run (batch/RunIdentity.h) that the journal records as programmed:
// the row's last download or verify of that run succeeded. A row whose last line of the
// run is anything else (given up, stopped, half-written, verify failed) is not done, nor
// is a row only a line of another run names.
QSet<int> rowsDoneBefore(const QList<JournalEntry> &journal, const QString &run);

} // namespace talvimo
