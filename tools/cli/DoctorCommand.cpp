// talvimo doctor PORT: why a port does or does not open, and how to mend it.
#include "Cli.h"
#include "Commands.h"
#include "diagnose/PortDoctor.h"

#include <cstdio>

namespace talvimo::cli {

// Accepts exactly one PORT, runs the port doctor on it and writes the whole report text out in the
// local 8-bit encoding. The exit code rests only on diagnosis.opens: Success when the port opened,
// PortError otherwise.
int runDoctor(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "Checks a serial port: that the device exists (else the serial devices that do), "
        "that you may open it (its group, whether you are in it, and how to join), whether "
        "another program holds or locks it, whether ModemManager runs, and finally opens it "
        "as a transfer would and closes it again (unless another program is using it). "
        "Exits 0 when the port opens, 2 when it does not."));
    parser.addPositionalArgument(QStringLiteral("doctor"), QString());
    parser.addPositionalArgument(QStringLiteral("PORT"), Cli::tr("com1..com5, or a device path."));
    if (!parseArguments(parser, QStringLiteral("doctor"), arguments))
        return Usage;
    const QStringList positional = parser.positionalArguments(); // after the command's name
    // A PORT that is only whitespace counts as missing, as does a second PORT. Both give Usage
    // before any port is touched.
    if (positional.size() != 1 || positional.first().trimmed().isEmpty()) {
        say(Cli::tr("talvimo doctor needs one PORT, e.g. talvimo doctor /dev/ttyUSB0."));
        return Usage;
    }
    const PortDiagnosis diagnosis = diagnosePort(positional.first());
    // The report is written in one piece with fputs rather than line by line, so its text reaches
    // standard output as diagnosePort built it.
    std::fputs(diagnosis.reportText().toLocal8Bit().constData(), stdout);
    return diagnosis.opens ? Success : PortError;
}

} // namespace talvimo::cli
