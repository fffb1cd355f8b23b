#pragma once

#include "Cli.h"
#include "records/TransferRecorder.h"

#include <QByteArray>

namespace talvimo::cli {

// The settings a SOURCE of show or diff holds: a profile (.sf), an image file of 3,584
// bytes, or port:DEVICE, which reads the unit (recorded like any upload).
struct SourceImages
{
    int exitCode = Success;   // on failure, after saying why
    QList<QByteArray> images; // one per SOURCE, in their order
};

// Every SOURCE is checked, and every file read, before any unit is: a mistyped file name
// never costs a transfer.
SourceImages readSources(const QStringList &sources, int connectTimeoutSeconds,
                         const TransferRecorder::Options &records);

// The help text of a SOURCE argument.
QString sourceHelp();

} // namespace talvimo::cli
