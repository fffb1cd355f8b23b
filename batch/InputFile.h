#pragma once

#include <QByteArray>
#include <QString>

namespace talvimo {

// Reads a whole input file of at most `limit` bytes. Refused with a reason: a missing or
// unreadable file, a larger one, and a name that is no regular file (a folder, or a pipe
// or device that could block or never end).
bool readInputFile(const QString &fileName, qint64 limit, QByteArray *bytes, QString *why);

} // namespace talvimo
