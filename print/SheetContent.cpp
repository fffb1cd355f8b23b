/*
 * Builds what a settings sheet says from a unit's settings image, before any layout on paper. A
 * static plan repeats the window's groups, tables and rows, naming each row's controls.
 * sheetContent walks that plan and translates each caption in the form's context. For each control
 * it reads the field's text from the image and from the factory image, marks the values that
 * differ, and hides the password unless asked not to. Every entry point first brings the input to
 * the transfer size, so the image and the factory image always hold the same range of bytes.
 */
#include "print/SheetContent.h"

#include "records/ImageBytes.h"
#include "records/SettingsText.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "settings/SettingsImage.h"
#include "transfer/TransferGeometry.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace talvimo {

namespace {

// The window's layout, as the sheet repeats it: its captions exactly as the window shows
// them, and under each the controls it labels. They are translated in the form's own
// context, so the sheet speaks the window's words; the few the form words otherwise are
// marked for the catalogs here.
struct RowPlan
{
    // Null for no label; tables and groups never use a null row label, but caption() turns null
    // into an empty text anyway.
    const char *label;
    // Control names as fieldIndex() knows them, in the order the row's values take, e.g. hour
    // before minute in each timer row.
    std::vector<const char *> controls;
};

// A caption of nullptr gives an empty caption; a table with one value per row leaves columns and
// columnGroups empty.
struct TablePlan
{
    const char *caption;
    std::vector<const char *> columns;
    // Column headings of a four-column table here, each "Start Time" or "End Time", repeated so
    // that each column has its own entry.
    std::vector<const char *> columnGroups; // headings over runs of columns
    std::vector<RowPlan> rows;
};

struct GroupPlan
{
    const char *caption; // split at its first colon into title and description
    std::vector<TablePlan> tables;
};

// Column headings shared by both time tables of the basic settings: twice in the medicine timers,
// four times in the watchdog zone times.
const char *const kHour = QT_TRANSLATE_NOOP("frm_mset", "Hour");
const char *const kMinute = QT_TRANSLATE_NOOP("frm_mset", "Minute");

// Built once, on the first call, and returned by reference. Each caption is kept character for
// character, double spaces included, because translate() finds a translation by its exact source
// text.
const std::vector<GroupPlan> &layout()
{
    // clang-format off
    static const std::vector<GroupPlan> plan = {
    {"Telephone Number Settings", {{nullptr, {}, {}, {
        {"SIMCard No.", {"edt_own"}},
        {"Familiarity No. 1", {"edt_key1"}},
        {"Familiarity No. 2", {"edt_key2"}},
        {"Familiarity No. 3", {"edt_key3"}},
        {"SMS Alert No.1", {"edt_gsms1"}},
        {"SMS Alert No.2", {"edt_gsms2"}},
        {"SMS Alert No.3", {"edt_gsms3"}},
        {"Alarm Dial No.1", {"edt_call1"}},
        {"Alarm Dial No.2", {"edt_call2"}},
        {"Alarm Dial No.3", {"edt_call3"}},
        {"Alarm Dial No.4", {"edt_call4"}},
        {"Alarm Dial No.5", {"edt_call5"}},
    }}}},
    {"Watchdog Zone SMS Alert Message Contents: For monitoring activites of Daily Living. "
     "when the  detector in this  zone hasn't activated  will  alarm. ", {{nullptr, {}, {}, {
        {"1st Watchdog Zone", {"edt_wdt1"}},
        {"2nd Watchdog Zone", {"edt_wdt2"}},
        {"3rd Watchdog Zone", {"edt_wdt3"}},
        {"4th Watchdog Zone", {"edt_wdt4"}},
    }}}},
    {QT_TRANSLATE_NOOP("frm_mset", "24Hrs Zones SMS Alert Message Contents: For monitoring "
                       "Living Environment, like gas leakage, water leakage, smoke& fire "
                       "events."), {{nullptr, {}, {}, {
        {"1st 24Hrs Zone", {"edt_h1"}},
        {"2nd 24Hrs Zone", {"edt_h2"}},
        {"3rd 24Hrs Zone", {"edt_h3"}},
    }}}},
    {"Panic Button SMS Alert Message Contents: For portable panic buttons to ask for help in "
     "emergency condtions.", {{nullptr, {}, {}, {
        {"1st Panic Button", {"edt_m1"}},
        {"2nd Panic Button", {"edt_m2"}},
        {"3rd Panic Button", {"edt_m3"}},
    }}}},
    {"Extenal Power Status SMS Alert Message Contents", {{nullptr, {}, {}, {
        {"When AC power Goes off more than 30minutes", {"edt_d1"}},
        {"When AC Power goes on(Goes off more than 30minutes then goes on)", {"edt_d2"}},
        {"Backup Battery Low Voltage Alert", {"edt_d3"}},
    }}}},
    {QT_TRANSLATE_NOOP("frm_mset", "Big Red SOS Button & Self-Checking Report SMS Alert "
                       "Message Contents"), {{nullptr, {}, {}, {
        {"Big Red SOS Button", {"edt_r1"}},
        {"Self-Checking Report", {"edt_r2"}},
    }}}},
    {"Basic Settings", {
        {nullptr, {}, {}, {
            {QT_TRANSLATE_NOOP("frm_mset", "Password (4 digits)"), {"edt_mm"}},
            {QT_TRANSLATE_NOOP("frm_mset", "Self-Checking Time Gap, Hours(0-240Hours)"),
             {"edt_xjsj"}},
        }},
        {"Medicine Alert Timers:", {kHour, kMinute}, {}, {
            {"Timer 1", {"edt_dsh1", "edt_dsf1"}},
            {"Timer 2", {"edt_dsh2", "edt_dsf2"}},
            {"Timer 3", {"edt_dsh3", "edt_dsf3"}},
            {"Timer  4", {"edt_dsh4", "edt_dsf4"}},
        }},
        {"Watchdog Zone Time Preset:", {kHour, kMinute, kHour, kMinute},
         {"Start Time", "Start Time", "End Time", "End Time"}, {
            {"1st  Watchdog ZoneTime", {"edt_gkh1", "edt_gkf1", "edt_gjh1", "edt_gjf1"}},
            {"2nd Watchdog Zone Time", {"edt_gkh2", "edt_gkf2", "edt_gjh2", "edt_gjf2"}},
            {"3rd Watchdog Zone Time", {"edt_gkh3", "edt_gkf3", "edt_gjh3", "edt_gjf3"}},
            {"4th Watchdog Zone Time", {"edt_gkh4", "edt_gkf4", "edt_gjh4", "edt_gjf4"}},
        }},
    }},
    {"Wireless Siren(Optional Function) : Please ensure your product can support this "
     "function  before you setup it.", {{nullptr, {}, {}, {
        {QT_TRANSLATE_NOOP("frm_mset", "Click it to enable the wireless strobe siren sounds "
                           "4minutes when any Watchdog Zone activated."), {"CheckBox1"}},
        {QT_TRANSLATE_NOOP("frm_mset", "Click it to enable the wireless strobe siren sounds "
                           "4minutes when any 24Hrs Zone activated."), {"CheckBox2"}},
        {QT_TRANSLATE_NOOP("frm_mset", "Click it to enable the wireless strobe siren sounds "
                           "4minutes when any Panic Button activated.(Excludes the Big Red "
                           "SOS Button on the panel.)"), {"CheckBox3"}},
    }}}},
    };
    // clang-format on
    return plan;
}

// A null text gives an empty QString, which for a table means no caption.
QString caption(const char *text)
{
    return text ? QCoreApplication::translate("frm_mset", text) : QString();
}

// Compares the printed text, not the bytes, so bytes that print the same value count as unchanged.
bool fieldDiffers(int field, QByteArrayView image, QByteArrayView factory)
{
    return fieldValueText(field, image) != fieldValueText(field, factory);
}

// The changed flag is always taken from the real value, so a hidden password that differs from the
// factory's still marks its row changed and keeps it under changedOnly.
SheetRow rowOf(const RowPlan &plan, QByteArrayView image, QByteArrayView factory,
               const SheetChoices &choices)
{
    SheetRow row{caption(plan.label), {}};
    for (const char *control : plan.controls) {
        const int field = fieldIndex(QLatin1StringView(control));
        // Checked in debug builds only; every control name in the plan must be a known field.
        Q_ASSERT(field >= 0);
        SheetValue value{field, fieldValueText(field, image), fieldDiffers(field, image, factory)};
        if (memoryMap()[std::size_t(field)].group == FieldGroup::Password && !choices.showPassword)
            value.text = QString::fromUtf16(kHiddenPassword);
        row.values.append(value);
    }
    return row;
}

// Takes the first geometry::kTransferSize bytes, so the image and the factory image are compared
// over the same range.
QByteArray transferredBytes(QByteArrayView image)
{
    // Short images read as erased behind their end, as everywhere else.
    return imageFromBytes(image).bytes(0, geometry::kTransferSize).toByteArray();
}

} // namespace

