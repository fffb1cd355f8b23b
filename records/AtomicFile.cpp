#include "records/AtomicFile.h"

#include "core/FileSync.h"
#include "core/PrivateFiles.h"

#include <QSaveFile>

namespace talvimo {

bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString *why, FileAccess access)
{
    // Unbuffered, so that a write the disk cuts short shows in the count (QSaveFile would
    // commit it), and synced here, as commit does not report a failed sync.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    QString reason;
    if (access == FileAccess::Private && !keepFilePrivate(file, &reason)) {
        *why = QStringLiteral("%1 cannot be made private: %2").arg(path, reason);
        return false;
    }
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written != bytes.size()) {
        *why = written < 0
                   ? QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString())
                   : QStringLiteral("%1 cannot be written: only %2 of %3 bytes went "
                                    "to disk (is it full?)")
                         .arg(path)
                         .arg(written)
                         .arg(bytes.size());
        return false;
    }
    if (!syncToDisk(file, &reason)) {
        *why = QStringLiteral("%1 cannot be written: %2").arg(path, reason);
        return false;
    }
    if (!file.commit()) {
        *why = QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace talvimo
