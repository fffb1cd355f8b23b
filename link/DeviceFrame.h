#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>

namespace talvimo {

// Command codes of the unit's protocol. The configurator sends the odd ones; the unit
// answers each with the next even code.
enum Command : std::uint8_t {
    WriteChunk = 1,
    WriteReply = 2,
    ReadRequest = 3,
    ReadReply = 4,
    PrepareBlock = 5,
    PrepareReply = 6,
    Connect = 7,
    ConnectReply = 8,
};

constexpr std::uint8_t kFrameStart = 0x0B;
constexpr int kFrameOverhead = 6; // start, command, length, two address bytes, checksum
constexpr int kMaxFrameSize = 255 + kFrameOverhead;

// One frame of the unit's protocol, as a plain value:
//   0B | command | length n | address high | address low | n data bytes | checksum
// The checksum is the XOR of every byte before it, the start byte included. There is no
// escaping: 0x0B may stand anywhere inside a frame.
struct DeviceFrame
{
    std::uint8_t start = 0;
    std::uint8_t command = 0;
    std::uint8_t length = 0;
    std::uint16_t address = 0;
    std::array<std::uint8_t, 256> data{};
    std::uint8_t checksum = 0;

    // The status of a write, prepare or connect reply: its first data byte. A reply
    // without data carries no status; the byte then holds what the last reset left.
    std::uint8_t status() const { return data[0]; }

    // The frame's length + 6 bytes on the wire, with the checksum computed afresh
    // (whatever `start` and `checksum` hold).
    QByteArray encode() const;
};

// Clears a frame after it was handled: header fields to 0 and the 255 data bytes a
// length can address to 0xFF.
void ResetFrame(DeviceFrame &frame);

// XOR of `bytes`, the running checksum of a frame.
std::uint8_t xorChecksum(const char *bytes, int count);

// The seven bytes of a one-byte command (prepare, read request, connect): length 1,
// the address, data byte 0x00 and the checksum.
QByteArray shortCommand(std::uint8_t command, std::uint16_t address);

} // namespace talvimo
