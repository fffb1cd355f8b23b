/*
 * Examines a Windows COM port without opening it, for the port doctor. run() normalises the name
 * and looks for the port in the registry's device map or among the DOS device names. When the port
 * exists, run() reads the device manager's entry for driver problems and for the device's own
 * security, then checks this program's lock on the port. device() stores the matching device in
 * m_device and m_known for driver() and access(), so the order of calls in run() matters.
 * unexplained() sorts the serial link's message by its opening words, and portAccessText gives a
 * short judgement from the same sources.
 */
#include "diagnose/PortDevicesWin.h"
#include "diagnose/PortExamination.h"
#include "diagnose/PortList.h"
#include "link/DeviceLock.h"
#include "link/PortName.h"

#include <QCoreApplication>
#include <QFileInfo>

// windows.h comes first: cfgmgr32.h uses its types.
// clang-format off
#include <windows.h>
#include <cfgmgr32.h>
// clang-format on

namespace talvimo {

namespace {

// Lists the ports that machinePorts reports, with descriptions where they exist, to follow a "no
// such port" reason. When there are none, it asks whether the adapter is plugged in.
QString machinePortsText()
{
    QStringList ports;
    for (const PortEntry &port : machinePorts()) {
        ports << (port.description.isEmpty()
                      ? port.device
                      : QStringLiteral("%1 (%2)").arg(port.device, port.description));
    }
    if (ports.isEmpty())
        return QCoreApplication::translate(
            "PortDoctor", "This machine shows no serial ports: is the adapter plugged in?");
    return QCoreApplication::translate("PortDoctor", "The ports this machine has: %1.")
        .arg(ports.join(QStringLiteral(", ")));
}

// What the device manager's problem code means for a serial adapter, and what mends it.
struct Trouble
{
    QString what;
    QString mend;
};

// Several codes share one wording and one remedy: the not-installed group, the disabled pair, the
// start failures, the unsigned driver, and the device that is gone. Any other code is reported by
// its number with a general hint.
Trouble troubleOf(unsigned long problem)
{
    switch (problem) {
    case CM_PROB_NOT_CONFIGURED:
    case CM_PROB_FAILED_INSTALL:
    case CM_PROB_REINSTALL:
        return {QCoreApplication::translate("PortDoctor", "its driver is not installed"),
                QCoreApplication::translate(
                    "PortDoctor",
                    "Install the adapter's driver (from its maker, or through Windows Update), "
                    "then unplug the adapter and plug it in again.")};
    case CM_PROB_DISABLED:
    case CM_PROB_HARDWARE_DISABLED:
        return {QCoreApplication::translate("PortDoctor", "it is disabled"),
                QCoreApplication::translate("PortDoctor", "Enable it in the Device Manager.")};
    case CM_PROB_FAILED_START:
    case CM_PROB_FAILED_ADD:
    case CM_PROB_DRIVER_FAILED_LOAD:
    case CM_PROB_DRIVER_FAILED_PRIOR_UNLOAD:
    case CM_PROB_FAILED_DRIVER_ENTRY:
        return {QCoreApplication::translate("PortDoctor", "its driver does not start it"),
                QCoreApplication::translate(
                    "PortDoctor",
                    "Unplug the adapter and plug it in again; if that does not help, install "
                    "its driver again.")};
    case CM_PROB_UNSIGNED_DRIVER:
        return {QCoreApplication::translate("PortDoctor",
                                            "Windows refuses its driver, which is not signed"),
                QCoreApplication::translate("PortDoctor",
                                            "Install a signed driver from the adapter's maker.")};
    case CM_PROB_DEVICE_NOT_THERE:
        return {QCoreApplication::translate("PortDoctor", "it is no longer there"),
                QCoreApplication::translate("PortDoctor", "Plug the adapter in again.")};
    default:
        return {QCoreApplication::translate("PortDoctor", "Windows reports problem %1 for it")
                    .arg(problem),
                QCoreApplication::translate(
                    "PortDoctor",
                    "The Device Manager says more about it; unplugging the adapter and "
                    "plugging it in again often helps.")};
    }
}

// "FT232R USB UART (USB 0403:6001)".
QString deviceText(const WinDevice &device)
{
    // A PortEntry is filled with only the USB identity so that its usbId() formatting can be
    // reused. When usbId() comes back empty, only the name is shown. A device with neither a
    // friendly name nor a description is shown by its instance id.
    PortEntry usb;
    const UsbIdentity identity = usbIdentity(device.hardwareIds, device.instanceId);
    usb.vendorId = identity.vendorId;
    usb.productId = identity.productId;
    const QString name = device.name().isEmpty() ? device.instanceId : device.name();
    return usb.usbId().isEmpty() ? name : QStringLiteral("%1 (USB %2)").arg(name, usb.usbId());
}

// The devices without a working driver that may be the missing adapter, for a port that
// is not there; empty if there are none.
QString troubledDevicesText()
{
    QStringList texts;
    QString mend;
    // Every troubled device is listed with what is wrong, but the remedy is taken from the first
    // one only. Two devices with different problems therefore get one piece of advice.
    for (const WinDevice &device : devicesInTrouble()) {
        const Trouble trouble = troubleOf(device.problem);
        texts << QStringLiteral("%1: %2").arg(deviceText(device), trouble.what);
        if (mend.isEmpty())
            mend = trouble.mend;
    }
    // An empty result lets the caller leave the whole sentence out.
    if (texts.isEmpty())
        return {};
    return QCoreApplication::translate(
               "PortDoctor",
               "Windows has devices without a working driver, one of which may be the adapter: "
               "%1. %2")
        .arg(texts.join(QStringLiteral("; ")), mend);
}

class Examination : public PortExamination
{
public:
    using PortExamination::PortExamination;

