// talvimo image [--profile FILE] [--output FILE]: the 3,584 bytes a download would send.
#include "Cli.h"
#include "Commands.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "settings/SettingsImage.h"
#include "transfer/TransferGeometry.h"

#include <QFile>

namespace talvimo::cli {

int runImage(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints the 3,584 bytes a download sends (or writes them to --output)."));
    parser.addPositionalArgument(QStringLiteral("image"), QString());
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Profile file (.sf) to encode."),
                                     QStringLiteral("file"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("Write the raw bytes to this file."),
                                    QStringLiteral("file"));
    parser.addOptions({profile, output});
    if (!parseArguments(parser, QStringLiteral("image"), arguments))
        return Usage;

    FieldModel fields;
    if (parser.isSet(profile))
        LoadProfile(fields, parser.value(profile));
    SettingsImage image;
    image.ClearImage();
    FormToImage(fields, image);
    const QByteArray bytes = image.bytes(0, geometry::kTransferSize).toByteArray();
    if (!parser.isSet(output)) {
        for (int a = 0; a < bytes.size(); a += 16)
            print(QStringLiteral("%1  %2")
                      .arg(a, 4, 16, QLatin1Char('0'))
                      .arg(QString::fromLatin1(bytes.mid(a, 16).toHex(' '))));
        return Success;
    }
    QFile file(parser.value(output));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        say(QStringLiteral("Cannot write %1: %2").arg(parser.value(output), file.errorString()));
        return Usage;
    }
    return Success;
}

} // namespace talvimo::cli
