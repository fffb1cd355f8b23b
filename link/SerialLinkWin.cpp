#include "link/ErrorTextWin.h"
#include "link/PortName.h"
#include "link/SerialLink.h"

#include <QWinEventNotifier>
#include <windows.h>

namespace talvimo {

namespace {

// What one read takes at most; the driver keeps what comes meanwhile.
constexpr DWORD kReadSize = 4096;

// A device without modem lines (a virtual port, a pseudo-terminal under Wine) refuses to
// raise DTR and RTS; that is harmless, the unit does not need them. Wine gives no code.
bool noModemLines(DWORD error)
{
    return error == NO_ERROR || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_FUNCTION ||
           error == ERROR_INVALID_PARAMETER || error == ERROR_CALL_NOT_IMPLEMENTED;
}

} // namespace

// The port's handle, opened overlapped: one read is always under way while it is open,
// and writes follow one another in the order they were queued. Each has an event that
// the system signals when it completes, brought into the event loop by a notifier.
class SerialLink::Port
{
public:
    explicit Port(SerialLink &link)
        : m_link(link), m_readEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          m_writeEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)), m_readDone(m_readEvent),
          m_writeDone(m_writeEvent), m_buffer(int(kReadSize), Qt::Uninitialized)
    {
        m_readDone.setEnabled(false);
        m_writeDone.setEnabled(false);
        QObject::connect(&m_readDone, &QWinEventNotifier::activated, &link, [this] { readDone(); });
        QObject::connect(&m_writeDone, &QWinEventNotifier::activated, &link,
                         [this] { writeDone(); });
        // A read that ended without a byte is started again after a pause, not at once:
        // a device that keeps doing so would otherwise keep the event loop busy.
        m_retry.setSingleShot(true);
        m_retry.setInterval(10);
        QObject::connect(&m_retry, &QTimer::timeout, &link, [this] {
            if (isOpen() && !m_reading)
                startRead();
        });
    }

    ~Port()
    {
        close();
        CloseHandle(m_readEvent);
        CloseHandle(m_writeEvent);
    }

    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }

    bool open(const QString &location, const QString &device, QString *why)
    {
        const std::wstring path = location.toStdWString();
        // A folder would not open for want of a flag, and look like a port in use.
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            if (why)
                *why = QStringLiteral("not a serial port: %1 is a folder").arg(device);
            return false;
        }
        // No share mode: a port is any program's alone, and Windows refuses it to a second.
        HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (why)
                *why = openFailure(device, error);
            return false;
        }
        m_handle = handle;
        ++m_generation;
        if (!setUp(device, why)) {
            close();
            return false;
        }
        m_readDone.setEnabled(true);
        m_writeDone.setEnabled(true);
        if (!startRead(why)) {
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        m_retry.stop();
        if (!isOpen())
            return;
        m_readDone.setEnabled(false);
        m_writeDone.setEnabled(false);
        // The buffers must outlive what the system does with them: the cancelled read and
        // write are waited for, which takes no time once they are cancelled.
        CancelIoEx(m_handle, nullptr);
        DWORD count = 0;
        if (m_reading)
            GetOverlappedResult(m_handle, &m_readIo, &count, TRUE);
        if (m_writing)
            GetOverlappedResult(m_handle, &m_writeIo, &count, TRUE);
        CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        m_reading = false;
        m_writing = false;
        m_inFlight.clear();
        m_queued.clear();
        ResetEvent(m_readEvent);
        ResetEvent(m_writeEvent);
    }

    // Queues the bytes; the first write starts at once, without waiting for the event loop.
    void write(QByteArrayView bytes)
    {
        m_queued.append(bytes.data(), bytes.size());
        if (!m_writing)
            startWrite();
    }

