/*
 * Examines a port on a POSIX system without opening it, for the port doctor. run() resolves the
 * name to a device path and checks that the device exists, what kind it is and whether this user
 * may open it. When the device exists, run() also looks for locks and for processes that hold it,
 * and on Linux it notes ModemManager. Each check writes findings with note() and causes with
 * blame() into the shared diagnosis d. holders() keeps the processes it found in m_openers, which
 * unexplained() reads after a failed open, so run() must come first.
 */
#include "diagnose/DeviceAccess.h"
#include "diagnose/ModemManager.h"
#include "diagnose/PortExamination.h"
#include "diagnose/PortHolders.h"
#include "diagnose/PortList.h"
#include "link/DeviceOpeners.h"
#include "link/PortName.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace talvimo {

namespace {

QString listOf(const QList<PortHolder> &holders)
{
    QStringList names;
    for (const PortHolder &holder : holders)
        names << holder.text();
    return names.join(QStringLiteral(", "));
}

// Lists every device that machinePorts reports, with its description in parentheses when it has
// one, to follow a "no such device" reason. When there are none, it asks whether the adapter is
// plugged in.
QString machineDevices()
{
    QStringList devices;
    for (const PortEntry &port : machinePorts()) {
        devices << (port.description.isEmpty()
                        ? port.device
                        : QStringLiteral("%1 (%2)").arg(port.device, port.description));
    }
    if (devices.isEmpty())
        return QCoreApplication::translate(
            "PortDoctor", "This machine shows no serial devices: is the adapter plugged in?");
    return QCoreApplication::translate("PortDoctor", "The serial devices this machine has: %1.")
        .arg(devices.join(QStringLiteral(", ")));
}

class Examination : public PortExamination
{
public:
    using PortExamination::PortExamination;

    bool run() override
    {
        // The "port" finding appears only when the resolved location differs from the trimmed
        // name, so a plain device path produces none.
        d.device = portSystemLocation(portDeviceName(d.name));
        if (d.device != d.name.trimmed())
            note(QCoreApplication::translate("PortDoctor", "port"),
                 QCoreApplication::translate("PortDoctor", "%1 names %2").arg(d.name, d.device));
        // The lock and process checks need the device and its canonical path, so they run only
        // when it exists. The ModemManager note is made either way.
        const bool found = device();
        if (found)
            holders();
        modemManager();
        // A non-device or a permission problem still returns true, so diagnosePort opens anyway,
        // and a successful open clears the blame. Only a missing device or one in use is never
        // opened.
        return found && d.problem != PortProblem::InUse;
    }

    // A failure to open that the checks did not explain.
    void unexplained(const QString &message) override
    {
        // Two forms of busy are recognised. A message that already starts with "in use" is kept as
        // it is. The system's "Device or resource busy" text is wrapped with the device path.
        // otherOpeners() is empty unless holders() ran, so programs are named only after run()
        // found the device.
        if (message.startsWith(QLatin1String("in use")) ||
            message.contains(QLatin1String("Device or resource busy"))) {
            QString reason = message.startsWith(QLatin1String("in use"))
                                 ? message
                                 : QCoreApplication::translate("PortDoctor", "in use: %1 (%2)")
                                       .arg(d.device, message);
            QStringList others;
            for (const DeviceOpener &opener : otherOpeners())
                others << opener.text();
            // Checking for " is open in " keeps the programs from being named twice when the
            // message already lists them.
            if (!others.isEmpty() && !reason.contains(QLatin1String(" is open in ")))
                reason += QCoreApplication::translate("PortDoctor", ". It is open in %1.")
                              .arg(others.join(u", "));
            blame(PortProblem::InUse, reason);
        } else {
            blame(PortProblem::Other,
                  QCoreApplication::translate("PortDoctor", "%1 does not open: %2")
                      .arg(d.device, message));
        }
    }

private:
    bool device()
    {
        const QFileInfo info(d.device);
        // The link target is read before existence is checked, so a dangling link can be reported
        // together with the path it points to.
        const QString target = info.isSymLink() ? info.symLinkTarget() : QString();
        const DeviceAccess access = deviceAccess(d.device);
        if (!access.exists) {
            QString reason =
                QCoreApplication::translate("PortDoctor", "no such device: %1").arg(d.device);
            if (!target.isEmpty())
                reason += QCoreApplication::translate("PortDoctor",
                                                      " is a link to %1, which does not exist")
                              .arg(target);
            reason += QStringLiteral(". ") + machineDevices();
            note(QCoreApplication::translate("PortDoctor", "device"),
                 QCoreApplication::translate("PortDoctor", "missing"));
            blame(PortProblem::Missing, reason);
            return false;
        }
        // canonicalFilePath resolves every link, so a difference from d.device means the port was
        // reached through one.
        d.canonical = QFileInfo(d.device).canonicalFilePath();
        if (d.canonical != d.device)
            note(QCoreApplication::translate("PortDoctor", "device"),
                 QCoreApplication::translate("PortDoctor", "%1, through the link %2")
                     .arg(d.canonical, d.device));
        else
            note(QCoreApplication::translate("PortDoctor", "device"), d.device);
        note(QCoreApplication::translate("PortDoctor", "kind"),
             QStringLiteral("%1, %2 %3:%4")
                 .arg(access.characterDevice
                          ? QCoreApplication::translate("PortDoctor", "a character device")
                      : access.directory ? QCoreApplication::translate("PortDoctor", "a folder")
                                         : QCoreApplication::translate("PortDoctor", "a file"),
                      access.modeText, access.owner, access.group));
        // A file or folder is blamed, but the checks go on, so its access is still noted and run()
        // still returns true.
        if (!access.characterDevice) {
            blame(PortProblem::NotSerial,
                  QCoreApplication::translate("PortDoctor", "not a serial device: %1 is %2.")
                      .arg(d.device, access.directory
                                         ? QCoreApplication::translate("PortDoctor", "a folder")
                                         : QCoreApplication::translate("PortDoctor", "a file")));
        }
        // Membership in the device's group feeds both the access note and the permission advice.
        // The advice also depends on whether the canonical device is a USB serial adapter and on
        // the installed udev rule.
        const GroupMembership membership = groupMembership(access.groupId);
        note(QCoreApplication::translate("PortDoctor", "access"), accessNote(access, membership));
        if (!access.mayOpen) {
            blame(PortProblem::Permission,
                  permissionAdvice(d.device, access, membership, isUsbSerial(d.canonical),
                                   installedUdevRule()));
        }
        return true;
    }

