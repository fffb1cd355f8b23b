#pragma once

#include "UnitProtocol.h"

#include <QElapsedTimer>
#include <QObject>
#include <QQueue>
#include <QSocketNotifier>
#include <QTimer>

namespace talvimo::unitsim {

// The simulated unit behind a pseudo-terminal: the configurator opens devicePath() like
// any serial port. Runs on the Qt event loop of the thread that owns it.
//
// With a baud rate set, the line is modelled in both directions at 10 bits per byte: a
// command counts as received when its last byte would have arrived (bytes queue up while
// the line is busy), and a reply is written out when its last byte would have been sent.
// Without one, replies go out as soon as the command is complete.
class PtyUnit : public QObject
{
    Q_OBJECT

public:
    explicit PtyUnit(const UnitFaults &faults = {}, char fill = char(0xFF),
                     QObject *parent = nullptr);
    ~PtyUnit() override;

    // Creates the pseudo-terminal; on failure `why` says what went wrong.
    bool open(QString *why = nullptr);
    bool isOpen() const { return m_master >= 0; }
    // The device the configurator opens, e.g. /dev/pts/5.
    QString devicePath() const { return m_devicePath; }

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

    // The device goes away: the pseudo-terminal is closed under the configurator.
    void vanish();
    // The serial adapter is unplugged with the unit: the device goes away as in vanish()
    // (without the vanished signal: nothing went wrong) and the unit is switched off.
    // open() plugs an adapter in again: a new device, devicePath() names it.
    void unplug();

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

private:
    struct Piece
    {
        qint64 due; // ns on m_clock when the piece is written
        QByteArray bytes;
        bool vanish = false;
    };

    void readLine();
    void take(QByteArrayView bytes, qint64 arrival);
    void schedule(const QByteArray &bytes, int pauseAfter, qint64 readyAt);
    void pump();
    void flush();
    void closeDevice();
    qint64 lineTime(qsizetype bytes) const { return bytes * m_byteNs; }

    UnitProtocol m_protocol;
    int m_master = -1;
    int m_slave = -1; // held open so the master never reads EIO when the configurator closes
    QString m_devicePath;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_received;

    int m_baud = 0;
    qint64 m_byteNs = 0;
    QElapsedTimer m_clock;
    qint64 m_rxFree = 0; // when the receiving line is idle again
    qint64 m_txFree = 0; // when the sending line is idle again
    QQueue<Piece> m_pieces;
    QTimer m_pumpTimer;
    QByteArray m_unwritten; // accepted for the line, refused by a full pty buffer
    bool m_powered = true;
};

} // namespace talvimo::unitsim
