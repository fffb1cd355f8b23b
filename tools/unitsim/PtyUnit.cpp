#include "PtyUnit.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace talvimo::unitsim {

namespace {

QString systemError(const char *step)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

PtyUnit::PtyUnit(const UnitFaults &faults, char fill, QObject *parent)
    : LineUnit(faults, fill, parent)
{}

PtyUnit::~PtyUnit()
{
    closeDevice();
}

bool PtyUnit::open(QString *why)
{
    if (isOpen())
        return true;
    const auto fail = [&](const char *step) {
        if (why)
            *why = systemError(step);
        closeDevice();
        return false;
    };

    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0)
        return fail("posix_openpt");
    // A child process (a test starting the simulator, say) must not keep the device alive.
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    if (::grantpt(m_master) != 0)
        return fail("grantpt");
    if (::unlockpt(m_master) != 0)
        return fail("unlockpt");
    char name[128];
    if (::ptsname_r(m_master, name, sizeof name) != 0)
        return fail("ptsname");

    // Our own hold on the slave: without it the master reads EIO whenever the configurator
    // closes its port, and the line discipline would start from cooked mode at every open.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0)
        return fail("open");
    termios raw{};
    if (::tcgetattr(m_slave, &raw) != 0)
        return fail("tcgetattr");
    ::cfmakeraw(&raw); // no echo, no line editing, no CR/LF translation
    if (::tcsetattr(m_slave, TCSANOW, &raw) != 0)
        return fail("tcsetattr");
    if (::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK) != 0)
        return fail("fcntl");

    m_devicePath = QString::fromLocal8Bit(name);
    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &PtyUnit::readLine);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyUnit::flush);
    return true;
}

void PtyUnit::unplug()
{
    setPowered(false);
    closeDevice();
}

void PtyUnit::cutOff()
{
    m_unwritten.clear();
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(false);
}

void PtyUnit::readLine()
{
    char buffer[4096];
    while (isOpen()) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            take(QByteArrayView(buffer, n), now());
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        // Cannot happen while we hold the slave; never spin on it if it does.
        m_readNotifier->setEnabled(false);
        return;
    }
}

void PtyUnit::writeOut(const QByteArray &bytes)
{
    m_unwritten += bytes;
    flush();
}

void PtyUnit::flush()
{
    while (isOpen() && !m_unwritten.isEmpty()) {
        const ssize_t n = ::write(m_master, m_unwritten.constData(), size_t(m_unwritten.size()));
        if (n > 0)
            m_unwritten.remove(0, n);
        else if (!(n < 0 && errno == EINTR))
            break; // the pty's buffer is full: go on when it has room
    }
    if (isOpen())
        m_writeNotifier->setEnabled(!m_unwritten.isEmpty());
}

void PtyUnit::closeDevice()
{
    dropPending();
    m_unwritten.clear();
    // The notifiers may be the very objects whose signal brought us here.
    for (QSocketNotifier **notifier : {&m_readNotifier, &m_writeNotifier}) {
        if (*notifier) {
            (*notifier)->setEnabled(false);
            (*notifier)->deleteLater();
            *notifier = nullptr;
        }
    }
    for (int *fd : {&m_slave, &m_master}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

} // namespace talvimo::unitsim
