#include "link/FrameParser.h"

namespace talvimo {

void FrameParser::mycomReceiveData(QByteArrayView chunk)
{
    emit chunkArrived();
    // The bytes of a chunk are only lent to us; a frame's receivers may open a modal box.
    const QByteArray copy = chunk.toByteArray();
    for (char c : copy) {
        if (!takeByte(static_cast<std::uint8_t>(c)))
            return; // the rest of a chunk whose handling failed is discarded
    }
}

void FrameParser::idle()
{
    ResetFrame(m_frame);
    m_index = 0;
    m_inFrame = false;
    m_checksum = 0;
}

bool FrameParser::takeByte(std::uint8_t b)
{
    if (!m_inFrame) {
        if (b == kFrameStart) {
            m_checksum = kFrameStart;
            m_index = 1;
            m_inFrame = true;
            m_frame.start = kFrameStart;
        }
        return true; // anything else between frames is noise
    }

    if (m_index <= 4 || m_index < m_frame.length + 5) {
        switch (m_index) {
        case 1:
            m_frame.command = b;
            break;
        case 2:
            m_frame.length = b;
            break;
        case 3:
            m_frame.address = b;
            break; // high byte first
        case 4:
            m_frame.address = std::uint16_t(m_frame.address << 8 | b);
            break;
        default:
            m_frame.data[std::size_t(m_index - 5)] = b;
            break;
        }
        m_checksum ^= b;
        ++m_index;
        return true;
    }

    // The checksum position. The parser is idle again before the frame is handed on, so
    // whatever its receivers do (or fail to do) leaves a clean state for the next byte.
    const bool verified = (b == m_checksum);
    const std::uint8_t expected = m_checksum;
    DeviceFrame frame = m_frame;
    frame.checksum = b;
    idle();
    if (!verified) {
        emit checksumFailed(frame, expected);
        return true;
    }
    try {
        emit frameReady(frame);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace talvimo
