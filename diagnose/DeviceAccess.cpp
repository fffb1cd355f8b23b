/*
 * Gathers who owns a device and who may open it, and turns that into a note for a list and into
 * advice for a refused user. On Unix, deviceAccess stats the path and asks mayOpen for this
 * process's own right. groupMembership checks the device's group against the groups the process
 * carries and the groups the group database gives a fresh login. accessNote and permissionAdvice
 * read both results, and isUsbSerial and installedUdevRule decide how the udev sentence ends. Off
 * Unix only existence is known.
 */
#include "diagnose/DeviceAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvimo {

namespace {

#ifdef Q_OS_UNIX
// Falls back to the numeric id when the user database has no entry for it.
QString userName(uid_t uid)
{
    if (const passwd *entry = ::getpwuid(uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

QString groupName(gid_t gid)
{
    if (const group *entry = ::getgrgid(gid))
        return QString::fromLocal8Bit(entry->gr_name);
    return QString::number(gid);
}

// Builds the ls-style text: a type letter (c, d, -, or ? for pipes, sockets, block devices and the
// rest), then nine letters from owner read (0400) down to others' execute (01). Set-id and sticky
// bits are not shown. Example: a character device with mode 0660 gives "crw-rw----".
QString modeText(mode_t mode)
{
    QString text = S_ISCHR(mode)   ? QStringLiteral("c")
                   : S_ISDIR(mode) ? QStringLiteral("d")
                   : S_ISREG(mode) ? QStringLiteral("-")
                                   : QStringLiteral("?");
    const char *letters = "rwxrwxrwx";
    for (int bit = 0; bit < 9; ++bit)
        text += (mode & (0400 >> bit)) ? QChar::fromLatin1(letters[bit]) : QChar(u'-');
    return text;
}
#endif

} // namespace

DeviceAccess deviceAccess(const QString &path)
{
    DeviceAccess access;
#ifdef Q_OS_UNIX
    struct stat info;
    // stat follows symbolic links, so a link reports its target; on failure every field keeps its
    // default and exists stays false.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return access;
    access.exists = true;
    access.characterDevice = S_ISCHR(info.st_mode);
    access.directory = S_ISDIR(info.st_mode);
    access.owner = userName(info.st_uid);
    access.group = groupName(info.st_gid);
    access.groupId = info.st_gid;
    // Keeps the set-id and sticky bits with the nine permission bits, and drops the file type.
    access.mode = info.st_mode & 07777;
    access.modeText = modeText(info.st_mode);
    // Both read and write are needed: a device with mode 0640 counts as closed to its group.
    access.groupMay = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    access.ownerIsUs = info.st_uid == ::geteuid();
    access.root = ::geteuid() == 0;
    // Asked of the system rather than worked out from the bits above, so root and supplementary
    // groups count as the open would count them.
    access.mayOpen = mayOpen(path);
#else
    // Off Unix an existing path is taken as openable.
    access.exists = QFileInfo::exists(path);
    access.mayOpen = access.exists;
#endif
    return access;
}

bool mayOpen(const QString &path)
{
#ifdef Q_OS_UNIX
    // As the open itself would judge it: with the effective ids and every group carried.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK | W_OK, AT_EACCESS) == 0;
#else
    return QFileInfo::exists(path);
#endif
}

GroupMembership groupMembership(unsigned groupId)
{
    GroupMembership membership;
#ifdef Q_OS_UNIX
    const uid_t uid = ::geteuid();
    membership.user = userName(uid);
    membership.group = groupName(groupId);

    // The groups this process carries.
    membership.inProcess = ::getegid() == groupId;
    // A first call with size zero returns the count; the second may fill fewer or fail with -1, so
    // the loop runs only to got. The effective group is checked apart because the supplementary
    // list need not include it.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> groups(static_cast<std::size_t>(count));
        const int got = ::getgroups(count, groups.data());
        for (int i = 0; i < got; ++i)
            membership.inProcess = membership.inProcess || groups[std::size_t(i)] == groupId;
    }

    // The groups a fresh login of this user would carry.
    if (const passwd *entry = ::getpwuid(uid)) {
        const QByteArray name(entry->pw_name);
        const gid_t primary = entry->pw_gid;
        // getgrouplist returns -1 when the buffer is too small and sets n to the count it needs,
        // so the next attempt resizes to that; four attempts bound the loop, and if all fail the
        // list is empty and inDatabase stays false.
        int n = 32;
        std::vector<gid_t> groups;
        for (int attempt = 0; attempt < 4; ++attempt) {
            groups.resize(std::size_t(n));
            if (::getgrouplist(name.constData(), primary, groups.data(), &n) >= 0) {
                // Trims to the count actually written, so no stale entry is compared.
                groups.resize(std::size_t(n));
                break;
            }
            groups.clear();
        }
        for (gid_t g : groups)
            membership.inDatabase = membership.inDatabase || g == groupId;
    }
#else
    Q_UNUSED(groupId);
#endif
    return membership;
}

QString udevRulePath()
{
    return QStringLiteral("/usr/lib/udev/rules.d/70-talvimo-usb-serial.rules");
}

QString installedUdevRule()
{
    // Debian keeps the rules in /usr/lib; an older layout in /lib.
    for (const QString &path :
         {udevRulePath(), QStringLiteral("/lib/udev/rules.d/70-talvimo-usb-serial.rules"),
          QStringLiteral("/etc/udev/rules.d/70-talvimo-usb-serial.rules")}) {
        // The first existing path wins, in the order listed; the empty result is what
        // permissionAdvice reads as not installed.
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

bool isUsbSerial(const QString &path)
{
    // Resolves links to the real node, then looks its name up under /sys/class/tty; a path that
    // does not resolve, or a node with no sysfs device, gives an empty path and so false.
    const QString name = QFileInfo(QFileInfo(path).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return false;
    const QString device =
        QFileInfo(QStringLiteral("/sys/class/tty/%1/device").arg(name)).canonicalFilePath();
    return device.contains(QLatin1String("/usb"));
}

QString accessNote(const DeviceAccess &access, const GroupMembership &membership)
{
    // Root is judged first, before mayOpen or membership, since neither owner nor group matters
    // for it.
    if (access.root) {
        return access.mayOpen
                   ? QCoreApplication::translate("PortDoctor", "root may open any device")
                   : QCoreApplication::translate("PortDoctor",
                                                 "root may not read and write it: the system "
                                                 "refuses root itself");
    }
    if (access.mayOpen)
        return QCoreApplication::translate("PortDoctor", "%1 may read and write it")
            .arg(membership.user);
    // Example: a user listed in the database but not carried by the process reads "in the group
    // database, not in this program's groups".
    return QCoreApplication::translate(
               "PortDoctor", "%1 may not read and write it; member of %2: %3 the group database, "
                             "%4 this program's groups")
        .arg(membership.user, access.group,
             membership.inDatabase ? QCoreApplication::translate("PortDoctor", "in")
                                   : QCoreApplication::translate("PortDoctor", "not in"),
             membership.inProcess ? QCoreApplication::translate("PortDoctor", "in")
                                  : QCoreApplication::translate("PortDoctor", "not in"));
}

QString permissionAdvice(const QString &device, const DeviceAccess &access,
                         const GroupMembership &membership, bool usbAdapter,
                         const QString &udevRule)
{
    // Sentences are collected and joined with spaces; the first always names the device, its mode
    // text, owner and group.
    QStringList text;
    const QString user = membership.user;
    const QString group = access.group;
    text << QCoreApplication::translate("PortDoctor", "permission denied: %1 is %2 %3:%4,")
                .arg(device, access.modeText, access.owner, group);
    if (access.root) {
        // Root needs neither the owner's name nor a group: what refuses it is elsewhere.
        text << QCoreApplication::translate(
            "PortDoctor", "yet this program runs as root, which needs neither to be its "
                          "owner nor a member of a group: the system refuses root itself. "
                          "A security policy (SELinux, AppArmor), a container without "
                          "access to the device, or a read-only file system may stand in "
                          "the way.");
        return text.join(u' ');
    }
    // Without group read and write no membership helps, so only the owner or a change of the
    // device's permissions is offered.
    if (!access.groupMay) {
        text << QCoreApplication::translate("PortDoctor",
                                            "so only its owner, %1, may read and write it.")
                    .arg(access.owner);
        text << QCoreApplication::translate(
                    "PortDoctor", "Use it as %1, or have an administrator give a group (such as "
                                  "dialout) access to it.")
                    .arg(access.owner);
    } else {
        text << QCoreApplication::translate(
                    "PortDoctor", "so only %1 and the members of the group %2 may open it.")
                    .arg(access.owner, group);
        // Three cases: in neither list, join and log in again; only in the database, log in again;
        // otherwise the process carries the group, and something beyond the bits refuses.
        if (!membership.inDatabase && !membership.inProcess) {
            text << QCoreApplication::translate(
                        "PortDoctor", "%1 is not in %2: neither in the group database nor in this "
                                      "program's groups.")
                        .arg(user, group);
            text << QCoreApplication::translate(
                        "PortDoctor", "Fix: join the group (sudo usermod -aG %1 %2), then log out "
                                      "and in again: a new group takes effect only after logging "
                                      "in again.")
                        .arg(group, user);
        } else if (membership.inDatabase && !membership.inProcess) {
            text << QCoreApplication::translate(
                        "PortDoctor", "%1 is in %2 in the group database, but not in this "
                                      "program's groups: the group was joined after logging in.")
                        .arg(user, group);
            text << QCoreApplication::translate(
                "PortDoctor", "Fix: log out and in again (a new group takes effect only "
                              "after logging in again).");
        } else {
            text << QCoreApplication::translate(
                        "PortDoctor", "%1 is in %2 (in the group database%3), yet the system "
                                      "refuses: a security policy may stand in the way.")
                        .arg(user, group,
                             membership.inProcess
                                 ? QCoreApplication::translate("PortDoctor",
                                                               " and in this program's groups")
                                 : QString());
        }
    }
    // Reached only for a user other than root; the installed rule's own path is shown, otherwise
    // the path the package would use.
    QString rule =
        QCoreApplication::translate(
            "PortDoctor", "Without a group change, the Talvimo package's udev rule (%1, "
                          "TAG+=\"uaccess\") gives the person at the machine access to common "
                          "USB-serial adapters")
            .arg(udevRule.isEmpty() ? udevRulePath() : udevRule);
    // Three endings: not installed, installed but the device is not on USB, or installed and
    // acting once the adapter is plugged in again.
    if (udevRule.isEmpty())
        rule += QCoreApplication::translate("PortDoctor", "; it is not installed here.");
    else if (!usbAdapter)
        rule += QCoreApplication::translate("PortDoctor",
                                            "; it is installed, but %1 is no USB adapter.")
                    .arg(device);
    else
        rule += QCoreApplication::translate(
            "PortDoctor", "; it is installed, and acts for a user logged in at the "
                          "machine itself (not over the network) once the adapter is "
                          "plugged in again.");
    text << rule;
    return text.join(u' ');
}

} // namespace talvimo
