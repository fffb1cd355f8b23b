#include "core/ConsoleKeys.h"
#include "core/StandardInput.h"

#include <QTimer>
#include <QWinEventNotifier>
#include <windows.h>

namespace talvimo {

namespace {

constexpr int kPipeLookMs = 100;
constexpr DWORD kChunk = 256;

} // namespace

struct StandardInput::Platform
{
    HANDLE input = nullptr;
    std::unique_ptr<QWinEventNotifier> console;
    QTimer pipeLook;
    bool over = false;
};

StandardInput::StandardInput(QObject *parent)
    : QObject(parent), m_platform(std::make_unique<Platform>())
{
    Platform &p = *m_platform;
    p.input = ::GetStdHandle(STD_INPUT_HANDLE);
    const auto end = [this] {
        if (m_platform->over)
            return;
        m_platform->over = true;
        if (m_platform->console)
            m_platform->console->setEnabled(false);
        m_platform->pipeLook.stop();
        emit ended();
    };
    DWORD mode = 0;
    if (p.input == nullptr || p.input == INVALID_HANDLE_VALUE) {
        QTimer::singleShot(0, this, end); // no input at all: it has ended
    } else if (::GetConsoleMode(p.input, &mode)) {
        // The console's input handle is signalled while key (and mouse, focus, size) events
        // wait in its buffer: every event is taken, so that it is not signalled again for
        // the same ones.
        p.console = std::make_unique<QWinEventNotifier>(p.input);
        connect(p.console.get(), &QWinEventNotifier::activated, this, [this, end] {
            QByteArray bytes;
            bool stop = false;
            DWORD waiting = 0;
            while (!stop && ::GetNumberOfConsoleInputEvents(m_platform->input, &waiting) &&
                   waiting > 0) {
                INPUT_RECORD records[64];
                DWORD read = 0;
                if (!::ReadConsoleInputW(m_platform->input, records, 64, &read) || read == 0)
                    break;
                bytes += consoleKeyBytes(records, read, &stop);
            }
            if (!bytes.isEmpty())
                emit arrived(bytes);
            if (stop)
                end();
        });
    } else if (::GetFileType(p.input) == FILE_TYPE_PIPE) {
        // A pipe's handle is no event to wait on, and reading it would wait: what it holds
        // is looked at, and only that is read.
        const auto look = [this, end] {
            for (;;) {
                DWORD available = 0;
                if (!::PeekNamedPipe(m_platform->input, nullptr, 0, nullptr, &available, nullptr))
                    return end(); // the writer closed it
                if (available == 0)
                    return;
                char bytes[kChunk];
                DWORD read = 0;
                if (!::ReadFile(m_platform->input, bytes, qMin(available, kChunk), &read,
                                nullptr) ||
                    read == 0)
                    return end();
                emit arrived(QByteArray(bytes, qsizetype(read)));
            }
        };
        p.pipeLook.setInterval(kPipeLookMs);
        connect(&p.pipeLook, &QTimer::timeout, this, look);
        p.pipeLook.start();
        QTimer::singleShot(0, this, look);
    } else {
        // A file, or NUL: read at once, as it never waits.
        QTimer::singleShot(0, this, [this, end] {
            char bytes[kChunk];
            DWORD read = 0;
            while (::ReadFile(m_platform->input, bytes, kChunk, &read, nullptr) && read > 0)
                emit arrived(QByteArray(bytes, qsizetype(read)));
            end();
        });
    }
}

StandardInput::~StandardInput() = default;

} // namespace talvimo
