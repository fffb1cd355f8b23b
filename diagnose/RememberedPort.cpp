/*
 * Stores and reads the last port name under one settings key.
 */
#include "diagnose/RememberedPort.h"

#include "core/PrivateFiles.h"
#include "core/SharedSettings.h"

namespace talvimo {

namespace {

const QString kKey = QStringLiteral("ports/lastSucceeded");

SharedSettings settings()
{
    return SharedSettings();
}

} // namespace

QString rememberedPort()
{
    return settings().value(kKey).toString();
}

void rememberPort(const QString &name)
{
    SharedSettings store = settings();
    // Writing and syncing only on change leaves the settings file untouched when the same port
    // succeeds again.
    if (store.value(kKey).toString() != name) {
        store.setValue(kKey, name);
        syncPrivately(store);
    }
}

} // namespace talvimo
