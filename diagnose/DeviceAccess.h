#pragma once

#include <QString>

namespace talvimo {

// Who may open a device, and whether this process may.
struct DeviceAccess
{
    bool exists = false;
    bool characterDevice = false; // what a serial port is
    bool directory = false;
    QString owner; // user name, or the number if it has none
    QString group;
    unsigned groupId = 0;
    unsigned mode = 0;    // the permission bits
    QString modeText;     // as ls shows it, "crw-rw----"
    bool mayOpen = false; // this process may read and write it
    bool groupMay = false;
    bool ownerIsUs = false;
    bool root = false; // this process runs as root
};

// Looks at the device at `path` (symbolic links followed).
DeviceAccess deviceAccess(const QString &path);

// Whether this process's user belongs to a group. A group joined since the user logged in
// is in the group database but not yet in the groups the login session's processes carry.
struct GroupMembership
{
    QString user;
    QString group;
    bool inDatabase = false; // the group database lists the user in it
    bool inProcess = false;  // this process carries it
};

GroupMembership groupMembership(unsigned groupId);

// Whether this process may read and write `path`.
bool mayOpen(const QString &path);

// Who may use the device, for the port doctor's list: "alice may read and write it", or
// why not with the user's membership of the device's group. Root needs no group and no
// owner, so for root neither is named: the system refuses root itself.
QString accessNote(const DeviceAccess &access, const GroupMembership &membership);

// What to tell a user who may not open a device, and how to mend it: joining the group
// that may (then logging out and in), or the udev rule that gives the person at the
// machine common USB adapters. `udevRule`: the rule's path if it is installed, else empty.
// Root is refused by something no group or rule changes, and is told so.
QString permissionAdvice(const QString &device, const DeviceAccess &access,
                         const GroupMembership &membership, bool usbAdapter,
                         const QString &udevRule);

// The udev rule the Talvimo package installs, if it is installed here; empty if not.
QString installedUdevRule();
// Where the package puts it.
QString udevRulePath();

// Whether the serial device `path` sits on USB (an adapter rather than a port of the
// machine's own).
bool isUsbSerial(const QString &path);

} // namespace talvimo
