/*
 * Counts anything that exists but is neither a file nor a folder as a device, opened under its own
 * name.
 */
#include "core/DeviceName.h"

#include <QFileInfo>

namespace talvimo {

bool namesDevice(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isFile() && !info.isDir();
}

QString deviceOpenName(const QString &fileName)
{
    return fileName;
}

} // namespace talvimo
