/*
 * Flips a lamp by reading its colour back from the host.
 */
#include "transfer/SessionHost.h"

namespace talvimo {

void toggleLamp(SessionHost &host, Lamp lamp)
{
    host.setLamp(lamp, host.lampColor(lamp) == kLampRed ? kLampGreen : kLampRed);
}

} // namespace talvimo
