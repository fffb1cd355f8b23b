#pragma once

#include <QString>

namespace talvimo {

// An exclusive hold on a serial device itself, for as long as a port to it is open.
//
// The serial port's own lock file is named after the name it was given, so the same
// device opened as a symbolic link and as its target takes two lock files; and the
// exclusive mode of a terminal does not stop root. Two transfers would then write into
// one unit at once. This lock is taken on the device the name leads to (every link
// resolved), with flock(), which holds for root as well: a second port to the same
// device, under whatever name and in whatever process, is refused as in use.
//
// On Windows a port opens exclusively by itself: the system grants it to one program at a
// time. The lock there is a named object per port ("COM7", however the name was
// written), taken before the port opens, so that a second transfer of this program is
// refused as in use before it touches the port, and told apart from another program.
class DeviceLock
{
public:
    DeviceLock() = default;
    ~DeviceLock() { release(); }
    DeviceLock(const DeviceLock &) = delete;
    DeviceLock &operator=(const DeviceLock &) = delete;

    // Takes the device at `path` (a device path as the port opens it). False, with `why`
    // saying so, when another port holds it ("in use: ...") or it cannot be opened at all
    // (the system's message).
    bool acquire(const QString &path, QString *why = nullptr);
    void release();

    bool held() const { return !m_device.isEmpty(); }
    // The device held, every symbolic link resolved (on Windows the port's name, "COM7");
    // empty when none is.
    QString device() const { return m_device; }

#ifdef Q_OS_WIN
    // Who holds the lock on the port `device` (as device() names it), without taking it.
    enum class Holder { Nobody, ThisProcess, OtherProcess };
    static Holder holderOf(const QString &device);
#endif

private:
    qintptr m_hold = -1; // what carries the hold: a descriptor, or a handle on Windows
    QString m_device;
};

} // namespace talvimo
