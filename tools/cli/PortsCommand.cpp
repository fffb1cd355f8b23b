// talvimo ports: the serial ports this machine has, and whether this user can open them.
#include "Cli.h"
#include "Commands.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/PortList.h"

namespace talvimo::cli {

namespace {

// Fills a blank cell with "-", so that what a port does not report still takes a visible place in
// its column.
QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

int runPorts(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("Lists the serial ports this machine has, one per line: device, description, "
                "manufacturer, USB vendor:product, serial number, and whether you can open it "
                "(yes; no: only the group or user that may; in use: the program holding it), "
                "judged without opening any port. Where one of com1..com5 names the device, "
                "the name follows it. \"-\" marks what a port does not tell. "
                "talvimo doctor PORT says more about one port."));
    // Names the command for the usage text; the check below refuses any positional argument that
    // parseArguments leaves behind.
    parser.addPositionalArgument(QStringLiteral("ports"), QString());
    if (!parseArguments(parser, QStringLiteral("ports"), arguments))
        return Usage;
    if (!parser.positionalArguments().isEmpty()) {
        say(Cli::tr("talvimo ports takes no arguments."));
        return Usage;
    }

    const QList<PortEntry> machine = machinePorts();
    // No ports is not a failure: the command says so on standard error and exits with Success.
    if (machine.isEmpty()) {
        say(Cli::tr("This machine shows no serial ports."));
        return Success;
    }
    // The header row sets six columns, and the widths below are sized from it, so each port's row
    // must also hold exactly six cells.
    QList<QStringList> rows{{QStringLiteral("DEVICE"), QStringLiteral("DESCRIPTION"),
                             QStringLiteral("MANUFACTURER"), QStringLiteral("USB ID"),
                             QStringLiteral("SERIAL"), QStringLiteral("CAN OPEN")}};
    const QList<PortEntry> specified = specifiedPorts();
    for (const PortEntry &port : machine) {
        QString device = port.device;
        // Every specified entry with the same device adds its name, so a device named twice shows
        // both names, each in its own parentheses, after the device.
        for (const PortEntry &name : specified) {
            if (name.device == port.device)
                device += QStringLiteral(" (%1)").arg(name.name);
        }
        rows.append({device, orDash(port.description), orDash(port.manufacturer),
                     orDash(port.usbId()), orDash(port.serialNumber), portAccessText(port.device)});
    }
    // Each column is as wide as its longest cell, header included; for example, a longest device
    // of 12 characters gives that column 12 and 14 after padding.
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const QStringList &row : std::as_const(rows)) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row.at(c).size());
    }
    for (const QStringList &row : std::as_const(rows)) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row.at(c).leftJustified(widths[c] + 2) : row.at(c);
        print(line);
    }
    return Success;
}

} // namespace talvimo::cli
