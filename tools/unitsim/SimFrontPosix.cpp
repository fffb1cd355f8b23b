/*
 * The POSIX front of the command line: the --help text for a unit behind a pseudo-terminal, and a
 * single --link option whose value is copied into the options as it stands.
 */
#include "SimFront.h"

namespace talvimo::unitsim {

QString frontDescription()
{
    return QStringLiteral("A simulated Talvimo unit behind a pseudo-terminal. Prints the device to "
                          "open on the first line of its output, then answers the configurator's "
                          "connect, prepare, write and read commands over a 3,584-byte settings "
                          "memory until it is interrupted. The fault options count from 1; 0 "
                          "switches a fault off.\n\n"
                          "SIGUSR1 switches the unit off, and on again at the next one: switched "
                          "off it hears and answers nothing, and keeps its memory, as a real "
                          "unit does (kill -USR1 PID).\n\n"
                          "SIGUSR2 unplugs the serial adapter with the unit: the device (and the "
                          "--link) go away under whoever has them open, and the unit is off; the "
                          "next SIGUSR2 plugs a new device in, with the link made to it again.");
}

QList<QCommandLineOption> frontOptions()
{
    // Only one option here, taking a value named PATH; parseSimOptions adds these before its
    // common options, so it is listed first in --help.
    return {QCommandLineOption(QStringLiteral("link"),
                               QStringLiteral("Also make a symbolic link to the device at PATH "
                                              "(removed on exit)."),
                               QStringLiteral("PATH"))};
}

// Never fails, so `error` goes unnamed and untouched; value() of an option that was not given is
// an empty string, so linkPath stays empty without --link.
bool takeFrontOptions(const QCommandLineParser &parser, SimOptions &options, QString *)
{
    options.linkPath = parser.value(QStringLiteral("link"));
    return true;
}

} // namespace talvimo::unitsim
