#include "link/DeviceOpeners.h"
#include "link/ObservedSerialPort.h"
#include "link/PortName.h"
#include "link/SerialLink.h"

#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>

namespace talvimo {

class SerialLink::Port : public ObservedSerialPort
{
public:
    explicit Port(SerialLink &link) : m_link(link)
    {
        connect(this, &QSerialPort::readyRead, &link, [this] { readAvailable(); });
        connect(this, &QSerialPort::errorOccurred, &link,
                [this](QSerialPort::SerialPortError error) { portError(error); });
        connect(this, &ObservedSerialPort::queued, &link, &Link::bytesSent);
    }

private:
    void readAvailable()
    {
        // A chunk handed over from here may be handled in a nested event loop (a modal
        // box). Meanwhile the port reads on but does not signal readyRead again, so
        // whatever it read is picked up here once the handler returns.
        do {
            m_link.takeBytes(readAll());
        } while (isOpen() && bytesAvailable() > 0);
        m_link.awaitSilence();
    }

    void portError(QSerialPort::SerialPortError error)
    {
        // Line errors (framing, parity, overrun) are ignored: the checksum rejects what
        // they spoil. A device that went away would otherwise keep waking the reader; stop
        // it. After a hang-up a read returns nothing and QSerialPort names the error after
        // a stale errno: ResourceError or ReadError, and on ReadError it keeps polling the
        // device.
        if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && isOpen())
            m_link.lose();
    }

    SerialLink &m_link;
};

namespace {

// A program that opened the device without taking its lock (a terminal program, a modem
// prober) reads from it beside us and takes replies meant for the transfer. True, with
// `why` naming the programs, if there is one; this process and the far end of a
// pseudo-terminal do not count.
bool openElsewhere(const QString &device, QString *why)
{
    const QList<DeviceOpener> others = findDeviceOpeners(device).others();
    if (others.isEmpty())
        return false;
    if (why)
        *why = openElsewhereReason(device, others);
    return true;
}

// No later open of the terminal succeeds while the port has it (root's excepted: the
// device lock stops root's transfers).
bool takeExclusively(const QSerialPort &port, QString *why)
{
#ifdef TIOCEXCL
    if (::ioctl(port.handle(), TIOCEXCL) == 0)
        return true;
    if (why)
        *why = QStringLiteral("cannot take the port for exclusive use: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
#else
    Q_UNUSED(port);
    Q_UNUSED(why);
    return true;
#endif
}

} // namespace

SerialLink::SerialLink(std::chrono::milliseconds silence, QObject *parent)
    : Link(parent), m_port(std::make_unique<Port>(*this))
{
    setUpSilence(silence);
}

SerialLink::~SerialLink()
{
    close();
}

bool SerialLink::open(const QString &name, QString *why)
{
    close();
    // The device is taken before the port opens: opening it sets the line up and clears
    // its buffers, which would spoil a transfer already running on it.
    if (!m_lock.acquire(portSystemLocation(name), why))
        return false;
    // Nor is a device that another program has open touched at all.
    if (openElsewhere(m_lock.device(), why)) {
        m_lock.release();
        return false;
    }
    m_port->setPortName(name);
    m_port->setBaudRate(kBaudRate);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        if (why)
            *why = m_port->errorString();
        m_port->clearError();
        m_lock.release();
        return false;
    }
    // From here on no other program opens it; one that did so since the look above is
    // found by the second look below.
    if (!takeExclusively(*m_port, why)) {
        m_port->close();
        m_port->clearError();
        m_lock.release();
        return false;
    }
    m_port->clear(); // whatever the driver held from before
    // A pseudo-terminal has no modem lines and answers "unsupported"; that is harmless.
    // Any other failure to raise them means the port cannot be set up.
    // Each line is raised and its error checked in turn: the error is cleared after each.
    for (auto raise : {&QSerialPort::setDataTerminalReady, &QSerialPort::setRequestToSend}) {
        if (!((*m_port).*raise)(true) &&
            m_port->error() != QSerialPort::UnsupportedOperationError) {
            if (why)
                *why = m_port->errorString();
            m_port->close();
            m_port->clearError();
            m_lock.release();
            return false;
        }
        m_port->clearError();
    }
    if (openElsewhere(m_lock.device(), why)) {
        m_port->close();
        m_lock.release();
        return false;
    }
    emit opened(m_lock.device());
    return true;
}

void SerialLink::close()
{
    m_silence.stop();
    m_partial.clear(); // an unfinished chunk is input not yet read
    if (m_port->isOpen()) {
        m_port->close();
        m_lock.release();
        emit closed();
    }
}

bool SerialLink::isOpen() const
{
    return m_port->isOpen();
}

bool SerialLink::write(QByteArrayView bytes)
{
    if (!m_port->isOpen() || bytes.isEmpty())
        return false;
    if (m_port->write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    // write() only queues the bytes: they would leave on a later pass of the event loop,
    // behind whatever was posted first (in the window, the repaint of a lamp). The unit
    // answers sooner when they go now; flush() does not block.
    m_port->flush();
    return true;
}

void SerialLink::lose()
{
    m_silence.stop();
    m_partial.clear();
    m_port->close();
    m_lock.release();
    emit portLost();
}

} // namespace talvimo
