#pragma once

#include <QString>

namespace talvimo {

// The folders the system names for the program's data and cache (core/AppPaths.h), before
// any environment variable moves them; empty when the system names none. The window, the
// command-line tool and the batch share them whatever each program calls itself, so they
// are named here rather than after the program.
//
// The system's own: "talvimo" in the user's data and cache folders on a POSIX system
// (StandardFoldersPosix.cpp: ~/.local/share/talvimo, ~/.cache/talvimo on Linux), and on
// Windows, where a program's folders go under its maker's, "Talvimo\Configurator" in the
// user's local application data, with the cache inside it as Qt keeps an application's
// cache there (StandardFoldersWin.cpp).
QString standardDataFolder();
QString standardCacheFolder();

} // namespace talvimo
