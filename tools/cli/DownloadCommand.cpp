// talvimo download --port DEVICE [--profile FILE] [--strict]: writes settings into a unit.
#include "Cli.h"
#include "Commands.h"
#include "ProfileInput.h"
#include "link/SerialLink.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

namespace talvimo::cli {

int runDownload(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes settings into the unit: the fresh window's defaults, or a profile's.\n"
        "The profile is read before the port opens: a file that cannot be used as a "
        "profile sends nothing (exit 8). Values that will not reach the unit as written "
        "(a text too long for its slot, characters the unit lacks, a password over 4 "
        "characters, a number out of its range) are listed on standard error, one line "
        "each; with --strict nothing is sent when there are any (exit 9)."));
    parser.addPositionalArgument(QStringLiteral("download"), QString());
    const TransferOptions transfer;
    transfer.addTo(parser);
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Profile file (.sf) to send."),
                                     QStringLiteral("file"));
    const QCommandLineOption strict(
        QStringLiteral("strict"),
        QStringLiteral("Send nothing if any value would not reach the unit as written."));
    parser.addOptions({profile, strict});
    if (!parseArguments(parser, QStringLiteral("download"), arguments))
        return Usage;
    const auto options = transfer.read(parser, QStringLiteral("download"));
    if (!options)
        return Usage;

    std::optional<IniFile> document;
    if (parser.isSet(profile)) {
        const QString fileName = parser.value(profile);
        document = readProfileArgument(fileName, QStringLiteral("Nothing was sent."));
        if (!document)
            return FileError;
        if (listDeliveryIssues(fileName, *document) > 0 && parser.isSet(strict)) {
            say(QStringLiteral("Nothing was sent (--strict)."));
            return NotAsWritten;
        }
    }

    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link);
    if (document)
        applyProfile(engine.fields(), *document);
    engine.fields().setPortName(options->port);
    return runTransfer(engine, host, SessionReport::Download, options->connectTimeoutSeconds)
        .exitCode;
}

} // namespace talvimo::cli
