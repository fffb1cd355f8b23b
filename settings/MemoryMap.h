#pragma once

#include <QAnyStringView>
#include <array>

namespace talvimo {

// What a settings field is, which decides how it is encoded, guarded and typed.
enum class FieldGroup {
    Phone,    // telephone number: text in a 20-byte slot, left out when longer
    Message,  // SMS text: text in a 64-byte slot, left out when longer
    Password, // text in a 4-byte slot, cut to its first four characters
    Time,     // hour or minute: one byte
    Interval, // self-checking interval in hours: one byte
    Siren,    // wireless siren option: one flag byte, 1 on and 0 off
};

enum class FieldKind { Text, Number, Flag };

// The rule that brings a number field back into range after every change.
enum class ChangeRule { None, Hour, Minute, Interval };

struct FieldDescriptor
{
    const char *name; // the window's control
    FieldGroup group;
    int address; // in the unit's settings memory
    int slotLength;
    ChangeRule rule;
    const char *initialText; // what a fresh window shows (flags start unticked)

    FieldKind kind() const;
    // The most characters a user can type into the field's edit.
    int typingLimit() const;
    // Number, password and telephone edits take digits, backspace and a leading "+".
    bool digitsOnly() const;
};

constexpr int kFieldCount = 56;

// The password every unit leaves the factory with, and so what a fresh window and a
// profile without a password hold. Anyone who knows it can reconfigure a unit that keeps it.
inline constexpr const char *kFactoryPassword = "8062";

// The unit's memory map: every settings field, in the order the image is encoded
// (telephone numbers, messages, password, times, interval, sirens). This table is the
// only place that knows the addresses.
const std::array<FieldDescriptor, kFieldCount> &memoryMap();

// Index in memoryMap() of the field with this control name, or -1.
int fieldIndex(QAnyStringView name);

} // namespace talvimo
