/*
 * Does the text work between what a user types, the path a port is opened at, and the name Windows
 * lists it under, so that the Windows rules run and are tested on every system. portDeviceName
 * trims the selector text and maps com1 to com5 to the platform's ports. portSystemLocation
 * chooses the opening path. windowsPortLocation adds the "\\.\" device-namespace prefix, and
 * windowsPortName strips it and puts COM in capitals.
 */
#include "link/PortName.h"

namespace talvimo {

namespace {

// "\\.\" or "\\?\", and the same with forward slashes, as Qt writes them.
qsizetype namespacePrefixLength(const QString &name)
{
    // The check below reads indices 0 to 3, so a shorter name cannot carry the prefix.
    if (name.size() < 4)
        return 0;
    const auto slash = [&](qsizetype i) { return name.at(i) == u'\\' || name.at(i) == u'/'; };
    if (slash(0) && slash(1) && (name.at(2) == u'.' || name.at(2) == u'?') && slash(3))
        return 4;
    return 0;
}

} // namespace

QString portDeviceName(const QString &selectorText)
{
    qsizetype first = 0;
    qsizetype last = selectorText.size();
    // Codes below 33 are the space and the control characters, so " com2\n" becomes "com2".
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
            // The ttyS ports are numbered from zero: com1 becomes /dev/ttyS0.
            return QStringLiteral("/dev/ttyS") + QChar(n - 1);
#endif
        }
    }
    return name;
}

QString portSystemLocation(const QString &deviceName)
{
#ifdef Q_OS_WIN
    return windowsPortLocation(deviceName);
#else
    if (deviceName.startsWith(u'/') || deviceName.startsWith(QLatin1String("./")) ||
        deviceName.startsWith(QLatin1String("../")))
        return deviceName;
    return QStringLiteral("/dev/") + deviceName;
#endif
}

QString windowsPortLocation(const QString &deviceName)
{
    // A name holding a slash, a backslash or a drive colon is already a path.
    if (deviceName.isEmpty() || deviceName.contains(u'\\') || deviceName.contains(u'/') ||
        deviceName.contains(u':'))
        return deviceName;
    return QStringLiteral("\\\\.\\") + deviceName;
}

QString windowsPortName(const QString &name)
{
    const QString bare = name.mid(namespacePrefixLength(name));
    // The name must be "com" followed only by digits: "\\.\com12" becomes "COM12", while "com1a",
    // or "com" on its own, keeps its letters.
    if (bare.size() > 3 && bare.startsWith(QLatin1String("com"), Qt::CaseInsensitive)) {
        bool number = true;
        for (qsizetype i = 3; i < bare.size() && number; ++i)
            number = bare.at(i) >= u'0' && bare.at(i) <= u'9';
        if (number)
            return QStringLiteral("COM") + bare.mid(3);
    }
    return bare;
}

} // namespace talvimo
