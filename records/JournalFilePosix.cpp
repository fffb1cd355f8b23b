#include "core/PrivateFiles.h"
#include "records/JournalFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvimo {

struct JournalFile::Handles
{
    int fd = -1;
};

JournalFile::JournalFile() : m_handles(std::make_unique<Handles>()) {}

JournalFile::~JournalFile()
{
    if (m_handles->fd >= 0)
        ::close(m_handles->fd); // and the lock with it
}

bool JournalFile::openToAppend(const QString &path, QString *reason)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    // An erasure replaces the file whole under the same lock (records/JournalErasure.h): a
    // program that waited on the lock of the file it replaced opens the new one, for as long
    // as erasures go on replacing it.
    for (;;) {
        fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            *reason = qt_error_string(errno);
            return false;
        }
        // The lock makes looking at the file's end and writing one step among programs that
        // append, so that each line follows the line before it in the file; the kernel
        // drops it when a holder dies. Without locks (some network file systems) the line
        // still goes out in one write.
        ::flock(fd, LOCK_EX);
        struct stat held = {};
        struct stat named = {};
        if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 ||
            (held.st_dev == named.st_dev && held.st_ino == named.st_ino))
            break;
        ::close(fd);
    }
    m_handles->fd = fd;
    keepDescriptorPrivate(fd); // made under a lax umask, or by an earlier version
    return true;
}

bool JournalFile::lockToReplace(const QString &path, QString *reason)
{
    // The appenders' lock: no line is appended while the journal is read and replaced, and
    // an appender that waited on the old file opens it again (openToAppend).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    ::flock(fd, LOCK_EX);
    m_handles->fd = fd;
    return true;
}

qint64 JournalFile::size() const
{
    struct stat info = {};
    return ::fstat(m_handles->fd, &info) == 0 ? qint64(info.st_size) : -1;
}

QByteArray JournalFile::read(qint64 offset, qint64 count) const
{
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    const ssize_t n = ::pread(m_handles->fd, bytes.data(), std::size_t(count), off_t(offset));
    bytes.truncate(n < 0 ? 0 : qsizetype(n));
    return bytes;
}

bool JournalFile::append(const QByteArray &bytes, QString *reason)
{
    // One write for the whole line; it is only repeated if a signal cut it before any
    // byte went out.
    for (;;) {
        const ssize_t n = ::write(m_handles->fd, bytes.constData(), std::size_t(bytes.size()));
        if (n == bytes.size())
            break;
        if (n < 0 && errno == EINTR)
            continue;
        *reason = qt_error_string(n < 0 ? errno : ENOSPC); // cut short: the disk is full
        return false;
    }
    if (::fdatasync(m_handles->fd) != 0 && errno != EINVAL) {
        *reason = qt_error_string(errno);
        return false;
    }
    return true;
}

} // namespace talvimo
