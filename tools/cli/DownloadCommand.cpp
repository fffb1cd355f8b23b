// talvimo download --port DEVICE [--profile FILE]: writes settings into a unit.
#include "Cli.h"
#include "Commands.h"
#include "link/SerialLink.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

namespace talvimo::cli {

int runDownload(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes settings into the unit: the fresh window's defaults, or a profile's."));
    parser.addPositionalArgument(QStringLiteral("download"), QString());
    const TransferOptions transfer;
    transfer.addTo(parser);
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Profile file (.sf) to send."),
                                     QStringLiteral("file"));
    parser.addOption(profile);
    if (!parseArguments(parser, QStringLiteral("download"), arguments))
        return Usage;
    const auto options = transfer.read(parser, QStringLiteral("download"));
    if (!options)
        return Usage;

    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link);
    if (parser.isSet(profile))
        LoadProfile(engine.fields(), parser.value(profile));
    engine.fields().setPortName(options->port);
    return runTransfer(engine, host, SessionReport::Download, *options).exitCode;
}

} // namespace talvimo::cli
