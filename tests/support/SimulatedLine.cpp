/*
 * Puts a UnitProtocol behind the Link interface with timing. Each write is handed to the unit, and
 * each reply becomes one or two pieces with a due time on m_clock. A single-shot precise timer
 * delivers the due pieces in queue order. Closing drops the pieces not yet delivered.
 */
#include "SimulatedLine.h"

#include <algorithm>

using namespace talvimo;
using namespace talvimo::unitsim;

SimulatedLine::SimulatedLine(UnitProtocol &unit, QObject *parent) : Link(parent), m_unit(unit)
{
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SimulatedLine::deliverDue);
}

bool SimulatedLine::open(const QString &, QString *why)
{
    if (m_unit.vanished()) {
        if (why)
            *why = QStringLiteral("no such device");
        return false;
    }
    m_open = true;
    return true;
}

void SimulatedLine::close()
{
    // Input not yet arrived is discarded with the port, as a driver discards it.
    m_open = false;
    m_pieces.clear();
    m_timer.stop();
}

bool SimulatedLine::write(QByteArrayView bytes)
{
    if (!isOpen() || bytes.isEmpty())
        return false;
    const qint64 latency = m_unit.faults().latency.count();
    const qint64 pause = m_unit.faults().splitPause.count();
    for (const Reply &reply : m_unit.receive(bytes)) {
        // A reply starts after the latency, but never before the previous piece's time. For
        // example, at 100 ms with 20 ms latency and m_lineFree at 150, the reply starts at 150.
        const qint64 start = std::max(m_clock.elapsed() + latency, m_lineFree);
        // A split at 0 or at or past the end sends the reply whole.
        if (reply.splitAt > 0 && reply.splitAt < reply.bytes.size()) {
            send(reply.bytes.left(reply.splitAt), start);
            send(reply.bytes.mid(reply.splitAt), start + pause);
        } else {
            send(reply.bytes, start);
        }
    }
    return true;
}

void SimulatedLine::send(const QByteArray &bytes, qint64 at)
{
    m_lineFree = at;
    m_pieces.enqueue({at, bytes});
    // Only an idle timer is started here, and deliverDue re-arms it for whatever is left in the
    // queue.
    if (!m_timer.isActive())
        m_timer.start(int(std::max<qint64>(0, m_pieces.head().due - m_clock.elapsed())));
}

void SimulatedLine::deliverDue()
{
    while (!m_pieces.isEmpty() && m_pieces.head().due <= m_clock.elapsed()) {
        const QByteArray bytes = m_pieces.dequeue().bytes;
        if (isOpen())
            deliverChunk(bytes);
    }
    if (!m_pieces.isEmpty())
        m_timer.start(int(std::max<qint64>(0, m_pieces.head().due - m_clock.elapsed())));
}
