#pragma once

#include <QList>
#include <QString>

namespace talvimo {

class FieldModel;

// Whether a value reaches the unit exactly as written and works there, and if not, what
// the unit gets instead. The unit keeps single-byte text in fixed slots and each number in
// one byte, so a value can arrive changed: a text longer than its slot is not sent at all
// (its slot stays erased), characters outside the unit's character set arrive as "?", a
// character that is the erased byte (ÿ) or a NUL ends the text there, a password is cut to
// four characters, and a number arrives as its change rule and its low eight bits make it
// (an hour of 30 as 24, -1 as 255, letters as 0). Some values arrive as written and still
// will not work: a telephone number or password holding anything but digits and a leading
// "+" (what the window lets anyone type: the unit dials and compares digits), and an SMS
// text of more than 63 characters, which fills its slot with no room for an end. This is
// the one check of values for the window's marks, the command-line tool and the batch.
// Warnings only: nothing here stops a transfer.
struct DeliveryIssue
{
    enum Kind {
        NotSent,       // text longer than its slot: the unit receives an empty slot
        Replaced,      // characters outside the character set, sent as "?"
        CutShort,      // the text ends early in the unit (the password's 4 characters, ÿ or NUL)
        NumberChanged, // the number the unit keeps differs from the value written
        NotDigits,     // a telephone number or password with other characters: sent as written
        NoEndMark,     // an SMS text longer than kSmsTextCharacters: sent as written
    };

    int field = -1; // index in memoryMap()
    Kind kind = NotSent;
    QString value;    // as written
    QString received; // what the unit holds after the transfer, as the window shows it
    QString message;  // for the user: "3 characters will be sent as ?", ...
};

// The most characters an SMS text may have: its 64-byte slot keeps one for the end.
inline constexpr int kSmsTextCharacters = 63;

// The issues with `value` written into `field` (a text or number field), if any. `value`
// is taken as written, before any change rule: a profile's or a table's raw text.
QList<DeliveryIssue> checkDelivery(int field, const QString &value);

// Every issue of the fields as they stand.
QList<DeliveryIssue> checkDelivery(const FieldModel &fields);

// How many characters of its slot a text takes in the unit: one per character, a
// character beyond 16 bits included (it arrives as one "?").
int unitLength(const QString &text);

} // namespace talvimo
