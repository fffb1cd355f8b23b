// talvimo upload --port DEVICE [--profile FILE]: reads a unit's settings, prints them or
// saves them as a profile.
#include "Cli.h"
#include "Commands.h"
#include "RecordOptions.h"
#include "link/SerialLink.h"
#include "records/SettingsText.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QFileInfo>

namespace talvimo::cli {

int runUpload(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Reads the unit's settings and prints them, or saves them as a profile."));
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

    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link);
    TransferRecorder recorder(engine, records.read(parser));
    sayWhatIsNotRecorded(recorder);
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
    QString why;
    if (!SaveProfile(engine.fields(), parser.value(profile), &why)) {
        say(QStringLiteral("Profile Not Saved: %1").arg(why));
        return ProfileError;
    }
    return Success;
}

} // namespace talvimo::cli
