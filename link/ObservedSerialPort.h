#pragma once

#include <QSerialPort>

namespace talvimo {

// A serial port that tells what is handed to it for sending, whichever of its write
// calls the bytes came through.
class ObservedSerialPort : public QSerialPort
{
    Q_OBJECT

public:
    using QSerialPort::QSerialPort;

signals:
    void queued(const QByteArray &bytes);

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 taken = QSerialPort::writeData(data, size);
        if (taken > 0)
            emit queued(QByteArray(data, taken));
        return taken;
    }
};

} // namespace talvimo
