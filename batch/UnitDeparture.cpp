/*
 * Watches one port with the connect command on a timer and reports gone once no connect reply has
 * come for the quiet span, or once the port fails to open or is lost. Replies reach m_answered
 * through the parser, and each tick turns a missing reply into accumulated silence.
 */
#include "batch/UnitDeparture.h"

#include "link/DeviceFrame.h"
#include "link/Link.h"

namespace talvimo {

UnitDeparture::UnitDeparture(Link &link, std::chrono::milliseconds poll,
                             std::chrono::milliseconds quiet, QObject *parent)
    : QObject(parent), m_link(link), m_quiet(quiet)
{
    m_poll.setInterval(poll);
    connect(&m_poll, &QTimer::timeout, this, &UnitDeparture::tick);
    // Chunks that arrive after stop() are dropped, so a finished watch cannot count a reply.
    connect(&link, &Link::chunkReceived, this, [this](const QByteArray &chunk) {
        if (running())
            m_parser.mycomReceiveData(chunk);
    });
    connect(&m_parser, &FrameParser::frameReady, this, [this](const DeviceFrame &frame) {
        if (frame.command == ConnectReply)
            m_answered = true;
    });
    connect(&link, &Link::portLost, this, [this] {
        if (running())
            finish(QStringLiteral("the device went away"));
    });
}

UnitDeparture::~UnitDeparture()
{
    stop();
}

void UnitDeparture::start(const QString &port)
{
    // Restarting closes any port already open and clears the silence left from the previous watch.
    stop();
    m_silent = std::chrono::milliseconds(0);
    m_answered = false;
    QString why;
    if (!m_link.open(port, &why)) {
        // Queued: whoever starts the watch hears of its end only after start() returns.
        QTimer::singleShot(0, this, [this, why] { emit gone(why); });
        return;
    }
    m_poll.start();
    m_link.write(shortCommand(Connect, 0));
}

void UnitDeparture::stop()
{
    m_poll.stop();
    m_link.close();
}

void UnitDeparture::tick()
{
    if (m_answered)
        m_silent = std::chrono::milliseconds(0);
    else
        m_silent +=
            std::chrono::duration_cast<std::chrono::milliseconds>(m_poll.intervalAsDuration());
    m_answered = false;
    if (m_silent >= m_quiet)
        return finish({});
    m_link.write(shortCommand(Connect, 0));
}

void UnitDeparture::finish(const QString &why)
{
    // Stopping before the signal lets a slot connected to gone start a new watch without that
    // watch being closed afterwards.
    stop();
    emit gone(why);
}

} // namespace talvimo
