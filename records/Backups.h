#pragma once

#include "core/Pruning.h"
#include "core/Retention.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace talvimo {

// The unit's settings kept after each transfer, so that what a unit held before it was
// overwritten, and what went into it, can be found again. A backup is two files with one
// name: the 3,584-byte image as the unit holds it (NAME.bin, which `talvimo show` and
// `diff` read) and a profile of it (NAME.sf, which Load Profile reads, without the siren
// options until profiles keep them). The name says
// when (local time, to the millisecond), which transfer and the unit's SIM number, if
// it has one:
//   2024-05-01_14-03-22.123_download_+4930123456.bin
// Each unit's first backup stays for ever, and its `keep` backups written last; older ones
// are removed as new ones are written, in the order they were written rather than by their
// names, and never the one just written (core/Pruning.h). A unit is known by the SIM
// number its backups hold (unitNumberKey()); the backups of units without one count as one
// unit's.
QString unitNumberKey(const QString &sim);

class BackupStore
{
public:
    explicit BackupStore(const QString &folder, int keep = RetentionPolicy::kDefaultBackups);

    QString folder() const { return m_folder; }

    // Writes a backup of `image` (3,584 bytes) taken at `when` by a transfer of `kind`
    // ("download", "upload", "verify", "backup") through `port`, which its profile keeps
    // as the port name. Each file is written whole or not at all. Returns the image
    // file's path; empty, with `why`, when the image was not kept. The image is the
    // backup: a unit can hold texts that no profile can (a line break), and then the
    // image is kept alone and `why` says why there is no profile. Then prunes the folder,
    // sparing this backup.
    QString write(const QByteArray &image, const QDateTime &when, const QString &kind,
                  const QString &port, QString *why);

    // The image files of the backups, oldest first by their names.
    QStringList backups() const;

    // The files of the backups each unit has beyond its first and its `keep` newest, those
    // written longest ago first; never of the backup of `spare` (an image file's path), nor
    // files of other names. Its note: the backups that go although their names sort after a
    // backup of the same unit that stays (pruningNote()).
    Removal removal(const QString &spare = {}) const;

    // The files of every backup whose SIM number (as the unit holds it, read from the
    // backup, or from its name when its files cannot be read) `isUnits` takes: what an
    // erasure of that unit removes. `sims` gets the numbers those backups held.
    QStringList filesOf(const std::function<bool(const QString &sim)> &isUnits,
                        QStringList *sims = nullptr) const;

    // Removes what removal() names. Returns what the user should hear about it: its note,
    // and the files that could not be removed; empty when nothing.
    QString prune(const QString &spare = {});

    // What the last write()'s pruning had to say; empty when nothing.
    QString pruneNote() const { return m_pruneNote; }

private:
    QStringList stems() const;
    QString simOf(const QString &stem) const;
    QString unitOf(const QString &stem) const { return unitNumberKey(simOf(stem)); }

    QString m_folder;
    int m_keep;
    QString m_pruneNote;
};

// The backups folder of this user: "backups" in dataDirectory(), created when missing.
// The empty text if there is no such folder and it cannot be made, with `why` saying why.
QString backupsDirectory(QString *why = nullptr);

// The unit's own SIM number in an image (the text of edt_own), the empty text if none.
QString simNumberOf(const QByteArray &image);

// A SIM number as the backups are grouped by it: its digits, after a "+" if one comes
// before them, so that "+49 30 1234" and "+4930-1234" are one unit. The empty text for a
// number without digits. (A number typed once with its country code and once without
// counts as two units, each keeping its own.)
QString unitNumberKey(const QString &sim);

} // namespace talvimo