    void holders()
    {
        // Two sources of locks are gathered: the holder of a lock on the device itself, which
        // counts only when its pid is above 0, and lock files named after either the given path or
        // the resolved one.
        const PortHolder locker = deviceLockHolder(d.canonical);
        QList<PortHolder> locks;
        if (locker.pid > 0)
            locks << locker;
        locks << lockFileHolders({d.device, d.canonical});
        if (locks.isEmpty()) {
            note(QCoreApplication::translate("PortDoctor", "locks"),
                 QCoreApplication::translate("PortDoctor", "none"));
        } else {
            QStringList texts;
            for (const PortHolder &holder : std::as_const(locks))
                texts << QStringLiteral("%1 %2").arg(holder.text(), holder.how);
            note(QCoreApplication::translate("PortDoctor", "locks"),
                 texts.join(QStringLiteral("; ")));
            // Only the first lock shapes the reason: the device lock when there is one, else the
            // first lock file. Its us flag tells this program's own transfer apart from another
            // program.
            const PortHolder &first = locks.first();
            blame(PortProblem::InUse,
                  first.us ? QCoreApplication::translate(
                                 "PortDoctor", "in use: %1: this program is using it (a transfer "
                                               "is under way).")
                                 .arg(d.device)
                           : QCoreApplication::translate(
                                 "PortDoctor", "in use: %1: %2 %3. Let it finish, or close it, "
                                               "then try again.")
                                 .arg(d.device, first.text(), first.how));
        }

        // hidden counts the processes of other users that could not be inspected, so "no other
        // program" may be incomplete. The count is appended instead of being ignored.
        int hidden = 0;
        // Kept in the member so that otherOpeners() can use it again when unexplained() runs after
        // a failed open.
        m_openers = processesWithOpen(d.canonical, &hidden);
        QString open = m_openers.isEmpty()
                           ? QCoreApplication::translate("PortDoctor", "no other program")
                           : listOf(m_openers);
        if (hidden > 0)
            open += QCoreApplication::translate("PortDoctor",
                                                " (%1 processes of other users not visible)")
                        .arg(hidden);
        note(QCoreApplication::translate("PortDoctor", "open in"), open);
        // A program with the device open and no lock on it reads the unit's replies: a
        // transfer refuses such a port, and so the doctor does not call it one that opens.
        const QList<DeviceOpener> others = otherOpeners();
        if (!others.isEmpty())
            blame(PortProblem::InUse, openElsewhereReason(d.device, others));
    }

    // The processes found with the device open, less this one and the line's far end.
    QList<DeviceOpener> otherOpeners() const
    {
        QList<DeviceOpener> others;
        for (const PortHolder &holder : m_openers)
            if (!holder.us && !holder.lineEnd)
                others << DeviceOpener{holder.pid, holder.program, false, false};
        return others;
    }

    void modemManager()
    {
#ifdef Q_OS_LINUX
        // This is only noted, never blamed. The note is built only on Linux, and the checks do not
        // depend on it.
        note(QStringLiteral("ModemManager"),
             modemManagerRunning()
                 ? QCoreApplication::translate(
                       "PortDoctor", "running: it probes a newly plugged adapter with AT commands "
                                     "and holds it for some seconds; wait a little after plugging "
                                     "in, or stop it (sudo systemctl stop ModemManager)")
                 : QCoreApplication::translate("PortDoctor", "not running"));
#endif
    }

    QList<PortHolder> m_openers;
};

} // namespace

// Judges access for the port list without opening the port. canonicalFilePath is empty for a path
// that does not exist, which gives "missing". Unlike the full examination, it consults only the
// device lock, not lock files or processes that have the device open.
QString portAccessText(const QString &device)
{
    const QString canonical = QFileInfo(device).canonicalFilePath();
    if (canonical.isEmpty())
        return QStringLiteral("missing");
    const DeviceAccess access = deviceAccess(canonical);
    if (!access.mayOpen) {
        // When groupMay is set, the group is named as the one that may open the device; otherwise
        // the owner is named.
        return access.groupMay ? QStringLiteral("no: only group %1").arg(access.group)
                               : QStringLiteral("no: only %1").arg(access.owner);
    }
    const PortHolder holder = deviceLockHolder(canonical);
    if (holder.pid > 0)
        return QStringLiteral("in use: %1").arg(holder.text());
    return QStringLiteral("yes");
}

// Each call builds a fresh examination, so m_openers never carries over from another port.
std::unique_ptr<PortExamination> examinePort(PortDiagnosis &diagnosis)
{
    return std::make_unique<Examination>(diagnosis);
}

} // namespace talvimo
