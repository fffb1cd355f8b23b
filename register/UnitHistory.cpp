/*
 * Walks the events oldest first, carrying the checksum of the last state whose image is held, and
 * returns them newest first, with each state's differences from the state before.
 */
#include "register/UnitHistory.h"

namespace talvimo {

QList<HistoryEntry> unitHistory(const QList<KnownEvent> &oldestFirst,
                                const std::function<QByteArray(const QString &sha256)> &image)
{
    QList<HistoryEntry> entries;
    QString previous;
    for (const KnownEvent &known : oldestFirst) {
        HistoryEntry h;
        h.event = known.event;
        const RegisterEvent &e = h.event;
        h.state = e.isState() && known.imageKnown;
        if (h.state) {
            if (previous.isEmpty())
                h.first = true;
            else if (previous != e.imageSha256)
                h.changes = compareImages(image(previous), image(e.imageSha256));
            previous = e.imageSha256;
        }
        entries.prepend(h);
    }
    return entries;
}

} // namespace talvimo
