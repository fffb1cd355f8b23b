/*
 * Finds the processes that keep a serial device busy: those with it open, the one holding an
 * exclusive flock on it in /proc/locks, and those named by LCK.. lock files that still run. Each
 * becomes a PortHolder marked when it is this process, and text() words it for the port doctor.
 * Off Linux the lock lookup finds none, and off Unix no lock file's process counts as running.
 */
#include "diagnose/PortHolders.h"

#include "link/DeviceOpeners.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace talvimo {

namespace {

bool running(qint64 pid)
{
#ifdef Q_OS_UNIX
    // Signal 0 only probes: EPERM means the process exists under another user, so it still counts.
    // Pids of 0 or less never run, which drops lock files whose number did not parse.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#else
    Q_UNUSED(pid);
    return false;
#endif
}

qint64 ownPid()
{
    return QCoreApplication::applicationPid();
}

PortHolder holder(qint64 pid, const QString &how)
{
    // lineEnd keeps its default false.
    return {pid, programOf(pid), pid == ownPid(), how};
}

} // namespace

QString PortHolder::text() const
{
    // This process is named so whatever its program; otherwise the pseudo-terminal note goes
    // inside the parentheses, or straight after a bare pid when no name is known.
    if (us)
        return QCoreApplication::translate("PortDoctor", "this program (pid %1)").arg(pid);
    const QString end =
        lineEnd ? QCoreApplication::translate("PortDoctor", ", the far end of the pseudo-terminal")
                : QString();
    if (program.isEmpty())
        return QCoreApplication::translate("PortDoctor", "pid %1%2").arg(pid).arg(end);
    return QCoreApplication::translate("PortDoctor", "%1 (pid %2%3)")
        .arg(program)
        .arg(pid)
        .arg(end);
}

QString programOf(qint64 pid)
{
    return processName(pid);
}

QList<PortHolder> processesWithOpen(const QString &device, int *hidden)
{
    const DeviceOpeners openers = findDeviceOpeners(device);
    QList<PortHolder> found;
    for (const DeviceOpener &opener : openers.all)
        found << PortHolder{opener.pid, opener.program, opener.us,
                            QCoreApplication::translate("PortDoctor", "has it open"),
                            opener.lineEnd};
    if (hidden)
        *hidden = openers.hidden;
    return found;
}

PortHolder deviceLockHolder(const QString &device)
{
#ifdef Q_OS_LINUX
    struct stat info;
    // The device node's own file system and inode locate it in the lock table; a device that
    // cannot be stat'ed has no holder, pid 0.
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return {};
    // A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 4242 00:06:89 0 EOF", the file as
    // major:minor (hex) of its file system and its inode.
    const QByteArray file = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') +
                            ':' +
                            QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') +
                            ':' + QByteArray::number(qulonglong(info.st_ino));
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A waiting lock's line carries "->" after its number, shifting the fields.
        if (fields.size() < 6 || fields.at(1) != "FLOCK" || fields.at(3) != "WRITE")
            continue;
        // The file is the sixth field and the pid the fifth: major 8, minor 17 and inode 500 give
        // "08:11:500", the inode staying decimal.
        if (fields.at(5) == file)
            return holder(fields.at(4).toLongLong(),
                          QCoreApplication::translate("PortDoctor", "is using it"));
    }
#else
    Q_UNUSED(device);
#endif
    return {};
}

QList<PortHolder> lockFileHolders(const QStringList &names)
{
    QList<PortHolder> found;
    QStringList seen;
    for (const QString &folder : {QStringLiteral("/var/lock"), QStringLiteral("/run/lock")}) {
        for (QString name : names) {
            // As serial programs name them: the device without /dev/, "/" turned into "_".
            if (name.startsWith(QLatin1String("/dev/")))
                name = name.mid(5);
            // /dev/serial/by-id/x becomes "serial_by-id_x".
            name.replace(u'/', u'_');
            const QString path = QStringLiteral("%1/LCK..%2").arg(folder, name);
            // Resolving links skips missing files, and reads only once a file reached through both
            // folders when one links to the other.
            const QString real = QFileInfo(path).canonicalFilePath();
            if (real.isEmpty() || seen.contains(real))
                continue;
            seen << real;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // The process number leads the file, in text (the binary form is long gone).
            const qint64 pid = file.readLine().trimmed().toLongLong();
            if (running(pid))
                found << holder(
                    pid,
                    QCoreApplication::translate("PortDoctor", "holds its lock file %1").arg(path));
        }
    }
    return found;
}

} // namespace talvimo
