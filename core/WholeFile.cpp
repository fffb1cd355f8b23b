#include "core/WholeFile.h"

#include "core/DeviceName.h"
#include "core/FileSync.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace talvimo {

namespace {

constexpr QFileDevice::Permissions kModeBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QString cannotWrite(const QString &reason)
{
    return QCoreApplication::translate("ProfileFile", "The file cannot be written: %1").arg(reason);
}

// Unbuffered, so that a short or failed write shows in its count rather than in a flush
// that nobody checks.
bool writeAll(QFileDevice &file, const QByteArray &bytes, QString *why)
{
    const qint64 written = file.write(bytes);
    if (written == bytes.size())
        return true;
    *why = written < 0 ? cannotWrite(file.errorString())
                       : cannotWrite(QCoreApplication::translate(
                                         "ProfileFile", "only %1 of %2 bytes went out (is the disk "
                                                        "full?)")
                                         .arg(written)
                                         .arg(bytes.size()));
    return false;
}

bool syncAll(QFileDevice &file, QString *why)
{
    QString reason;
    if (syncToDisk(file, &reason))
        return true;
    *why = cannotWrite(reason);
    return false;
}

bool writeDirectly(const QString &fileName, const QByteArray &bytes, QString *why)
{
    QFile file(deviceOpenName(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = cannotWrite(file.errorString());
        return false;
    }
    if (!writeAll(file, bytes, why) || !syncAll(file, why))
        return false;
    file.close();
    if (file.error() != QFileDevice::NoError) {
        *why = cannotWrite(file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool writeWholeFile(const QString &fileName, const QByteArray &bytes, QString *why)
{
    QString reason;
    const QFileInfo info(fileName);
    bool written = false;
    if (namesDevice(fileName)) {
        // Replacing a device node or a pipe by a file of that name would break it for
        // everyone (and the superuser may create files in /dev).
        written = writeDirectly(fileName, bytes, &reason);
    } else {
        // QSaveFile writes a temporary file beside the target (through a symbolic link,
        // beside the link's target) and renames it over the target. Its commit ignores a
        // failed sync, so sync here; and it folds this user's rights into the owner's
        // permissions, so set the old mode exactly.
        QSaveFile out(fileName);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = cannotWrite(out.errorString());
        } else {
            if (info.exists())
                out.setPermissions(info.permissions() & kModeBits);
            written = writeAll(out, bytes, &reason) && syncAll(out, &reason);
            if (written && !out.commit()) {
                reason = cannotWrite(out.errorString());
                written = false;
            }
        }
    }
    if (!written && why)
        *why = reason;
    return written;
}

} // namespace talvimo
