#include "PtyUnit.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace talvimo::unitsim {

namespace {

constexpr qint64 kNsPerMs = 1'000'000;
constexpr qint64 kBitsPerByte = 10; // start bit, 8 data bits, stop bit

QString systemError(const char *step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

PtyUnit::PtyUnit(const UnitFaults &faults, char fill, QObject *parent)
    : QObject(parent), m_protocol(faults, fill)
{
    m_clock.start();
    m_pumpTimer.setSingleShot(true);
    m_pumpTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pumpTimer, &QTimer::timeout, this, &PtyUnit::pump);
}

PtyUnit::~PtyUnit()
{
    closeDevice();
}

bool PtyUnit::open(QString *why)
{
    if (isOpen())
        return true;
    const auto fail = [&](const char *step) {
        if (why)
            *why = systemError(step);
        closeDevice();
        return false;
    };

    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail("posix_openpt");
    // A child process (a test starting the simulator, say) must not keep the device alive.
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    if (::grantpt(m_master) != 0)
        return fail("grantpt");
    if (::unlockpt(m_master) != 0)
        return fail("unlockpt");
    char name[128];
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return fail("ptsname");

    // Our own hold on the slave: without it the master reads EIO whenever the configurator
    // closes its port, and the line discipline would start from cooked mode at every open.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0)
        return fail("open");
    termios raw{};
    if (::tcgetattr(m_slave, &raw) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&raw); // no echo, no line editing, no CR/LF translation
    if (::tcsetattr(m_slave, TCSANOW, &raw) != 0)
        return fail("tcsetattr");
    if (::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK) != 0)
        return fail("fcntl");

    m_devicePath = QString::fromLocal8Bit(name);
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyUnit::readLine);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyUnit::flush);
    return true;
}

void PtyUnit::setBaudRate(int baud)
{
    m_baud = std::max(baud, 0);
    m_byteNs = m_baud > 0 ? kBitsPerByte * 1'000'000'000 / m_baud : 0;
}

void PtyUnit::transmit(const QByteArray &bytes, int pauseAfter)
{
    if (!isOpen())
        return;
    schedule(bytes, pauseAfter, m_clock.nsecsElapsed());
    pump();
}

void PtyUnit::vanish()
{
    if (!isOpen())
        return;
    closeDevice();
    emit vanished();
}

void PtyUnit::unplug()
{
    setPowered(false);
    closeDevice();
}

void PtyUnit::setPowered(bool on)
{
    if (on == m_powered)
        return;
    m_powered = on;
    if (on) {
        m_protocol.restart();
    } else {
        m_pumpTimer.stop();
        m_pieces.clear();
        m_unwritten.clear();
        if (m_writeNotifier)
            m_writeNotifier->setEnabled(false);
    }
    emit powerChanged(on);
}

void PtyUnit::readLine()
{
    char buffer[4096];
    while (isOpen()) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            take(QByteArrayView(buffer, n), m_clock.nsecsElapsed());
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        // Cannot happen while we hold the slave; never spin on it if it does.
        m_readNotifier->setEnabled(false);
        return;
    }
}

void PtyUnit::take(QByteArrayView bytes, qint64 arrival)
{
    m_received += bytes.toByteArray();
    if (!m_powered)
        return; // on the line, but no one listens
    const auto latency = std::chrono::nanoseconds(m_protocol.faults().latency).count();
    qint64 at = arrival;
    // With a modelled line each byte arrives one byte time after the previous one, and
    // not before the line has carried everything sent earlier.
    const qsizetype step = m_byteNs > 0 ? 1 : bytes.size();
    if (m_byteNs > 0)
        at = std::max(arrival, m_rxFree);
    for (qsizetype i = 0; i < bytes.size() && !m_protocol.vanished(); i += step) {
        at += lineTime(step);
        const qsizetype known = m_protocol.commands().size();
        const QList<Reply> replies = m_protocol.receive(bytes.sliced(i, step));
        for (qsizetype c = known; c < m_protocol.commands().size(); ++c)
            emit commandReceived(m_protocol.commands().at(c));
        for (const Reply &reply : replies)
            schedule(reply.bytes, reply.splitAt, at + latency);
        if (m_protocol.vanished())
            m_pieces.enqueue({at, {}, true}); // after whatever was still going out
    }
    m_rxFree = std::max(m_rxFree, at);
    pump();
}

void PtyUnit::schedule(const QByteArray &bytes, int pauseAfter, qint64 readyAt)
{
    qint64 start = std::max(readyAt, m_txFree);
    QByteArray rest = bytes;
    if (pauseAfter > 0 && pauseAfter < bytes.size()) {
        const qint64 firstEnd = start + lineTime(pauseAfter);
        m_pieces.enqueue({firstEnd, bytes.first(pauseAfter)});
        start = firstEnd + std::chrono::nanoseconds(m_protocol.faults().splitPause).count();
        rest = bytes.sliced(pauseAfter);
    }
    m_txFree = start + lineTime(rest.size());
    m_pieces.enqueue({m_txFree, rest});
}

void PtyUnit::pump()
{
    // QTimer counts whole milliseconds; rounding to the nearest keeps the modelled times
    // right on average instead of late by half a millisecond every time.
    const qint64 horizon = m_clock.nsecsElapsed() + kNsPerMs / 2;
    while (isOpen() && !m_pieces.isEmpty() && m_pieces.head().due <= horizon) {
        const Piece piece = m_pieces.dequeue();
        if (piece.vanish) {
            vanish();
            return;
        }
        m_unwritten += piece.bytes;
        flush();
        emit sent(piece.bytes);
    }
    if (isOpen() && !m_pieces.isEmpty()) {
        const qint64 wait = m_pieces.head().due - m_clock.nsecsElapsed();
        m_pumpTimer.start(int(std::max<qint64>(0, (wait + kNsPerMs / 2) / kNsPerMs)));
    }
}

void PtyUnit::flush()
{
    while (isOpen() && !m_unwritten.isEmpty()) {
        const ssize_t n = ::write(m_master, m_unwritten.constData(), size_t(m_unwritten.size()));
        if (n > 0)
            m_unwritten.remove(0, n);
        else if (!(n < 0 && errno == EINTR))
            break; // the pty's buffer is full: go on when it has room
    }
    if (isOpen())
        m_writeNotifier->setEnabled(!m_unwritten.isEmpty());
}

void PtyUnit::closeDevice()
{
    m_pumpTimer.stop();
    m_pieces.clear();
    m_unwritten.clear();
    // The notifiers may be the very objects whose signal brought us here.
    for (QSocketNotifier **notifier : {&m_readNotifier, &m_writeNotifier}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            (*notifier)->deleteLater();
            *notifier = nullptr;
        }
    }
    for (int *fd : {&m_slave, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

} // namespace talvimo::unitsim
