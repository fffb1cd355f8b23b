#include "settings/Profile.h"

#include "settings/FieldModel.h"
#include "settings/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace talvimo {

namespace {

// clang-format off
constexpr std::array<ProfileEntry, kProfileEntryCount> kProfileTable = {{
    {"COM", "ComName", kPortSelector, "com1"},
    {"TEL", "own", "edt_own", ""},
    {"TEL", "key1", "edt_key1", ""},
    {"TEL", "key2", "edt_key2", ""},
    {"TEL", "key3", "edt_key3", ""},
    {"TEL", "gsms1", "edt_gsms1", ""},
    {"TEL", "gsms2", "edt_gsms2", ""},
    {"TEL", "gsms3", "edt_gsms3", ""},
    {"TEL", "call1", "edt_call1", ""},
    {"TEL", "call2", "edt_call2", ""},
    {"TEL", "call3", "edt_call3", ""},
    {"TEL", "call4", "edt_call4", ""},
    {"TEL", "call5", "edt_call5", ""},
    {"HFQ", "h1", "edt_h1", ""},
    {"HFQ", "h2", "edt_h2", ""},
    {"HFQ", "h3", "edt_h3", ""},
    {"WDT", "wdt1", "edt_wdt1", ""},
    {"WDT", "wdt2", "edt_wdt2", ""},
    {"WDT", "wdt3", "edt_wdt3", ""},
    {"WDT", "wdt4", "edt_wdt4", ""},
    {"JFQ", "m1", "edt_m1", ""},
    {"JFQ", "m2", "edt_m2", ""},
    {"JFQ", "m3", "edt_m3", ""},
    {"DAC", "d1", "edt_d1", ""},
    {"DAC", "d2", "edt_d2", ""},
    {"DAC", "d3", "edt_d3", ""},
    {"OTH", "r1", "edt_r1", ""},
    {"OTH", "r2", "edt_r2", ""},
    {"SYS", "mm", "edt_mm", kFactoryPassword},
    {"SYS", "gkh1", "edt_gkh1", "8"},
    {"SYS", "gkh2", "edt_gkh2", "8"},
    {"SYS", "gkh3", "edt_gkh3", "8"},
    {"SYS", "gkh4", "edt_gkh4", "8"},
    {"SYS", "gkf1", "edt_gkf1", "0"},
    {"SYS", "gkf2", "edt_gkf2", "0"},
    {"SYS", "gkf3", "edt_gkf3", "0"},
    {"SYS", "gkf4", "edt_gkf4", "0"},
    {"SYS", "gjh1", "edt_gjh1", "8"},
    {"SYS", "gjh2", "edt_gjh2", "8"},
    {"SYS", "gjh3", "edt_gjh3", "8"},
    {"SYS", "gjh4", "edt_gjh4", "8"},
    {"SYS", "gjf1", "edt_gjf1", "0"},
    {"SYS", "gjf2", "edt_gjf2", "0"},
    {"SYS", "gjf3", "edt_gjf3", "0"},
    {"SYS", "gjf4", "edt_gjf4", "0"},
    {"SYS", "dsh1", "edt_dsh1", "8"},
    {"SYS", "dsh2", "edt_dsh2", "8"},
    {"SYS", "dsh3", "edt_dsh3", "8"},
    {"SYS", "dsh4", "edt_dsh4", "8"},
    {"SYS", "dsf1", "edt_dsf1", "0"},
    {"SYS", "dsf2", "edt_dsf2", "0"},
    {"SYS", "dsf3", "edt_dsf3", "0"},
    {"SYS", "dsf4", "edt_dsf4", "0"},
    {"SYS", "xjsj", "edt_xjsj", "24"},
}};
// clang-format on

constexpr QFileDevice::Permissions kModeBits =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

bool isPortSelector(const ProfileEntry &entry)
{
    return qstrcmp(entry.control, kPortSelector) == 0;
}

int fieldOf(const ProfileEntry &entry)
{
    return fieldIndex(QString::fromLatin1(entry.control));
}

// What is at the file name: nothing (an empty profile), or a regular file of profile
// size that reads whole. Anything else is refused with a reason.
bool readProfileFile(const QFileInfo &info, QByteArray *bytes, QString *why)
{
    bytes->clear();
    if (!info.exists()) // a symbolic link to nothing included: saving creates its target
        return true;
    if (!info.isFile()) {
        // A folder, or a pipe or device that could block or never end.
        *why = QStringLiteral("The file is not a regular file.");
        return false;
    }
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("The file cannot be read: %1").arg(file.errorString());
        return false;
    }
    *bytes = file.read(kMaxProfileFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        *why = QStringLiteral("The file cannot be read: %1").arg(file.errorString());
        return false;
    }
    if (bytes->size() > kMaxProfileFileSize) {
        *why = QStringLiteral("The file is too large to be a profile.");
        return false;
    }
    return true;
}

