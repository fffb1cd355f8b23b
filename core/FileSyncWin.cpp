#include "core/FileSync.h"

#include <io.h>
#include <windows.h>

// What a QSaveFile holds reaches the disk here, before its commit renames it over the old
// file with MoveFileEx(MOVEFILE_REPLACE_EXISTING): a rename within one folder, which NTFS
// journals (MOVEFILE_WRITE_THROUGH matters only where a move is a copy to another volume).
namespace talvimo {

bool syncToDisk(QFileDevice &file, QString *reason)
{
    // Qt hands out the file as a C runtime descriptor over its own handle.
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE) {
        *reason = qt_error_string(ERROR_INVALID_HANDLE);
        return false;
    }
    // A console, a pipe or NUL has nothing to sync.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return true;
    if (!::FlushFileBuffers(handle)) {
        *reason = qt_error_string(int(::GetLastError()));
        return false;
    }
    return true;
}

} // namespace talvimo
