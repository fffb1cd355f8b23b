#pragma once

#include <QList>
#include <QString>

namespace talvimo {

class FieldModel;

// Whether a value reaches the unit exactly as written, and if not, what the unit gets
// instead. The unit keeps single-byte text in fixed slots and each number in one byte,
// so a value can arrive changed: a text longer than its slot is not sent at all (its slot
// stays erased), characters outside the unit's character set arrive as "?", a character
// that is the erased byte (ÿ) or a NUL ends the text there, a password is cut to four
// characters, and a number arrives as its change rule and its low eight bits make it
// (an hour of 30 as 24, -1 as 255, letters as 0). Warnings only: nothing here stops a
// transfer.
struct DeliveryIssue
{
    enum Kind {
        NotSent,       // text longer than its slot: the unit receives an empty slot
        Replaced,      // characters outside the character set, sent as "?"
        CutShort,      // the text ends early in the unit (the password's 4 characters, ÿ or NUL)
        NumberChanged, // the number the unit keeps differs from the value written
    };

    int field = -1; // index in memoryMap()
    Kind kind = NotSent;
    QString value;    // as written
    QString received; // what the unit holds after the transfer, as the window shows it
    QString message;  // for the user: "3 characters will be sent as ?", ...
};

// The issue with `value` written into `field` (a text or number field), if any. `value`
// is taken as written, before any change rule: a profile's or a table's raw text.
QList<DeliveryIssue> checkDelivery(int field, const QString &value);

// Every issue of the fields as they stand.
QList<DeliveryIssue> checkDelivery(const FieldModel &fields);

// How many characters of its slot a text takes in the unit: one per character, a
// character beyond 16 bits included (it arrives as one "?").
int unitLength(const QString &text);

} // namespace talvimo
