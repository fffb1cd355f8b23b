/*
 * Builds the unit's frames as bytes: encode() writes the header, the data and an XOR checksum over
 * every byte before it. shortCommand() uses it for the commands with one data byte, and
 * ResetFrame() clears a frame between uses.
 */
#include "link/DeviceFrame.h"

#include <algorithm>

namespace talvimo {

std::uint8_t xorChecksum(const char *bytes, int count)
{
    std::uint8_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum ^= static_cast<std::uint8_t>(bytes[i]);
    return sum;
}

QByteArray DeviceFrame::encode() const
{
    QByteArray bytes;
    bytes.reserve(length + kFrameOverhead);
    bytes.append(char(kFrameStart));
    bytes.append(char(command));
    bytes.append(char(length));
    bytes.append(char(address >> 8));
    bytes.append(char(address & 0xFF));
    bytes.append(reinterpret_cast<const char *>(data.data()), length);
    bytes.append(char(xorChecksum(bytes.constData(), bytes.size())));
    return bytes;
}

void ResetFrame(DeviceFrame &frame)
{
    frame.start = 0;
    frame.command = 0;
    frame.length = 0;
    frame.address = 0;
    frame.checksum = 0;
    std::fill(frame.data.begin(), frame.data.begin() + 255, std::uint8_t(0xFF));
}

QByteArray shortCommand(std::uint8_t command, std::uint16_t address)
{
    DeviceFrame frame;
    frame.command = command;
    frame.length = 1;
    frame.address = address;
    frame.data[0] = 0x00;
    // For example, ReadRequest at 0x1234 gives 0B 03 01 12 34 00 and the checksum 2F.
    return frame.encode();
}

} // namespace talvimo
