#pragma once

#include "batch/TableProblem.h"
#include "batch/UnitTable.h"
#include "settings/IniFile.h"

#include <QByteArray>
#include <QString>

namespace talvimo {

// Everything a batch needs before its first unit, read and judged: the template profile,
// the unit table, and every problem that keeps the batch from starting, in the order the
// user reads them (the files, the template's values by key, then the table row by row).
struct BatchInput
{
    IniFile templ;
    UnitTable table;
    TableProblems problems;

    bool ready() const { return problems.isEmpty(); }
};

// From the two files' contents.
BatchInput checkBatchInput(const QByteArray &templateBytes, const QByteArray &tableBytes);

// From the two files. A file that cannot be read whole is a problem of its own; the
// other file is still read and judged as far as it can be without it.
BatchInput readBatchInput(const QString &templateFile, const QString &tableFile);

} // namespace talvimo