// False for a row without values.
bool SheetRow::changed() const
{
    return std::any_of(values.cbegin(), values.cend(),
                       [](const SheetValue &value) { return value.changed; });
}

// Made anew at each call, from a fresh FieldModel; sheetContent and changedFieldCount each build
// it once and reuse it for every field.
QByteArray factoryImage()
{
    return downloadImage(FieldModel());
}

QList<SheetGroup> sheetContent(QByteArrayView image, const SheetChoices &choices)
{
    const QByteArray bytes = transferredBytes(image);
    const QByteArray factory = factoryImage();
    QList<SheetGroup> groups;
    for (const GroupPlan &groupPlan : layout()) {
        const QString title = caption(groupPlan.caption);
        // The split is made on the translated text, so a translation's own colon decides where the
        // title ends.
        const qsizetype colon = title.indexOf(u':');
        // "Watchdog Zone SMS Alert Message Contents: For monitoring…" gives the title "Watchdog
        // Zone SMS Alert Message Contents:", colon kept, and the rest, trimmed, as the
        // description. "Basic Settings" has no colon, so it becomes the whole title with an empty
        // description.
        SheetGroup group{colon < 0 ? title.trimmed() : title.left(colon + 1).trimmed(),
                         colon < 0 ? QString() : title.mid(colon + 1).trimmed(),
                         {}};
        for (const TablePlan &tablePlan : groupPlan.tables) {
            SheetTable table{caption(tablePlan.caption), {}, {}, {}};
            for (const char *column : tablePlan.columns)
                table.columns.append(caption(column));
            for (const char *column : tablePlan.columnGroups)
                table.columnGroups.append(caption(column));
            for (const RowPlan &rowPlan : tablePlan.rows) {
                SheetRow row = rowOf(rowPlan, bytes, factory, choices);
                // Without changedOnly every row is kept, so no table or group is dropped, since
                // every table in the plan has rows.
                if (!choices.changedOnly || row.changed())
                    table.rows.append(row);
            }
            // An empty table can only come from changedOnly; the two checks here drop such tables
            // and then any group left without a table.
            if (!table.rows.isEmpty())
                group.tables.append(table);
        }
        if (!group.tables.isEmpty())
            groups.append(group);
    }
    return groups;
}

// Walks every field by index, not the plan, so each differing field counts once even where a row
// holds several fields.
int changedFieldCount(QByteArrayView image)
{
    const QByteArray bytes = transferredBytes(image);
    const QByteArray factory = factoryImage();
    int count = 0;
    for (int i = 0; i < kFieldCount; ++i)
        count += fieldDiffers(i, bytes, factory) ? 1 : 0;
    return count;
}

// The result has the transfer size; only the slotLength bytes at the password's address change,
// each set to the erased value.
QByteArray imageWithoutPassword(QByteArrayView image)
{
    QByteArray bytes = transferredBytes(image);
    const FieldDescriptor &password = memoryMap()[std::size_t(fieldIndex("edt_mm"))];
    bytes.replace(password.address, password.slotLength,
                  QByteArray(password.slotLength, char(SettingsImage::kErased)));
    return bytes;
}

} // namespace talvimo
