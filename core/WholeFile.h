#pragma once

#include <QByteArray>
#include <QString>

namespace talvimo {

// Writes `bytes` as the whole content of the file and checks every step (the write, the
// flush to the disk, the close), so that a full disk or a failing device is an error and
// never a file that silently holds less. A regular file, or a new one, is replaced whole:
// the content goes into a file beside it, which is renamed over it only when complete, and
// the old file's permissions stay. A device or a pipe that stands at the name (/dev/full,
// /dev/stdout, a shell's process substitution) is written directly, never replaced.
// False on failure, with the system's reason in `why`.
bool writeWholeFile(const QString &fileName, const QByteArray &bytes, QString *why);

} // namespace talvimo
