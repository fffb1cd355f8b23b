/*
 * Finds the machine's serial ports on Windows from three sources: the SERIALCOMM registry map, the
 * DOS device names, and SetupAPI device sets. eachDevice walks one set and passes each entry to a
 * visitor; deviceOf turns an entry into a WinDevice from its registry properties, its PortName
 * value, its instance id, its node status and its own security descriptor. portDevices merges the
 * ports class with the COM port interface, while devicesInTrouble walks every present device for
 * port-class or driverless ones that report a problem.
 */
#include "diagnose/PortDevicesWin.h"

#include <QSet>
#include <functional>

// windows.h comes first: the others use its types.
// clang-format off
#include <windows.h>
#include <cfgmgr32.h>
#include <setupapi.h>
// clang-format on

namespace talvimo {

namespace {

// The device manager's class of ports (COM and LPT), and the interface of a COM port.
const GUID kPortsClass = {
    0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
// Where the device manager shows a device it has no driver for ("Other devices").
const GUID kUnknownClass = {
    0x4d36e97e, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};
const GUID kComPortInterface = {
    0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};

using Visit = std::function<void(HDEVINFO, SP_DEVINFO_DATA &)>;

// Enumerates by index until SetupDiEnumDeviceInfo fails, reusing one info record; the set is
// destroyed after the walk, so a visitor must not keep the handle or the record.
void eachDevice(const GUID *guid, DWORD flags, const Visit &visit)
{
    HDEVINFO set = SetupDiGetClassDevsW(guid, nullptr, nullptr, flags);
    if (set == INVALID_HANDLE_VALUE)
        return;
    SP_DEVINFO_DATA info{};
    info.cbSize = sizeof info;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &info); ++i)
        visit(set, info);
    SetupDiDestroyDeviceInfoList(set);
}

QByteArray rawProperty(HDEVINFO set, SP_DEVINFO_DATA &info, DWORD property, DWORD *type)
{
    DWORD size = 0;
    // The first call, with no buffer, only learns the size; a zero size means the property is
    // absent.
    SetupDiGetDeviceRegistryPropertyW(set, &info, property, type, nullptr, 0, &size);
    if (size == 0)
        return {};
    // Two wide NULs past the reported size, never written by the second call since it is given
    // only size, end a string the registry stored without one.
    QByteArray bytes(int(size) + 2 * int(sizeof(wchar_t)), '\0'); // room for the ending NULs
    if (!SetupDiGetDeviceRegistryPropertyW(set, &info, property, type,
                                           reinterpret_cast<BYTE *>(bytes.data()), size, nullptr))
        return {};
    return bytes;
}

QStringList stringsProperty(HDEVINFO set, SP_DEVINFO_DATA &info, DWORD property)
{
    DWORD type = 0;
    const QByteArray bytes = rawProperty(set, info, property, &type);
    if (type != REG_SZ && type != REG_MULTI_SZ)
        return {};
    QStringList strings;
    const auto *text = reinterpret_cast<const wchar_t *>(bytes.constData());
    const qsizetype length = bytes.size() / qsizetype(sizeof(wchar_t));
    // Reads NUL-separated strings until an empty one or the buffer's end: "A\0BC\0\0" gives A and
    // BC, and a REG_SZ gives one.
    for (qsizetype i = 0; i < length && text[i] != L'\0';) {
        const QString string = QString::fromWCharArray(text + i);
        strings << string;
        i += string.size() + 1;
    }
    return strings;
}

QString stringProperty(HDEVINFO set, SP_DEVINFO_DATA &info, DWORD property)
{
    const QStringList strings = stringsProperty(set, info, property);
    return strings.isEmpty() ? QString() : strings.first();
}

QString portNameOf(HDEVINFO set, SP_DEVINFO_DATA &info)
{
    HKEY key = SetupDiOpenDevRegKey(set, &info, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE)
        return {};
    wchar_t name[64] = {};
    // The size leaves the last wide character zero, so a value stored without a NUL still ends.
    DWORD size = sizeof name - sizeof(wchar_t);
    DWORD type = 0;
    QString port;
    if (RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE *>(name), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ)
        port = QString::fromWCharArray(name);
    RegCloseKey(key);
    return port;
}

QString instanceIdOf(HDEVINFO set, SP_DEVINFO_DATA &info)
{
    wchar_t id[512] = {};
    if (!SetupDiGetDeviceInstanceIdW(set, &info, id, DWORD(std::size(id) - 1), nullptr))
        return {};
    return QString::fromWCharArray(id);
}

// Whether the security descriptor `descriptor` grants this user reading and writing.
bool grantsReadWrite(PSECURITY_DESCRIPTOR descriptor)
{
    HANDLE process = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, &process))
        return true; // unknown: the open says
    HANDLE token = nullptr;
    // AccessCheck wants an impersonation token, so the primary token is duplicated as one.
    const bool duplicated = DuplicateToken(process, SecurityImpersonation, &token);
    CloseHandle(process);
    if (!duplicated)
        return true;
    GENERIC_MAPPING mapping = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                               FILE_ALL_ACCESS};
    DWORD wanted = GENERIC_READ | GENERIC_WRITE;
    MapGenericMask(&wanted, &mapping);
    PRIVILEGE_SET privileges{};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL allowed = TRUE;
    // A failed check counts as allowed, as every failure here does: only a definite denial reports
    // that the user may not open it.
    if (!AccessCheck(descriptor, token, wanted, &mapping, &privileges, &privilegesSize, &granted,
                     &allowed))
        allowed = TRUE;
    CloseHandle(token);
    return allowed;
}

