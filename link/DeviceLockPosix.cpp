#include "link/DeviceLock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace talvimo {

bool DeviceLock::acquire(const QString &path, QString *why)
{
    release();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString device = canonical.isEmpty() ? path : canonical;
    // The descriptor only carries the lock: opened without becoming the controlling
    // terminal, without waiting for a carrier, and never passed on to a child process,
    // which would keep the lock alive after the port closed.
    const int fd =
        ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (why) {
            *why = QString::fromLocal8Bit(std::strerror(error));
            if (error == EBUSY) // another program holds the terminal exclusively
                *why = QStringLiteral("in use: %1 (%2)").arg(device, *why);
        }
        return false;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        if (why) {
            *why =
                error == EWOULDBLOCK
                    ? QStringLiteral("in use: %1 is already open for another transfer").arg(device)
                    : QString::fromLocal8Bit(std::strerror(error));
        }
        return false;
    }
    m_hold = fd;
    m_device = device;
    return true;
}

void DeviceLock::release()
{
    if (m_hold >= 0)
        ::close(int(m_hold)); // closing the descriptor lets go of the lock
    m_hold = -1;
    m_device.clear();
}

} // namespace talvimo
