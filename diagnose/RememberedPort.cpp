#include "diagnose/RememberedPort.h"

#include "core/PrivateFiles.h"

#include <QSettings>

namespace talvimo {

namespace {

const QString kKey = QStringLiteral("ports/lastSucceeded");

QSettings settings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("talvimo"),
                     QStringLiteral("configurator"));
}

} // namespace

QString rememberedPort()
{
    return settings().value(kKey).toString();
}

void rememberPort(const QString &name)
{
    QSettings store = settings();
    if (store.value(kKey).toString() != name) {
        store.setValue(kKey, name);
        syncPrivately(store);
    }
}

} // namespace talvimo
