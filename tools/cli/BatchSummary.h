#pragma once

#include "batch/BatchRun.h"
#include "batch/RunJournal.h"

#include <QList>
#include <QString>
#include <QStringList>

// What talvimo batch says about its units, over one port or several.
namespace talvimo::cli {

// "Anna Berg, row 2", or "row 2".
QString unitName(const UnitIdentity &unit);

// The rows of an edited table whose unit holds what the table said before.
void sayChangedRows(const ResumePlan &plan, bool reprogram);

// The summary on standard output: a line per row with its outcome, and its port when
// `withPorts`.
void printSummary(const QList<UnitResult> &results, bool withPorts = false);

// After it, a line per port: the units done and failed on it, and why it stopped, if it
// did (`stopped`, by the ports' order).
void printPortSummary(const QStringList &ports, const QList<UnitResult> &results,
                      const QStringList &stopped);

} // namespace talvimo::cli
