#pragma once

#include <QString>

namespace talvimo {

// How a folder the program keeps stands, as each system's form of core/PrivateFiles.h
// finds it, and the text that says why one is refused.
enum class FolderFound { Fine, Link, Foreign, Shared, NotThere };

// "the data folder /x is a symbolic link, ...", in the user's language; `kind` as
// makePrivateFolder() takes it, `owner` for a Foreign folder, `error` (the system's reason)
// for one that is NotThere.
QString folderRefusal(FolderFound found, const QString &kind, const QString &path,
                      const QString &owner, const QString &error);

} // namespace talvimo
