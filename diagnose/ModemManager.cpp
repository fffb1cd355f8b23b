#include "diagnose/ModemManager.h"

#include "diagnose/PortHolders.h"

#include <QDir>

namespace talvimo {

bool modemManagerRunning()
{
    // Every process's name is visible to every user, unlike its descriptors.
    const QStringList entries =
        QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (isPid && programOf(pid) == u"ModemManager")
            return true;
    }
    return false;
}

} // namespace talvimo
