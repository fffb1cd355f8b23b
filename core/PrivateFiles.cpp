/*
 * Keeps the program's folders at mode 0700 and its files at 0600 on a POSIX system; elsewhere the
 * folder calls go to makeFolder and the file calls return true. makePrivateFolder creates a
 * missing folder as 0700, then tightenFolder opens it without following links, checks its owner
 * and sticky bit, and strips group and other bits; any finding but Fine becomes a translated
 * refusal naming the folder by `kind`. keepFolderPrivate makes and tightens a folder in the same
 * way but ignores the finding. The file calls chmod a regular file to 0600 through a descriptor,
 * and syncPrivately puts QSettings::sync between the folder step and the file step.
 */
#include "core/PrivateFiles.h"

#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvimo {

#ifdef Q_OS_UNIX
namespace {

// Group and other permission bits: if any of them is set on a folder this user owns, the folder is
// reset to 0700.
constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

// The folders the program keeps, as the callers name them in English; said in the user's
// language where they are refused.
[[maybe_unused]] constexpr const char *kFolderKinds[] = {
    QT_TRANSLATE_NOOP("PrivateFiles", "the data folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the cache folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the backups folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the traces folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the journal's folder"),
};

// Looks `kind` up in the PrivateFiles context, so a kind listed in kFolderKinds comes back
// translated, and any other text comes back unchanged.
QString shownKind(const QString &kind)
{
    return QCoreApplication::translate("PrivateFiles", kind.toUtf8().constData());
}

// Falls back to the numeric uid when there is no account entry, so a refusal can still name the
// owner.
QString userName(uid_t uid)
{
    if (const passwd *entry = ::getpwuid(uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

// Fine means the folder is owned by the effective user and is not sticky; NotThere also covers a
// failed open or fstat, with the system's reason in the error text.
enum class Found { Fine, Link, Foreign, Shared, NotThere };

// Opens the folder itself, never what a link at its name points to, and tightens it.
Found tightenFolder(const QString &path, QString *owner, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail on a symbolic link and O_DIRECTORY fails it on anything but a
    // folder, so the checks below look at the very folder that was named.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved before lstat can overwrite it, so the reported reason is the one from the
        // open.
        const int openError = errno;
        struct stat info = {};
        // A failed open counts as a Link only when lstat sees a symbolic link at the name;
        // otherwise the error from the open stands.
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
#endif

bool makePrivateFolder(const QString &path, const QString &kind, QString *why)
{
    // Relative paths are resolved against the current folder and cleaned, so "x/../data" and
    // "data" are checked as the same folder.
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(full);
    struct stat info = {};
    // lstat rather than stat: a dangling link at the name counts as present, so it is not created
    // here and tightenFolder refuses it as a Link.
    if (::lstat(name.constData(), &info) != 0) {
        // Missing: made 0700 from the start, so that nothing is ever in it while it is open.
        const QString above = QFileInfo(full).path();
        QString reason;
        // The parent is made only when it is not a folder yet, and above equals full only at the
        // root. An EEXIST from mkdir means the folder appeared after the lstat and is accepted;
        // any other mkdir failure falls back to makeFolder.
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
    // NotThere breaks out of the switch into the general message, which carries the system's
    // error.
    switch (tightenFolder(full, &owner, &error)) {
    case Found::Fine:
        return true;
    case Found::Link:
        if (why)
            *why = QCoreApplication::translate(
                       "PrivateFiles", "%1 %2 is a symbolic link, which personal data is never "
                                       "written through")
                       .arg(shownKind(kind), QDir::toNativeSeparators(full));
        return false;
    case Found::Foreign:
        if (why)
            *why = QCoreApplication::translate(
                       "PrivateFiles", "%1 %2 belongs to user %3, not to you, and personal data "
                                       "is kept only in a folder of your own")
                       .arg(shownKind(kind), QDir::toNativeSeparators(full), owner);
        return false;
    // A sticky bit refuses the folder even when this user owns it.
    case Found::Shared:
        if (why)
            *why =
                QCoreApplication::translate(
                    "PrivateFiles", "%1 %2 is a folder everyone keeps files in (its sticky bit is "
                                    "set), and personal data is kept only in a folder of your own")
                    .arg(shownKind(kind), QDir::toNativeSeparators(full));
        return false;
    case Found::NotThere:
        break;
    }
    if (why)
        *why = QCoreApplication::translate("PrivateFiles", "%1 %2 cannot be used: %3")
                   .arg(shownKind(kind), QDir::toNativeSeparators(full), error);
    return false;
#else
    Q_UNUSED(kind);
    // Without POSIX modes the folder is only made, and nothing is refused, so kind goes unused.
    return makeFolder(full, why);
#endif
}

void keepFolderPrivate(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    // Only ENOENT, a missing parent, leads to making the parent and trying once more; an existing
    // folder goes straight on to the tightening.
    if (::mkdir(name.constData(), S_IRWXU) != 0 && errno == ENOENT) {
        if (makeFolder(QFileInfo(path).path()))
            ::mkdir(name.constData(), S_IRWXU);
    }
    QString owner;
    QString error;
    tightenFolder(path, &owner, &error);
#else
    makeFolder(path);
#endif
}

bool keepFilePrivate(QFileDevice &file)
{
#ifdef Q_OS_UNIX
    return keepDescriptorPrivate(file.handle());
#else
    Q_UNUSED(file);
    return true;
#endif
}

bool keepDescriptorPrivate(int fd)
{
#ifdef Q_OS_UNIX
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return false;
    // Only a regular file: /dev/stdout or a pipe named for an output is not ours to change.
    if (!S_ISREG(info.st_mode) || (info.st_mode & 07777) == (S_IRUSR | S_IWUSR))
        return true;
    // A regular file whose mode bits differ from 0600, say 0644, is reset to exactly 0600, which
    // also clears the setuid, setgid and sticky bits.
    return ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
#else
    Q_UNUSED(fd);
    return true;
#endif
}

bool keepPathPrivate(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail on a link at the name, so such a link returns false;
    // O_NONBLOCK keeps a FIFO from blocking the open while it waits for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT;
    const bool kept = keepDescriptorPrivate(fd);
    ::close(fd);
    return kept;
#else
    Q_UNUSED(path);
    return true;
#endif
}

void syncPrivately(QSettings &settings)
{
    const QString file = settings.fileName();
    // The folder is made private before sync, so a new settings file is created inside a folder
    // already closed to others; the file is tightened after sync, once it exists.
    if (QDir::isAbsolutePath(file))
        keepFolderPrivate(QFileInfo(file).path());
    settings.sync();
    if (QDir::isAbsolutePath(file))
        keepPathPrivate(file);
}

} // namespace talvimo
