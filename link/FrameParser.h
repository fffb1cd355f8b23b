#pragma once

#include "link/DeviceFrame.h"

#include <QByteArrayView>
#include <QObject>

namespace talvimo {

// Turns the received byte stream, in chunks of any size, into checksum-verified frames.
// It frames by position only: a 0x0B inside a frame is data, and it never looks at the
// command or the address. A frame whose checksum fails is dropped (and reported).
class FrameParser : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Handles one received chunk, whole, before returning.
    void mycomReceiveData(QByteArrayView chunk);

    bool rxInFrame() const { return m_inFrame; }
    int rxIndex() const { return m_index; }
    std::uint8_t rxChecksum() const { return m_checksum; }
    const DeviceFrame &rxFrame() const { return m_frame; }

signals:
    // Once per chunk, before any byte of it is looked at (the activity lamp toggles).
    void chunkArrived();
    // A frame that passed its checksum, as a copy: the parser is idle again when this is
    // emitted.
    void frameReady(const talvimo::DeviceFrame &frame);
    // A frame came whole but its checksum did not match: `frame` as received (its checksum
    // byte included), `expected` what the checksum should have been. It is dropped.
    void checksumFailed(const talvimo::DeviceFrame &frame, std::uint8_t expected);

private:
    void idle();
    bool takeByte(std::uint8_t b); // false: a receiver of the frame failed

    DeviceFrame m_frame; // rxFrame
    bool m_inFrame = false;
    int m_index = 0;
    std::uint8_t m_checksum = 0;
};

} // namespace talvimo
