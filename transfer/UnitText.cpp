/*
 * Shows the engine's fixed English texts in the current language; listing all of them under the
 * UnitText context lets lupdate extract them.
 */
#include "transfer/UnitText.h"

#include <QCoreApplication>

namespace talvimo {

namespace {

// Every text the engine shows or an outcome is named by, listed once for lupdate.
[[maybe_unused]] const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("UnitText", "Com Is Error"),
    QT_TRANSLATE_NOOP("UnitText", "Com Is Close"),
    QT_TRANSLATE_NOOP("UnitText", "Connecting device...."),
    QT_TRANSLATE_NOOP("UnitText", "UpLoading...."),
    QT_TRANSLATE_NOOP("UnitText", "DownLoad Success"),
    QT_TRANSLATE_NOOP("UnitText", "UpLoad Success"),
    QT_TRANSLATE_NOOP("UnitText", "Command Over Time"),
    QT_TRANSLATE_NOOP("UnitText", "success"),
    QT_TRANSLATE_NOOP("UnitText", "port error"),
    QT_TRANSLATE_NOOP("UnitText", "stopped"),
    QT_TRANSLATE_NOOP("UnitText", "no answer"),
    QT_TRANSLATE_NOOP("UnitText", "verify failed"),
};

} // namespace

QString unitText(const QString &english)
{
    // An empty text skips the lookup; any other is converted to UTF-8 and looked up under
    // UnitText, coming back unchanged when no installed catalog holds it.
    return english.isEmpty()
               ? english
               : QCoreApplication::translate("UnitText", english.toUtf8().constData());
}

} // namespace talvimo
