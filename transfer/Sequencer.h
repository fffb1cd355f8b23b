#pragma once

#include "link/DeviceFrame.h"

namespace talvimo {

class CommandSender;
class FieldModel;
class Session;
class SettingsImage;

// A write or prepare reply that refuses its command (status not 1, or no status at all):
// the sequencer asks again at once.
bool refuses(const DeviceFrame &reply);

// Turns every verified reply into the next step of a transfer. It keeps no counter and
// no expectation: each step follows from the reply alone (its command, status and
// address) and, for a connect reply, the session's direction. So a reply is acted on
// whenever it comes; only while the connect command is still being polled are other
// replies left alone, and a second copy of the reply just acted on is not acted on again.
class Sequencer
{
public:
    Sequencer(CommandSender &sender, SettingsImage &image, FieldModel &fields, Session &session);

    void HandleReply(DeviceFrame frame);

    // True for an accepted reply identical to the reply handled just before it: the
    // second answer to a command that was resent, or a reply the line doubled. Acting on
    // it would send the next command twice, and each further copy would double the
    // transfer again.
    bool repeatsLastReply(const DeviceFrame &frame) const;

    // Loads txFrame with a chunk write of `count` image bytes from `address`.
    void PrepareWriteChunk(std::uint16_t address, int count);
    // Copies a read reply's data into the image at its address; bytes that would fall
    // past the end of the image are dropped.
    void StoreReadChunk(const DeviceFrame &frame);

    // The last chunk written; a refused write is answered by sending it again unchanged.
    const DeviceFrame &txFrame() const { return m_txFrame; }

private:
    void onWriteReply(const DeviceFrame &frame, bool accepted);
    void onReadReply(const DeviceFrame &frame);

    CommandSender &m_sender;
    SettingsImage &m_image;
    FieldModel &m_fields;
    Session &m_session;
    DeviceFrame m_txFrame;
    QByteArray m_lastReply; // the reply handled last, as it stood on the line
};

} // namespace talvimo
