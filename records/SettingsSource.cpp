#include "records/SettingsSource.h"

#include "records/ImageBytes.h"
#include "settings/FieldModel.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"
#include "transfer/TransferGeometry.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvimo {

namespace {

using geometry::kTransferSize;

// What a profile holds: true when at least one of its keys is in the document.
bool holdsProfileKeys(const IniFile &ini)
{
    // A default no file can hold: a value is cut at its first NUL.
    const QString missing(1, QChar(u'\0'));
    for (const ProfileEntry &entry : profileTable()) {
        if (ini.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key), missing) !=
            missing)
            return true;
    }
    return false;
}

LoadedSettings fromProfile(const IniFile &ini)
{
    LoadedSettings loaded;
    loaded.kind = LoadedSettings::Profile;
    FieldModel fields;
    applyProfile(fields, ini);
    loaded.image = downloadImage(fields);
    // The values as the file holds them, before any change rule: what a user wrote.
    for (const ProfileEntry &entry : profileTable()) {
        const int field = fieldIndex(QLatin1StringView(entry.control));
        if (field < 0)
            continue;
        const QString value =
            ini.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                    QString::fromLatin1(entry.loadDefault));
        loaded.deliveryIssues += checkDelivery(field, value);
    }
    return loaded;
}

} // namespace

std::optional<SettingsSource> parseSettingsSource(const QString &text, QString *why)
{
    if (text.isEmpty()) {
        *why = QStringLiteral("An empty SOURCE names nothing.");
        return std::nullopt;
    }
    if (text.startsWith(QLatin1StringView("port:"))) {
        const QString port = text.mid(5).trimmed();
        if (port.isEmpty()) {
            *why = QStringLiteral("\"port:\" needs a device, e.g. port:/dev/ttyUSB0 or port:com1.");
            return std::nullopt;
        }
        return SettingsSource{SettingsSource::Port, port};
    }
    if (text.startsWith(QLatin1StringView("file:"))) {
        if (text.size() == 5) {
            *why = QStringLiteral("\"file:\" needs a file name.");
            return std::nullopt;
        }
        return SettingsSource{SettingsSource::File, text.mid(5)};
    }
    // "tcp:unit" or "com1:" is no file name anyone means, unless such a file exists.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QRegularExpressionMatch match = scheme.match(text);
    if (match.hasMatch() && !QFileInfo::exists(text)) {
        *why = QStringLiteral("\"%1\" is no SOURCE: give a profile (.sf), an image file of "
                              "3,584 bytes, or port:DEVICE.")
                   .arg(text);
        return std::nullopt;
    }
    return SettingsSource{SettingsSource::File, text};
}

std::optional<LoadedSettings> loadSettingsFile(const QString &path, QString *why)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *why = QStringLiteral("%1 does not exist.").arg(path);
        return std::nullopt;
    }
    if (!info.isFile()) {
        // A folder, or a pipe or device that could block or never end.
        *why = QStringLiteral("%1 is not a regular file.").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.read(kMaxProfileFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        *why = QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }

    const bool namedProfile =
        info.suffix().compare(QLatin1StringView("sf"), Qt::CaseInsensitive) == 0;
    if (!namedProfile && bytes.size() == kTransferSize)
        return LoadedSettings{LoadedSettings::Image, bytes, {}};
    if (bytes.size() > kMaxProfileFileSize) {
        *why = QStringLiteral("%1 is too large to be a profile.").arg(path);
        return std::nullopt;
    }
    const IniFile ini = IniFile::parse(bytes);
    if (!ini.isSupported()) {
        *why = QStringLiteral("%1 is UTF-16 text, which a profile cannot be.").arg(path);
        return std::nullopt;
    }
    if (!holdsProfileKeys(ini)) {
        *why = namedProfile
                   ? QStringLiteral("%1 is not a profile: none of a profile's keys is in it.")
                         .arg(path)
                   : QStringLiteral("%1 is neither a profile (none of a profile's keys is in "
                                    "it) nor an image of the unit's 3,584 bytes (it has %2).")
                         .arg(path)
                         .arg(bytes.size() == 1 ? QStringLiteral("1 byte")
                                                : QStringLiteral("%1 bytes").arg(bytes.size()));
        return std::nullopt;
    }
    return fromProfile(ini);
}

} // namespace talvimo
