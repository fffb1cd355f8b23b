#pragma once

#include "batch/BatchInput.h"
#include "batch/BatchRun.h"
#include "records/TransferRecorder.h"

#include <QSet>
#include <QStringList>

namespace talvimo::cli {

// A batch over several ports at once, as talvimo batch runs it for two or more --port.
struct BatchPortsSetup
{
    QStringList ports; // as --port names them, each once
    const BatchInput *input = nullptr;
    QString templateFile;      // its absolute path, for the journal
    BatchRun::Options options; // shared by all ports; the port is each one's own
    TransferRecorder::Options records;
    bool traceSecrets = false;
    QSet<int> skip;    // rows programmed before (--resume)
    QSet<int> changed; // rows programmed before with other values, left alone
};

// Runs it to its end: messages on standard error, each naming its port, the ports'
// progress, the summary on standard output. Returns the exit code.
int runBatchOnPorts(const BatchPortsSetup &setup);

} // namespace talvimo::cli
