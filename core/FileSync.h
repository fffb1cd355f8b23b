#pragma once

#include <QFileDevice>
#include <QString>

namespace talvimo {

// Makes what was written to the open file reach the disk now, so that a failing device
// shows as an error here rather than as a file that later holds less. A device or a pipe
// has nothing to sync and is no failure. False, with the system's reason in `reason`.
//
// The system's own: fsync on a POSIX system (FileSyncPosix.cpp), FlushFileBuffers on
// Windows (FileSyncWin.cpp).
bool syncToDisk(QFileDevice &file, QString *reason);

} // namespace talvimo
