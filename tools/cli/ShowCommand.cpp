// talvimo show SOURCE: every setting of a profile, an image file or a unit, one per line.
#include "Cli.h"
#include "Commands.h"
#include "SourceReading.h"
#include "records/SettingsText.h"

namespace talvimo::cli {

int runShow(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("Prints every setting, one per line: its label as the window shows it, "
                "its profile key and its value as the unit holds it (texts in quotes)."));
    parser.addPositionalArgument(QStringLiteral("show"), QString());
    SourceArguments sources(parser, {QStringLiteral("SOURCE")});
    const SourceImages read = sources.read(QStringLiteral("show"), arguments);
    if (read.exitCode != Success)
        return read.exitCode;
    for (const QString &line : settingsListing(read.images.first()))
        print(line);
    return Success;
}

} // namespace talvimo::cli
