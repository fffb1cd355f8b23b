#include "link/SerialLink.h"

namespace talvimo {

void SerialLink::setUpSilence(std::chrono::milliseconds silence)
{
    m_silence.setSingleShot(true);
    m_silence.setTimerType(Qt::PreciseTimer); // a coarse timer may be 5 % late
    m_silence.setInterval(silence);
    connect(&m_silence, &QTimer::timeout, this, &SerialLink::endChunk);
}

void SerialLink::takeBytes(const QByteArray &bytes)
{
    if (!bytes.isEmpty())
        emit bytesRead(bytes);
    m_partial += bytes;
    // Every full chunk is cut before any is handed over: a handler may close the port,
    // and chunks already read are still delivered after a close.
    QByteArrayList ready;
    while (m_partial.size() >= kMaxChunk) {
        ready.append(m_partial.left(kMaxChunk));
        m_partial.remove(0, kMaxChunk);
    }
    // Nor may the silence of earlier bytes end the remainder while these are handled:
    // it would overtake them.
    if (!ready.isEmpty())
        m_silence.stop();
    for (const QByteArray &chunk : std::as_const(ready)) {
        emit chunkCut(chunk, false);
        deliverChunk(chunk);
    }
}

void SerialLink::awaitSilence()
{
    if (m_partial.isEmpty())
        m_silence.stop();
    else
        m_silence.start(); // restarts: the silence is counted from the latest byte
}

void SerialLink::endChunk()
{
    if (m_partial.isEmpty())
        return;
    const QByteArray chunk = m_partial;
    m_partial.clear();
    emit chunkCut(chunk, true);
    deliverChunk(chunk);
}

} // namespace talvimo
