#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QQueue>
#include <QString>

namespace talvimo {

// The byte pipe to the unit, as the transfer engine sees it. SerialLink is the real one;
// tests put an in-memory link in its place.
//
// Received chunks reach chunkReceived in order and never re-entrantly: a chunk that is
// ready while an earlier one is still being handled (its handler opened a modal box,
// which runs a nested event loop) waits and follows once that handler has returned.
class Link : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Opens the named device with the unit's line settings. On failure the link stays
    // closed and `why`, if given, says what went wrong.
    virtual bool open(const QString &name, QString *why = nullptr) = 0;
    // Closes the device if it is open; never fails. Chunks already received are still
    // delivered afterwards.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues the bytes for sending and returns at once. Refused, without any other effect,
    // when the link is closed or `bytes` is empty.
    virtual bool write(QByteArrayView bytes) = 0;

signals:
    void chunkReceived(const QByteArray &chunk);
    // The device went away under an open port (unplugged, or the peer closed its end).
    // Nothing more arrives and writes go nowhere until the port is closed and reopened.
    void portLost();

    // What passes through the link, for whoever keeps a trace of the line. Nothing in the
    // link depends on who listens.
    // The port opened; `device` is the device itself, every symbolic link resolved.
    void opened(const QString &device);
    // The port closed (by close(), not by going away: that is portLost).
    void closed();
    // Bytes accepted for sending, in order.
    void bytesSent(const QByteArray &bytes);
    // Bytes as they were read from the device, before they are cut into chunks.
    void bytesRead(const QByteArray &bytes);
    // A chunk was cut and queued for chunkReceived: full, or ended by the line's silence.
    void chunkCut(const QByteArray &chunk, bool bySilence);

protected:
    // Queues a chunk and delivers everything queued, unless a delivery is already under
    // way further up the stack, in which case that delivery picks it up.
    void deliverChunk(const QByteArray &chunk);

private:
    QQueue<QByteArray> m_ready;
    bool m_delivering = false;
};

} // namespace talvimo
