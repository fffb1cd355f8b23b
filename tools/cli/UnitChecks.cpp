/*
 * Gives a download a read on either side: backUpUnit reads the unit into a backup before the
 * write, and verifyUnit reads it back afterwards. Each runs one session on the caller's
 * HeadlessRun and catches its outcome through a signal: the recorder's recorded signal for the
 * backup, and the Verifier's finished signal for the verify. It then turns that outcome into an
 * exit code and says why when it is not Success.
 */
#include "UnitChecks.h"

#include "Cli.h"
#include "HeadlessRun.h"
#include "records/SettingsText.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"
#include "transfer/Engine.h"

#include <QDir>

namespace talvimo::cli {

int backUpUnit(HeadlessRun &run)
{
    TransferRecord kept;
    // The lambda holds a reference to the local kept and keeps the last record made during the
    // session. It must be disconnected before returning, or a later recording would write to a
    // dead variable.
    const QMetaObject::Connection recorded = QObject::connect(
        &run.recorder(), &TransferRecorder::recorded, [&](const TransferRecord &r) { kept = r; });
    say(Cli::tr("Reading the unit into a backup before writing..."));
    // The session runs a check read whose purpose is a backup. The result's exit code only says
    // whether the read itself completed.
    const TransferResult result =
        run.session([&run] { run.engine().startCheckRead(Purpose::Backup); });
    QObject::disconnect(recorded);
    if (result.exitCode != Success) {
        say(Cli::tr("The unit was not read, so nothing was written to it."));
        return result.exitCode;
    }
    // A read that completed but left no backup path in its record counts as a failed backup,
    // ProfileError, so the caller writes nothing.
    if (kept.backup.isEmpty()) {
        say(Cli::tr("The unit's settings were not backed up, so nothing was written to "
                    "it."));
        return ProfileError;
    }
    say(Cli::tr("Backup: %1").arg(QDir::toNativeSeparators(kept.backup)));
    return Success;
}

int verifyUnit(HeadlessRun &run, const QByteArray &sent)
{
    Verifier verifier(run.engine());
    // The recorder watches the verifier, so the read-back is recorded like the other transfers.
    run.recorder().watch(verifier);
    VerifyResult verdict;
    QObject::connect(&verifier, &Verifier::finished, [&](const VerifyResult &r) { verdict = r; });
    say(Cli::tr("Reading the unit back to verify it..."));
    const TransferResult result = run.session([&] { verifier.start(sent); });
    // A session can end with Success without the verifier having finished. That case is reported
    // as OverTime, and a failing session keeps its own exit code.
    if (result.exitCode != Success || !verdict.completed()) {
        say(Cli::tr("The unit was written but could not be read back: it is not "
                    "verified."));
        return result.exitCode != Success ? result.exitCode : OverTime;
    }
    if (!verdict.passed()) {
        // Each difference is printed on its own line before the summary, and the noun follows the
        // count: 1 gives "difference", 3 gives "differences".
        for (const QString &line : differenceListing(verdict.differences))
            print(line);
        say(Cli::tr("Verify failed: the unit does not hold what was sent (%1 %2, sent -> "
                    "read back).")
                .arg(verdict.differences.size())
                .arg(verdict.differences.size() == 1 ? QStringLiteral("difference")
                                                     : QStringLiteral("differences")));
        return Differ;
    }
    say(Cli::tr("Verified: the unit holds exactly what was sent."));
    return Success;
}

} // namespace talvimo::cli
