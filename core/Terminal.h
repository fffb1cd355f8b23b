#pragma once

#include <QString>

namespace talvimo {

// What the command-line tool needs to know of the terminal it runs in, and how it writes
// its progress there. The system's own: isatty on a POSIX system (TerminalPosix.cpp), the
// console's modes on Windows (TerminalWin.cpp).

// Whether standard input, or standard error, is a terminal (a Windows console) rather than
// a file or a pipe.
bool standardInputIsTerminal();
bool standardErrorIsTerminal();

// Whether the terminal on standard error moves its cursor as ANSI escapes ask ("\x1b[2A"
// up two lines, "\x1b[J" clear below): every POSIX terminal does, a Windows console once
// its virtual-terminal processing is switched on, which this asks for. False where it
// cannot be had (an old console, or no terminal at all): then nothing is redrawn in place.
bool standardErrorTakesEscapes();

// Writes `text` to standard error at once: in the locale's encoding, and on a Windows
// console as the console's own characters, so that every letter shows whatever its code
// page.
void writeToStandardError(const QString &text);

} // namespace talvimo
