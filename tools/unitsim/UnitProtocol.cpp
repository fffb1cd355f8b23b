#include "UnitProtocol.h"

#include <algorithm>
#include <utility>

namespace talvimo::unitsim {

namespace {

bool isNth(int count, int every)
{
    return every > 0 && count % every == 0;
}

} // namespace

UnitProtocol::UnitProtocol(const UnitFaults &faults, char fill) : m_memory(kMemorySize, fill)
{
    setFaults(faults);
}

void UnitProtocol::restart()
{
    m_parser = std::make_unique<FrameParser>();
    QObject::connect(m_parser.get(), &FrameParser::frameReady, m_parser.get(),
                     [this](const DeviceFrame &frame) { handle(frame); });
    m_connects = 0;
    m_writesAndPrepares = 0;
    m_replies = 0;
}

void UnitProtocol::setFaults(const UnitFaults &faults)
{
    m_faults = faults;
    m_faults.stuckCells.removeIf([](int cell) { return cell < 0 || cell >= kMemorySize; });
    restart();
}

QList<Reply> UnitProtocol::receive(QByteArrayView bytes)
{
    m_out.clear();
    if (!m_vanished)
        m_parser->mycomReceiveData(bytes);
    return std::exchange(m_out, {});
}

void UnitProtocol::setMemory(QByteArrayView bytes)
{
    std::copy_n(bytes.data(), std::min<qsizetype>(bytes.size(), kMemorySize), m_memory.data());
}

bool UnitProtocol::silent() const
{
    return m_faults.silentAfter > 0 && m_replies >= m_faults.silentAfter;
}

void UnitProtocol::handle(const DeviceFrame &command)
{
    if (m_vanished)
        return;
    m_commands.append(command);
    if (m_faults.vanishAfter > 0 && m_replies >= m_faults.vanishAfter) {
        // Gone while the configurator waits for an answer, never in the middle of a
        // reply it is still reading.
        m_vanished = true;
        return;
    }
    if (silent())
        return; // a unit that hangs does nothing with what it hears

    const int address = command.address;
    switch (command.command) {
    case Connect:
        if (++m_connects <= m_faults.ignoreConnects)
            return;
        answer(ConnectReply, 0, QByteArrayView("\x01", 1));
        return;
    case PrepareBlock: {
        const char status = char(acceptOrRefuse(true));
        answer(PrepareReply, command.address, QByteArrayView(&status, 1));
        return;
    }
    case WriteChunk: {
        const bool fits = address + command.length <= kMemorySize;
        const char status = char(acceptOrRefuse(fits));
        if (status == 1) {
            QByteArray stuck; // what the stuck cells hold, which the write does not change
            for (int cell : m_faults.stuckCells)
                stuck += m_memory.at(cell);
            m_memory.replace(address, command.length,
                             reinterpret_cast<const char *>(command.data.data()), command.length);
            for (qsizetype i = 0; i < stuck.size(); ++i)
                m_memory[m_faults.stuckCells[i]] = stuck[i];
        }
        answer(WriteReply, command.address, QByteArrayView(&status, 1));
        return;
    }
    case ReadRequest: {
        const int count = std::clamp(kMemorySize - address, 0, kReadSize);
        answer(ReadReply, command.address,
               QByteArrayView(m_memory).sliced(std::min(address, kMemorySize), count));
        return;
    }
    default:
        return; // replies and unknown codes are not the unit's to answer
    }
}

std::uint8_t UnitProtocol::acceptOrRefuse(bool fits)
{
    const bool refused = isNth(++m_writesAndPrepares, m_faults.refuseEvery);
    return fits && !refused ? 1 : 0;
}

void UnitProtocol::answer(std::uint8_t command, std::uint16_t address, QByteArrayView data)
{
    DeviceFrame frame;
    frame.command = command;
    frame.length = std::uint8_t(data.size());
    frame.address = address;
    std::copy(data.begin(), data.end(), frame.data.begin());

    const int number = ++m_replies;
    Reply reply;
    if (!isNth(number, m_faults.dropEvery)) {
        reply.bytes = frame.encode();
        if (isNth(number, m_faults.corruptEvery)) {
            // The byte before the checksum: a data byte, or the address when there is no
            // data. Start, command and length stay intact, so the frame still ends where
            // it should and only its checksum fails.
            const qsizetype at = reply.bytes.size() - 2;
            reply.bytes[at] = char(~reply.bytes.at(at));
        }
        if (isNth(number, m_faults.splitEvery))
            reply.splitAt =
                int(std::clamp<qsizetype>(m_faults.splitAfter, 1, reply.bytes.size() - 1));
    }
    if (reply.bytes.isEmpty())
        return;
    m_out.append(reply);
    if (isNth(number, m_faults.duplicateEvery))
        m_out.append(reply);
}

} // namespace talvimo::unitsim
