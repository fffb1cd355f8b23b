#include "link/PortName.h"

namespace talvimo {

QString portDeviceName(const QString &selectorText)
{
    qsizetype first = 0;
    qsizetype last = selectorText.size();
    while (first < last && selectorText.at(first).unicode() < 33)
        ++first;
    while (last > first && selectorText.at(last - 1).unicode() < 33)
        --last;
    const QString name = selectorText.mid(first, last - first);

    if (name.size() == 4 && name.startsWith(QLatin1String("com"), Qt::CaseInsensitive)) {
        const char16_t n = name.at(3).unicode();
        if (n >= u'1' && n <= u'5') {
#ifdef Q_OS_WIN
            return QStringLiteral("COM") + QChar(n);
#else
            return QStringLiteral("/dev/ttyS") + QChar(n - 1);
#endif
        }
    }
    return name;
}

QString portSystemLocation(const QString &deviceName)
{
#ifdef Q_OS_WIN
    return deviceName;
#else
    if (deviceName.startsWith(u'/') || deviceName.startsWith(QLatin1String("./")) ||
        deviceName.startsWith(QLatin1String("../")))
        return deviceName;
    return QStringLiteral("/dev/") + deviceName;
#endif
}

} // namespace talvimo
