#pragma once

namespace talvimo {

// Whether ModemManager runs on this machine. It probes every newly plugged serial adapter
// with AT commands for some seconds, holding the port meanwhile, and may keep it if it
// takes the unit for a modem.
bool modemManagerRunning();

} // namespace talvimo
