#pragma once

#include "SimOptions.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>

namespace talvimo::unitsim {

// What the command line says of the device the unit is served on, the system's own: a
// pseudo-terminal (SimFrontPosix.cpp) or a COM port (SimFrontWin.cpp). The program's
// description for --help, the options only that front has (listed first), and the
// taking of their values, false with `error` saying why when one is missing or wrong.
QString frontDescription();
QList<QCommandLineOption> frontOptions();
bool takeFrontOptions(const QCommandLineParser &parser, SimOptions &options, QString *error);

} // namespace talvimo::unitsim
