#pragma once

#include "register/Register.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace talvimo {

// An event of a unit as a register or the team's server holds it, and whether the settings
// image it names is held there too.
struct KnownEvent
{
    RegisterEvent event;
    bool imageKnown = false;
};

// The history of a unit from its events, oldest first: newest first, each state with what it
// changed from the state before (its images from `image`).
QList<HistoryEntry> unitHistory(const QList<KnownEvent> &oldestFirst,
                                const std::function<QByteArray(const QString &sha256)> &image);

} // namespace talvimo
