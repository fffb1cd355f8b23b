/*
 * Turns the --no-backup and --no-journal flags into the recorder's Options, and hooks a recorder
 * so that the problems its records carry are printed.
 */
#include "RecordOptions.h"

#include "Cli.h"

namespace talvimo::cli {

TransferRecorder::Options RecordOptions::read(const QCommandLineParser &parser) const
{
    TransferRecorder::Options options;
    // Both records are kept by default; each flag turns off only its own.
    options.backups = !parser.isSet(noBackup);
    options.journal = !parser.isSet(noJournal);
    return options;
}

void sayWhatIsNotRecorded(const TransferRecorder &recorder)
{
    // The recorder is both the sender and the context, so the printing stops when the recorder is
    // gone; a record with no problem prints nothing.
    QObject::connect(&recorder, &TransferRecorder::recorded, &recorder,
                     [](const TransferRecord &record) {
                         if (!record.problem.isEmpty())
                             say(record.problem);
                     });
}

} // namespace talvimo::cli
