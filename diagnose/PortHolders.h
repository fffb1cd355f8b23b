#pragma once

#include <QList>
#include <QString>

namespace talvimo {

// A process that has a device open or keeps it locked.
struct PortHolder
{
    qint64 pid = 0;
    QString program;      // its name as the system knows it ("minicom"), or empty if unknown
    bool us = false;      // this very process
    QString how;          // "has it open", "is using it", "holds its lock file /run/lock/LCK..x"
    bool lineEnd = false; // the far end of a pseudo-terminal (link/DeviceOpeners.h)

    // "minicom (pid 4242)", or "this program (pid 4242)", or "talvimo-unit-sim (pid 4242,
    // the far end of the pseudo-terminal)".
    QString text() const;
};

// The processes that have `device` (every symbolic link resolved) open, found through
// /proc/*/fd (link/DeviceOpeners.h), this one and the far end of a pseudo-terminal included
// and marked. Only processes whose descriptors this one may see are found: its user's own,
// or every process for root. `hidden`, if given, counts the processes not looked at.
QList<PortHolder> processesWithOpen(const QString &device, int *hidden = nullptr);

// The process that holds the device lock (link/DeviceLock.h) on `device`, from the
// kernel's table of locks; pid 0 if none does.
PortHolder deviceLockHolder(const QString &device);

// Lock files naming the port, as serial programs leave them in /var/lock or /run/lock
// ("LCK..ttyUSB0"), whose process is still running. `names` are the device names it may
// have been opened under (a link and its target name different files).
QList<PortHolder> lockFileHolders(const QStringList &names);

// The program name of a running process, not cut at 15 characters as the kernel's is; or
// empty.
QString programOf(qint64 pid);

} // namespace talvimo