// Read-only for this user, or marked read-only for everyone, which a superuser would
// otherwise write through.
bool isReadOnly(const QFileInfo &info)
{
    return !info.isWritable() || !(info.permissions() & kAnyWrite);
}

bool writeProfile(const FieldModel &fields, const QString &fileName, QString *why)
{
    const QFileInfo info(fileName);
    QByteArray old;
    if (!readProfileFile(info, &old, why))
        return false;
    if (info.exists() && isReadOnly(info)) {
        *why = QStringLiteral("The file is read-only.");
        return false;
    }

    IniFile ini = IniFile::parse(old);
    if (!ini.isSupported()) {
        *why = QStringLiteral("The file is UTF-16 text, which a profile cannot be.");
        return false;
    }
    if (!storeProfile(fields, ini, why))
        return false;
    const QByteArray bytes = ini.serialize();

    // QSaveFile writes a temporary file beside the target (through a symbolic link, beside
    // the link's target) and renames it over the target; until the rename the old file is
    // untouched. Two of its ways need help: a buffered write that the disk cuts short
    // still commits (the engine reports the short count, not an error), so write
    // unbuffered and check the count, and sync ourselves, as commit ignores a failed sync.
    // It also folds this user's rights into the owner's permissions, so set the old mode
    // exactly.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *why = QStringLiteral("The file cannot be written: %1").arg(out.errorString());
        return false;
    }
    if (info.exists())
        out.setPermissions(info.permissions() & kModeBits);
    const qint64 written = out.write(bytes);
    if (written != bytes.size()) {
        *why = written < 0 ? QStringLiteral("The file cannot be written: %1").arg(out.errorString())
                           : QStringLiteral("The file cannot be written: only %1 of %2 bytes "
                                            "went to disk (is it full?).")
                                 .arg(written)
                                 .arg(bytes.size());
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(out.handle()) != 0 && errno != EINVAL) {
        *why = QStringLiteral("The file cannot be written: %1").arg(qt_error_string(errno));
        return false;
    }
#endif
    if (!out.commit()) {
        *why = QStringLiteral("The file cannot be written: %1").arg(out.errorString());
        return false;
    }
    return true;
}

} // namespace

bool storeProfile(const FieldModel &fields, IniFile &ini, QString *why)
{
    for (const ProfileEntry &entry : kProfileTable) {
        const QString value =
            isPortSelector(entry) ? fields.portName() : fields.text(fieldOf(entry));
        if (!ini.set(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key), value)) {
            // A line break would end the line and the rest would read as keys of its own.
            if (why) {
                *why = QStringLiteral("The text of %1 holds a line break or a NUL character, "
                                      "which a profile cannot keep.")
                           .arg(QLatin1StringView(entry.control));
            }
            return false;
        }
    }
    return true;
}

void applyProfile(FieldModel &fields, const IniFile &ini)
{
    // Value by value, so that each field's change rule has run before the next is read.
    for (const ProfileEntry &entry : kProfileTable) {
        const QString value =
            ini.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                    QString::fromLatin1(entry.loadDefault));
        if (isPortSelector(entry))
            fields.setPortName(value);
        else
            fields.setText(fieldOf(entry), value);
    }
}

const std::array<ProfileEntry, kProfileEntryCount> &profileTable()
{
    return kProfileTable;
}

bool SaveProfile(const FieldModel &fields, const QString &fileName, QString *why)
{
    QString reason;
    const bool saved = writeProfile(fields, fileName, &reason);
    if (!saved && why)
        *why = reason;
    return saved;
}

void LoadProfile(FieldModel &fields, const QString &fileName)
{
    // A file that is missing or cannot be read gives every load default.
    QByteArray bytes;
    QString ignored;
    if (!readProfileFile(QFileInfo(fileName), &bytes, &ignored))
        bytes.clear();
    applyProfile(fields, IniFile::parse(bytes));
}

} // namespace talvimo
