// talvimo diff A B: the settings in which two profiles, image files or units differ.
#include "Cli.h"
#include "Commands.h"
#include "SourceReading.h"
#include "records/Comparison.h"
#include "records/SettingsText.h"

namespace talvimo::cli {

// Reads A and B as images, compares them and returns Success when no field differs, otherwise
// Differ after printing the listing. If either source cannot be read, it returns the exit code
// that SourceArguments::read chose, and nothing is compared.
int runDiff(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "Compares the settings of A and B as a unit holds them (a profile as a download would "
        "send it) and prints each field that differs, one per line: its label, its profile "
        "key, and its value in A -> its value in B. Bytes outside every field are named by "
        "address. Exits 0 when A and B hold the same settings, 6 when they differ."));
    parser.addPositionalArgument(QStringLiteral("diff"), QString());
    SourceArguments sources(parser, {QStringLiteral("A"), QStringLiteral("B")});
    const SourceImages read = sources.read(QStringLiteral("diff"), arguments);
    if (read.exitCode != Success)
        return read.exitCode;
    // images[0] is A and images[1] is B, so each listed value reads as A's value -> B's value.
    const QList<Difference> differences = compareImages(read.images[0], read.images[1]);
    // When the images agree, the verdict goes through say() and nothing is printed, so the listing
    // output stays empty.
    if (differences.isEmpty()) {
        say(Cli::tr("Both hold exactly the same settings."));
        return Success;
    }
    for (const QString &line : differenceListing(differences))
        print(line);
    return Differ;
}

} // namespace talvimo::cli
