#include "TransferProbe.h"

#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

namespace talvimo::bench {

qint64 TransferFigures::boundNs(int baud, qint64 silenceNs) const
{
    constexpr qint64 kBitsPerByte = 10; // start bit, 8 data bits, stop bit
    const qint64 lineNs = (sentBytes + receivedBytes) * kBitsPerByte * 1'000'000'000 / baud;
    return lineNs + silences * silenceNs;
}

double TransferFigures::ratio(int baud, qint64 silenceNs) const
{
    const qint64 bound = boundNs(baud, silenceNs);
    return bound > 0 ? double(measuredNs) / double(bound) : 0.0;
}

TransferProbe::TransferProbe(Engine &engine, CountingLink &link, HeadlessHost &host,
                             QObject *parent)
    : QObject(parent)
{
    m_clock.start();
    // The engine connected its own receivers first, so these run after them: a chunk
    // ends here once the parser and the sequencer are through with it.
    connect(&engine.parser(), &FrameParser::chunkArrived, this, &TransferProbe::chunkStarts);
    connect(&engine.parser(), &FrameParser::frameReady, this, &TransferProbe::frameHandled);
    connect(&link, &Link::chunkReceived, this, &TransferProbe::chunkEnds);
    connect(&host, &HeadlessHost::informationOpened, this, &TransferProbe::boxShown);
    link.onWrite = [this](QByteArrayView bytes) { wrote(bytes); };
}

void TransferProbe::replySent()
{
    for (Exchange &e : m_figures.exchanges) {
        if (e.replySent < 0) {
            e.replySent = now();
            return;
        }
    }
}

void TransferProbe::chunkStarts()
{
    m_inChunk = true;
    m_chunkArrived = now();
    m_countChunk = m_started && !m_finished;
    m_pendingWrites.clear();
}

void TransferProbe::chunkEnds(const QByteArray &chunk)
{
    m_inChunk = false;
    if (m_countChunk) {
        m_figures.receivedBytes += chunk.size();
        ++m_figures.chunks;
        // A chunk of the full 256 bytes is cut by size, not by a silence.
        if (chunk.size() < SerialLink::kMaxChunk)
            ++m_figures.silences;
    }
    m_countChunk = false;
    if (m_boxShown)
        finish();
}

void TransferProbe::wrote(QByteArrayView bytes)
{
    Exchange e;
    e.written = now();
    e.commandBytes = bytes.size();
    if (m_finished)
        return;
    if (!m_started) {
        // Connect polls come from the poll timer and stay outside; what the handling of
        // a chunk sends may belong to the connect reply that opens the window.
        if (m_inChunk)
            m_pendingWrites.append(e);
        return;
    }
    m_figures.exchanges.append(e);
    m_figures.sentBytes += bytes.size();
    ++m_figures.commands;
}

void TransferProbe::frameHandled(const DeviceFrame &frame)
{
    if (m_finished)
        return;
    if (!m_started) {
        if (frame.command != ConnectReply) {
            m_pendingWrites.clear();
            return;
        }
        m_started = true;
        m_start = now();
        for (const Exchange &e : std::as_const(m_pendingWrites)) {
            m_figures.exchanges.append(e);
            m_figures.sentBytes += e.commandBytes;
            ++m_figures.commands;
        }
        m_pendingWrites.clear();
        return;
    }
    ++m_figures.replies;
    // The reply answers the oldest command still open; its handling may already have
    // queued the next one behind it.
    for (Exchange &e : m_figures.exchanges) {
        if (e.handled < 0) {
            e.replyArrived = m_chunkArrived;
            e.handled = now();
            e.replyBytes = frame.length + kFrameOverhead;
            break;
        }
    }
    if (m_boxShown) {
        m_figures.measuredNs = now() - m_start;
        m_finished = true;
    }
}

void TransferProbe::boxShown(const QString &text)
{
    m_figures.outcome = text;
    m_figures.succeeded = text.endsWith(QLatin1String("Success"));
    m_boxShown = true;
    if (!m_inChunk)
        finish(); // a give-up from the resend timer, not a reply
}

void TransferProbe::finish()
{
    if (!m_finished && !m_figures.succeeded)
        m_figures.measuredNs = m_started ? now() - m_start : 0;
    m_finished = true;
}

} // namespace talvimo::bench
