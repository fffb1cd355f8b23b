/*
 * Answers the terminal questions with isatty; a terminal on standard error is taken to accept
 * escapes.
 */
#include "core/Terminal.h"

#include <cstdio>
#include <unistd.h>

namespace talvimo {

bool standardInputIsTerminal()
{
    return ::isatty(STDIN_FILENO) == 1;
}

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

bool standardErrorTakesEscapes()
{
    return standardErrorIsTerminal();
}

void writeToStandardError(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    // Flushed so that progress shows at once, even without a newline.
    std::fflush(stderr);
}

} // namespace talvimo
