// talvimo download --port DEVICE [--profile FILE] [--strict]: writes settings into a unit.
#include "Cli.h"
#include "Commands.h"
#include "HeadlessRun.h"
#include "ProfileInput.h"
#include "RecordOptions.h"
#include "UnitChecks.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"

#include <QFileInfo>

namespace talvimo::cli {

// The order is what keeps a bad request from reaching the unit. Options are checked first, then
// the profile is read and screened before any HeadlessRun exists, so an unreadable profile or a
// --strict refusal never opens the port. Only then is the profile applied, the port and trace
// prepared, an optional backup read, the download run and, with --verify, the unit read back.
int runDownload(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "Writes settings into the unit: the fresh window's defaults, or a profile's.\n"
        "The profile is read before the port opens: a file that cannot be used as a "
        "profile sends nothing (exit 8). Values that will not reach the unit as written, or "
        "will not work there (a text too long for its slot, characters the unit lacks, a "
        "password over 4 characters, a number out of its range, a telephone number or "
        "password of more than digits and a leading +, an SMS text over 63 characters), "
        "are listed on standard error, one line each; with --strict nothing is sent when "
        "there are any (exit 9)."));
    parser.addPositionalArgument(QStringLiteral("download"), QString());
    // TransferOptions adds the port and trace options. Its read() below gives nothing when they do
    // not parse, and that becomes Usage.
    const TransferOptions transfer;
    transfer.addTo(parser);
    const QCommandLineOption profile(
        QStringLiteral("profile"), Cli::tr("Profile file (.sf) to send."), QStringLiteral("file"));
    const QCommandLineOption strict(
        QStringLiteral("strict"),
        Cli::tr("Send nothing if any value would not reach the unit as written, or "
                "would not work there."));
    parser.addOptions({profile, strict});
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        Cli::tr("Read the unit back after writing and compare: exit 6, with the fields "
                "that differ, when it does not hold what was sent."));
    const QCommandLineOption backupFirst(
        QStringLiteral("backup-first"),
        Cli::tr("Read the unit into a backup before writing; write nothing unless "
                "the backup is kept."));
    parser.addOptions({verify, backupFirst});
    const RecordOptions records;
    records.addTo(parser);
    if (!parseArguments(parser, QStringLiteral("download"), arguments))
        return Usage;
    const auto options = transfer.read(parser, QStringLiteral("download"));
    if (!options)
        return Usage;
    // --backup-first needs a backup that is kept, so combining it with --no-backup is refused
    // before anything is read.
    if (parser.isSet(backupFirst) && parser.isSet(records.noBackup)) {
        say(Cli::tr("talvimo download: --backup-first and --no-backup exclude each other."));
        return Usage;
    }

    // Stays empty without --profile, and the unit then gets the defaults of fresh fields.
    std::optional<IniFile> document;
    if (parser.isSet(profile)) {
        const QString fileName = parser.value(profile);
        document = readProfileArgument(fileName, Cli::tr("Nothing was sent."));
        if (!document)
            return FileError;
        // listDeliveryIssues runs whether or not --strict is set, so the issues are always listed.
        // Only with --strict does a count above zero stop the command, with NotAsWritten.
        if (listDeliveryIssues(fileName, *document) > 0 && parser.isSet(strict)) {
            say(Cli::tr("Nothing was sent (--strict)."));
            return NotAsWritten;
        }
    }

    // Created only after the profile checks pass. From here on every return goes through
    // run.finish, so the trace file is closed and a stop signal's exit status takes precedence.
    HeadlessRun run(records.read(parser));
    if (document) {
        // Applied before prepare(), which writes the port into the fields and so overrules any
        // port the profile holds.
        applyProfile(run.engine().fields(), *document);
        run.recorder().setProfileFile(QFileInfo(parser.value(profile)).absoluteFilePath());
    }
    if (!run.prepare(*options))
        return run.finish(FileError);
    // backUpUnit runs its own session before the download. Any code other than Success ends the
    // command with nothing written.
    if (parser.isSet(backupFirst)) {
        if (const int code = backUpUnit(run); code != Success)
            return run.finish(code);
    }
    const TransferResult result = run.transfer(SessionReport::Download);
    // Verification happens only after a successful download, against the image the download's
    // report carries.
    if (result.exitCode != Success || !parser.isSet(verify))
        return run.finish(result.exitCode);
    return run.finish(verifyUnit(run, result.report.image));
}

} // namespace talvimo::cli
