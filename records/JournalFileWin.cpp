// The journal's file on Windows. A file that any program holds open without letting others
// delete it cannot be renamed over, and an appender that held the journal while it waited
// for the lock would hold up an erasure's rename: so the lock is on a file of its own,
// journal.csv.lock beside the journal, which nothing renames, and the journal is opened
// only once the lock is held, and closed before it is freed.
//
// The journal is opened with FILE_APPEND_DATA alone of the write rights, so that every
// write goes to the file's end as the file stands then, and shared for reading, writing and
// deleting, so that a reader or an erasure is never refused because of it.
#include "core/PrivateFiles.h"
#include "records/JournalFile.h"

#include <QDir>
#include <windows.h>

namespace talvimo {

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::wstring nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString lastError()
{
    return qt_error_string(int(::GetLastError()));
}

} // namespace

struct JournalFile::Handles
{
    HANDLE lock = INVALID_HANDLE_VALUE;
    HANDLE file = INVALID_HANDLE_VALUE;
    bool locked = false;

    // Opens the lock file beside the journal, made when missing, and waits for the lock.
    bool takeLock(const QString &path, QString *reason)
    {
        lock = ::CreateFileW(nativeName(path + QStringLiteral(".lock")).c_str(),
                             GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (lock == INVALID_HANDLE_VALUE) {
            *reason = lastError();
            return false;
        }
        if (::GetLastError() != ERROR_ALREADY_EXISTS)
            keepPathPrivate(path + QStringLiteral(".lock"));
        // The whole of any file there could be; Windows frees it when a holder dies.
        OVERLAPPED whole = {};
        if (!::LockFileEx(lock, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
            *reason = lastError();
            return false;
        }
        locked = true;
        return true;
    }
};

JournalFile::JournalFile() : m_handles(std::make_unique<Handles>()) {}

JournalFile::~JournalFile()
{
    // The journal is closed before the lock is freed: the next holder may rename over it.
    if (m_handles->file != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_handles->file);
    if (m_handles->locked) {
        OVERLAPPED whole = {};
        ::UnlockFileEx(m_handles->lock, 0, MAXDWORD, MAXDWORD, &whole);
    }
    if (m_handles->lock != INVALID_HANDLE_VALUE)
        ::CloseHandle(m_handles->lock);
}

bool JournalFile::openToAppend(const QString &path, QString *reason)
{
    if (!m_handles->takeLock(path, reason))
        return false;
    m_handles->file =
        ::CreateFileW(nativeName(path).c_str(),
                      FILE_READ_DATA | FILE_READ_ATTRIBUTES | FILE_APPEND_DATA | SYNCHRONIZE,
                      kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_handles->file == INVALID_HANDLE_VALUE) {
        *reason = lastError();
        return false;
    }
    // Made in the journal's private folder it takes the folder's access list, but a journal
    // copied in, or made where the list is not passed on, is tightened here.
    keepPathPrivate(path);
    return true;
}

bool JournalFile::lockToReplace(const QString &path, QString *reason)
{
    return m_handles->takeLock(path, reason);
}

qint64 JournalFile::size() const
{
    LARGE_INTEGER size = {};
    return ::GetFileSizeEx(m_handles->file, &size) ? qint64(size.QuadPart) : -1;
}

QByteArray JournalFile::read(qint64 offset, qint64 count) const
{
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    // On a handle opened for synchronous use, the offset in OVERLAPPED is where the read
    // begins, and it waits for the bytes.
    OVERLAPPED at = {};
    at.Offset = DWORD(quint64(offset) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(quint64(offset) >> 32);
    DWORD read = 0;
    if (!::ReadFile(m_handles->file, bytes.data(), DWORD(count), &read, &at))
        read = 0;
    bytes.truncate(qsizetype(read));
    return bytes;
}

bool JournalFile::append(const QByteArray &bytes, QString *reason)
{
    DWORD written = 0;
    if (!::WriteFile(m_handles->file, bytes.constData(), DWORD(bytes.size()), &written, nullptr)) {
        *reason = lastError();
        return false;
    }
    if (written != DWORD(bytes.size())) {
        *reason = qt_error_string(ERROR_DISK_FULL); // cut short
        return false;
    }
    if (!::FlushFileBuffers(m_handles->file)) {
        *reason = lastError();
        return false;
    }
    return true;
}

} // namespace talvimo
