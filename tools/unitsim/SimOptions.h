#pragma once

#include "UnitFaults.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace talvimo::unitsim {

// What the talvimo-unit-sim command line asks for.
struct SimOptions
{
    UnitFaults faults;
    int baud = 0;
    char fill = char(0xFF);
    QString memoryFile;
    QString dumpFile;
    QString linkPath; // a pseudo-terminal's
    QString port;     // the COM port served, on Windows
    bool log = false;
    int powerCycleMs = 0; // 0: the unit stays on (SIGUSR1, or P, still switches it)
};

// Parses the arguments (the program name first). --help and --version print and exit;
// anything malformed gives no options and `error` says why.
std::optional<SimOptions> parseSimOptions(const QStringList &arguments, QString *error);

} // namespace talvimo::unitsim
