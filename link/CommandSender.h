#pragma once

#include "link/DeviceFrame.h"

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>

namespace talvimo {

class Link;

// Puts commands on the line and keeps the last one for resending: while no verified
// frame comes back it goes out again every `resendInterval`, three times at most; the
// tick after the third resend gives up. Only one command is ever pending.
class CommandSender : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxSends = 4; // the first transmission and three resends

    explicit CommandSender(Link &link,
                           std::chrono::milliseconds resendInterval = std::chrono::seconds(2),
                           QObject *parent = nullptr);

    // A chunk write: the frame's command, length, address and first `length` data bytes,
    // with start byte and checksum laid out afresh.
    void SendFrame(const DeviceFrame &txFrame);
    void SendBlockPrepare(std::uint16_t address);
    void SendReadRequest(std::uint16_t address);

    // A verified frame came back: the pending command is answered (or given up on).
    void stopRetry() { timer_cf.stop(); }

    // The command just sent asks again for one the unit refused, which had been put on
    // the line `sends` times: it goes on counting from there rather than from 1, so that
    // refused and unanswered sends share the same four tries.
    void countOn(int sends) { retryCount = std::min(sends, kMaxSends - 1) + 1; }

    bool pending() const { return timer_cf.isActive(); }
    QByteArray retryBytes() const { return QByteArray(retryBuffer.data(), retryLength); }
    int retries() const { return retryCount; }

signals:
    // A command went out for the first time (not a resend).
    void commandSent(std::uint8_t command, std::uint16_t address);
    // The pending command is about to go out again (retryBytes()); `count` is the
    // resend's number, 1 to 3.
    void resending(int count);
    // No verified frame came back after the third resend. The timer is already stopped.
    void gaveUp();

private:
    void send(const QByteArray &bytes);
    void timer_cfTimer();

    Link &m_link;
    QTimer timer_cf;
    std::array<char, kMaxFrameSize> retryBuffer{};
    int retryLength = 0;
    int retryCount = 0;
};

} // namespace talvimo
