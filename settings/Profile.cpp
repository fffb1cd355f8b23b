/*
 * Moves the 57 profile values between a FieldModel and an INI document, and between that document
 * and a file on disk. A constant table lists each value's section, key, control and load default
 * in the order the values are written and read. fieldOf maps each row to its memory-map field, and
 * that field decides how the value is handled: the port selector goes through the port name, siren
 * flags are "1" or "0", and every other field is its text. A save first reads the existing file so
 * its other keys survive, refuses read-only targets, sets every value and then writes the whole
 * file. A load applies values only after readProfile has judged the file usable.
 */
#include "settings/Profile.h"

#include "core/WholeFile.h"
#include "settings/FieldModel.h"
#include "settings/IniFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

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
    {"SYS", "sirenWatchdogZone", "CheckBox1", kOptionOff},
    {"SYS", "siren24HrsZone", "CheckBox2", kOptionOff},
    {"SYS", "sirenPanicButton", "CheckBox3", kOptionOff},
}};
// clang-format on

constexpr QFileDevice::Permissions kAnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Compares string contents rather than pointers, so any copy of the selector name matches.
bool isPortSelector(const ProfileEntry &entry)
{
    return qstrcmp(entry.control, kPortSelector) == 0;
}

// Looked up once: a batch loads the profile for every unit of its table.
int fieldOf(const ProfileEntry &entry)
{
    // Built on the first call from the controls in the table. The port selector row gets -1
    // because it is no field of the memory map.
    static const std::array<int, kProfileEntryCount> fields = [] {
        std::array<int, kProfileEntryCount> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = fieldIndex(QLatin1StringView(kProfileTable[i].control));
        return all;
    }();
    // The entry must be a row of kProfileTable itself, because its index is the pointer distance
    // from the table's start. A copied ProfileEntry would give an index outside the array.
    return fields[std::size_t(&entry - kProfileTable.data())];
}

// Read-only for this user, or marked read-only for everyone, which a superuser would
// otherwise write through.
bool isReadOnly(const QFileInfo &info)
{
    // For example, a file with permissions 0644 owned by another user fails the first test, and
    // one with 0444 fails the second.
    return !info.isWritable() || !(info.permissions() & kAnyWrite);
}

bool isFlag(int field)
{
    // The port selector's -1 is never a flag, and the sign check runs before the index so
    // memoryMap is never read at -1.
    return field >= 0 && memoryMap()[std::size_t(field)].kind() == FieldKind::Flag;
}

// The file a save would replace, if nothing about the file itself forbids it.
bool readTarget(const QString &fileName, IniFile *ini, QString *why)
{
    // A missing file comes back usable with an empty document, so the first save creates the file.
    // A folder, or a file that is too large, unreadable or binary, stops the save here before
    // anything is written.
    ProfileDocument document = readProfileForSaving(fileName);
    if (!document.usable()) {
        *why = document.why;
        return false;
    }
    const QFileInfo info(fileName);
    // Checked only for an existing file; for a new file, the write itself decides whether the
    // folder takes it.
    if (info.exists() && isReadOnly(info)) {
        *why = QCoreApplication::translate("ProfileFile", "The file is read-only.");
        return false;
    }
    *ini = std::move(document.ini);
    return true;
}

bool writeProfile(const FieldModel &fields, const QString &fileName, QString *why)
{
    IniFile ini;
    // Short-circuits in order, so nothing is serialized or written once the target is refused or a
    // value cannot be stored. The failing step sets why.
    return readTarget(fileName, &ini, why) && storeProfile(fields, ini, why) &&
           writeWholeFile(fileName, ini.serialize(), why);
}

} // namespace

bool storeProfile(const FieldModel &fields, IniFile &ini, QString *why)
{
    // Rows go in table order, so a new document gets its sections in first-appearance order: COM,
    // TEL, HFQ, WDT, JFQ, DAC, OTH, SYS.
    for (const ProfileEntry &entry : kProfileTable) {
        const int field = fieldOf(entry);
        QString value;
        if (isPortSelector(entry))
            value = fields.portName();
        else if (isFlag(field))
            value = QLatin1StringView(fields.checked(field) ? kOptionOn : kOptionOff);
        else
            value = fields.text(field);
        // Stops at the first value ini.set rejects. The values before it are already in ini, so a
        // caller must drop the document on false instead of writing it.
        if (!ini.set(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key), value)) {
            // A line break would end the line and the rest would read as keys of its own.
            if (why) {
                *why = QCoreApplication::translate(
                           "ProfileFile", "The text of %1 holds a line break or a NUL character, "
                                          "which a profile cannot keep.")
                           .arg(QLatin1StringView(entry.control));
            }
            return false;
        }
    }
    return true;
}

// Every field is set even when its key is absent, from the load default. For example, a profile
// without gkh1 sets that hour to "8", and one without mm sets the factory password.
void applyProfile(FieldModel &fields, const IniFile &ini)
{
    // Value by value, so that each field's change rule has run before the next is read.
    for (const ProfileEntry &entry : kProfileTable) {
        const QString value =
            ini.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                    QString::fromLatin1(entry.loadDefault));
        const int field = fieldOf(entry);
        if (isPortSelector(entry))
            fields.setPortName(value);
        else if (isFlag(field))
            fields.setChecked(field, value == QLatin1StringView(kOptionOn));
        else
            fields.setText(field, value);
    }
}

const std::array<ProfileEntry, kProfileEntryCount> &profileTable()
{
    return kProfileTable;
}

// The reason is collected in a local so that a null why is allowed, since readTarget writes
// through its pointer without checking it.
bool SaveProfile(const FieldModel &fields, const QString &fileName, QString *why)
{
    QString reason;
    const bool saved = writeProfile(fields, fileName, &reason);
    if (!saved && why)
        *why = reason;
    return saved;
}

// Runs the same file checks as a save without reading any field. Values that ini.set would refuse
// are not judged here.
bool canSaveProfile(const QString &fileName, QString *why)
{
    QString reason;
    IniFile ini;
    bool fine = readTarget(fileName, &ini, &reason);
    if (fine) {
        // The temporary file a save writes beside the target, opened and dropped again.
        QSaveFile probe(fileName);
        fine = probe.open(QIODevice::WriteOnly);
        if (!fine)
            reason = QCoreApplication::translate("ProfileFile", "The file cannot be written: %1")
                         .arg(probe.errorString());
        // Called whether or not open succeeded, so the temporary file is dropped and the target is
        // left untouched in every case.
        probe.cancelWriting();
    }
    if (!fine && why)
        *why = reason;
    return fine;
}

// Fields are changed only after readProfile has judged the file usable, so a refused file leaves
// every field as it was.
bool LoadProfile(FieldModel &fields, const QString &fileName, QString *why)
{
    const ProfileDocument document = readProfile(fileName);
    if (!document.usable()) {
        if (why)
            *why = document.why;
        return false;
    }
    applyProfile(fields, document.ini);
    return true;
}

} // namespace talvimo
