#include "link/CommandSender.h"

#include "link/Link.h"

#include <algorithm>

namespace talvimo {

CommandSender::CommandSender(Link &link, std::chrono::milliseconds resendInterval, QObject *parent)
    : QObject(parent), m_link(link)
{
    timer_cf.setInterval(resendInterval);
    timer_cf.setTimerType(Qt::PreciseTimer);
    connect(&timer_cf, &QTimer::timeout, this, &CommandSender::timer_cfTimer);
}

void CommandSender::SendFrame(const DeviceFrame &txFrame)
{
    send(txFrame.encode());
}

void CommandSender::SendBlockPrepare(std::uint16_t address)
{
    send(shortCommand(PrepareBlock, address));
}

void CommandSender::SendReadRequest(std::uint16_t address)
{
    send(shortCommand(ReadRequest, address));
}

void CommandSender::send(const QByteArray &bytes)
{
    m_link.write(bytes); // fire and forget: only the resend makes it reliable
    timer_cf.stop();
    retryCount = 1;
    retryLength = int(bytes.size());
    std::copy(bytes.begin(), bytes.end(), retryBuffer.begin());
    timer_cf.start(); // stopped first, so the next tick is a full interval after this send
    emit commandSent(std::uint8_t(bytes.at(1)),
                     std::uint16_t((std::uint8_t(bytes.at(3)) << 8) | std::uint8_t(bytes.at(4))));
}

void CommandSender::timer_cfTimer()
{
    if (retryCount >= kMaxSends) {
        timer_cf.stop();
        emit gaveUp();
        return;
    }
    emit resending(retryCount); // sent retryCount times so far, so this resend is that number
    m_link.write(QByteArrayView(retryBuffer.data(), retryLength));
    ++retryCount;
}

} // namespace talvimo
