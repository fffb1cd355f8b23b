#include "EnterPresses.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace talvimo::cli {

EnterPresses::EnterPresses(int fd, bool countAhead, QObject *parent)
    : QObject(parent), m_fd(fd), m_countAhead(countAhead),
      m_notifier(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read))
{
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &EnterPresses::readable);
}

EnterPresses::~EnterPresses() = default;

void EnterPresses::ask()
{
    m_asked = true;
    // Not from inside the caller's own signal: what follows starts the next unit.
    QTimer::singleShot(0, this, &EnterPresses::settle);
}

void EnterPresses::readable()
{
    char bytes[256];
    const ssize_t n = ::read(m_fd, bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) {
        m_ended = true;
        m_notifier->setEnabled(false);
    } else if (m_countAhead || m_asked) {
        m_kept += int(std::count(bytes, bytes + n, '\n'));
    }
    settle();
}

void EnterPresses::settle()
{
    if (!m_asked)
        return;
    if (m_kept > 0) {
        --m_kept;
        m_asked = false;
        emit pressed();
    } else if (m_ended) {
        m_asked = false;
        emit exhausted();
    }
}

} // namespace talvimo::cli
