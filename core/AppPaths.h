#pragma once

#include <QString>

namespace talvimo {

// Where the program keeps its own files. Each folder can be moved with an environment
// variable, which the tests use so that they never touch a user's files:
//   TALVIMO_DATA_DIR   backups and the journal  (else "talvimo" in the user's data folder,
//                      ~/.local/share/talvimo on Linux)
//   TALVIMO_CACHE_DIR  serial traces            (else "talvimo" in the user's cache folder,
//                      ~/.cache/talvimo on Linux)
// The folder is created when missing; the empty text if that fails.
QString dataDirectory();
QString cacheDirectory();

// The program's one version number, as --version and About show it.
QString programVersion();

} // namespace talvimo
