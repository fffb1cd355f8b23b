#pragma once

#include "Cli.h"
#include "records/TransferRecorder.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace talvimo::cli {

// The options that turn the records of a run off, for every command that talks to a unit.
struct RecordOptions
{
    QCommandLineOption noBackup{
        QStringLiteral("no-backup"),
        Cli::tr("Keep no backup of the unit's settings for this run (backups are kept in "
                "the data folder's backups/: each unit's first and its newest 10, as "
                "[retention] backups= says).")};
    QCommandLineOption noJournal{
        QStringLiteral("no-journal"),
        Cli::tr("Add no line to the journal (backups/journal.csv) for this run.")};

    void addTo(QCommandLineParser &parser) const { parser.addOptions({noBackup, noJournal}); }
    TransferRecorder::Options read(const QCommandLineParser &parser) const;
};

// Says on standard error what the recorder could not keep: a transfer goes on without it.
void sayWhatIsNotRecorded(const TransferRecorder &recorder);

} // namespace talvimo::cli
