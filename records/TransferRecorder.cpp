/*
 * Turns each transfer into a TransferRecord. Sessions reach it from the engine's sessionEnded, and
 * verdicts from a watched verifier's finished. Verify sessions are skipped in sessionEnded and
 * recorded only through verified, so a verify yields one record, carrying its verdict. keep()
 * writes the optional backup and the journal line, copying the profile and batch state that was
 * set beforehand into the entry, then emits recorded. A write that fails is gathered into
 * record.problem instead of stopping the others.
 */
#include "records/TransferRecorder.h"

#include "core/AppPaths.h"
#include "core/Retention.h"
#include "records/Journal.h"
#include "records/Verifier.h"
#include "transfer/Engine.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace talvimo {

namespace {

// Fields a verify's journal line names before it only counts the rest.
constexpr int kFieldsNamed = 5;

// isDownload is checked before the purpose. Settings, and any purpose outside the switch, falls
// through to "upload".
QString directionOf(const SessionReport &report)
{
    if (report.isDownload())
        return QStringLiteral("download");
    switch (report.purpose) {
    case Purpose::Verify:
        return QStringLiteral("verify");
    case Purpose::Backup:
        return QStringLiteral("backup");
    case Purpose::Settings:
        break;
    }
    return QStringLiteral("upload");
}

QString detailOf(const SessionReport &report)
{
    if (report.portLost)
        return report.detail.isEmpty()
                   ? QStringLiteral("the device went away")
                   : QStringLiteral("the device went away; %1").arg(report.detail);
    return report.detail;
}

// Names at most kFieldsNamed fields, preferring the key over the label. With eight differences,
// for example, five names are followed by "and 3 more". With exactly five, the loop ends before
// adding "and 0 more".
QString differencesText(const QList<Difference> &differences)
{
    QStringList names;
    for (const Difference &d : differences) {
        if (names.size() == kFieldsNamed) {
            names << QStringLiteral("and %1 more").arg(differences.size() - kFieldsNamed);
            break;
        }
        names << (d.key.isEmpty() ? d.label : d.key);
    }
    return QStringLiteral("differs: %1").arg(names.join(QStringLiteral(", ")));
}

} // namespace

TransferRecorder::TransferRecorder(Engine &engine, QObject *parent)
    : TransferRecorder(engine, Options{}, parent)
{}

TransferRecorder::TransferRecorder(Engine &engine, const Options &options, QObject *parent)
    : QObject(parent), m_options(options)
{
    connect(&engine, &Engine::sessionEnded, this, &TransferRecorder::sessionEnded);
}

void TransferRecorder::watch(Verifier &verifier)
{
    connect(&verifier, &Verifier::finished, this, &TransferRecorder::verified);
}

void TransferRecorder::setBatchUnit(const QString &run, int row, const QString &label)
{
    m_batchRun = run;
    // An empty run also clears the row and the label, so batch details from an earlier run do not
    // reach later journal entries.
    m_batchRow = run.isEmpty() ? 0 : row;
    m_batchLabel = run.isEmpty() ? QString() : label;
}

QString TransferRecorder::folder(QString *why) const
{
    // An empty option folder is resolved again at each record, so a change to backupsDirectory
    // takes effect without rebuilding the recorder.
    return m_options.folder.isEmpty() ? backupsDirectory(why) : m_options.folder;
}

void TransferRecorder::sessionEnded(const SessionReport &report)
{
    if (report.purpose == Purpose::Verify)
        return; // with its verdict, from the verifier
    TransferRecord record;
    record.report = report;
    record.direction = directionOf(report);
    record.outcome = report.outcome;
    const bool success = report.outcome == Outcome::Success;
    // Only a successful session passes its image for a backup; any other outcome passes an empty
    // image, so it gets a journal line but no backup.
    keep(record, success ? report.image : QByteArray(), detailOf(report));
}

