#pragma once

#include <QString>

namespace talvimo::unitsim {

class LineUnit;

// What the simulator tells on standard error: its own sentences, "talvimo-unit-sim: ...".
void complain(const QString &text);
// --log: every command the unit receives ("<- 0B 07 ...") and every reply it sends
// ("-> 0B 08 ..."), in hex.
void logTraffic(LineUnit &unit);
// The unit switched off or on, by whatever switched it.
void reportPower(LineUnit &unit);

} // namespace talvimo::unitsim