    bool run() override
    {
        // d.device is the name that every later check looks up. The "port" finding shows the
        // mapping only when it changed the trimmed name.
        d.device = windowsPortName(portDeviceName(d.name));
        if (d.device != d.name.trimmed())
            note(QCoreApplication::translate("PortDoctor", "port"),
                 QCoreApplication::translate("PortDoctor", "%1 names %2").arg(d.name, d.device));
        const bool found = device();
        // The driver, access and lock checks need a port that exists. Unlike the POSIX
        // examination, a plain file or folder also ends the checks here, because device() returns
        // false for it.
        if (found) {
            driver();
            access();
            holders();
        }
        // A driver or permission problem still lets diagnosePort try the port. Only a missing
        // port, a path that is no port, or a held lock keeps it from being opened.
        return found && d.problem != PortProblem::InUse;
    }

    // A failure to open that the checks did not explain: the link's message says what the
    // system answered.
    void unexplained(const QString &message) override
    {
        // An "in use" message that does not mention another program is passed through unchanged.
        // One that does mention another program gets advice added, because Windows does not say
        // who holds the port.
        if (message.startsWith(QLatin1String("in use")) &&
            !message.contains(QLatin1String("another program"))) {
            blame(PortProblem::InUse, message); // another transfer of this program's
        } else if (message.startsWith(QLatin1String("in use"))) {
            blame(PortProblem::InUse,
                  message + QStringLiteral(". ") +
                      QCoreApplication::translate(
                          "PortDoctor",
                          "Windows grants a port to one program at a time and does not tell "
                          "which program has it. Close the other programs that may use serial "
                          "ports (a terminal program, another configurator, a modem or GPS "
                          "tool), then try again."));
        } else if (message.startsWith(QLatin1String("no such port"))) {
            // Worded like the missing port that device() reports, but without the list of troubled
            // devices.
            blame(PortProblem::Missing,
                  QCoreApplication::translate("PortDoctor", "no such port: %1").arg(d.device) +
                      QStringLiteral(". ") + machinePortsText());
        } else if (message.startsWith(QLatin1String("not a serial port"))) {
            blame(PortProblem::NotSerial,
                  QCoreApplication::translate(
                      "PortDoctor", "not a serial device: %1 opens, but is no serial port.")
                      .arg(d.device));
        } else {
            blame(PortProblem::Other,
                  QCoreApplication::translate("PortDoctor", "%1 does not open: %2")
                      .arg(d.device, message));
        }
    }

private:
    bool device()
    {
        const QStringList listed = serialCommPorts();
        const bool isListed = listed.contains(d.device, Qt::CaseInsensitive);
        const QFileInfo file(d.device);
        // A path that is neither in the registry's device map nor a DOS device, yet exists on
        // disk, is a file or folder. It is blamed as NotSerial, and the checks stop there.
        if (!isListed && !dosDeviceExists(d.device) && file.exists()) {
            note(QCoreApplication::translate("PortDoctor", "device"), d.device);
            const QString kind = file.isDir()
                                     ? QCoreApplication::translate("PortDoctor", "a folder")
                                     : QCoreApplication::translate("PortDoctor", "a file");
            note(QCoreApplication::translate("PortDoctor", "kind"), kind);
            blame(PortProblem::NotSerial,
                  QCoreApplication::translate("PortDoctor", "not a serial device: %1 is %2.")
                      .arg(d.device, kind));
            return false;
        }
        // Listed nowhere and not on disk, the port is missing. The reason names the ports the
        // machine has and any devices without a working driver, since an adapter whose driver is
        // missing has no port to list.
        if (!isListed && !dosDeviceExists(d.device)) {
            QString reason =
                QCoreApplication::translate("PortDoctor", "no such port: %1").arg(d.device) +
                QStringLiteral(". ") + machinePortsText();
            const QString troubled = troubledDevicesText();
            if (!troubled.isEmpty())
                reason += u' ' + troubled;
            note(QCoreApplication::translate("PortDoctor", "device"),
                 QCoreApplication::translate("PortDoctor", "missing"));
            blame(PortProblem::Missing, reason);
            return false;
        }
        // There are no links to resolve, so the canonical name is the port name itself.
        d.canonical = d.device;
        // A port that exists only as a DOS device, and not in the device map, is noted as such but
        // still examined.
        note(QCoreApplication::translate("PortDoctor", "device"),
             isListed ? d.device
                      : QCoreApplication::translate("PortDoctor",
                                                    "%1, not among the ports Windows lists")
                            .arg(d.device));
        const QList<WinDevice> devices = portDevices();
        // The loop does not stop at a match, so when several devices claim the same port, the last
        // one is used.
        for (const WinDevice &device : devices) {
            if (device.port.compare(d.device, Qt::CaseInsensitive) == 0) {
                m_device = device;
                m_known = true;
            }
        }
        if (m_known) {
            QStringList kind{deviceText(m_device)};
            if (!m_device.manufacturer.isEmpty())
                kind << m_device.manufacturer;
            note(QCoreApplication::translate("PortDoctor", "kind"),
                 kind.join(QStringLiteral(", ")));
        }
        return true;
    }

