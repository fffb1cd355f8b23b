// core/PrivateFiles.h on a POSIX system: modes 0700 and 0600, and folders opened without
// following links.
#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "core/PrivateFolderRefusal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvimo {

namespace {

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

QString userName(uid_t uid)
{
    if (const passwd *entry = ::getpwuid(uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

using Found = FolderFound;

// Opens the folder itself, never what a link at its name points to, and tightens it.
Found tightenFolder(const QString &path, QString *owner, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int openError = errno;
        struct stat info = {};
        if (::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode))
            return Found::Link;
        *error = qt_error_string(openError);
        return Found::NotThere;
    }
    struct stat info = {};
    Found found = Found::Fine;
    if (::fstat(fd, &info) != 0) {
        *error = qt_error_string(errno);
        found = Found::NotThere;
    } else if (info.st_uid != ::geteuid()) {
        *owner = userName(info.st_uid);
        found = Found::Foreign;
    } else if ((info.st_mode & S_ISVTX) != 0) {
        found = Found::Shared; // a folder such as /tmp, where everyone keeps files
    } else if ((info.st_mode & kOthers) != 0) {
        ::fchmod(fd, S_IRWXU);
    }
    ::close(fd);
    return found;
}

} // namespace

bool makeOwnFolder(const QString &path, QString *reason)
{
    if (::mkdir(QFile::encodeName(path).constData(), S_IRWXU) == 0)
        return true;
    *reason = qt_error_string(errno);
    return false;
}

bool makePrivateFolder(const QString &path, const QString &kind, QString *why)
{
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QByteArray name = QFile::encodeName(full);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0) {
        // Missing: made 0700 from the start, so that nothing is ever in it while it is open.
        const QString above = QFileInfo(full).path();
        QString reason;
        if ((above != full && !QFileInfo(above).isDir() && !makeFolder(above, &reason)) ||
            (::mkdir(name.constData(), S_IRWXU) != 0 && errno != EEXIST &&
             !makeFolder(full, &reason))) {
            if (why)
                *why = reason; // it names the folder that cannot be made, and why
            return false;
        }
    }
    QString owner;
    QString error;
    const Found found = tightenFolder(full, &owner, &error);
    if (found == Found::Fine)
        return true;
    if (why)
        *why = folderRefusal(found, kind, full, owner, error);
    return false;
}

void keepFolderPrivate(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno == ENOENT) {
        if (makeFolder(QFileInfo(path).path()))
            ::mkdir(name.constData(), S_IRWXU);
    }
    QString owner;
    QString error;
    tightenFolder(path, &owner, &error);
}

bool keepFilePrivate(QFileDevice &file, QString *reason)
{
    const bool kept = keepDescriptorPrivate(file.handle());
    if (!kept && reason)
        *reason = qt_error_string(errno);
    return kept;
}

bool keepDescriptorPrivate(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return false;
    // Only a regular file: /dev/stdout or a pipe named for an output is not ours to change.
    if (!S_ISREG(info.st_mode) || (info.st_mode & 07777) == (S_IRUSR | S_IWUSR))
        return true;
    return ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
}

bool keepPathPrivate(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
#ifdef O_PATH
    // Held by its path only: closing a descriptor that can read the file would release every
    // POSIX lock this process holds on it, SQLite's on the register and its WAL index among
    // them, and another program would then write the register as if no one else had it open.
    const int fd = ::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    struct stat info = {};
    bool kept = ::fstat(fd, &info) == 0 && !S_ISLNK(info.st_mode);
    if (kept && S_ISREG(info.st_mode) && (info.st_mode & 07777) != (S_IRUSR | S_IWUSR)) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        kept = ::chmod(self.constData(), S_IRUSR | S_IWUSR) == 0 ||
               (errno == ENOENT && ::chmod(name.constData(), S_IRUSR | S_IWUSR) == 0); // no /proc
    }
    ::close(fd);
    return kept;
#else
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT;
    const bool kept = keepDescriptorPrivate(fd);
    ::close(fd);
    return kept;
#endif
}

void syncPrivately(QSettings &settings)
{
    const QString file = settings.fileName();
    if (QDir::isAbsolutePath(file))
        keepFolderPrivate(QFileInfo(file).path());
    settings.sync();
    if (QDir::isAbsolutePath(file))
        keepPathPrivate(file);
}

} // namespace talvimo
