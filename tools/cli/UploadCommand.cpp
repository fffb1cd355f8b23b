// talvimo upload --port DEVICE [--profile FILE]: reads a unit's settings, prints them or
// saves them as a profile.
#include "Cli.h"
#include "Commands.h"
#include "HeadlessRun.h"
#include "RecordOptions.h"
#include "records/SettingsText.h"
#include "register/RegisterKeeper.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"

#include <QFileInfo>

namespace talvimo::cli {

// Checks that the profile can be saved before any transfer. It then runs one Upload transfer
// through a HeadlessRun set up with the record options. After a successful transfer, it either
// prints the settings read or saves them as the profile. Every exit after the run is created goes
// through run.finish with the code returned.
int runUpload(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("Reads the unit's settings and prints them, or saves them as a profile.\n"
                "A --profile that cannot be saved is found before the port opens (exit 5, the unit "
                "is not touched); if the save still fails after the transfer, the values read are "
                "printed instead, so that nothing read is lost."));
    parser.addPositionalArgument(QStringLiteral("upload"), QString());
    const TransferOptions transfer;
    transfer.addTo(parser);
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     Cli::tr("Save what was read into this profile (.sf)."),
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
    // Checked before the run is created, so an unusable profile path ends with ProfileError and
    // the port is never opened.
    if (parser.isSet(profile) && !canSaveProfile(parser.value(profile), &why)) {
        say(Cli::tr("Profile Not Saved: %1").arg(why));
        say(Cli::tr("Nothing was read from the unit."));
        return ProfileError;
    }

    HeadlessRun run(records.read(parser));
    if (parser.isSet(profile))
        run.recorder().setProfileFile(QFileInfo(parser.value(profile)).absoluteFilePath());
    if (!run.prepare(*options))
        return run.finish(FileError);
    const TransferResult result = run.transfer(SessionReport::Upload);
    // A transfer that did not succeed ends here with its own exit code, and nothing is printed or
    // saved.
    if (result.exitCode != Success)
        return run.finish(result.exitCode);
    if (!parser.isSet(profile)) {
        for (const QString &line : settingsListing(result.report.image)) // as show prints them
            print(line);
        return run.finish(Success);
    }
    // The profile is saved from the engine's fields. The fallback listing prints the image from
    // the transfer report.
    if (!SaveProfile(run.engine().fields(), parser.value(profile), &why)) {
        say(Cli::tr("Profile Not Saved: %1").arg(why));
        say(Cli::tr("The values read follow on standard output."));
        for (const QString &line : settingsListing(result.report.image))
            print(line);
        return run.finish(ProfileError);
    }
    return run.finish(Success);
}

} // namespace talvimo::cli
