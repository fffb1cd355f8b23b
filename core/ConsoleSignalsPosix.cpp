// ConsoleSignals on a POSIX system: the self-pipe. The handler writes the signal's number
// into a pipe, which is all it may safely do; a notifier on the pipe's other end reads it
// in the event loop.
#include "core/ConsoleSignals.h"

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace talvimo {

namespace {

// -1 while no watch is active, and the constructor refuses a second watch while it is not. It is
// atomic so the handler can read it without a lock.
std::atomic<int> writeEnd{-1}; // of the watch's pipe, for the handler

void onSignal(int signalNumber)
{
    // errno is saved and put back so the interrupted code never sees the value left by write.
    const int saved = errno;
    const char byte = char(signalNumber);
    const int fd = writeEnd.load();
    if (fd >= 0) {
        // The pipe is non-blocking, so when it is full the byte is dropped rather than stalling
        // the handler.
        [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

} // namespace

struct ConsoleSignals::Platform
{
    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::vector<std::pair<int, struct sigaction>> before; // to put back
};

QList<int> ConsoleSignals::stopRequests()
{
    return {SIGINT, SIGTERM, SIGHUP};
}

ConsoleSignals::ConsoleSignals(const QList<int> &signalNumbers, QObject *parent)
    : QObject(parent), m_platform(std::make_unique<Platform>())
{
    if (writeEnd.load() >= 0) {
        m_error = QStringLiteral("another watch of the signals is active");
        return;
    }
    // O_NONBLOCK lets the read loop in deliverPending stop once the pipe is empty. O_CLOEXEC keeps
    // the pipe out of programs started later.
    if (::pipe2(m_platform->pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_platform->notifier =
        std::make_unique<QSocketNotifier>(m_platform->pipe[0], QSocketNotifier::Read);
    connect(m_platform->notifier.get(), &QSocketNotifier::activated, this,
            &ConsoleSignals::deliverPending);
    // The write end is published only after the notifier is connected, so every byte written from
    // now on gets read.
    writeEnd.store(m_platform->pipe[1]);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal are restarted instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers) {
        struct sigaction old = {};
        // A signal whose action cannot be set keeps its old one, and only the signals that were
        // set are put back.
        if (::sigaction(signalNumber, &action, &old) == 0)
            m_platform->before.emplace_back(signalNumber, old);
    }
}

ConsoleSignals::~ConsoleSignals()
{
    // Without a notifier the constructor stopped before changing any action, so there is nothing
    // to undo.
    if (!m_platform->notifier)
        return;
    // The old actions return before writeEnd is cleared, so a signal arriving in between gets its
    // old action.
    for (const auto &[signalNumber, old] : m_platform->before)
        ::sigaction(signalNumber, &old, nullptr);
    writeEnd.store(-1);
    m_platform->notifier.reset();
    ::close(m_platform->pipe[0]);
    ::close(m_platform->pipe[1]);
}

bool ConsoleSignals::watching() const
{
    return m_platform->notifier != nullptr;
}

void ConsoleSignals::deliverPending()
{
    if (!m_platform->notifier)
        return;
    char signalNumber = 0;
    // Reads until the empty pipe makes read fail, so every signal noted since the last call goes
    // out in one pass.
    while (::read(m_platform->pipe[0], &signalNumber, 1) == 1)
        emit received(int(signalNumber));
}

QString ConsoleSignals::name(int signalNumber)
{
    switch (signalNumber) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGUSR1:
        return QStringLiteral("SIGUSR1");
    default:
        break;
    }
    return QStringLiteral("signal %1").arg(signalNumber);
}

int ConsoleSignals::exitStatus(int signalNumber)
{
    // For example, SIGINT, numbered 2, gives 130.
    return 128 + signalNumber;
}

} // namespace talvimo
