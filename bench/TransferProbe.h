#pragma once

#include "link/DeviceFrame.h"
#include "link/SerialLink.h"

#include <QElapsedTimer>
#include <QList>
#include <functional>

namespace talvimo {
class Engine;
class HeadlessHost;
} // namespace talvimo

namespace talvimo::bench {

// The real serial link, with every write reported: the engine's commands reach the line
// only through Link::write.
class CountingLink : public SerialLink
{
public:
    using SerialLink::SerialLink;

    bool write(QByteArrayView bytes) override
    {
        const bool queued = SerialLink::write(bytes);
        if (queued && onWrite)
            onWrite(bytes);
        return queued;
    }

    std::function<void(QByteArrayView)> onWrite;
};

// One command and its reply inside the measured window, in ns on the probe's clock.
struct Exchange
{
    qint64 written = -1;      // the command was queued on the port
    qint64 replySent = -1;    // the unit put the reply's last byte on the line (if known)
    qint64 replyArrived = -1; // the chunk with the reply reached the parser
    qint64 handled = -1;      // the engine had handled the reply
    qsizetype commandBytes = 0;
    qsizetype replyBytes = 0;
};

// What one transfer measured, and the line-rate bound for exactly what went over the line.
struct TransferFigures
{
    QString outcome; // the box that ended the transfer, or why it did not end
    bool succeeded = false;
    qint64 measuredNs = 0;    // first connect reply handled -> last reply handled
    qint64 sentBytes = 0;     // written by the configurator inside the window
    qint64 receivedBytes = 0; // received inside the window (the connect reply's chunk not)
    int commands = 0;         // writes inside the window
    int replies = 0;          // verified frames handled inside the window
    int chunks = 0;           // received chunks inside the window
    int silences = 0;         // of those, the chunks that a silence ended (< 256 bytes)
    QList<Exchange> exchanges;

    // Every byte at 10 bits per byte, plus the silence that ends each such chunk.
    qint64 boundNs(int baud, qint64 silenceNs) const;
    double ratio(int baud, qint64 silenceNs) const;
};

// Watches one transfer on an engine: the parser's chunks and frames, the link's writes
// and the host's boxes. The window opens when the first connect reply has been handled
// (the command sent from that handling inside it) and closes when the reply that brought
// the success box has been handled.
class TransferProbe : public QObject
{
public:
    TransferProbe(Engine &engine, CountingLink &link, HeadlessHost &host,
                  QObject *parent = nullptr);

    // The unit reports that it has put a reply on the line (only with --details).
    void replySent();

    bool finished() const { return m_finished; }
    const TransferFigures &figures() const { return m_figures; }
    qint64 now() const { return m_clock.nsecsElapsed(); }

private:
    void chunkStarts();
    void chunkEnds(const QByteArray &chunk);
    void frameHandled(const DeviceFrame &frame);
    void boxShown(const QString &text);
    void wrote(QByteArrayView bytes);
    void finish();

    QElapsedTimer m_clock;
    TransferFigures m_figures;
    bool m_started = false;
    bool m_finished = false;
    bool m_inChunk = false;
    bool m_countChunk = false; // the chunk under way lies inside the window
    bool m_boxShown = false;
    qint64 m_start = 0;
    qint64 m_chunkArrived = 0;
    QList<Exchange> m_pendingWrites; // written while a chunk before the window is handled
};

} // namespace talvimo::bench
