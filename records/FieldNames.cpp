#include "records/FieldNames.h"

#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QLatin1StringView>

namespace talvimo {

namespace {

struct Names
{
    const char *control;
    const char *label;
    const char *key; // only where profileTable() has no row for the control
};

// clang-format off
constexpr Names kNames[] = {
    {"edt_own", "SIMCard No.", nullptr},
    {"edt_key1", "Familiarity No. 1", nullptr},
    {"edt_key2", "Familiarity No. 2", nullptr},
    {"edt_key3", "Familiarity No. 3", nullptr},
    {"edt_gsms1", "SMS Alert No.1", nullptr},
    {"edt_gsms2", "SMS Alert No.2", nullptr},
    {"edt_gsms3", "SMS Alert No.3", nullptr},
    {"edt_call1", "Alarm Dial No.1", nullptr},
    {"edt_call2", "Alarm Dial No.2", nullptr},
    {"edt_call3", "Alarm Dial No.3", nullptr},
    {"edt_call4", "Alarm Dial No.4", nullptr},
    {"edt_call5", "Alarm Dial No.5", nullptr},
    {"edt_wdt1", "SMS text 1st Watchdog Zone", nullptr},
    {"edt_wdt2", "SMS text 2nd Watchdog Zone", nullptr},
    {"edt_wdt3", "SMS text 3rd Watchdog Zone", nullptr},
    {"edt_wdt4", "SMS text 4th Watchdog Zone", nullptr},
    {"edt_h1", "SMS text 1st 24Hrs Zone", nullptr},
    {"edt_h2", "SMS text 2nd 24Hrs Zone", nullptr},
    {"edt_h3", "SMS text 3rd 24Hrs Zone", nullptr},
    {"edt_m1", "SMS text 1st Panic Button", nullptr},
    {"edt_m2", "SMS text 2nd Panic Button", nullptr},
    {"edt_m3", "SMS text 3rd Panic Button", nullptr},
    {"edt_d1", "SMS text When AC power Goes off more than 30minutes", nullptr},
    {"edt_d2", "SMS text When AC Power goes on(Goes off more than 30minutes then goes on)", nullptr},
    {"edt_d3", "SMS text Backup Battery Low Voltage Alert", nullptr},
    {"edt_r1", "SMS text Big Red SOS Button", nullptr},
    {"edt_r2", "SMS text Self-Checking Report", nullptr},
    {"edt_mm", "Password", nullptr},
    {"edt_gkh1", "Watchdog zone 1, start hour", nullptr},
    {"edt_gkf1", "Watchdog zone 1, start minute", nullptr},
    {"edt_gkh2", "Watchdog zone 2, start hour", nullptr},
    {"edt_gkf2", "Watchdog zone 2, start minute", nullptr},
    {"edt_gkh3", "Watchdog zone 3, start hour", nullptr},
    {"edt_gkf3", "Watchdog zone 3, start minute", nullptr},
    {"edt_gkh4", "Watchdog zone 4, start hour", nullptr},
    {"edt_gkf4", "Watchdog zone 4, start minute", nullptr},
    {"edt_gjh1", "Watchdog zone 1, end hour", nullptr},
    {"edt_gjf1", "Watchdog zone 1, end minute", nullptr},
    {"edt_gjh2", "Watchdog zone 2, end hour", nullptr},
    {"edt_gjf2", "Watchdog zone 2, end minute", nullptr},
    {"edt_gjh3", "Watchdog zone 3, end hour", nullptr},
    {"edt_gjf3", "Watchdog zone 3, end minute", nullptr},
    {"edt_gjh4", "Watchdog zone 4, end hour", nullptr},
    {"edt_gjf4", "Watchdog zone 4, end minute", nullptr},
    {"edt_dsh1", "Medicine alert timer 1, hour", nullptr},
    {"edt_dsf1", "Medicine alert timer 1, minute", nullptr},
    {"edt_dsh2", "Medicine alert timer 2, hour", nullptr},
    {"edt_dsf2", "Medicine alert timer 2, minute", nullptr},
    {"edt_dsh3", "Medicine alert timer 3, hour", nullptr},
    {"edt_dsf3", "Medicine alert timer 3, minute", nullptr},
    {"edt_dsh4", "Medicine alert timer 4, hour", nullptr},
    {"edt_dsf4", "Medicine alert timer 4, minute", nullptr},
    {"edt_xjsj", "Self-Checking Time Gap, hours", nullptr},
    // The siren check boxes, by what their captions say.
    {"CheckBox1", "Siren on any Watchdog Zone", "siren1"},
    {"CheckBox2", "Siren on any 24Hrs Zone", "siren2"},
    {"CheckBox3", "Siren on any Panic Button", "siren3"},
};
// clang-format on

static_assert(std::size(kNames) == kFieldCount);

const Names *namesOf(int field)
{
    if (field < 0 || field >= kFieldCount)
        return nullptr;
    const char *control = memoryMap()[std::size_t(field)].name;
    for (const Names &names : kNames) {
        if (qstrcmp(names.control, control) == 0)
            return &names;
    }
    return nullptr;
}

} // namespace

QString fieldLabel(int field)
{
    const Names *names = namesOf(field);
    return names ? QString::fromLatin1(names->label) : QString();
}

QString fieldKey(int field)
{
    if (field < 0 || field >= kFieldCount)
        return {};
    const char *control = memoryMap()[std::size_t(field)].name;
    for (const ProfileEntry &entry : profileTable()) {
        if (qstrcmp(entry.control, control) == 0)
            return QString::fromLatin1(entry.key);
    }
    const Names *names = namesOf(field);
    return names && names->key ? QString::fromLatin1(names->key) : QString();
}

} // namespace talvimo
