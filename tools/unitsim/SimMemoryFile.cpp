/*
 * Reads the unit's memory from a file into UnitProtocol and writes it back out, turning each
 * failure into a sentence that names the file.
 */
#include "SimMemoryFile.h"

#include "UnitProtocol.h"
#include "core/WholeFile.h"

#include <QFile>

namespace talvimo::unitsim {

bool loadMemory(UnitProtocol &protocol, const QString &path, QString *why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // Reading one byte past the memory size finds an oversized file without asking for its size: a
    // 4,000-byte file gives 3,585 bytes and is refused, and a 100-byte file loads only the first
    // 100 cells.
    const QByteArray bytes = file.read(UnitProtocol::kMemorySize + 1);
    if (bytes.size() > UnitProtocol::kMemorySize) {
        *why = QStringLiteral("%1 holds more than the unit's %2 bytes")
                   .arg(path)
                   .arg(UnitProtocol::kMemorySize);
        return false;
    }
    protocol.setMemory(bytes);
    return true;
}

bool dumpMemory(const UnitProtocol &protocol, const QString &path, QString *why)
{
    QString error;
    if (talvimo::writeWholeFile(path, protocol.memory(), &error))
        return true;
    *why = QStringLiteral("%1: %2").arg(path, error);
    return false;
}

} // namespace talvimo::unitsim
