/*
 * Watches standard input's descriptor in the event loop and hands on up to 256 bytes each time it
 * is readable.
 */
#include "core/StandardInput.h"

#include <QSocketNotifier>
#include <cerrno>
#include <unistd.h>

namespace talvimo {

struct StandardInput::Platform
{
    std::unique_ptr<QSocketNotifier> notifier;
};

StandardInput::StandardInput(QObject *parent)
    : QObject(parent), m_platform(std::make_unique<Platform>())
{
    m_platform->notifier = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
    connect(m_platform->notifier.get(), &QSocketNotifier::activated, this, [this] {
        char bytes[256];
        const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
        // An interrupted or not-yet-ready read is no end; the notifier fires again.
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        // End of file (0 bytes) or any other error ends the input; disabling the notifier keeps
        // ended() from being emitted twice.
        if (n <= 0) {
            m_platform->notifier->setEnabled(false);
            emit ended();
            return;
        }
        emit arrived(QByteArray(bytes, qsizetype(n)));
    });
}

StandardInput::~StandardInput() = default;

} // namespace talvimo
