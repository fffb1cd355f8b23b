#pragma once

#include "core/Pruning.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// Where the serial traces are kept: "traces" in the program's cache folder
// (core/AppPaths.h; TALVIMO_CACHE_DIR moves it). Created when missing; the empty text if
// there is no cache folder, with `why` saying why.
QString traceDirectory(QString *why = nullptr);

// The traces kept in `folder`, oldest first. Only files this program names are counted,
// so nothing else that may lie there is ever removed.
QStringList traceFiles(const QString &folder);

// A path in `folder` for the trace of a session that started at `started` that no trace
// has yet, e.g. ".../20240501-140322-123-1-download.trace": the time to the millisecond,
// then 1, or 2 and on for further sessions in the same millisecond, so that the names
// sort as the sessions started. Empty if nine already did.
QString newTracePath(const QString &folder, const QDateTime &started, bool download);

// The traces in `folder` written more than `days` days ago, by the time each was last
// written rather than by its name, and those written while the clock was set ahead
// (core/Pruning.h); never `spare`, the trace being written. Its note: the traces that go
// although their names sort after a trace that stays.
Removal traceRemoval(const QString &folder, int days, const QString &spare = {});

// Removes what traceRemoval() names. Returns what the user should hear: its note, and the
// traces that could not be removed; empty when nothing.
QString pruneTraces(const QString &folder, int days, const QString &spare = {});

// Whether the trace at `path` holds one of `numbers` (as the unit's memory holds them) among
// the bytes it shows going either way: the tx lines and the rx lines are each read as one
// stream, so that a number the link cut into two reads is found whole. A number counts
// where no other character a number can hold (a digit, +, * or #) follows it, so that
// "0401234" is not found in "04012345". False for a file that cannot be read.
bool traceHoldsNumber(const QString &path, const QList<QByteArray> &numbers);

} // namespace talvimo
