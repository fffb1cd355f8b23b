#include "transfer/Engine.h"

#include "link/Link.h"
#include "link/PortName.h"
#include "transfer/SessionHost.h"
#include "transfer/TransferGeometry.h"

#include <algorithm>

namespace talvimo {

Engine::Engine(SessionHost &host, Link &link, const Timing &timing, QObject *parent)
    : QObject(parent), m_host(host), m_link(link), m_sender(link, timing.resend),
      m_session(host, link, m_sender, m_image, m_fields, timing),
      m_sequencer(m_sender, m_image, m_fields, m_session)
{
    connect(&link, &Link::chunkReceived, &m_parser,
            [this](const QByteArray &chunk) { m_parser.mycomReceiveData(chunk); });
    connect(&m_parser, &FrameParser::chunkArrived, this,
            [this] { toggleLamp(m_host, Lamp::Activity); });
    connect(&m_parser, &FrameParser::frameReady, this, &Engine::frameReceived);
    connect(&m_sender, &CommandSender::gaveUp, this, [this] { giveUp(refusalDetail()); });

    connect(&m_session, &Session::started, this, &Engine::begin);
    connect(&m_session, &Session::startFailed, this,
            [this](Session::Direction direction, const QString &why) {
                begin(direction);
                end(Outcome::PortError, why);
            });
    connect(&m_session, &Session::stopped, this, [this] { end(Outcome::Stopped); });
    connect(&m_session, &Session::succeeded, this, [this] { end(Outcome::Success); });
    connect(&link, &Link::portLost, this, [this] {
        if (m_active)
            m_active->portLost = true;
    });
    connect(&m_sender, &CommandSender::commandSent, this, [this](std::uint8_t command) {
        if (m_active && command == WriteChunk)
            m_active->chunkWritten = true;
    });
}

Engine::~Engine()
{
    shutdown();
}

void Engine::abandon(const QString &detail)
{
    m_session.shutdown();
    end(Outcome::Stopped, detail);
}

bool Engine::giveUpConnecting(const QString &detail)
{
    if (!m_active || !m_session.polling())
        return false;
    m_session.shutdown();
    end(Outcome::NoAnswer, detail);
    return true;
}

std::uint64_t Engine::startCheckRead(Purpose purpose)
{
    m_purpose = purpose;
    m_session.startUpload(Session::UploadInto::ImageOnly);
    m_purpose = Purpose::Settings;
    return m_sessions;
}

void Engine::frameReceived(const DeviceFrame &frame)
{
    // A second copy of an answer already acted on (the unit answered a command and its
    // resend, or the line doubled a reply) neither answers the command pending now nor
    // starts a second run of the transfer beside the first.
    if (m_sequencer.repeatsLastReply(frame))
        return;
    m_sender.stopRetry(); // the pending command is answered
    const bool wasPolling = m_session.polling();
    const bool refusal = !wasPolling && refuses(frame);
    const int tries = m_sender.retries(); // of the command refused, counted on
    if (refusal) {
        ++m_refusedInARow;
        // After a success the port stays open a moment, until timer_gb closes it, and a
        // late refusal (the unit answered a chunk twice) is still asked again; closing
        // ends that command. A finished transfer never ends in "Command Over Time".
        if (m_active && tries >= CommandSender::kMaxSends) {
            giveUp(refusalDetail());
            return;
        }
    } else {
        m_refusedInARow = 0;
    }
    if (!wasPolling)
        noteProgress(frame); // before the success that the last acknowledgement brings
    const QByteArray pending = m_sender.retryBytes();
    m_sequencer.HandleReply(frame);
    // Only the command refused goes on counting: a late refusal of another command (the
    // unit answered a resend twice) asks for that one, which starts its own tries.
    if (refusal && m_sender.retryBytes() == pending)
        m_sender.countOn(tries);
    if (wasPolling && !m_session.polling())
        noteProgress(frame); // the connect reply: the transfer begins at 0
}

QString Engine::refusalDetail() const
{
    if (m_refusedInARow == 0)
        return {};
    return QStringLiteral("the unit refused %1 of the command's %2 tries")
        .arg(m_refusedInARow)
        .arg(CommandSender::kMaxSends);
}

void Engine::noteProgress(const DeviceFrame &frame)
{
    using namespace geometry;
    if (!m_active)
        return;
    int acknowledged = -1;
    if (frame.command == ConnectReply && frame.length > 0 && frame.status() == kAccepted)
        acknowledged = 0; // the transfer (re)starts at address 0
    else if ((frame.command == WriteReply && frame.length > 0 && frame.status() == kAccepted) ||
             frame.command == ReadReply)
        acknowledged = frame.address < kTransferSize ? frame.address + kChunkSize : -1;
    if (acknowledged < 0 || acknowledged == m_active->bytesAcknowledged)
        return;
    m_active->bytesAcknowledged = std::min(acknowledged, kTransferSize);
    emit progressChanged(m_active->bytesAcknowledged, kTransferSize);
}

void Engine::giveUp(const QString &detail)
{
    m_session.closeSequence();
    end(Outcome::GaveUp, detail);
    m_host.ShowInformation(QStringLiteral("Command Over Time"));
}

void Engine::begin(Session::Direction direction)
{
    end(Outcome::Stopped, QStringLiteral("a new session started"));
    m_refusedInARow = 0;
    SessionReport report;
    report.direction = SessionReport::Direction(direction);
    report.purpose = m_purpose;
    report.number = ++m_sessions;
    report.port = m_fields.portName();
    report.device = portDeviceName(report.port);
    report.started = QDateTime::currentDateTime();
    if (report.isDownload()) // encoded before the port opened; kept whatever the outcome
        report.image = m_image.bytes(0, geometry::kTransferSize).toByteArray();
    m_active = report;
    emit sessionStarted(*m_active);
}

void Engine::end(Outcome outcome, const QString &detail)
{
    if (!m_active)
        return;
    SessionReport report = *m_active;
    m_active.reset();
    report.outcome = outcome;
    report.detail = detail;
    report.ended = QDateTime::currentDateTime();
    if (outcome == Outcome::Success) {
        report.bytesAcknowledged = geometry::kTransferSize;
        report.image = m_image.bytes(0, geometry::kTransferSize).toByteArray();
    }
    emit sessionEnded(report);
}

} // namespace talvimo
