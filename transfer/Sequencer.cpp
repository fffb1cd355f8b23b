#include "transfer/Sequencer.h"

#include "link/CommandSender.h"
#include "settings/Conversion.h"
#include "settings/SettingsImage.h"
#include "transfer/Session.h"
#include "transfer/TransferGeometry.h"

#include <algorithm>

namespace talvimo {

using namespace geometry;

namespace {

// The status of a write, prepare or connect reply; one without data counts as refused.
bool statusAccepted(const DeviceFrame &frame)
{
    return frame.length > 0 && frame.status() == kAccepted;
}

} // namespace

bool refuses(const DeviceFrame &reply)
{
    return (reply.command == WriteReply || reply.command == PrepareReply) && !statusAccepted(reply);
}

Sequencer::Sequencer(CommandSender &sender, SettingsImage &image, FieldModel &fields,
                     Session &session)
    : m_sender(sender), m_image(image), m_fields(fields), m_session(session)
{}

void Sequencer::HandleReply(DeviceFrame frame)
{
    // Until the unit has answered this session's connect command, any other reply is left
    // over from before (the port was reopened under a command in flight). Acting on it
    // would run the old transfer on with the new image, possibly to a success box while
    // the unit holds half of the old settings.
    if (m_session.polling() && frame.command != ConnectReply)
        return;
    m_lastReply = frame.encode();
    const bool accepted = statusAccepted(frame);
    const std::uint16_t address = frame.address;

    switch (frame.command) {
    case ConnectReply:
        if (!accepted)
            return; // the poll goes on
        m_session.connectAccepted();
        m_txFrame = DeviceFrame(); // no chunk of this transfer has been written yet
        if (m_session.transferDirection() == Session::Download)
            m_sender.SendBlockPrepare(0);
        else
            m_sender.SendReadRequest(0);
        return;
    case PrepareReply:
        if (!accepted) {
            m_sender.SendBlockPrepare(address);
        } else if (isBlockStart(address)) {
            PrepareWriteChunk(address, kChunkSize);
            m_sender.SendFrame(m_txFrame);
        }
        return;
    case WriteReply:
        onWriteReply(frame, accepted);
        return;
    case ReadReply:
        onReadReply(frame);
        return;
    default:
        return; // not a reply the configurator acts on
    }
}

bool Sequencer::repeatsLastReply(const DeviceFrame &frame) const
{
    // A refusal is answered every time it comes: each asks for the command again.
    const bool accepted = frame.command == ReadReply ||
                          ((frame.command == WriteReply || frame.command == PrepareReply ||
                            frame.command == ConnectReply) &&
                           statusAccepted(frame));
    // While the connect command is polled, its reply is always this session's first.
    return accepted && !m_session.polling() && frame.encode() == m_lastReply;
}

void Sequencer::onWriteReply(const DeviceFrame &frame, bool accepted)
{
    const std::uint16_t address = frame.address;
    if (!accepted) {
        if (m_txFrame.command == WriteChunk) // else there is no chunk of ours to repeat
            m_sender.SendFrame(m_txFrame);
    } else if (inChunkRange(address)) {
        PrepareWriteChunk(std::uint16_t(address + kChunkSize), kChunkSize);
        m_sender.SendFrame(m_txFrame);
    } else if (address == kLastChunk) {
        m_session.reportSuccess(QStringLiteral("DownLoad Success"));
    } else if (isBlockEnd(address)) {
        m_sender.SendBlockPrepare(std::uint16_t(address + kChunkSize));
    }
    // A gap between blocks, or past the last chunk: nothing more to send.
}

void Sequencer::onReadReply(const DeviceFrame &frame)
{
    StoreReadChunk(frame);
    if (frame.address < kLastChunk) {
        m_sender.SendReadRequest(std::uint16_t(frame.address + kChunkSize));
    } else if (frame.address == kLastChunk) {
        if (!m_session.uploadsIntoFields()) {
            // A check read: whoever asked for it compares or keeps the image and says how
            // it went, and the fields stay as they are.
            m_session.reportSuccess(QString());
            return;
        }
        ImageToForm(m_image, m_fields);
        m_session.reportSuccess(QStringLiteral("UpLoad Success"));
    }
}

void Sequencer::PrepareWriteChunk(std::uint16_t address, int count)
{
    m_txFrame.start = kFrameStart;
    m_txFrame.command = WriteChunk;
    m_txFrame.length = std::uint8_t(count);
    m_txFrame.address = address;
    const QByteArrayView bytes = m_image.bytes(address, count);
    std::copy(bytes.begin(), bytes.end(), m_txFrame.data.begin());
}

void Sequencer::StoreReadChunk(const DeviceFrame &frame)
{
    m_image.store(frame.address,
                  QByteArrayView(reinterpret_cast<const char *>(frame.data.data()), frame.length));
}

} // namespace talvimo
