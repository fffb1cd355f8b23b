#include "link/DeviceOpeners.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <dirent.h>
#include <unistd.h>
#endif

namespace talvimo {

namespace {

#ifdef Q_OS_LINUX
// Where a symbolic link points, or empty.
QByteArray linkTarget(const QByteArray &path)
{
    char buffer[4096];
    // readlink does not add a terminating zero. An error (-1), an empty result, or one that fills
    // the whole buffer and so may be cut is treated as no target.
    const ssize_t n = ::readlink(path.constData(), buffer, sizeof buffer);
    return n > 0 && size_t(n) < sizeof buffer ? QByteArray(buffer, n) : QByteArray();
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    // At most 64 KiB are read. A file that cannot be opened (the process ended, or access is
    // denied) gives an empty array, which the callers take as unknown.
    return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

// The number of the pseudo-terminal a master descriptor stands for (its "tty-index"), or
// -1. `fdPath` is /proc/PID/fd/N.
int masterIndex(const QByteArray &fdPath)
{
    QByteArray info = fdPath;
    // The descriptor's details sit beside it: /proc/42/fd/5 becomes /proc/42/fdinfo/5.
    info.replace("/fd/", "/fdinfo/");
    for (const QByteArray &line : readSmallFile(QString::fromLocal8Bit(info)).split('\n')) {
        if (line.startsWith("tty-index:")) {
            bool ok = false;
            // "tty-index:" is 10 characters long, so "tty-index:\t3" gives 3.
            const int index = line.mid(10).trimmed().toInt(&ok);
            return ok ? index : -1;
        }
    }
    return -1;
}

bool isMultiplexer(const QByteArray &target)
{
    // The master is reached either through /dev/ptmx or through the ptmx node of a devpts mount.
    return target == "/dev/ptmx" || target.endsWith("/pts/ptmx");
}
#endif

} // namespace

QString DeviceOpener::text() const
{
    if (program.isEmpty())
        return QStringLiteral("pid %1").arg(pid);
    return QStringLiteral("%1 (pid %2)").arg(program).arg(pid);
}

QList<DeviceOpener> DeviceOpeners::others() const
{
    QList<DeviceOpener> found;
    for (const DeviceOpener &opener : all)
        if (!opener.us && !opener.lineEnd)
            found << opener;
    return found;
}

QString processName(qint64 pid)
{
#ifdef Q_OS_LINUX
    const QString proc = QStringLiteral("/proc/%1/").arg(pid);
    const QString comm =
        QString::fromLocal8Bit(readSmallFile(proc + QLatin1String("comm"))).trimmed();
    // The kernel cuts the name at 15 characters; one shorter is whole. A script run by its
    // interpreter is named after the script here, and after the interpreter in its
    // executable: the short name is the better one then.
    constexpr int kCommLength = 15;
    if (!comm.isEmpty() && comm.size() < kCommLength)
        return comm;
    QStringList candidates;
    const QList<QByteArray> arguments = readSmallFile(proc + QLatin1String("cmdline")).split('\0');
    // Only the first two arguments are tried: the program itself, and for a script the script
    // after its interpreter. Each is reduced to its file name.
    for (int i = 0; i < std::min<qsizetype>(2, arguments.size()); ++i)
        candidates << QFileInfo(QString::fromLocal8Bit(arguments.at(i))).fileName();
    QString exe =
        QString::fromLocal8Bit(linkTarget(QFile::encodeName(proc + QLatin1String("exe"))));
    exe.remove(QLatin1String(" (deleted)"));
    candidates << QFileInfo(exe).fileName();
    for (const QString &candidate : std::as_const(candidates)) {
        // A candidate wins when it begins with the cut name, so comm "talvimo-unit-si" picks
        // "talvimo-unit-sim". Without a comm, the first non-empty candidate wins. If none fits,
        // the cut comm is returned.
        if (comm.isEmpty() ? !candidate.isEmpty() : candidate.startsWith(comm))
            return candidate;
    }
    return comm;
#else
    Q_UNUSED(pid);
    return {};
#endif
}

DeviceOpeners findDeviceOpeners(const QString &device)
{
    DeviceOpeners found;
#ifdef Q_OS_LINUX
    const QByteArray wanted = QFile::encodeName(device);
    // The far end of a pseudo-terminal holds its master, which names the terminal's number.
    int ptyIndex = -1;
    if (wanted.startsWith("/dev/pts/")) {
        bool ok = false;
        // "/dev/pts/" is 9 characters long, so /dev/pts/3 gives index 3. Anything that is not a
        // number leaves -1, and then no master is looked for.
        ptyIndex = wanted.mid(9).toInt(&ok);
        if (!ok)
            ptyIndex = -1;
    }
    const qint64 own = QCoreApplication::applicationPid();
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent *entry = ::readdir(proc)) {
        bool isPid = false;
        // Only the numeric entries of /proc are processes.
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&isPid);
        if (!isPid)
            continue;
        const QByteArray fdDir = "/proc/" + QByteArray::number(pid) + "/fd";
        DIR *fds = ::opendir(fdDir.constData());
        if (!fds) {
            // A directory refused for lack of permission counts as hidden. Any other failure means
            // the process is gone.
            if (errno == EACCES || errno == EPERM)
                ++found.hidden;
            continue; // or it has just ended
        }
        bool opens = false;
        bool master = false;
        while (const dirent *fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            const QByteArray fdPath = fdDir + '/' + fd->d_name;
            const QByteArray target = linkTarget(fdPath);
            if (target == wanted)
                opens = true;
            else if (ptyIndex >= 0 && !master && isMultiplexer(target))
                master = masterIndex(fdPath) == ptyIndex;
        }
        ::closedir(fds);
        // A process that holds only the master, and not the device itself, is not listed at all.
        if (opens)
            found.all << DeviceOpener{pid, processName(pid), pid == own, master};
    }
    ::closedir(proc);
#else
    Q_UNUSED(device);
#endif
    return found;
}

QString openElsewhereReason(const QString &device, const QList<DeviceOpener> &others)
{
    QStringList names;
    for (const DeviceOpener &opener : others)
        names << opener.text();
    return others.size() == 1
               ? QStringLiteral("in use: %1 is open in another program, %2: it would take the "
                                "unit's replies. Close it, then try again.")
                     .arg(device, names.first())
               : QStringLiteral("in use: %1 is open in other programs, %2: they would take the "
                                "unit's replies. Close them, then try again.")
                     .arg(device, names.join(QStringLiteral(", ")));
}

} // namespace talvimo
