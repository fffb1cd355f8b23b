#pragma once

#include <QList>
#include <QString>

namespace talvimo {

// A process that has a device open.
struct DeviceOpener
{
    qint64 pid = 0;
    QString program;      // its full name (processName), or empty if unknown
    bool us = false;      // this very process
    bool lineEnd = false; // it also holds the other side of the pseudo-terminal: the far end of
                          // the line (a simulated unit, a bridge), not a program on the port

    // "minicom (pid 4242)".
    QString text() const;
};

struct DeviceOpeners
{
    QList<DeviceOpener> all; // every process found, this one and the line's far end included
    int hidden = 0;          // processes whose descriptors this one may not look at

    // The processes that would read from the port beside us: neither this process nor the
    // far end of a pseudo-terminal.
    QList<DeviceOpener> others() const;
};

// The processes that have `device` (a device path, every symbolic link resolved) open, found
// through /proc/*/fd. Only processes whose descriptors this one may see are found: its
// user's own, or every process for root. Elsewhere than on Linux nothing is found.
DeviceOpeners findDeviceOpeners(const QString &device);

// The name of a running process, not cut short: the kernel keeps only the first 15
// characters of it in /proc/PID/comm, so a longer one is taken from its command line or
// its executable ("talvimo-unit-sim", not "talvimo-unit-si"). Empty if it is not running.
QString processName(qint64 pid);

// Why a port is refused while `others` have its device open: they would take the unit's
// replies. Begins with "in use: ".
QString openElsewhereReason(const QString &device, const QList<DeviceOpener> &others);

} // namespace talvimo
