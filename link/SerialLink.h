#pragma once

#include "link/DeviceLock.h"
#include "link/Link.h"

#include <QTimer>
#include <chrono>
#include <memory>

namespace talvimo {

// The serial port to the unit: 38400 baud, 8 data bits, no parity, 1 stop bit, no flow
// control, DTR and RTS raised while open. Received bytes are cut into chunks of at most
// 256 bytes; a chunk ends when 256 bytes have come or when the line has been silent for
// `silence` after at least one byte. While open it holds a lock on the device itself, so
// no other port (under any name, in any process, root's included) opens it meanwhile, and
// the terminal's exclusive mode, so no other program (root's excepted) opens it at all. It
// refuses a device that another program already has open, lock or not: that program would
// read the unit's replies. The far end of a pseudo-terminal (a simulated unit) is the line,
// not such a program. On Windows the system itself opens a port for one program only.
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
    // The system's side of the port: QSerialPort (SerialLinkPosix.cpp), or the Win32 serial
    // device read and written overlapped (SerialLinkWin.cpp).
    class Port;

    void setUpSilence(std::chrono::milliseconds silence);
    // Bytes as they were read: every full chunk among what has come is cut and handed over.
    void takeBytes(const QByteArray &bytes);
    // After a read: the rest waits for the line's silence, counted from the latest byte.
    void awaitSilence();
    void endChunk();
    // The device went away under the open port.
    void lose();

    std::unique_ptr<Port> m_port;
    DeviceLock m_lock;
    QTimer m_silence;
    QByteArray m_partial;
};

} // namespace talvimo
