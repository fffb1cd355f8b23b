#pragma once

#include <QStringList>

// The commands of the talvimo tool, one file each. Each takes its arguments with the
// command's name first and returns the tool's exit code.
namespace talvimo::cli {

int runDownload(const QStringList &arguments);
int runUpload(const QStringList &arguments);
int runImage(const QStringList &arguments);
int runPorts(const QStringList &arguments);
int runDoctor(const QStringList &arguments);
int runShow(const QStringList &arguments);
int runDiff(const QStringList &arguments);
int runBatch(const QStringList &arguments);
int runSheet(const QStringList &arguments);
int runUnits(const QStringList &arguments);
int runUnitsShow(const QStringList &arguments);   // units show
int runUnitsExport(const QStringList &arguments); // units export
int runRegister(const QStringList &arguments);
int runRegisterConnect(const QStringList &arguments); // register connect, disconnect
int runRegisterStatus(const QStringList &arguments);  // register status
int runRegisterSync(const QStringList &arguments);    // register sync
int runPrune(const QStringList &arguments);
int runJournal(const QStringList &arguments);
int runErase(const QStringList &arguments);

} // namespace talvimo::cli
