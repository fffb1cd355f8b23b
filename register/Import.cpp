#include "register/Import.h"

#include "records/Backups.h"
#include "records/Journal.h"
#include "records/JournalErasure.h"
#include "register/Register.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace talvimo {

namespace {

constexpr qint64 kImageSize = 3584;

// The image of a backup, or empty with `why`.
QByteArray readImage(const QString &path, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return {};
    }
    const QByteArray bytes = file.read(kImageSize + 1);
    if (bytes.size() != kImageSize) {
        *why = QCoreApplication::translate("Import", "%1 bytes, not the 3,584 of a unit's settings")
                   .arg(bytes.size());
        return {};
    }
    return bytes;
}

// A line as the journal writes one: UTF-8 without control characters (it writes them "?"),
// a direction the recorder records, a SHA-256 in hex or none, and the backup by its file
// name alone, in the backups folder (QDir takes a name starting with ':' for one of Qt's
// resources). Any other line is damaged: its fields are no transfer's.
bool writtenByTheJournal(QByteArrayView line, const JournalEntry &e)
{
    static const QStringList directions{QStringLiteral("download"), QStringLiteral("upload"),
                                        QStringLiteral("verify"), QStringLiteral("backup")};
    if (line.endsWith('\r'))
        line.chop(1); // read as part of the line end
    const auto hex = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); };
    return line.isValidUtf8() &&
           std::none_of(line.begin(), line.end(),
                        [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7F; }) &&
           directions.contains(e.direction) &&
           (e.sha256.isEmpty() ||
            (e.sha256.size() == 64 && std::all_of(e.sha256.begin(), e.sha256.end(), hex))) &&
           (e.backup.isEmpty() ||
            (!e.backup.contains(u'/') && !e.backup.contains(u'\\') && !e.backup.startsWith(u':') &&
             e.backup != u"." && e.backup != u".."));
}

// Whether another program has the register open: each of SQLite's connections holds a read
// lock on byte 128 of the log's index (the -shm file) while it is open. (Windows lets no
// program move a file another has open.)
bool openElsewhere(const QString &path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path + QStringLiteral("-shm")).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 128;
    lock.l_len = 1;
    const bool held = ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
#else
    Q_UNUSED(path);
    return false;
#endif
}

} // namespace

ImportResult importRecords(Register &reg, const QString &folder)
{
    ImportResult result;
    QString why;
    if (!reg.begin(&why)) {
        result.ok = false;
        result.problems
            << QCoreApplication::translate("Import", "The register cannot be written: %1").arg(why);
        return result;
    }
    const QDir dir(folder);
    auto add = [&](const RegisterEvent &event, const QString &what) {
        switch (reg.record(event, &why)) {
        case Register::Added::New:
            ++result.added;
            return true;
        case Register::Added::Known:
            ++result.known;
            return true;
        case Register::Added::Failed:
            result.problems << QCoreApplication::translate("Import",
                                                           "%1: not added to the register: %2")
                                   .arg(what, why);
            result.ok = false;
            return false;
        }
        return false;
    };

    QFile journal(dir.filePath(QStringLiteral("journal.csv")));
    if (journal.exists()) {
        if (!journal.open(QIODevice::ReadOnly)) {
            result.problems << QStringLiteral("%1: %2").arg(journal.fileName(),
                                                            journal.errorString());
        } else {
            const QList<QByteArray> lines = journal.readAll().split('\n');
            QSet<QString> backupsNamed; // by the lines read so far
            for (qsizetype i = 0; i < lines.size() && result.ok; ++i) {
                const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
                if (line.isEmpty() || Journal::isHeader(line))
                    continue;
                const QString where =
                    QCoreApplication::translate("Import", "journal.csv, line %1").arg(i + 1);
                const std::optional<JournalEntry> entry = Journal::parseLine(line);
                if (!entry || !writtenByTheJournal(line, *entry)) {
                    result.problems
                        << QCoreApplication::translate("Import",
                                                       "%1: not a whole journal line (%2)")
                               .arg(where)
                               .arg(i + 1 == lines.size() ? QCoreApplication::translate(
                                                                "Import", "cut short at the end")
                                                          : QCoreApplication::translate(
                                                                "Import", "unreadable fields"));
                    continue;
                }
                if (isTombstone(*entry))
                    continue; // what an erasure left of a unit's transfer: no unit's event
                RegisterEvent event = eventFromJournal(*entry, {});
                // A backup is one transfer's: a later line naming it too is kept without it.
                const bool namedBefore =
                    !entry->backup.isEmpty() && backupsNamed.contains(entry->backup);
                backupsNamed.insert(entry->backup);
                if (reg.hasEvent(event.key)) {
                    ++result.known;
                    continue;
                }
                if (!entry->backup.isEmpty()) {
                    const QString path = dir.filePath(entry->backup);
                    QString reason;
                    const QByteArray image = readImage(path, &reason);
                    if (!image.isEmpty())
                        event = eventFromJournal(*entry, image);
                    else if (QFileInfo::exists(path))
                        result.problems << QStringLiteral("%1: %2").arg(entry->backup, reason);
                    // A backup removed since (the oldest go) leaves its line without image.
                    // One holding other settings than the line says is not its backup: it
                    // stands as an event of its own, as a backup no line names.
                    if (namedBefore || (!image.isEmpty() && event.image.isEmpty())) {
                        event.backupImage.clear();
                        event.backupProfile.clear();
                    }
                }
                add(event, where);
            }
        }
    }

    const QStringList backups = BackupStore(folder).backups();
    for (const QString &path : backups) {
        if (!result.ok)
            break;
        const QString name = QFileInfo(path).fileName();
        if (reg.hasBackup(name)) {
            ++result.known;
            continue;
        }
        QString reason;
        const QByteArray image = readImage(path, &reason);
        if (image.isEmpty()) {
            result.problems << QStringLiteral("%1: %2").arg(name, reason);
            ++result.orphans;
            continue;
        }
        const RegisterEvent event = eventFromBackup(name, image);
        if (event.key.isEmpty()) {
            result.problems << QCoreApplication::translate("Import",
                                                           "%1: not a name a backup is given")
                                   .arg(name);
            ++result.orphans;
            continue;
        }
        if (!add(event, name))
            ++result.orphans;
    }
    if (!result.ok) {
        reg.rollback();
        return result;
    }
    if (!reg.commit(&why)) {
        reg.rollback();
        result.ok = false;
        result.problems
            << QCoreApplication::translate("Import", "The register cannot be written: %1").arg(why);
    }
    return result;
}

bool setRegisterAside(const QString &path, QString *aside, QString *why)
{
    if (openElsewhere(path)) {
        *why =
            QCoreApplication::translate("Import", "%1 is open in another program (the window, or a "
                                                  "transfer): close it, then try again.")
                .arg(path);
        return false;
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    *aside = QStringLiteral("%1.unreadable-%2").arg(path, stamp);
    for (int n = 2; QFileInfo::exists(*aside); ++n)
        *aside = QStringLiteral("%1.unreadable-%2-%3").arg(path, stamp).arg(n);
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (!QFileInfo::exists(path + suffix))
            continue;
        QFile file(path + suffix);
        if (!file.rename(*aside + suffix)) {
            *why = QCoreApplication::translate("Import", "%1 cannot be moved aside: %2")
                       .arg(path + suffix, file.errorString());
            return false;
        }
    }
    return true;
}

} // namespace talvimo
