#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace talvimo {

// The journal's file as the system holds it (records/Journal.h says what goes in it): the
// lock that appenders and an erasure share, reading what an appender follows, and a line
// appended in one write that reaches the disk. Closed, and the lock freed, when it goes; the
// system frees the lock of a program that dies holding it.
//
// The system's own. On a POSIX system (JournalFilePosix.cpp) the lock is flock() on the
// journal itself, and an appender that waited while an erasure replaced the file opens the
// new one. On Windows (JournalFileWin.cpp) a file open elsewhere cannot be renamed over, so
// the lock is LockFileEx() on "journal.csv.lock" beside the journal, a file that is never
// replaced, and the journal is opened only under it.
class JournalFile
{
public:
    JournalFile();
    ~JournalFile();
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    // Opens the journal at `path` to append to it, made when missing, under the exclusive
    // lock (waiting for it). False, with the system's reason.
    bool openToAppend(const QString &path, QString *reason);
    // Takes the same lock for replacing the existing journal at `path` whole, by a file
    // renamed over it.
    bool lockToReplace(const QString &path, QString *reason);

    // The size of the file open to append to; -1 when it cannot be told.
    qint64 size() const;
    // `count` bytes from `offset`; fewer when they cannot be read.
    QByteArray read(qint64 offset, qint64 count) const;
    // `bytes` at the file's end in one write, then synced to the disk. False, with the
    // system's reason (a disk full before the last byte is one).
    bool append(const QByteArray &bytes, QString *reason);

private:
    struct Handles;
    std::unique_ptr<Handles> m_handles;
};

} // namespace talvimo
