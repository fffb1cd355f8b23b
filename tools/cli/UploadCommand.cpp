// talvimo upload --port DEVICE [--profile FILE]: reads a unit's settings, prints them or
// saves them as a profile.
#include "Cli.h"
#include "Commands.h"
#include "RecordOptions.h"
#include "link/SerialLink.h"
#include "records/SettingsText.h"
#include "register/RegisterKeeper.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QFileInfo>

namespace talvimo::cli {

int runUpload(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads the unit's settings and prints them, or saves them as a profile.\n"
        "A --profile that cannot be saved is found before the port opens (exit 5, the unit "
        "is not touched); if the save still fails after the transfer, the values read are "
        "printed instead, so that nothing read is lost."));
    parser.addPositionalArgument(QStringLiteral("upload"), QString());
    const TransferOptions transfer;
    transfer.addTo(parser);
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Save what was read into this profile (.sf)."),
                                     QStringLiteral("file"));
    parser.addOption(profile);
    const RecordOptions records;
    records.addTo(parser);
    if (!parseArguments(parser, QStringLiteral("upload"), arguments))
        return Usage;
    const auto options = transfer.read(parser, QStringLiteral("upload"));
    if (!options)
        return Usage;

    QString why;
    if (parser.isSet(profile) && !canSaveProfile(parser.value(profile), &why)) {
        say(QStringLiteral("Profile Not Saved: %1").arg(why));
        say(QStringLiteral("Nothing was read from the unit."));
        return ProfileError;
    }

    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link);
    TransferRecorder recorder(engine, records.read(parser));
    sayWhatIsNotRecorded(recorder);
    keepInRegister(recorder, &say);
    if (parser.isSet(profile))
        recorder.setProfileFile(QFileInfo(parser.value(profile)).absoluteFilePath());
    engine.fields().setPortName(options->port);
    const TransferResult result = runTransfer(engine, host, SessionReport::Upload, *options);
    if (result.exitCode != Success)
        return result.exitCode;
    if (!parser.isSet(profile)) {
        for (const QString &line : settingsListing(result.report.image)) // as show prints them
            print(line);
        return Success;
    }
    if (!SaveProfile(engine.fields(), parser.value(profile), &why)) {
        say(QStringLiteral("Profile Not Saved: %1").arg(why));
        say(QStringLiteral("The values read follow on standard output."));
        for (const QString &line : settingsListing(result.report.image))
            print(line);
        return ProfileError;
    }
    return Success;
}

} // namespace talvimo::cli
