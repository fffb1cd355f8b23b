#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

namespace talvimo {

struct DeviceFrame;

// Keeps the unit's password out of a trace: the bytes of one direction of the serial
// stream in hex, with each byte of the password (the memory it sits in, as a write chunk
// sends it or a read reply returns it) and the checksum of a frame that holds one (the
// checksum is worked out over the password) written as "**".
//
// A byte is masked when the frame it belongs to, framed by position as the unit's parser
// frames the stream, puts it in the password's memory; and also when the five bytes before
// it read as the head of such a frame wherever they stand, so that a stray 0x0B that puts
// the framing out of step still leaves the password masked.
class PasswordMask
{
public:
    PasswordMask();

    // `bytes`, the next ones of the stream, in hex as the trace writes them ("0b 01 ...").
    QByteArray hex(QByteArrayView bytes);
    // A new stream (the port opened).
    void reset();

    // Whether a frame holds any byte of the password.
    static bool holdsPassword(const DeviceFrame &frame);
    static bool holdsPassword(std::uint8_t command, std::uint16_t address, int length);

private:
    bool secret(std::uint8_t b); // takes the stream's next byte

    int m_first; // the password's memory: [m_first, m_end)
    int m_end;
    // The frame the stream is in, by position.
    bool m_inFrame = false;
    int m_index = 0;
    std::uint8_t m_command = 0;
    int m_length = 0;
    int m_address = 0;
    bool m_frameSecret = false;
    // The last bytes, for frame heads wherever they stand, and the positions they mask.
    QByteArray m_recent; // at most four
    qint64 m_position = 0;
    std::vector<qint64> m_maskedAhead;
};

} // namespace talvimo
