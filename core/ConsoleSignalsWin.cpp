// ConsoleSignals on Windows: a console control handler. Windows runs the handler on a
// thread of its own, so it only counts the request and sets an event; a notifier on the
// event hands the request on in the event loop.
//
// The console's events are named by the signals the C library raises for them, so that
// name() and exitStatus() say the same as on a POSIX system:
//   Ctrl+C                               SIGINT    exit status 130
//   Ctrl+Break                           SIGBREAK  exit status 149
//   the console closed, the user logging SIGTERM   exit status 143
//   off, the system shutting down
// For the last three Windows ends the process once the handler returns (and at the latest
// some seconds after the event): the handler waits, a bounded time, for the watch to end,
// so that the transfer under way is stopped and journalled first.
#include "core/ConsoleSignals.h"

#include <QWinEventNotifier>
#include <array>
#include <atomic>
#include <csignal>
#include <windows.h>

namespace talvimo {

namespace {

// Windows ends the process 5 s after a close; the journal's line must be out by then.
constexpr DWORD kEndingWaitMs = 4000;

// The signals a watch can hand on, and the requests counted for each. The state outlives
// every watch, as a handler may still be running on Windows' thread when a watch ends.
constexpr std::array<int, 3> kSignals = {SIGINT, SIGBREAK, SIGTERM};

struct Requests
{
    std::atomic<bool> active{false};
    std::array<std::atomic<bool>, kSignals.size()> watched{};
    std::array<std::atomic<int>, kSignals.size()> counts{};
    HANDLE wake = nullptr;  // set when a request is counted (manual reset)
    HANDLE ended = nullptr; // set when the watch ends (manual reset)
};

Requests requests;

int indexOf(int signalNumber)
{
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] == signalNumber)
            return int(i);
    }
    return -1;
}

int signalOf(DWORD controlType)
{
    switch (controlType) {
    case CTRL_C_EVENT:
        return SIGINT;
    case CTRL_BREAK_EVENT:
        return SIGBREAK;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        return SIGTERM;
    default:
        break;
    }
    return 0;
}

BOOL WINAPI onControl(DWORD controlType)
{
    const int index = indexOf(signalOf(controlType));
    if (!requests.active.load() || index < 0 || !requests.watched[std::size_t(index)].load())
        return FALSE; // the next handler's, in the end Windows' own: the process ends
    requests.counts[std::size_t(index)].fetch_add(1);
    ::SetEvent(requests.wake);
    if (controlType != CTRL_C_EVENT && controlType != CTRL_BREAK_EVENT)
        ::WaitForSingleObject(requests.ended, kEndingWaitMs);
    return TRUE;
}

} // namespace

struct ConsoleSignals::Platform
{
    std::unique_ptr<QWinEventNotifier> notifier;
};

QList<int> ConsoleSignals::stopRequests()
{
    return {SIGINT, SIGBREAK, SIGTERM};
}

ConsoleSignals::ConsoleSignals(const QList<int> &signalNumbers, QObject *parent)
    : QObject(parent), m_platform(std::make_unique<Platform>())
{
    if (requests.active.load()) {
        m_error = QStringLiteral("another watch of the signals is active");
        return;
    }
    if (requests.wake == nullptr) {
        requests.wake = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
        requests.ended = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    if (requests.wake == nullptr || requests.ended == nullptr) {
        m_error = qt_error_string(int(::GetLastError()));
        return;
    }
    ::ResetEvent(requests.wake);
    ::ResetEvent(requests.ended);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        requests.watched[i].store(signalNumbers.contains(kSignals[i]));
        requests.counts[i].store(0);
    }
    requests.active.store(true);
    if (!::SetConsoleCtrlHandler(onControl, TRUE)) {
        m_error = qt_error_string(int(::GetLastError()));
        requests.active.store(false);
        return;
    }
    m_platform->notifier = std::make_unique<QWinEventNotifier>(requests.wake);
    connect(m_platform->notifier.get(), &QWinEventNotifier::activated, this,
            &ConsoleSignals::deliverPending);
}

ConsoleSignals::~ConsoleSignals()
{
    if (!m_platform->notifier)
        return;
    m_platform->notifier.reset();
    ::SetConsoleCtrlHandler(onControl, FALSE);
    requests.active.store(false);
    ::SetEvent(requests.ended); // a handler waiting for the end lets the process go
}

bool ConsoleSignals::watching() const
{
    return m_platform->notifier != nullptr;
}

void ConsoleSignals::deliverPending()
{
    if (!m_platform->notifier)
        return;
    // Reset before the counts are taken: a request counted after this sets it again.
    ::ResetEvent(requests.wake);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        for (int n = requests.counts[i].exchange(0); n > 0; --n)
            emit received(kSignals[i]);
    }
}

QString ConsoleSignals::name(int signalNumber)
{
    switch (signalNumber) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGBREAK:
        return QStringLiteral("SIGBREAK");
    default:
        break;
    }
    return QStringLiteral("signal %1").arg(signalNumber);
}

int ConsoleSignals::exitStatus(int signalNumber)
{
    return 128 + signalNumber;
}

} // namespace talvimo