void TransferRecorder::verified(const VerifyResult &result)
{
    TransferRecord record;
    record.report = result.readBack;
    record.direction = directionOf(result.readBack);
    record.differences = result.differences;
    // A read that did not finish keeps its own outcome and detail and is not backed up.
    if (!result.completed()) {
        record.outcome = result.readBack.outcome;
        keep(record, {}, detailOf(result.readBack));
        return;
    }
    if (result.passed()) {
        record.outcome = Outcome::Success;
        // The download's backup holds these very bytes already.
        keep(record, {}, QString());
        return;
    }
    // A completed read that differs is backed up, so what the unit really holds is kept, and the
    // detail names the differing fields.
    record.outcome = Outcome::VerifyFailed;
    keep(record, result.readBack.image, differencesText(result.differences));
}

void TransferRecorder::keep(TransferRecord record, const QByteArray &backupImage,
                            const QString &detail)
{
    const SessionReport &report = record.report;
    QString noFolder; // why there is none
    const QString where = folder(&noFolder);
    const QString none =
        QCoreApplication::translate("TransferRecorder", "there is no data folder (%1).")
            .arg(noFolder);
    QStringList problems;
    if (m_options.backups && !backupImage.isEmpty()) {
        QString why;
        // A keep of 0 or less reads the retention policy at this moment, so a settings change
        // applies from the next transfer.
        BackupStore store(where, m_options.keep > 0 ? m_options.keep : retentionPolicy().backups);
        // With no folder nothing is written, and the problem quotes the folder's reason. With a
        // backup name and a non-empty `why`, the image was saved but something after it was not.
        record.backup = where.isEmpty() ? QString()
                                        : store.write(backupImage, report.ended, record.direction,
                                                      report.port, &why);
        if (record.backup.isEmpty())
            problems << QCoreApplication::translate("TransferRecorder",
                                                    "The backup was not saved: %1")
                            .arg(where.isEmpty() ? none : why);
        else if (!why.isEmpty())
            problems << QCoreApplication::translate("TransferRecorder",
                                                    "The backup's image was saved, but %1")
                            .arg(why);
        if (!store.pruneNote().isEmpty())
            problems << store.pruneNote();
    }
    {
        JournalEntry &entry = record.entry;
        entry.time = report.ended;
        entry.direction = record.direction;
        entry.port = report.port;
        entry.outcome = record.outcome;
        // The read before a download holds what the unit had, not the profile's settings.
        entry.profile = report.purpose == Purpose::Backup ? QString() : m_profile;
        // The SIM and the hash come from the session's own image, not the backup image, so a
        // verify that passed still records them. The hex digest is lowercase.
        if (!report.image.isEmpty()) {
            entry.sim = simNumberOf(report.image);
            entry.sha256 = QString::fromLatin1(
                QCryptographicHash::hash(report.image, QCryptographicHash::Sha256).toHex());
        }
        entry.version = programVersion();
        // The entry keeps only the backup's file name, not its folder.
        entry.backup = QFileInfo(record.backup).fileName();
        entry.detail = detail;
        entry.halfWritten = report.leftUnitHalfWritten();
        entry.batchRun = m_batchRun;
        entry.batchRow = m_batchRow;
        entry.batchLabel = m_batchLabel;
    }
    // The entry was filled before this test, so record.entry is complete even when the journal is
    // off.
    if (m_options.journal) {
        const JournalEntry &entry = record.entry;
        QString why;
        if (where.isEmpty())
            problems << QCoreApplication::translate("TransferRecorder",
                                                    "The journal was not written: %1")
                            .arg(none);
        else if (!Journal(QDir(where).filePath(QStringLiteral("journal.csv"))).append(entry, &why))
            problems << QCoreApplication::translate("TransferRecorder",
                                                    "The journal was not written: %1")
                            .arg(why);
    }
    // The problems are joined with spaces; the text is empty when everything was kept.
    record.problem = problems.join(u' ');
    emit recorded(record);
}

} // namespace talvimo
