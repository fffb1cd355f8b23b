/*
 * Masks password bytes in a hex trace of one direction of the serial stream. hex hands each byte
 * to secret, which keeps its state across calls and judges the byte two ways: by framing from each
 * start byte through command, length and address, and by scheduling absolute positions whenever
 * the last five bytes read as a write-chunk or read-reply head over the password. A byte named by
 * either way is masked; reset starts a new stream.
 */
#include "diagnose/PasswordMask.h"

#include "link/DeviceFrame.h"
#include "settings/MemoryMap.h"

#include <algorithm>

namespace talvimo {

namespace {

const FieldDescriptor &passwordField()
{
    return memoryMap()[std::size_t(fieldIndex(u"edt_mm"))];
}

// The frames whose data is the unit's memory; a command no version knows counts too, as a
// byte of the line may have been changed on the way.
bool carriesMemory(std::uint8_t command)
{
    return command == WriteChunk || command == ReadReply || command < WriteChunk ||
           command > ConnectReply;
}

// Half-open ranges meet: address 10 with length 4 covers 10 to 13 and meets [12, 20), since 10 <
// 20 and 14 > 12.
bool overlaps(int address, int length, int first, int end)
{
    return address < end && address + length > first;
}

constexpr char kHex[] = "0123456789abcdef";

} // namespace

// The range is read from the memory map's edt_mm field and kept for the life of the stream.
PasswordMask::PasswordMask()
    : m_first(passwordField().address), m_end(passwordField().address + passwordField().slotLength)
{}

void PasswordMask::reset()
{
    *this = PasswordMask();
}

bool PasswordMask::holdsPassword(std::uint8_t command, std::uint16_t address, int length)
{
    const FieldDescriptor &field = passwordField();
    return carriesMemory(command) &&
           overlaps(address, length, field.address, field.address + field.slotLength);
}

bool PasswordMask::holdsPassword(const DeviceFrame &frame)
{
    return holdsPassword(frame.command, frame.address, frame.length);
}

bool PasswordMask::secret(std::uint8_t b)
{
    const qint64 at = m_position++;
    bool masked = false;

    // By position, as the unit's parser frames the stream.
    if (!m_inFrame) {
        if (b == kFrameStart) {
            m_inFrame = true;
            m_index = 1;
            m_frameSecret = false;
        }
    } else if (m_index < 5 + m_length || m_index <= 4) {
        switch (m_index) {
        case 1:
            m_command = b;
            break;
        case 2:
            m_length = b;
            break;
        case 3:
            m_address = b << 8;
            break;
        case 4:
            m_address |= b;
            break;
        default: {
            const int address = m_address + m_index - 5;
            if (carriesMemory(m_command) && address >= m_first && address < m_end)
                masked = m_frameSecret = true;
        }
        }
        ++m_index;
    } else {
        masked = m_frameSecret; // the checksum
        m_inFrame = false;
    }

    // Wherever a frame's head stands: 0B, command, length, address (this byte its low one).
    if (m_recent.size() == 4 && std::uint8_t(m_recent[0]) == kFrameStart) {
        const auto command = std::uint8_t(m_recent[1]);
        const int length = std::uint8_t(m_recent[2]);
        const int address = std::uint8_t(m_recent[3]) << 8 | b;
        // Only these two commands are scheduled here, unlike carriesMemory, which also takes
        // unknown commands.
        if ((command == WriteChunk || command == ReadReply) &&
            overlaps(address, length, m_first, m_end)) {
            for (int i = 0; i < length; ++i) {
                if (address + i >= m_first && address + i < m_end)
                    m_maskedAhead.push_back(at + 1 + i);
            }
            m_maskedAhead.push_back(at + 1 + length); // its checksum
        }
    }
    m_recent.append(char(b));
    if (m_recent.size() > 4)
        m_recent.remove(0, 1);
    const auto ahead = std::find(m_maskedAhead.begin(), m_maskedAhead.end(), at);
    if (ahead != m_maskedAhead.end()) {
        masked = true;
        m_maskedAhead.erase(ahead);
    }
    // Drops positions already passed, so the list holds only bytes still to come.
    m_maskedAhead.erase(std::remove_if(m_maskedAhead.begin(), m_maskedAhead.end(),
                                       [at](qint64 p) { return p < at; }),
                        m_maskedAhead.end());
    return masked;
}

QByteArray PasswordMask::hex(QByteArrayView bytes)
{
    QByteArray text;
    text.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (!text.isEmpty())
            text += ' ';
        if (secret(b)) {
            text += "**";
        } else {
            text += kHex[b >> 4];
            text += kHex[b & 0xF];
        }
    }
    return text;
}

} // namespace talvimo
