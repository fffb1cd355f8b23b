// talvimo download --port DEVICE [--profile FILE]: writes settings into a unit.
#include "Cli.h"
#include "Commands.h"
#include "RecordOptions.h"
#include "UnitChecks.h"
#include "link/SerialLink.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QFileInfo>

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
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        QStringLiteral("Read the unit back after writing and compare: exit 6, with the fields "
                       "that differ, when it does not hold what was sent."));
    const QCommandLineOption backupFirst(
        QStringLiteral("backup-first"),
        QStringLiteral("Read the unit into a backup before writing; write nothing unless "
                       "the backup is kept."));
    parser.addOptions({verify, backupFirst});
    const RecordOptions records;
    records.addTo(parser);
    if (!parseArguments(parser, QStringLiteral("download"), arguments))
        return Usage;
    const auto options = transfer.read(parser, QStringLiteral("download"));
    if (!options)
        return Usage;
    if (parser.isSet(backupFirst) && parser.isSet(records.noBackup)) {
        say(QStringLiteral("talvimo download: --backup-first and --no-backup exclude each other."));
        return Usage;
    }

    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link);
    TransferRecorder recorder(engine, records.read(parser));
    sayWhatIsNotRecorded(recorder);
    if (parser.isSet(profile)) {
        LoadProfile(engine.fields(), parser.value(profile));
        recorder.setProfileFile(QFileInfo(parser.value(profile)).absoluteFilePath());
    }
    engine.fields().setPortName(options->port);
    if (parser.isSet(backupFirst)) {
        if (const int code = backUpUnit(engine, host, recorder, *options); code != Success)
            return code;
    }
    const TransferResult result = runTransfer(engine, host, SessionReport::Download, *options);
    if (result.exitCode != Success || !parser.isSet(verify))
        return result.exitCode;
    return verifyUnit(engine, host, recorder, result.report.image, *options);
}

} // namespace talvimo::cli
