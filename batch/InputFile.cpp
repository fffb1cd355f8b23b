/*
 * Reads a whole regular file of at most `limit` bytes, failing with a reason in `why`.
 */
#include "batch/InputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace talvimo {

bool readInputFile(const QString &fileName, qint64 limit, QByteArray *bytes, QString *why)
{
    // Cleared first, so `bytes` is empty after any failure.
    bytes->clear();
    const QFileInfo info(fileName);
    if (!info.exists()) {
        *why = QCoreApplication::translate("Batch", "there is no such file");
        return false;
    }
    if (!info.isFile()) {
        *why = QCoreApplication::translate("Batch", "it is not a regular file");
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return false;
    }
    // Reading one byte past the limit detects an oversize file without reading all of it. With
    // limit 1024, a file of exactly 1024 bytes passes, while one of 1025 is refused as "larger
    // than 1 KiB".
    const QByteArray read = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError) {
        *why = file.errorString();
        return false;
    }
    if (read.size() > limit) {
        *why = QCoreApplication::translate("Batch", "it is larger than %1 KiB").arg(limit / 1024);
        return false;
    }
    *bytes = read;
    return true;
}

} // namespace talvimo
