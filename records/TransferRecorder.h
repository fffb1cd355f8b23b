#pragma once

#include "records/Backups.h"
#include "records/Comparison.h"
#include "records/Journal.h"
#include "transfer/SessionReport.h"

#include <QObject>
#include <QString>

namespace talvimo {

class Engine;
class Verifier;
struct VerifyResult;

// What the recorder kept of one transfer.
struct TransferRecord
{
    SessionReport report;
    QString direction; // as the journal says it: download, upload, verify, backup
    // The session's own outcome; a verify that read a unit holding other settings than
    // those sent: VerifyFailed.
    Outcome outcome = Outcome::Stopped;
    QString backup; // the backup's image file; empty when none was written
    // Why a backup or the journal line was not written, and what keeping the backup
    // removed that a user would not expect to go (records/Backups.h): what to tell the user.
    QString problem;
    QList<Difference> differences; // of a verify
    // The journal's line of the transfer, whole: what was appended, or what would have
    // been with the journal off. Whoever keeps more of a transfer (the unit register)
    // reads it from here.
    JournalEntry entry;
};

// Keeps a record of every transfer of an engine, for the window and the command-line
// tool alike: a backup of the unit's settings after each successful download and upload
// (the backup read before a download included), and a line in the journal for each
// transfer however it ended; after each backup, each unit's backups beyond what the
// retention settings keep are removed (records/Backups.h). A verify is recorded with its
// verdict through watch(): a backup of what the unit holds when it is not what was sent,
// and the outcome VerifyFailed. A record that cannot be written is no reason to fail a transfer:
// `problem` says what was not kept.
class TransferRecorder : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        bool backups = true;
        bool journal = true;
        QString folder; // backups and journal.csv; empty: backupsDirectory() at each record
        // Each unit's newest backups kept besides its first; 0: as the settings say
        // (core/Retention.h), read at each transfer so that a change counts at once.
        int keep = 0;
    };

    explicit TransferRecorder(Engine &engine, QObject *parent = nullptr);
    TransferRecorder(Engine &engine, const Options &options, QObject *parent = nullptr);

    // The profile file the settings came from or go to (empty: none), for the journal.
    void setProfileFile(const QString &path) { m_profile = path; }
    QString profileFile() const { return m_profile; }

    bool keepsBackups() const { return m_options.backups; }

    // The unit of a batch that the transfers from now on are for, for the journal: its
    // row, its label and the run (batch/RunIdentity.h). An empty run: no batch.
    void setBatchUnit(const QString &run, int row, const QString &label);

    // Records the verifies of `verifier`, which must run on this recorder's engine.
    void watch(Verifier &verifier);

signals:
    void recorded(const talvimo::TransferRecord &record);

private:
    void sessionEnded(const SessionReport &report);
    void verified(const VerifyResult &result);
    void keep(TransferRecord record, const QByteArray &backupImage, const QString &detail);
    QString folder(QString *why) const;

    Options m_options;
    QString m_profile;
    QString m_batchRun;
    int m_batchRow = 0;
    QString m_batchLabel;
};

} // namespace talvimo
