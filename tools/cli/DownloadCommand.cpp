// talvimo download --port DEVICE [--profile FILE] [--strict]: writes settings into a unit.
#include "Cli.h"
#include "Commands.h"
#include "ProfileInput.h"
#include "RecordOptions.h"
#include "UnitChecks.h"
#include "link/SerialLink.h"
#include "register/RegisterKeeper.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QFileInfo>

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
    TransferRecorder recorder(engine, records.read(parser));
    sayWhatIsNotRecorded(recorder);
    keepInRegister(recorder, &say);
    if (document) {
        applyProfile(engine.fields(), *document);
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
