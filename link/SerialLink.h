#pragma once

#include "link/DeviceLock.h"
#include "link/Link.h"
#include "link/ObservedSerialPort.h"

#include <QTimer>
#include <chrono>

namespace talvimo {

// The serial port to the unit: 38400 baud, 8 data bits, no parity, 1 stop bit, no flow
// control, DTR and RTS raised while open. Received bytes are cut into chunks of at most
// 256 bytes; a chunk ends when 256 bytes have come or when the line has been silent for
// `silence` after at least one byte. While open it holds a lock on the device itself, so
// no other port (under any name, in any process, root's included) opens it meanwhile, and
// the terminal's exclusive mode, so no other program (root's excepted) opens it at all. It
// refuses a device that another program already has open, lock or not: that program would
// read the unit's replies. The far end of a pseudo-terminal (a simulated unit) is the line,
// not such a program.
class SerialLink : public Link
{
    Q_OBJECT

public:
    static constexpr qint32 kBaudRate = 38400;
    static constexpr int kMaxChunk = 256;

    explicit SerialLink(std::chrono::milliseconds silence = std::chrono::milliseconds(20),
                        QObject *parent = nullptr);
    ~SerialLink() override;

    bool open(const QString &name, QString *why = nullptr) override;
    void close() override;
    bool isOpen() const override;
    bool write(QByteArrayView bytes) override;

private:
    void readAvailable();
    void endChunk();
    void portError(QSerialPort::SerialPortError error);

    ObservedSerialPort m_port;
    DeviceLock m_lock;
    QTimer m_silence;
    QByteArray m_partial;
};

} // namespace talvimo
