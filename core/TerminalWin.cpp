#include "core/Terminal.h"

#include <cstdio>
#include <windows.h>

namespace talvimo {

namespace {

// The console behind a standard handle; null when the handle is a file, a pipe or none.
HANDLE consoleOf(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

} // namespace

bool standardInputIsTerminal()
{
    return consoleOf(STD_INPUT_HANDLE) != nullptr;
}

bool standardErrorIsTerminal()
{
    return consoleOf(STD_ERROR_HANDLE) != nullptr;
}

bool standardErrorTakesEscapes()
{
    const HANDLE console = consoleOf(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (console == nullptr || !::GetConsoleMode(console, &mode))
        return false;
    if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0)
        return true;
    // Windows 10 and later; an older console refuses the mode, and prints escapes as text.
    return ::SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void writeToStandardError(const QString &text)
{
    std::fflush(stderr); // whatever went out through the C library comes first
    if (const HANDLE console = consoleOf(STD_ERROR_HANDLE)) {
        DWORD written = 0;
        ::WriteConsoleW(console, reinterpret_cast<const wchar_t *>(text.utf16()),
                        DWORD(text.size()), &written, nullptr);
        return;
    }
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace talvimo
