#pragma once

#include <QString>

namespace talvimo {

// The person at the machine, by their account name: who made a sheet or a transfer.
QString operatorName();

} // namespace talvimo
