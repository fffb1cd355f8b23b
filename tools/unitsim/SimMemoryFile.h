#pragma once

#include <QString>

namespace talvimo::unitsim {

class UnitProtocol;

// The unit's memory from a file at start (--memory) and into one on exit (--dump). False,
// with `why` saying so in a sentence that names the file, when that cannot be done.
bool loadMemory(UnitProtocol &protocol, const QString &path, QString *why);
bool dumpMemory(const UnitProtocol &protocol, const QString &path, QString *why);

} // namespace talvimo::unitsim