    void driver()
    {
        // Without a device-manager entry nothing is known about the driver, so no driver finding
        // is written at all.
        if (!m_known)
            return;
        if (!m_device.hasProblem) {
            note(QCoreApplication::translate("PortDoctor", "driver"),
                 QCoreApplication::translate("PortDoctor", "working"));
            return;
        }
        const Trouble trouble = troubleOf(m_device.problem);
        note(QCoreApplication::translate("PortDoctor", "driver"), trouble.what);
        // The finding gives only what is wrong; the reason adds the remedy from troubleOf.
        blame(PortProblem::Driver,
              QCoreApplication::translate("PortDoctor", "the adapter does not work: %1. %2")
                  .arg(trouble.what, trouble.mend));
    }

    void access()
    {
        // A value below zero means the device has no security of its own, so nothing is noted.
        // Only an explicit 0 is blamed.
        if (!m_known || m_device.userMayOpen < 0)
            return;
        if (m_device.userMayOpen > 0) {
            note(QCoreApplication::translate("PortDoctor", "access"),
                 QCoreApplication::translate("PortDoctor", "this user may open it"));
            return;
        }
        note(QCoreApplication::translate("PortDoctor", "access"),
             QCoreApplication::translate("PortDoctor", "this user may not open it"));
        blame(PortProblem::Permission,
              QCoreApplication::translate(
                  "PortDoctor",
                  "permission denied: the port's driver lets only some users open %1, and this "
                  "user is not one of them. Ask the administrator of this machine.")
                  .arg(d.device));
    }

