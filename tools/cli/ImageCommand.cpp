// talvimo image [--profile FILE] [--output FILE]: the 3,584 bytes a download would send,
// printed in hex or written raw to a file.
#include "Cli.h"
#include "Commands.h"
#include "ProfileInput.h"
#include "core/WholeFile.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "settings/SettingsImage.h"
#include "transfer/TransferGeometry.h"

namespace talvimo::cli {

// Starts from a cleared SettingsImage and fills it from a FieldModel holding either the defaults
// or the profile's values. It then takes the first kTransferSize bytes, the same image a download
// builds from its fields.
int runImage(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "Prints the 3,584 bytes a download sends, in hex: 16 bytes a line after the address "
        "of the first (0000  38 30 36 32 ...). --output writes the raw bytes to a file "
        "instead, the 3,584 a backup's .bin holds.\n"
        "A profile that cannot be used, or an output that cannot be written whole, is an "
        "error (exit 8); values that will not reach the unit as written are listed on "
        "standard error."));
    parser.addPositionalArgument(QStringLiteral("image"), QString());
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     Cli::tr("Profile file (.sf) to encode."),
                                     QStringLiteral("file"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    Cli::tr("Write the raw bytes to this file."),
                                    QStringLiteral("file"));
    parser.addOptions({profile, output});
    if (!parseArguments(parser, QStringLiteral("image"), arguments))
        return Usage;

    FieldModel fields;
    if (parser.isSet(profile)) {
        const QString fileName = parser.value(profile);
        const auto document = readProfileArgument(fileName, Cli::tr("Nothing was written."));
        if (!document)
            return FileError;
        // Issues are listed on standard error but never stop the encoding; the count returned is
        // ignored.
        listDeliveryIssues(fileName, *document);
        applyProfile(fields, *document);
    }
    SettingsImage image;
    // The image is cleared first, so bytes that no field writes hold the cleared value.
    image.ClearImage();
    FormToImage(fields, image);
    const QByteArray bytes = image.bytes(0, geometry::kTransferSize).toByteArray();
    if (!parser.isSet(output)) {
        // Sixteen bytes per line after a four-digit lowercase hex address. Byte 32 starts the line
        // "0020  ..", and the last line is shorter when the size is not a multiple of 16.
        for (int a = 0; a < bytes.size(); a += 16)
            print(QStringLiteral("%1  %2")
                      .arg(a, 4, 16, QLatin1Char('0'))
                      .arg(QString::fromLatin1(bytes.mid(a, 16).toHex(' '))));
        return Success;
    }
    QString why;
    // A write that fails says the file name and the reason, and returns FileError.
    if (!writeWholeFile(parser.value(output), bytes, &why)) {
        say(QStringLiteral("%1: %2").arg(parser.value(output), why));
        return FileError;
    }
    return Success;
}

} // namespace talvimo::cli
