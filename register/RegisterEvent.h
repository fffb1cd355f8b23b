#pragma once

#include "core/Operator.h"
#include "transfer/SessionReport.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace talvimo {

struct JournalEntry;
struct TransferRecord;

// What one transfer adds to the register: when, which way and how it ended, where and by
// whom, the batch it belonged to, its backup, and the settings image it sent or read.
struct RegisterEvent
{
    // Tells one transfer from every other: the SHA-256 of its journal line (so a transfer
    // recorded as it happened and the same line imported later are one event), or
    // "backup:" and the name of a backup no journal line names.
    QString key;
    // Tells the event from every other wherever it is kept, on this laptop or on the team's
    // server: made where the transfer happened from its key (eventUuid), so that the same
    // transfer imported again, or sent twice, is still one event. Empty: made when recorded.
    QString uuid;
    QDateTime time;    // when the transfer ended, with its offset from UTC
    QString direction; // download, upload, verify, backup
    Outcome outcome = Outcome::Stopped;
    bool verifyFailed = false; // a verify whose read-back differs from what was sent
    QString port;
    QString operatorName; // the operating-system user
    QString host;
    QString profile;
    QString batchLabel;
    int batchRow = 0;
    QString batchRun;
    bool halfWritten = false;
    QString backupImage;   // the backup's file names, without the folder
    QString backupProfile; // empty when none
    QString sim;           // the SIM number as the settings hold it
    QString imageSha256;   // hex; empty when the transfer moved no settings
    QByteArray image;      // the 3,584 bytes when known (the register keeps them once)
    QString detail;
    QString version;

    // The settings the unit held after this transfer: a read, or a download that ended well.
    bool isState() const { return outcome == Outcome::Success && !imageSha256.isEmpty(); }
};

// The event of a transfer as the recorder kept it.
RegisterEvent eventFromRecord(const TransferRecord &record);
// The event of a journal line; `image` when the backup it names was read.
RegisterEvent eventFromJournal(const JournalEntry &entry, const QByteArray &image);
// The event of a backup no journal line names, from its file name
// (2024-05-01_14-03-22.123_download_+4930123456.bin) and its image; nullopt-like (empty
// key) when the name is not one a backup is given.
RegisterEvent eventFromBackup(const QString &fileName, const QByteArray &image);

// The event's UUID (version 5, from its key): the same key gives the same UUID on any machine.
QString eventUuid(const QString &key);

// This machine's name, as events record it (the user: core/Operator.h).
QString hostName();

} // namespace talvimo