    void holders()
    {
        // DeviceLock finds only locks taken by runs of this program, so a port held by any other
        // program shows as Nobody here. Such a port comes to light only when an open fails and
        // unexplained() handles its message.
        switch (DeviceLock::holderOf(d.device)) {
        case DeviceLock::Holder::Nobody:
            note(QCoreApplication::translate("PortDoctor", "locks"),
                 QCoreApplication::translate("PortDoctor", "none"));
            break;
        case DeviceLock::Holder::ThisProcess:
            note(QCoreApplication::translate("PortDoctor", "locks"),
                 QCoreApplication::translate("PortDoctor", "this program holds it"));
            blame(
                PortProblem::InUse,
                QCoreApplication::translate(
                    "PortDoctor", "in use: %1: this program is using it (a transfer is under way).")
                    .arg(d.device));
            break;
        case DeviceLock::Holder::OtherProcess:
            note(QCoreApplication::translate("PortDoctor", "locks"),
                 QCoreApplication::translate("PortDoctor", "another run of this program holds it"));
            blame(PortProblem::InUse,
                  QCoreApplication::translate(
                      "PortDoctor",
                      "in use: %1: another run of this program is using it for a transfer. Let "
                      "it finish, or close it, then try again.")
                      .arg(d.device));
            break;
        }
        // This note is written on every run, whatever the lock, so the report always says why no
        // programs are listed.
        note(QCoreApplication::translate("PortDoctor", "open in"),
             QCoreApplication::translate(
                 "PortDoctor", "not known: Windows does not tell which program has a port open"));
    }

    WinDevice m_device;
    bool m_known = false; // the device manager knows the device behind the port
};

} // namespace

// Judges the port without opening it, in a fixed order: missing, then a device-manager problem or
// a refused user, then this program's locks. A port held by another program reads "yes".
QString portAccessText(const QString &device)
{
    const QString port = windowsPortName(device);
    if (!serialCommPorts().contains(port, Qt::CaseInsensitive) && !dosDeviceExists(port))
        return QStringLiteral("missing");
    // Every device on the port is checked, and the first one with a problem or a refusal decides
    // the answer. Devices that pass fall through to the lock check.
    for (const WinDevice &known : portDevices()) {
        if (known.port.compare(port, Qt::CaseInsensitive) != 0)
            continue;
        if (known.hasProblem)
            return QStringLiteral("no: its device does not work (problem %1)").arg(known.problem);
        if (known.userMayOpen == 0)
            return QStringLiteral("no: its driver refuses this user");
    }
    switch (DeviceLock::holderOf(port)) {
    case DeviceLock::Holder::ThisProcess:
        return QStringLiteral("in use: this program");
    case DeviceLock::Holder::OtherProcess:
        return QStringLiteral("in use: another run of this program");
    case DeviceLock::Holder::Nobody:
        break;
    }
    return QStringLiteral("yes");
}

// Each call builds a fresh examination, so m_device and m_known never carry over from another
// port.
std::unique_ptr<PortExamination> examinePort(PortDiagnosis &diagnosis)
{
    return std::make_unique<Examination>(diagnosis);
}

} // namespace talvimo
