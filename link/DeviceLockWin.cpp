#include "link/DeviceLock.h"
#include "link/ErrorTextWin.h"
#include "link/PortName.h"

#include <QSet>
#include <windows.h>

namespace talvimo {

namespace {

// The ports this process holds: its own second transfer is told apart from another's.
QSet<QString> &heldHere()
{
    static QSet<QString> devices;
    return devices;
}

// One name per port for every process of the user's session. Object names are
// case-sensitive and port names are not: the name is always in capitals. Nor may it hold
// a backslash, which a path does.
std::wstring lockName(const QString &device)
{
    QString name = device.toUpper();
    name.replace(u'\\', u'/');
    return (QStringLiteral("Local\\talvimo-port-") + name).toStdWString();
}

} // namespace

bool DeviceLock::acquire(const QString &path, QString *why)
{
    release();
    const QString device = windowsPortName(path);
    if (device.isEmpty()) {
        if (why)
            *why = windowsErrorText(ERROR_FILE_NOT_FOUND);
        return false;
    }
    if (heldHere().contains(device.toUpper())) {
        if (why)
            *why = QStringLiteral("in use: %1 is already open for another transfer").arg(device);
        return false;
    }
    HANDLE hold = CreateMutexW(nullptr, FALSE, lockName(device).c_str());
    const DWORD error = GetLastError();
    if (!hold) {
        if (why)
            *why =
                error == ERROR_ACCESS_DENIED // another user's program made it
                    ? QStringLiteral("in use: %1 is already open for another transfer").arg(device)
                    : windowsErrorText(error);
        return false;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(hold);
        if (why)
            *why = QStringLiteral("in use: %1 is already open for another transfer").arg(device);
        return false;
    }
    m_hold = reinterpret_cast<qintptr>(hold);
    m_device = device;
    heldHere().insert(device.toUpper());
    return true;
}

void DeviceLock::release()
{
    if (m_hold != -1) {
        heldHere().remove(m_device.toUpper());
        CloseHandle(reinterpret_cast<HANDLE>(m_hold)); // the last handle takes the name away
    }
    m_hold = -1;
    m_device.clear();
}

DeviceLock::Holder DeviceLock::holderOf(const QString &device)
{
    const QString port = windowsPortName(device);
    if (heldHere().contains(port.toUpper()))
        return Holder::ThisProcess;
    HANDLE hold = OpenMutexW(SYNCHRONIZE, FALSE, lockName(port).c_str());
    if (hold) {
        CloseHandle(hold);
        return Holder::OtherProcess;
    }
    // Made by another user's program: there, but not for this user to open.
    return GetLastError() == ERROR_ACCESS_DENIED ? Holder::OtherProcess : Holder::Nobody;
}

} // namespace talvimo
