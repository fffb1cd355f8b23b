#include "link/Link.h"

namespace talvimo {

void Link::deliverChunk(const QByteArray &chunk)
{
    m_ready.enqueue(chunk);
    if (m_delivering)
        return;
    m_delivering = true;
    while (!m_ready.isEmpty()) {
        const QByteArray next = m_ready.dequeue();
        try {
            emit chunkReceived(next);
        } catch (...) {
            // The receiver drops its own failures; nothing may stop the queue.
        }
    }
    m_delivering = false;
}

} // namespace talvimo