// The device's own security, where it has one (most take their driver's default).
int userMayOpen(HDEVINFO set, SP_DEVINFO_DATA &info)
{
    DWORD type = 0;
    QByteArray descriptor = rawProperty(set, info, SPDRP_SECURITY, &type);
    // -1 when the device has no usable descriptor of its own, else 1 or 0 by the access check.
    if (descriptor.isEmpty() || type != REG_BINARY || !IsValidSecurityDescriptor(descriptor.data()))
        return -1;
    return grantsReadWrite(descriptor.data()) ? 1 : 0;
}

WinDevice deviceOf(HDEVINFO set, SP_DEVINFO_DATA &info)
{
    WinDevice device;
    device.port = portNameOf(set, info);
    device.friendlyName = stringProperty(set, info, SPDRP_FRIENDLYNAME);
    device.description = stringProperty(set, info, SPDRP_DEVICEDESC);
    device.manufacturer = stringProperty(set, info, SPDRP_MFG);
    device.hardwareIds = stringsProperty(set, info, SPDRP_HARDWAREID);
    device.instanceId = instanceIdOf(set, info);
    ULONG status = 0;
    ULONG problem = 0;
    // The problem code is kept only when the node has a problem; if the status query fails, both
    // fields keep their defaults.
    if (CM_Get_DevNode_Status(&status, &problem, info.DevInst, 0) == CR_SUCCESS) {
        device.hasProblem = (status & DN_HAS_PROBLEM) != 0;
        device.problem = device.hasProblem ? problem : 0;
    }
    device.userMayOpen = userMayOpen(set, info);
    return device;
}

} // namespace

QString WinDevice::name() const
{
    return friendlyName.isEmpty() ? description : friendlyName;
}

QStringList serialCommPorts()
{
    QStringList ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return ports;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        wchar_t data[256] = {};
        DWORD nameLength = DWORD(std::size(name));
        DWORD dataSize = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result = RegEnumValueW(key, i, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE *>(data), &dataSize);
        // A value too long for the buffers is skipped and the walk goes on to the next index.
        if (result == ERROR_MORE_DATA)
            continue; // no port has so long a name
        if (result != ERROR_SUCCESS)
            break;
        // The value's data is the port name; empty data is skipped.
        if (type == REG_SZ && data[0] != L'\0')
            ports << QString::fromWCharArray(data);
    }
    RegCloseKey(key);
    return ports;
}

bool dosDeviceExists(const QString &port)
{
    if (port.isEmpty())
        return false;
    wchar_t target[1024];
    // Any nonzero length means the name maps to a device target.
    return QueryDosDeviceW(port.toStdWString().c_str(), target, DWORD(std::size(target))) > 0;
}

QList<WinDevice> portDevices()
{
    QList<WinDevice> devices;
    QSet<QString> seen;
    const Visit take = [&](HDEVINFO set, SP_DEVINFO_DATA &info) {
        WinDevice device = deviceOf(set, info);
        // A device found both in the ports class and in the COM interface walk is listed once, as
        // the first walk found it.
        if (seen.contains(device.instanceId))
            return;
        seen.insert(device.instanceId);
        devices << device;
    };
    eachDevice(&kPortsClass, DIGCF_PRESENT, take);
    eachDevice(&kComPortInterface, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE, take);
    return devices;
}

QList<WinDevice> devicesInTrouble()
{
    QList<WinDevice> devices;
    eachDevice(nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT, [&](HDEVINFO set, SP_DEVINFO_DATA &info) {
        // Keeps devices with no class or the unknown class, and port-class devices; of those, only
        // nodes whose status marks a problem.
        const bool noDriver = info.ClassGuid == GUID_NULL || info.ClassGuid == kUnknownClass;
        if (!noDriver && info.ClassGuid != kPortsClass)
            return;
        ULONG status = 0;
        ULONG problem = 0;
        if (CM_Get_DevNode_Status(&status, &problem, info.DevInst, 0) != CR_SUCCESS ||
            !(status & DN_HAS_PROBLEM))
            return;
        devices << deviceOf(set, info);
    });
    return devices;
}

} // namespace talvimo
