#pragma once

#include <QString>

namespace talvimo {

// The label the unit register keeps for the unit holding this SIM number (its batch
// row's label, which names the client), or empty: for a unit without a number, one the
// register does not know or knows without a label, and when there is no register or it
// cannot be read. Only looks: never makes a register file, never imports.
QString registeredClientLabel(const QString &simNumber, const QString &registerPath);
QString registeredClientLabel(const QString &simNumber);

} // namespace talvimo
