#include "transfer/Engine.h"

#include "link/Link.h"
#include "transfer/SessionHost.h"

namespace talvimo {

Engine::Engine(SessionHost &host, Link &link, const Timing &timing, QObject *parent)
    : QObject(parent), m_host(host), m_sender(link, timing.resend),
      m_session(host, link, m_sender, m_image, m_fields, timing),
      m_sequencer(m_sender, m_image, m_fields, m_session)
{
    connect(&link, &Link::chunkReceived, &m_parser,
            [this](const QByteArray &chunk) { m_parser.mycomReceiveData(chunk); });
    connect(&m_parser, &FrameParser::chunkArrived, this,
            [this] { toggleLamp(m_host, Lamp::Activity); });
    connect(&m_parser, &FrameParser::frameReady, this, &Engine::frameReceived);
    connect(&m_sender, &CommandSender::gaveUp, this, &Engine::giveUp);
}

Engine::~Engine()
{
    shutdown();
}

void Engine::frameReceived(const DeviceFrame &frame)
{
    // A second copy of an answer already acted on (the unit answered a command and its
    // resend, or the line doubled a reply) neither answers the command pending now nor
    // starts a second run of the transfer beside the first.
    if (m_sequencer.repeatsLastReply(frame))
        return;
    m_sender.stopRetry(); // the pending command is answered
    m_sequencer.HandleReply(frame);
}

void Engine::giveUp()
{
    m_session.closeSequence();
    m_host.ShowInformation(QStringLiteral("Command Over Time"));
}

} // namespace talvimo
