#include "LineUnit.h"

namespace talvimo::unitsim {

namespace {

constexpr qint64 kNsPerMs = 1'000'000;
constexpr qint64 kBitsPerByte = 10; // start bit, 8 data bits, stop bit

} // namespace

LineUnit::LineUnit(const UnitFaults &faults, char fill, QObject *parent)
    : QObject(parent), m_protocol(faults, fill)
{
    m_clock.start();
    m_pumpTimer.setSingleShot(true);
    m_pumpTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pumpTimer, &QTimer::timeout, this, &LineUnit::pump);
}

void LineUnit::setBaudRate(int baud)
{
    m_baud = std::max(baud, 0);
    m_byteNs = m_baud > 0 ? kBitsPerByte * 1'000'000'000 / m_baud : 0;
}

void LineUnit::transmit(const QByteArray &bytes, int pauseAfter)
{
    if (!isOpen())
        return;
    schedule(bytes, pauseAfter, now());
    pump();
}

void LineUnit::vanish()
{
    if (!isOpen())
        return;
    closeDevice();
    emit vanished();
}

void LineUnit::setPowered(bool on)
{
    if (on == m_powered)
        return;
    m_powered = on;
    if (on) {
        m_protocol.restart();
    } else {
        dropPending();
        cutOff();
    }
    emit powerChanged(on);
}

void LineUnit::take(QByteArrayView bytes, qint64 arrival)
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

void LineUnit::dropPending()
{
    m_pumpTimer.stop();
    m_pieces.clear();
}

void LineUnit::schedule(const QByteArray &bytes, int pauseAfter, qint64 readyAt)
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

void LineUnit::pump()
{
    // QTimer counts whole milliseconds; rounding to the nearest keeps the modelled times
    // right on average instead of late by half a millisecond every time.
    const qint64 horizon = now() + kNsPerMs / 2;
    while (isOpen() && !m_pieces.isEmpty() && m_pieces.head().due <= horizon) {
        const Piece piece = m_pieces.dequeue();
        if (piece.vanish) {
            vanish();
            return;
        }
        writeOut(piece.bytes);
        emit sent(piece.bytes);
    }
    if (isOpen() && !m_pieces.isEmpty()) {
        const qint64 wait = m_pieces.head().due - now();
        m_pumpTimer.start(int(std::max<qint64>(0, (wait + kNsPerMs / 2) / kNsPerMs)));
    }
}

} // namespace talvimo::unitsim
