#include "core/FileSync.h"

#include <cerrno>
#include <unistd.h>

namespace talvimo {

bool syncToDisk(QFileDevice &file, QString *reason)
{
    // EINVAL: a device or pipe that has nothing to sync.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        *reason = qt_error_string(errno);
        return false;
    }
    return true;
}

} // namespace talvimo
