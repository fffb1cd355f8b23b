/*
 * Gives each field of memoryMap() the English label a window shows and the key a profile stores it
 * under. Labels come from a table keyed by the field's control name. Each label is marked with
 * QT_TRANSLATE_NOOP in the "FieldNames" context, so the text stays English in code and files while
 * shownFieldLabel() translates it in that same context for display. Keys come from profileTable(),
 * matched by the same control name. Both lookups start from a field index and return empty text
 * for an index out of range or a control no table lists.
 */
#include "records/FieldNames.h"

#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QCoreApplication>
#include <QLatin1StringView>

namespace talvimo {

namespace {

// One row of the label table: a control name as memoryMap() spells it, and its untranslated label.
struct Names
{
    // Compared with memoryMap()'s name by qstrcmp, so the spelling must match exactly.
    const char *control;
    // The English source text; changing it changes the text that translate() looks up in the
    // "FieldNames" context.
    const char *label;
};

// clang-format off
constexpr Names kNames[] = {
    {"edt_own", QT_TRANSLATE_NOOP("FieldNames", "SIMCard No.")},
    {"edt_key1", QT_TRANSLATE_NOOP("FieldNames", "Familiarity No. 1")},
    {"edt_key2", QT_TRANSLATE_NOOP("FieldNames", "Familiarity No. 2")},
    {"edt_key3", QT_TRANSLATE_NOOP("FieldNames", "Familiarity No. 3")},
    {"edt_gsms1", QT_TRANSLATE_NOOP("FieldNames", "SMS Alert No.1")},
    {"edt_gsms2", QT_TRANSLATE_NOOP("FieldNames", "SMS Alert No.2")},
    {"edt_gsms3", QT_TRANSLATE_NOOP("FieldNames", "SMS Alert No.3")},
    {"edt_call1", QT_TRANSLATE_NOOP("FieldNames", "Alarm Dial No.1")},
    {"edt_call2", QT_TRANSLATE_NOOP("FieldNames", "Alarm Dial No.2")},
    {"edt_call3", QT_TRANSLATE_NOOP("FieldNames", "Alarm Dial No.3")},
    {"edt_call4", QT_TRANSLATE_NOOP("FieldNames", "Alarm Dial No.4")},
    {"edt_call5", QT_TRANSLATE_NOOP("FieldNames", "Alarm Dial No.5")},
    {"edt_wdt1", QT_TRANSLATE_NOOP("FieldNames", "SMS text 1st Watchdog Zone")},
    {"edt_wdt2", QT_TRANSLATE_NOOP("FieldNames", "SMS text 2nd Watchdog Zone")},
    {"edt_wdt3", QT_TRANSLATE_NOOP("FieldNames", "SMS text 3rd Watchdog Zone")},
    {"edt_wdt4", QT_TRANSLATE_NOOP("FieldNames", "SMS text 4th Watchdog Zone")},
    {"edt_h1", QT_TRANSLATE_NOOP("FieldNames", "SMS text 1st 24Hrs Zone")},
    {"edt_h2", QT_TRANSLATE_NOOP("FieldNames", "SMS text 2nd 24Hrs Zone")},
    {"edt_h3", QT_TRANSLATE_NOOP("FieldNames", "SMS text 3rd 24Hrs Zone")},
    {"edt_m1", QT_TRANSLATE_NOOP("FieldNames", "SMS text 1st Panic Button")},
    {"edt_m2", QT_TRANSLATE_NOOP("FieldNames", "SMS text 2nd Panic Button")},
    {"edt_m3", QT_TRANSLATE_NOOP("FieldNames", "SMS text 3rd Panic Button")},
    {"edt_d1", QT_TRANSLATE_NOOP("FieldNames", "SMS text When AC power Goes off more than 30minutes")},
    {"edt_d2", QT_TRANSLATE_NOOP("FieldNames", "SMS text When AC Power goes on(Goes off more than 30minutes then goes on)")},
    {"edt_d3", QT_TRANSLATE_NOOP("FieldNames", "SMS text Backup Battery Low Voltage Alert")},
    {"edt_r1", QT_TRANSLATE_NOOP("FieldNames", "SMS text Big Red SOS Button")},
    {"edt_r2", QT_TRANSLATE_NOOP("FieldNames", "SMS text Self-Checking Report")},
    {"edt_mm", QT_TRANSLATE_NOOP("FieldNames", "Password")},
    {"edt_gkh1", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 1, start hour")},
    {"edt_gkf1", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 1, start minute")},
    {"edt_gkh2", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 2, start hour")},
    {"edt_gkf2", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 2, start minute")},
    {"edt_gkh3", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 3, start hour")},
    {"edt_gkf3", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 3, start minute")},
    {"edt_gkh4", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 4, start hour")},
    {"edt_gkf4", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 4, start minute")},
    {"edt_gjh1", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 1, end hour")},
    {"edt_gjf1", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 1, end minute")},
    {"edt_gjh2", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 2, end hour")},
    {"edt_gjf2", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 2, end minute")},
    {"edt_gjh3", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 3, end hour")},
    {"edt_gjf3", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 3, end minute")},
    {"edt_gjh4", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 4, end hour")},
    {"edt_gjf4", QT_TRANSLATE_NOOP("FieldNames", "Watchdog zone 4, end minute")},
    {"edt_dsh1", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 1, hour")},
    {"edt_dsf1", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 1, minute")},
    {"edt_dsh2", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 2, hour")},
    {"edt_dsf2", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 2, minute")},
    {"edt_dsh3", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 3, hour")},
    {"edt_dsf3", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 3, minute")},
    {"edt_dsh4", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 4, hour")},
    {"edt_dsf4", QT_TRANSLATE_NOOP("FieldNames", "Medicine alert timer 4, minute")},
    {"edt_xjsj", QT_TRANSLATE_NOOP("FieldNames", "Self-Checking Time Gap, hours")},
    // The siren check boxes, by what their captions say.
    {"CheckBox1", QT_TRANSLATE_NOOP("FieldNames", "Siren on any Watchdog Zone")},
    {"CheckBox2", QT_TRANSLATE_NOOP("FieldNames", "Siren on any 24Hrs Zone")},
    {"CheckBox3", QT_TRANSLATE_NOOP("FieldNames", "Siren on any Panic Button")},
};
// clang-format on

static_assert(std::size(kNames) == kFieldCount);

// Looks up by control name rather than by position, so the table's order need not follow
// memoryMap(). The static_assert only checks that the counts agree. The search is linear over the
// table.
const Names *namesOf(int field)
{
    // Guards the memoryMap() index: a negative or too-large field has no label.
    if (field < 0 || field >= kFieldCount)
        return nullptr;
    const char *control = memoryMap()[std::size_t(field)].name;
    for (const Names &names : kNames) {
        if (qstrcmp(names.control, control) == 0)
            return &names;
    }
    // Returned for a field whose control is missing from the table; fieldLabel() turns this into
    // empty text.
    return nullptr;
}

} // namespace

QString fieldLabel(int field)
{
    const Names *names = namesOf(field);
    // The table's labels are plain ASCII, so Latin-1 reads them exactly. The result is still the
    // English text.
    return names ? QString::fromLatin1(names->label) : QString();
}

QString shownFieldLabel(const QString &label)
{
    // The label itself is the source text. When no translation matches, Qt returns it unchanged,
    // which is how texts such as "Byte 0x0020" pass through as they are.
    return QCoreApplication::translate("FieldNames", label.toUtf8().constData());
}

QString fieldKey(int field)
{
    // Uses the same index guard as namesOf(), then searches profileTable() by control name.
    if (field < 0 || field >= kFieldCount)
        return {};
    const char *control = memoryMap()[std::size_t(field)].name;
    // The first entry whose control matches gives the key.
    for (const ProfileEntry &entry : profileTable()) {
        if (qstrcmp(entry.control, control) == 0)
            return QString::fromLatin1(entry.key);
    }
    // Empty when profileTable() has no entry for this control.
    return {};
}

} // namespace talvimo
