/*
 * The Windows front of the command line: the --help text for a unit on a COM port, and a required
 * --port option whose value portDeviceName turns into a device name before it goes into the
 * options.
 */
#include "SimFront.h"
#include "link/PortName.h"

namespace talvimo::unitsim {

namespace {

// The option's name, shared by frontOptions() and takeFrontOptions() so that the two name the same
// option.
const QString kPort = QStringLiteral("port");

} // namespace

QString frontDescription()
{
    return QStringLiteral(
        "A simulated Talvimo unit on a COM port: the unit's end of a null-modem pair, "
        "that is a second serial adapter joined to the configurator's by a null-modem "
        "cable, or a pair of virtual ports. Opens the port of --port at 38400 baud, 8N1, "
        "as the unit's, prints its name on the first line of its output, then answers the "
        "configurator's connect, prepare, write and read commands over a 3,584-byte "
        "settings memory until it is interrupted (Ctrl+C, Ctrl+Break, or its console "
        "closed). The fault options count from 1; 0 switches a fault off.\n\n"
        "P typed in its console (or written to its standard input) switches the unit "
        "off, and on again at the next P: switched off it hears and answers nothing, and "
        "keeps its memory, as a real unit does.\n\n"
        "What a COM port cannot do as the pseudo-terminal of the Linux simulator does: "
        "the port has its name already, so there is no --link; Windows has no signals, so "
        "P stands in for SIGUSR1, and nothing stands in for SIGUSR2's unplugging (pull a "
        "real adapter out instead). --vanish-after closes this end of the pair and exits: "
        "the configurator's end stays open and hears nothing more, as when the unit's "
        "cable is pulled, unless a virtual pair takes it away too. --baud models a slower "
        "line on top of the port's own: the bytes of a real pair already take the time of "
        "38400 baud, those of a virtual pair none.");
}

QList<QCommandLineOption> frontOptions()
{
    // No default value is given, so an absent --port reaches takeFrontOptions as an empty string.
    return {QCommandLineOption(kPort,
                               QStringLiteral("The COM port to serve the unit on, e.g. COM8 "
                                              "(required)."),
                               QStringLiteral("COMn"))};
}

bool takeFrontOptions(const QCommandLineParser &parser, SimOptions &options, QString *error)
{
    // An empty result, from an absent --port or from a value that portDeviceName turns into an
    // empty name, is the only failure; the message is written through `error` with no check, so
    // callers must pass a non-null pointer.
    options.port = portDeviceName(parser.value(kPort));
    if (options.port.isEmpty()) {
        *error = QStringLiteral("--port COMn is required: the COM port to serve the unit on");
        return false;
    }
    return true;
}

} // namespace talvimo::unitsim
