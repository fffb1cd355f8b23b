// talvimo prune: removes the backups and traces the retention settings no longer keep.
#include "Cli.h"
#include "Commands.h"
#include "core/Retention.h"
#include "diagnose/TraceFolder.h"
#include "records/Backups.h"

#include <QDir>
#include <algorithm>

namespace talvimo::cli {

int runPrune(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "talvimo prune: removes the backups and serial traces that the retention settings no "
        "longer keep, as every transfer does after it, and prints each file removed. Each "
        "unit's first backup stays, and its newest backups (10 unless [retention] backups= in "
        "~/.config/talvimo/configurator.conf says otherwise); traces stay for 30 days "
        "([retention] traceDays=). A unit is known by the SIM number its backups hold; the "
        "backups without one count as one unit's. Files of other names are never touched."));
    parser.addPositionalArgument(QStringLiteral("prune"), QString());
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    Cli::tr("Print what would be removed (\"would remove "
                                            "FILE\"), and remove nothing."));
    parser.addOption(dryRun);
    if (!parseArguments(parser, QStringLiteral("prune"), arguments))
        return Usage;
    if (!parser.positionalArguments().isEmpty()) {
        say(Cli::tr("talvimo prune takes no arguments, only --dry-run."));
        return Usage;
    }

    QStringList problems;
    // Problems with the retention settings are told, but the policy that comes back is used
    // anyway.
    const RetentionPolicy policy = retentionPolicy(&problems);
    for (const QString &problem : std::as_const(problems))
        say(problem);
    // The policy in force is stated before anything is listed or removed.
    say(Cli::tr("Keeping %1, and %2.").arg(policy.backupsText(), policy.tracesText()));

    // A missing folder makes the exit FileError, but it does not stop the other folder from being
    // pruned.
    int exitCode = Success;
    Removal going;
    QString why;
    const QString backups = backupsDirectory(&why);
    if (backups.isEmpty()) {
        say(Cli::tr("talvimo prune: there is no backups folder (%1).").arg(why));
        exitCode = FileError;
    } else {
        going = BackupStore(backups, policy.backups).removal();
    }
    const QString traces = traceDirectory(&why);
    if (traces.isEmpty()) {
        say(Cli::tr("talvimo prune: there is no traces folder (%1).").arg(why));
        exitCode = FileError;
    } else {
        const Removal old = traceRemoval(traces, policy.traceDays);
        // The trace files join the backup files in one list, so a single pass removes or lists
        // both.
        going.files << old.files;
        if (!old.note.isEmpty())
            going.note += (going.note.isEmpty() ? QString() : QStringLiteral(" ")) + old.note;
    }

    const bool removing = !parser.isSet(dryRun);
    // On a dry run nothing is removed and the failure list stays empty, so every file is printed
    // as "would remove".
    const QStringList failures = removing ? removeFiles(going.files) : QStringList();
    for (const QString &path : std::as_const(going.files)) {
        // A failure is matched to its file by the prefix "PATH: ", so a file that could not be
        // removed is not printed as removed; it appears below among the failures instead.
        const bool failed = std::any_of(failures.cbegin(), failures.cend(), [&](const QString &f) {
            return f.startsWith(path + QStringLiteral(": "));
        });
        if (!failed)
            print(QStringLiteral("%1 %2").arg(removing ? QStringLiteral("removed")
                                                       : QStringLiteral("would remove"),
                                              QDir::toNativeSeparators(path)));
    }
    if (!going.note.isEmpty())
        say(going.note);
    for (const QString &failure : failures)
        say(Cli::tr("talvimo prune: not removed: %1").arg(failure));
    // A failed removal makes the exit FileError even when both folders were found.
    if (!failures.isEmpty())
        exitCode = FileError;
    return exitCode;
}

} // namespace talvimo::cli
