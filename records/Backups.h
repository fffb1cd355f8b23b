#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace talvimo {

// The unit's settings kept after each transfer, so that what a unit held before it was
// overwritten, and what went into it, can be found again. A backup is two files with one
// name: the 3,584-byte image as the unit holds it (NAME.bin, which `talvimo show` and
// `diff` read) and a profile of it (NAME.sf, which Load Profile reads, without the siren
// options until profiles keep them). The name says
// when (local time, to the millisecond), which transfer and the unit's SIM number, if
// it has one:
//   2024-05-01_14-03-22.123_download_+4930123456.bin
// The newest `keep` backups stay; older ones are removed as new ones are written.
class BackupStore
{
public:
    static constexpr int kDefaultKeep = 1000; // about 6 MB

    explicit BackupStore(const QString &folder, int keep = kDefaultKeep);

    QString folder() const { return m_folder; }

    // Writes a backup of `image` (3,584 bytes) taken at `when` by a transfer of `kind`
    // ("download", "upload", "verify", "backup") through `port`, which its profile keeps
    // as the port name. Each file is written whole or not at all. Returns the image
    // file's path; empty, with `why`, when the image was not kept. The image is the
    // backup: a unit can hold texts that no profile can (a line break), and then the
    // image is kept alone and `why` says why there is no profile.
    QString write(const QByteArray &image, const QDateTime &when, const QString &kind,
                  const QString &port, QString *why);

    // The image files of the backups, oldest first.
    QStringList backups() const;

    // Removes the oldest backups beyond the limit; files of other names stay.
    void prune();

private:
    QStringList stems() const;

    QString m_folder;
    int m_keep;
};

// The backups folder of this user: "backups" in dataDirectory(), created when missing.
// The empty text if there is no such folder and it cannot be made, with `why` saying why.
QString backupsDirectory(QString *why = nullptr);

// The unit's own SIM number in an image (the text of edt_own), the empty text if none.
QString simNumberOf(const QByteArray &image);

} // namespace talvimo