private:
    static QString openFailure(const QString &device, DWORD error)
    {
        switch (error) {
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
            return QStringLiteral("in use: %1 is already open in another program").arg(device);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return QStringLiteral("no such port: %1 (%2)").arg(device, windowsErrorText(error));
        default:
            return windowsErrorText(error);
        }
    }

    bool setUp(const QString &device, QString *why)
    {
        DCB dcb{};
        dcb.DCBlength = sizeof dcb;
        if (!GetCommState(m_handle, &dcb)) {
            // A file or another device that opened under the name.
            if (why)
                *why = QStringLiteral("not a serial port: %1 (%2)")
                           .arg(device, windowsErrorText(GetLastError()));
            return false;
        }
        dcb.BaudRate = DWORD(kBaudRate);
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fTXContinueOnXoff = TRUE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fErrorChar = FALSE;
        dcb.fNull = FALSE;
        dcb.fDtrControl = DTR_CONTROL_ENABLE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        // A line error must not stop reading: the checksum rejects what it spoils.
        dcb.fAbortOnError = FALSE;
        if (!SetCommState(m_handle, &dcb))
            return fail(why);
        // A read waits for the first byte, then ends as soon as the line pauses for a
        // millisecond or the buffer is full: bytes reach the link as they come, and the
        // link's own timer measures the silence that ends a chunk. (The setting meant to
        // end a read at the first byte, intervals and multiplier at MAXDWORD, is not
        // honoured by Wine, on which the tests run.) Writes have no time limit.
        COMMTIMEOUTS timeouts{};
        timeouts.ReadIntervalTimeout = 1;
        if (!SetCommTimeouts(m_handle, &timeouts))
            return fail(why);
        for (DWORD line : {DWORD(SETDTR), DWORD(SETRTS)}) {
            SetLastError(NO_ERROR);
            if (!EscapeCommFunction(m_handle, line) && !noModemLines(GetLastError()))
                return fail(why);
        }
        // Whatever the driver held from before, and any error it noted.
        PurgeComm(m_handle, PURGE_RXCLEAR | PURGE_TXCLEAR);
        DWORD errors = 0;
        ClearCommError(m_handle, &errors, nullptr);
        return true;
    }

    static bool fail(QString *why)
    {
        if (why)
            *why = windowsErrorText(GetLastError());
        return false;
    }

    // Its completion, at once or later, comes through the event: the system signals it
    // either way.
    bool startRead(QString *why = nullptr)
    {
        m_readIo = OVERLAPPED{};
        m_readIo.hEvent = m_readEvent;
        if (!ReadFile(m_handle, m_buffer.data(), kReadSize, nullptr, &m_readIo)) {
            const DWORD error = GetLastError();
            if (error != ERROR_IO_PENDING) {
                if (why) {
                    *why = windowsErrorText(error);
                    return false;
                }
                lostLater();
                return false;
            }
        }
        m_reading = true;
        return true;
    }

    void readDone()
    {
        if (!m_reading)
            return;
        DWORD count = 0;
        const bool ok = GetOverlappedResult(m_handle, &m_readIo, &count, FALSE);
        if (!ok && GetLastError() == ERROR_IO_INCOMPLETE)
            return;
        ResetEvent(m_readEvent); // else the notifier would report this read again
        m_reading = false;
        if (!ok) {
            // Unplugged, or the driver gave up on the device: nothing more comes.
            m_link.lose();
            return;
        }
        const quint64 generation = m_generation;
        // A chunk handed over from here may be handled in a nested event loop (a modal
        // box); the next read starts only after that, and gets what came meanwhile. The
        // handler may also close the port, or close it and open it again.
        m_link.takeBytes(QByteArray(m_buffer.constData(), int(count)));
        if (isOpen() && generation == m_generation && !m_reading) {
            if (count > 0)
                startRead();
            else
                m_retry.start();
        }
        m_link.awaitSilence();
    }

    void startWrite()
    {
        m_inFlight = m_queued;
        m_queued.clear();
        m_writeIo = OVERLAPPED{};
        m_writeIo.hEvent = m_writeEvent;
        if (!WriteFile(m_handle, m_inFlight.constData(), DWORD(m_inFlight.size()), nullptr,
                       &m_writeIo) &&
            GetLastError() != ERROR_IO_PENDING) {
            m_inFlight.clear();
            lostLater();
            return;
        }
        m_writing = true;
    }

    void writeDone()
    {
        if (!m_writing)
            return;
        DWORD count = 0;
        const bool ok = GetOverlappedResult(m_handle, &m_writeIo, &count, FALSE);
        if (!ok && GetLastError() == ERROR_IO_INCOMPLETE)
            return;
        ResetEvent(m_writeEvent);
        m_writing = false;
        if (!ok) {
            m_link.lose();
            return;
        }
        // Without a time limit a write takes all; should a driver take less, the rest
        // goes first next.
        if (count < DWORD(m_inFlight.size()))
            m_queued.prepend(m_inFlight.mid(int(count)));
        m_inFlight.clear();
        if (!m_queued.isEmpty())
            startWrite();
    }

    // A read or write the device refused as it was started: the device is gone. The link
    // learns it from the event loop, not inside the call that queued the bytes.
    void lostLater()
    {
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            &m_link,
            [this, generation] {
                if (isOpen() && generation == m_generation)
                    m_link.lose();
            },
            Qt::QueuedConnection);
    }

    SerialLink &m_link;
    HANDLE m_handle = INVALID_HANDLE_VALUE;
    quint64 m_generation = 0; // counts the opens, so that a late call finds a port reopened
    HANDLE m_readEvent;
    HANDLE m_writeEvent;
    QWinEventNotifier m_readDone;
    QWinEventNotifier m_writeDone;
    QTimer m_retry;
    OVERLAPPED m_readIo{};
    OVERLAPPED m_writeIo{};
    bool m_reading = false;
    bool m_writing = false;
    QByteArray m_buffer;   // what a read fills
    QByteArray m_inFlight; // what the write under way sends
    QByteArray m_queued;   // what waits for it
};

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
    // The port is taken before it opens, as on every system: a second transfer of this
    // program is refused as in use before it touches the line.
    const QString location = portSystemLocation(name);
    if (!m_lock.acquire(location, why))
        return false;
    if (!m_port->open(location, m_lock.device(), why)) {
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
    emit bytesSent(bytes.toByteArray());
    m_port->write(bytes);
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
