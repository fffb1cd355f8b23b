// talvimo show SOURCE: every setting of a profile, an image file or a unit, one per line.
#include "Cli.h"
#include "Commands.h"
#include "RecordOptions.h"
#include "SourceReading.h"
#include "records/SettingsText.h"

namespace talvimo::cli {

int runShow(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints every setting, one per line: its label as the window shows it, "
                       "its profile key and its value as the unit holds it (texts in quotes)."));
    parser.addPositionalArgument(QStringLiteral("show"), QString());
    parser.addPositionalArgument(QStringLiteral("SOURCE"), sourceHelp());
    const TransferOptions transfer;
    parser.addOption(transfer.connectTimeout);
    const RecordOptions records;
    records.addTo(parser);
    if (!parseArguments(parser, QStringLiteral("show"), arguments))
        return Usage;
    const QStringList sources = parser.positionalArguments();
    if (sources.size() != 1) {
        say(QStringLiteral("talvimo show takes one SOURCE (see talvimo show --help)."));
        return Usage;
    }
    const auto timeout = integerOption(parser, transfer.connectTimeout, 0, 24 * 3600);
    if (!timeout)
        return Usage;

    const SourceImages source = readSources(sources, *timeout, records.read(parser));
    if (source.exitCode != Success)
        return source.exitCode;
    for (const QString &line : settingsListing(source.images.first()))
        print(line);
    return Success;
}

} // namespace talvimo::cli
