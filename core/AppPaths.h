#pragma once

#include <QString>

namespace talvimo {

// Where the program keeps its own files. Each folder can be moved with an environment
// variable, which the tests use so that they never touch a user's files:
//   TALVIMO_DATA_DIR   backups and the journal  (else "talvimo" in the user's data folder,
//                      ~/.local/share/talvimo on Linux; on Windows
//                      %LOCALAPPDATA%\Talvimo\Configurator)
//   TALVIMO_CACHE_DIR  serial traces            (else "talvimo" in the user's cache folder,
//                      ~/.cache/talvimo on Linux; on Windows the data folder's "cache")
// (core/StandardFolders.h).
// The folder is created when missing, for this user alone (core/PrivateFiles.h); the empty
// text if that fails, with `why` saying so. A folder that is a symbolic link or belongs to
// another user is refused, with its reason.
QString dataDirectory(QString *why = nullptr);
QString cacheDirectory(QString *why = nullptr);

// Makes a relative TALVIMO_DATA_DIR or TALVIMO_CACHE_DIR absolute, from the folder the
// program started in: called first thing, so that the folders stay where they were named
// whatever the current folder is later.
void anchorFolderVariables();

// Creates the folder `path` and the folders above it that are missing. False, with `why`
// naming the folder that could not be made and the system's reason, when that fails.
bool makeFolder(const QString &path, QString *why = nullptr);

// The program's one version number, as --version and About show it.
QString programVersion();

} // namespace talvimo
