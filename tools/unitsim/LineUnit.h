#pragma once

#include "UnitProtocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQueue>
#include <QTimer>

namespace talvimo::unitsim {

// The simulated unit on a serial line, whatever carries the bytes: the protocol, the
// unit's power and the timing of its replies. A front gives it the device: PtyUnit a
// pseudo-terminal, SerialUnit (Windows) a COM port. Runs on the Qt event loop of the
// thread that owns it.
//
// With a baud rate set, the line is modelled in both directions at 10 bits per byte: a
// command counts as received when its last byte would have arrived (bytes queue up while
// the line is busy), and a reply is written out when its last byte would have been sent.
// Without one, replies go out as soon as the command is complete.
class LineUnit : public QObject
{
    Q_OBJECT

public:
    explicit LineUnit(const UnitFaults &faults = {}, char fill = char(0xFF),
                      QObject *parent = nullptr);

    virtual bool isOpen() const = 0;

    // Bits per second of the modelled line; 0 (the default) passes bytes at once.
    void setBaudRate(int baud);
    int baudRate() const { return m_baud; }

    UnitProtocol &protocol() { return m_protocol; }
    const UnitProtocol &protocol() const { return m_protocol; }
    // Every byte the configurator sent, in order.
    const QByteArray &received() const { return m_received; }
    // Forgets what was received so far (received() and the protocol's commands()), so that
    // a long run's memory says what the configurator holds, not the simulator's record.
    void forgetReceived()
    {
        m_received.clear();
        m_protocol.forgetCommands();
    }

    // Puts bytes on the line behind whatever is still going out, with a pause of the
    // faults' splitPause after `pauseAfter` bytes if it is > 0. Tests use it to send
    // bursts of their own. Nothing happens while the device is closed.
    void transmit(const QByteArray &bytes, int pauseAfter = 0);

    // The device goes away: it is closed under the configurator.
    void vanish();

    // The unit's power. Switched off, it hears nothing and answers nothing (a reply still
    // going out is cut off), while the line stays where it is, as a serial adapter does;
    // switched on, it starts afresh with the memory it had (UnitProtocol::restart()).
    // On at first.
    void setPowered(bool on);
    bool powered() const { return m_powered; }

signals:
    void commandReceived(const talvimo::DeviceFrame &command);
    // Bytes written to the line: a whole reply, or one part of a split one.
    void sent(const QByteArray &bytes);
    void vanished();
    void powerChanged(bool on);

protected:
    // What the front does with the device. writeOut() takes bytes that are due on the
    // line; cutOff() drops those it still holds, as the unit is switched off;
    // closeDevice() closes the device (a front's destructor calls its own).
    virtual void writeOut(const QByteArray &bytes) = 0;
    virtual void cutOff() {}
    virtual void closeDevice() = 0;

    // Bytes read from the device, arrived at `arrival` (ns on clock()).
    void take(QByteArrayView bytes, qint64 arrival);
    qint64 now() const { return m_clock.nsecsElapsed(); }
    // The replies not yet on the line are forgotten: the device is closing.
    void dropPending();

private:
    struct Piece
    {
        qint64 due; // ns on m_clock when the piece is written
        QByteArray bytes;
        bool vanish = false;
    };

    void schedule(const QByteArray &bytes, int pauseAfter, qint64 readyAt);
    void pump();
    qint64 lineTime(qsizetype bytes) const { return bytes * m_byteNs; }

    UnitProtocol m_protocol;
    QByteArray m_received;

    int m_baud = 0;
    qint64 m_byteNs = 0;
    QElapsedTimer m_clock;
    qint64 m_rxFree = 0; // when the receiving line is idle again
    qint64 m_txFree = 0; // when the sending line is idle again
    QQueue<Piece> m_pieces;
    QTimer m_pumpTimer;
    bool m_powered = true;
};

} // namespace talvimo::unitsim
