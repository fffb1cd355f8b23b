#pragma once

#include "UnitFaults.h"
#include "link/DeviceFrame.h"
#include "link/FrameParser.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <memory>

namespace talvimo::unitsim {

// One reply as the unit puts it on the line.
struct Reply
{
    QByteArray bytes; // the frame, corrupted if the faults say so
    int splitAt = 0;  // > 0: the line pauses after this many bytes
};

// The unit's side of the protocol, without any I/O: received bytes in, reply frames out.
// It keeps a 3,584-byte settings memory and answers
//   connect (7)       -> connect reply (8), address 0, status 1
//   prepare (5)       -> prepare reply (6) at the same address, status 1
//   write chunk (1)   -> the data stored at its address if it fits in the memory (but
//                        not in a stuck cell), and a write reply (2) at that address,
//                        status 1 (0 if it does not fit)
//   read request (3)  -> read reply (4) at that address with up to 128 bytes of memory
// and ignores every other command. The faults of UnitFaults are applied on top.
class UnitProtocol
{
public:
    static constexpr int kMemorySize = 3584;
    static constexpr int kReadSize = 128;

    explicit UnitProtocol(const UnitFaults &faults = {}, char fill = char(0xFF));

    // Takes received bytes in any pieces and returns the replies they complete, in order.
    // Nothing is taken once the unit has vanished.
    QList<Reply> receive(QByteArrayView bytes);

    const UnitFaults &faults() const { return m_faults; }
    const QByteArray &memory() const { return m_memory; }
    // Loads the memory; a shorter `bytes` leaves the rest as it was.
    void setMemory(QByteArrayView bytes);

    // The unit is switched on again, as after a power cut: a command half received is
    // forgotten and the faults count afresh (a hung unit answers again, the first
    // ignoreConnects connects go unanswered as while it boots). The memory is kept, as
    // the unit's settings memory keeps it; so is a vanished device.
    void restart();
    // Another unit, with its own faults, takes this one's place on the line; it starts as
    // restart() says. Tests put one unit after another on the same port this way.
    void setFaults(const UnitFaults &faults);

    // Every verified frame received, answered or not, in order of arrival.
    const QList<DeviceFrame> &commands() const { return m_commands; }
    // Forgets the commands received so far: a long run keeps no record of every unit.
    void forgetCommands() { m_commands.clear(); }
    int repliesProduced() const { return m_replies; }
    bool silent() const;
    // The command after the vanishAfter-th reply finds the unit gone: the device must close.
    bool vanished() const { return m_vanished; }

private:
    void handle(const DeviceFrame &command);
    void answer(std::uint8_t command, std::uint16_t address, QByteArrayView data);
    std::uint8_t acceptOrRefuse(bool fits);

    UnitFaults m_faults;
    QByteArray m_memory;
    std::unique_ptr<FrameParser> m_parser;
    QList<DeviceFrame> m_commands;
    QList<Reply> m_out; // replies completed by the bytes being received
    int m_connects = 0;
    int m_writesAndPrepares = 0;
    int m_replies = 0;
    bool m_vanished = false;
};

} // namespace talvimo::unitsim
