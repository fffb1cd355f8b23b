/*
 * Holds the unit's settings memory map as one constant table of 56 fields and derives each field's
 * behaviour from its group alone. Each row gives the control name, group, byte address, slot
 * length, change rule and the text a fresh window shows. Telephone slots sit back to back from
 * 512, SMS slots start each 512-byte block from 1024, and the password, times, interval and siren
 * flags fill the first 32 bytes. kind, typingLimit and digitsOnly answer questions about a row,
 * and fieldIndex maps a control name back to its row index, the number the rest of the program
 * uses for a field.
 */
#include "settings/MemoryMap.h"

#include <QLatin1StringView>

namespace talvimo {

namespace {

// clang-format off
constexpr std::array<FieldDescriptor, kFieldCount> kMemoryMap = {{
    // Block 1 (512..1023): telephone numbers, 20-byte slots back to back.
    {"edt_own", FieldGroup::Phone, 512, 20, ChangeRule::None, ""},
    {"edt_key1", FieldGroup::Phone, 532, 20, ChangeRule::None, ""},
    {"edt_key2", FieldGroup::Phone, 552, 20, ChangeRule::None, ""},
    {"edt_key3", FieldGroup::Phone, 572, 20, ChangeRule::None, ""},
    {"edt_gsms1", FieldGroup::Phone, 592, 20, ChangeRule::None, ""},
    {"edt_gsms2", FieldGroup::Phone, 612, 20, ChangeRule::None, ""},
    {"edt_gsms3", FieldGroup::Phone, 632, 20, ChangeRule::None, ""},
    {"edt_call1", FieldGroup::Phone, 652, 20, ChangeRule::None, ""},
    {"edt_call2", FieldGroup::Phone, 672, 20, ChangeRule::None, ""},
    {"edt_call3", FieldGroup::Phone, 692, 20, ChangeRule::None, ""},
    {"edt_call4", FieldGroup::Phone, 712, 20, ChangeRule::None, ""},
    {"edt_call5", FieldGroup::Phone, 732, 20, ChangeRule::None, ""},
    // Blocks 2 to 6 (1024..3583): SMS texts, 64-byte slots at the start of each block.
    {"edt_wdt1", FieldGroup::Message, 1024, 64, ChangeRule::None, "Mum has not got up till now."},
    {"edt_wdt2", FieldGroup::Message, 1088, 64, ChangeRule::None, "Mum has not gone to kitchen till now."},
    {"edt_wdt3", FieldGroup::Message, 1152, 64, ChangeRule::None, "Mum has not gone to dining room till now."},
    {"edt_wdt4", FieldGroup::Message, 1216, 64, ChangeRule::None, "Mum has not gone to bathroom till now."},
    {"edt_h1", FieldGroup::Message, 1536, 64, ChangeRule::None, "Gas Leakage Detector Alarm"},
    {"edt_h2", FieldGroup::Message, 1600, 64, ChangeRule::None, "Smoke Detector Alarm"},
    {"edt_h3", FieldGroup::Message, 1664, 64, ChangeRule::None, "Water Flood Detector Alarm"},
    {"edt_m1", FieldGroup::Message, 2048, 64, ChangeRule::None, "Panic Button 1 asking for help!"},
    {"edt_m2", FieldGroup::Message, 2112, 64, ChangeRule::None, "Panic Button 2 asking for help!"},
    {"edt_m3", FieldGroup::Message, 2176, 64, ChangeRule::None, "Panic Button 3 asking for help!"},
    {"edt_d1", FieldGroup::Message, 2560, 64, ChangeRule::None, "AC Power Goes off for 30minutes."},
    {"edt_d2", FieldGroup::Message, 2624, 64, ChangeRule::None, "AC Power Goes on now."},
    {"edt_d3", FieldGroup::Message, 2688, 64, ChangeRule::None, "Backup battery with low battery now!"},
    {"edt_r1", FieldGroup::Message, 3072, 64, ChangeRule::None, "Panic Button asking for help!"},
    {"edt_r2", FieldGroup::Message, 3136, 64, ChangeRule::None, "Talvimo is working well."},
    // Block 0 (0..511): password, then the times grouped by kind (watchdog starts, watchdog
    // ends, medicine timers), each an hour byte and a minute byte.
    {"edt_mm", FieldGroup::Password, 0, 4, ChangeRule::None, kFactoryPassword},
    {"edt_gkh1", FieldGroup::Time, 4, 1, ChangeRule::Hour, "00"},
    {"edt_gkf1", FieldGroup::Time, 5, 1, ChangeRule::Minute, "00"},
    {"edt_gkh2", FieldGroup::Time, 6, 1, ChangeRule::Hour, "00"},
    {"edt_gkf2", FieldGroup::Time, 7, 1, ChangeRule::Minute, "00"},
    {"edt_gkh3", FieldGroup::Time, 8, 1, ChangeRule::Hour, "00"},
    {"edt_gkf3", FieldGroup::Time, 9, 1, ChangeRule::Minute, "00"},
    {"edt_gkh4", FieldGroup::Time, 10, 1, ChangeRule::Hour, "00"},
    {"edt_gkf4", FieldGroup::Time, 11, 1, ChangeRule::Minute, "00"},
    {"edt_gjh1", FieldGroup::Time, 12, 1, ChangeRule::Hour, "00"},
    {"edt_gjf1", FieldGroup::Time, 13, 1, ChangeRule::Minute, "00"},
    {"edt_gjh2", FieldGroup::Time, 14, 1, ChangeRule::Hour, "00"},
    {"edt_gjf2", FieldGroup::Time, 15, 1, ChangeRule::Minute, "00"},
    {"edt_gjh3", FieldGroup::Time, 16, 1, ChangeRule::Hour, "00"},
    {"edt_gjf3", FieldGroup::Time, 17, 1, ChangeRule::Minute, "00"},
    {"edt_gjh4", FieldGroup::Time, 18, 1, ChangeRule::Hour, "00"},
    {"edt_gjf4", FieldGroup::Time, 19, 1, ChangeRule::Minute, "00"},
    {"edt_dsh1", FieldGroup::Time, 20, 1, ChangeRule::Hour, "00"},
    {"edt_dsf1", FieldGroup::Time, 21, 1, ChangeRule::Minute, "00"},
    {"edt_dsh2", FieldGroup::Time, 22, 1, ChangeRule::Hour, "00"},
    {"edt_dsf2", FieldGroup::Time, 23, 1, ChangeRule::Minute, "00"},
    {"edt_dsh3", FieldGroup::Time, 24, 1, ChangeRule::Hour, "00"},
    {"edt_dsf3", FieldGroup::Time, 25, 1, ChangeRule::Minute, "00"},
    {"edt_dsh4", FieldGroup::Time, 26, 1, ChangeRule::Hour, "00"},
    {"edt_dsf4", FieldGroup::Time, 27, 1, ChangeRule::Minute, "00"},
    // Siren options, one flag byte each.
    {"edt_xjsj", FieldGroup::Interval, 28, 1, ChangeRule::Interval, "24"},
    {"CheckBox1", FieldGroup::Siren, 29, 1, ChangeRule::None, ""},
    {"CheckBox2", FieldGroup::Siren, 30, 1, ChangeRule::None, ""},
    {"CheckBox3", FieldGroup::Siren, 31, 1, ChangeRule::None, ""},
}};
// clang-format on

} // namespace

// Time and Interval rows are numbers held in one byte, Siren rows are flags, and Phone, Message
// and Password rows fall to the default and are text.
FieldKind FieldDescriptor::kind() const
{
    switch (group) {
    case FieldGroup::Time:
    case FieldGroup::Interval:
        return FieldKind::Number;
    case FieldGroup::Siren:
        return FieldKind::Flag;
    // A group added to FieldGroup without a case here is treated as text.
    default:
        return FieldKind::Text;
    }
}

// Two characters for an hour or minute, three for the interval and none for a siren flag. Text
// groups take their whole slot: 20 for a telephone number, 64 for a message, 4 for the password.
int FieldDescriptor::typingLimit() const
{
    switch (group) {
    case FieldGroup::Time:
        return 2;
    case FieldGroup::Interval:
        return 3;
    case FieldGroup::Siren:
        return 0;
    default:
        // The limit is the slot length itself, so a typed text of the full length fills its slot
        // with no terminator byte left inside it.
        return slotLength;
    }
}

// True for Phone, Password, Time and Interval, the four groups whose edits use the digit filter.
// Message edits take any text, and Siren rows have a typing limit of 0.
bool FieldDescriptor::digitsOnly() const
{
    return group != FieldGroup::Message && group != FieldGroup::Siren;
}

// The one static table is returned by reference, so its rows and their name pointers stay valid
// for the program's life and every caller sees the same order.
const std::array<FieldDescriptor, kFieldCount> &memoryMap()
{
    return kMemoryMap;
}

// A linear scan over all 56 rows, comparing case-sensitively against each Latin-1 name; the names
// in the table are distinct, so at most one row matches. For example, "edt_gkh1" gives 28 (after
// the 12 telephone rows, the 15 message rows and the password row), and "cbox_com" gives -1.
int fieldIndex(QAnyStringView name)
{
    for (int i = 0; i < kFieldCount; ++i) {
        // The cast turns the int index into the array's size type for the lookup.
        if (QAnyStringView::compare(name, QLatin1StringView(kMemoryMap[std::size_t(i)].name)) == 0)
            return i;
    }
    // Callers treat a negative result as "no field of the unit", as the port selector is.
    return -1;
}

} // namespace talvimo
