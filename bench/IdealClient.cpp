/*
 * Drives a unit over a raw serial device with strict stop-and-wait, to time the fastest transfers
 * its protocol allows. open() must succeed first, because every exchange goes through the one
 * descriptor m_fd; close() or the destructor releases it. exchange() writes one command, then
 * gathers reply bytes until kSilenceNs pass after the last byte, or until kReplyTimeoutNs pass
 * with no byte at all. connect() resends the connect command until a reply is accepted. download()
 * and upload() connect first, send each later command only after the previous reply's silence, and
 * return the time from the connect reply's silence end to the last one's.
 */
#include "IdealClient.h"

#include "link/DeviceFrame.h"
#include "transfer/TransferGeometry.h"

#include <QByteArrayList>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace talvimo::bench {

namespace {

// A reply counts as complete once no byte has arrived for this long.
constexpr qint64 kSilenceNs = 20'000'000;
constexpr qint64 kReplyTimeoutNs = 2'000'000'000; // the configurator's resend interval
constexpr int kConnectPolls = 50;                 // 10 s of 200 ms polls

// Monotonic, so a change to the wall clock cannot shift a measured span.
qint64 nowNs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The reply answers `command`, and a reply with a status accepted it.
bool accepted(const QByteArray &command, const QByteArray &reply)
{
    // A reply must be at least a frame's overhead long, start with kFrameStart and carry the
    // command's byte plus one; a short or unrelated reply fails here, and so does the empty one of
    // a timeout.
    if (reply.size() < kFrameOverhead || quint8(reply.at(0)) != kFrameStart ||
        quint8(reply.at(1)) != quint8(command.at(1)) + 1)
        return false;
    // Read replies pass without a status; any other reply needs a byte past the frame overhead, at
    // offset 5, equal to geometry::kAccepted.
    return quint8(reply.at(1)) == ReadReply ||
           (reply.size() > kFrameOverhead && quint8(reply.at(5)) == geometry::kAccepted);
}

// Frames the kChunkSize bytes of image starting at address, so image must hold at least address +
// kChunkSize bytes.
QByteArray writeChunk(const QByteArray &image, int address)
{
    DeviceFrame frame;
    frame.command = WriteChunk;
    frame.length = geometry::kChunkSize;
    frame.address = std::uint16_t(address);
    for (int i = 0; i < geometry::kChunkSize; ++i)
        frame.data[std::size_t(i)] = std::uint8_t(image.at(address + i));
    return frame.encode();
}

} // namespace

IdealClient::~IdealClient()
{
    close();
}

bool IdealClient::open(const QString &device, QString *why)
{
    // Closing first lets open() be called again without leaving the earlier descriptor open.
    close();
    // Non-blocking, so the read after ppoll never waits; O_NOCTTY keeps the device from becoming
    // the controlling terminal.
    m_fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    termios tio{};
    // tcgetattr also fails on a file that is not a terminal, and that file is refused the same way
    // as one that cannot be opened.
    if (m_fd < 0 || ::tcgetattr(m_fd, &tio) != 0) {
        *why = QStringLiteral("cannot open %1: %2")
                   .arg(device, QString::fromLocal8Bit(strerror(errno)));
        close();
        return false;
    }
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B38400);
    ::cfsetospeed(&tio, B38400);
    // CLOCAL ignores the modem control lines and CREAD enables the receiver.
    tio.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(m_fd, TCSANOW, &tio);
    ::tcflush(m_fd, TCIOFLUSH);
    return true;
}

void IdealClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QByteArray IdealClient::exchange(const QByteArray &command, qint64 *silenceEnded)
{
    // A short or failed write returns an empty reply and leaves silenceEnded untouched, so the
    // caller sees it as not accepted.
    if (::write(m_fd, command.constData(), size_t(command.size())) != command.size())
        return {};
    QByteArray reply;
    const qint64 giveUpAt = nowNs() + kReplyTimeoutNs;
    qint64 lastByte = -1;
    for (;;) {
        const qint64 now = nowNs();
        // Before the first byte the deadline is the give-up time; after it, each new byte moves
        // the deadline to kSilenceNs past that byte.
        const qint64 until = lastByte < 0 ? giveUpAt : lastByte + kSilenceNs;
        // On a timeout with nothing read, the reply is empty and silenceEnded still takes the
        // current time.
        if (now >= until) {
            *silenceEnded = now;
            return reply;
        }
        const qint64 wait = until - now;
        // Splits the remaining wait for ppoll: 1,500,000,000 ns becomes 1 s and 500,000,000 ns.
        const timespec timeout{time_t(wait / 1'000'000'000), long(wait % 1'000'000'000)};
        pollfd fd{m_fd, POLLIN, 0};
        // A timeout, an error or a read of nothing loops back to check the deadline again.
        if (::ppoll(&fd, 1, &timeout, nullptr) > 0) {
            char buffer[512];
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0) {
                reply.append(buffer, n);
                lastByte = nowNs();
            }
        }
    }
}

std::optional<qint64> IdealClient::connect(QString *why)
{
    // The same command is resent on each attempt, and each attempt waits up to the resend interval
    // for a reply.
    const QByteArray command = shortCommand(Connect, 0);
    for (int poll = 0; poll < kConnectPolls; ++poll) {
        qint64 ended = 0;
        const QByteArray reply = exchange(command, &ended);
        if (accepted(command, reply))
            return ended;
    }
    *why = QStringLiteral("the unit did not answer the connect command");
    return std::nullopt;
}

std::optional<qint64> IdealClient::download(const QByteArray &image, QString *why)
{
    using namespace geometry;
    const std::optional<qint64> start = connect(why);
    if (!start)
        return std::nullopt;
    // Each accepted exchange moves ended to the end of its reply's silence, so after the loop it
    // marks the last reply.
    qint64 ended = *start;
    for (int block = 0; block < kTransferSize; block += kBlockSize) {
        // Each block starts with a PrepareBlock at the block's address, followed by one WriteChunk
        // for each chunk of the block, all sent strictly in that order.
        QByteArrayList commands{shortCommand(PrepareBlock, std::uint16_t(block))};
        for (int address = block; address < block + kBlockSize; address += kChunkSize)
            commands.append(writeChunk(image, address));
        for (const QByteArray &command : std::as_const(commands)) {
            // The first reply that is not accepted ends the whole download.
            if (!accepted(command, exchange(command, &ended))) {
                *why = QStringLiteral("command %1 at %2 not accepted")
                           .arg(int(command.at(1)))
                           .arg(block);
                return std::nullopt;
            }
        }
    }
    return ended - *start;
}

std::optional<qint64> IdealClient::upload(QByteArray *image, QString *why)
{
    using namespace geometry;
    const std::optional<qint64> start = connect(why);
    if (!start)
        return std::nullopt;
    qint64 ended = *start;
    // The image is rebuilt from empty; on failure it keeps the chunks read so far.
    image->clear();
    for (int address = 0; address < kTransferSize; address += kChunkSize) {
        const QByteArray command = shortCommand(ReadRequest, std::uint16_t(address));
        const QByteArray reply = exchange(command, &ended);
        // Each read reply must be exactly one chunk plus its framing, so a short or overlong reply
        // stops the upload.
        if (!accepted(command, reply) || reply.size() != kChunkSize + kFrameOverhead) {
            *why = QStringLiteral("read at %1 not answered whole").arg(address);
            return std::nullopt;
        }
        // The data starts at offset 5, the same position where accepted() reads the status of
        // other replies.
        image->append(reply.mid(5, kChunkSize));
    }
    return ended - *start;
}

} // namespace talvimo::bench
