/*
 * Turns a command-line SOURCE text into a kind and a name, then reads a named file as either a raw
 * settings image or a profile. parseSettingsSource only sorts the text by its prefix and never
 * opens anything. loadSettingsFile decides between image and profile by suffix and size, and
 * otherwise falls back to readProfile. fromProfile turns an accepted profile into the bytes a
 * download would encode, together with its delivery issues. Every refusal returns nullopt and
 * writes its reason through `why`, so callers must pass a non-null pointer.
 */
#include "records/SettingsSource.h"

#include "records/ImageBytes.h"
#include "settings/FieldModel.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"
#include "settings/ProfileCheck.h"
#include "settings/ProfileFile.h"
#include "transfer/TransferGeometry.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvimo {

namespace {

using geometry::kTransferSize;

// The image comes from encoding the profile's values through a fresh FieldModel with
// downloadImage, so it holds what a download would send, not the file's raw text.
LoadedSettings fromProfile(const IniFile &ini)
{
    LoadedSettings loaded;
    loaded.kind = LoadedSettings::Profile;
    FieldModel fields;
    applyProfile(fields, ini);
    loaded.image = downloadImage(fields);
    // The values as the file holds them, before any change rule: what a user wrote.
    for (const ProfileIssue &issue : checkProfileDelivery(ini))
        loaded.deliveryIssues += issue.issue;
    return loaded;
}

} // namespace

std::optional<SettingsSource> parseSettingsSource(const QString &text, QString *why)
{
    if (text.isEmpty()) {
        *why = QCoreApplication::translate("SettingsSource", "An empty SOURCE names nothing.");
        return std::nullopt;
    }
    // The prefixes match case-sensitively and are tested before the scheme rule below, so
    // "port:com1" is a port even though it also looks like a scheme. mid(5) drops the
    // five-character prefix, and trimming makes "port:  " count as empty.
    if (text.startsWith(QLatin1StringView("port:"))) {
        const QString port = text.mid(5).trimmed();
        if (port.isEmpty()) {
            *why = QCoreApplication::translate(
                "SettingsSource", "\"port:\" needs a device, e.g. port:/dev/ttyUSB0 or port:com1.");
            return std::nullopt;
        }
        return SettingsSource{SettingsSource::Port, port};
    }
    if (text.startsWith(QLatin1StringView("unit:"))) {
        const QString unit = text.mid(5).trimmed();
        if (unit.isEmpty()) {
            *why = QStringLiteral("\"unit:\" needs the unit's SIM number, e.g. "
                                  "unit:+358401234567.");
            return std::nullopt;
        }
        return SettingsSource{SettingsSource::Unit, unit};
    }
    // Unlike port and unit, the name after "file:" is kept untrimmed, so leading blanks or colons
    // in a file name survive; only the bare "file:" is refused.
    if (text.startsWith(QLatin1StringView("file:"))) {
        if (text.size() == 5) {
            *why = QCoreApplication::translate("SettingsSource", "\"file:\" needs a file name.");
            return std::nullopt;
        }
        return SettingsSource{SettingsSource::File, text.mid(5)};
    }
    // "tcp:unit" or "com1:" is no file name anyone means, unless such a file exists.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    const QRegularExpressionMatch match = scheme.match(text);
    // The existence check lets a real file literally named "tcp:unit" through as a file.
    if (match.hasMatch() && !QFileInfo::exists(text)) {
        *why = QCoreApplication::translate(
                   "SettingsSource", "\"%1\" is no SOURCE: give a profile (.sf), an image file of "
                                     "3,584 bytes, port:DEVICE or unit:SIM.")
                   .arg(text);
        return std::nullopt;
    }
    // The file's existence is not checked here; loadSettingsFile reports a missing file.
    return SettingsSource{SettingsSource::File, text};
}

std::optional<LoadedSettings> loadSettingsFile(const QString &path, QString *why)
{
    const QFileInfo info(path);
    const bool namedProfile =
        info.suffix().compare(QLatin1StringView("sf"), Qt::CaseInsensitive) == 0;
    // An image is a regular file of exactly the unit's size; anything else is judged as a
    // profile, as Load Profile judges it.
    if (!namedProfile && info.isFile() && info.size() == kTransferSize) {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The read's size is checked again because the open can fail or the file can change after
        // it was measured; a short read falls through to the profile reader.
        if (bytes.size() == kTransferSize)
            return LoadedSettings{LoadedSettings::Image, bytes, {}};
    }
    const ProfileDocument profile = readProfile(path);
    if (profile.usable())
        return fromProfile(profile.ini);
    const bool neither =
        profile.problem == ProfileProblem::NoValues || profile.problem == ProfileProblem::NotText;
    // The "neither" wording is used only for files not named .sf. A .sf file, or any other
    // problem, gets the profile reader's own reason prefixed with the path.
    if (!namedProfile && neither) {
        *why =
            QCoreApplication::translate(
                "SettingsSource", "%1 is neither a profile (none of a profile's keys is in it) nor "
                                  "an image of the unit's 3,584 bytes (it has %2).")
                .arg(path, info.size() == 1
                               ? QCoreApplication::translate("SettingsSource", "1 byte")
                               : QCoreApplication::translate("SettingsSource", "%1 bytes")
                                     .arg(info.size()));
    } else {
        *why = QStringLiteral("%1: %2").arg(path, profile.why);
    }
    return std::nullopt;
}

} // namespace talvimo
