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
    connect(&m_parser, &FrameParser::checksumPassed, &m_sender, &CommandSender::stopRetry);
    connect(&m_parser, &FrameParser::frameReady, this,
            [this](const DeviceFrame &frame) { m_sequencer.HandleReply(frame); });
    connect(&m_sender, &CommandSender::gaveUp, this, &Engine::giveUp);
}

Engine::~Engine()
{
    shutdown();
}

void Engine::giveUp()
{
    m_session.closeSequence();
    m_host.ShowInformation(QStringLiteral("Command Over Time"));
}

} // namespace talvimo
