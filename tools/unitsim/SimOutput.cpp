/*
 * Writes the simulator's messages to standard error: its own sentences with the program's prefix,
 * and a unit's traffic in upper-case hex and its power changes.
 */
#include "SimOutput.h"

#include "LineUnit.h"

#include <cstdio>

namespace talvimo::unitsim {

namespace {

void logBytes(const char *direction, const QByteArray &bytes)
{
    std::fprintf(stderr, "%s %s\n", direction, bytes.toHex(' ').toUpper().constData());
}

} // namespace

void complain(const QString &text)
{
    std::fprintf(stderr, "talvimo-unit-sim: %s\n", qPrintable(text));
}

void logTraffic(LineUnit &unit)
{
    // Commands are logged re-encoded from the parsed frame, and replies as the bytes sent; with
    // the unit as their context, the connections go when the unit does.
    QObject::connect(&unit, &LineUnit::commandReceived, &unit,
                     [](const DeviceFrame &command) { logBytes("<-", command.encode()); });
    QObject::connect(&unit, &LineUnit::sent, &unit,
                     [](const QByteArray &bytes) { logBytes("->", bytes); });
}

void reportPower(LineUnit &unit)
{
    QObject::connect(&unit, &LineUnit::powerChanged, &unit, [](bool on) {
        complain(on ? QStringLiteral("the unit is switched on")
                    : QStringLiteral("the unit is switched off"));
    });
}

} // namespace talvimo::unitsim
