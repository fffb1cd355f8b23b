#pragma once

#include <QByteArrayView>
#include <QString>

namespace talvimo {

// Writes `bytes` as the whole of the file at `path`, or leaves the path as it was: the
// bytes go to a new file beside it, reach the disk, and only then take the name. False,
// with `why`, when anything on the way fails (a missing folder, a full disk...). A file
// the program keeps for itself (`Private`) is 0600 whatever the umask; a file the user
// asked for (`Shared`) takes the user's umask.
enum class FileAccess { Shared, Private };
bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString *why,
                         FileAccess access = FileAccess::Shared);

} // namespace talvimo
