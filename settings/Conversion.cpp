/*
 * Moves settings between the editable field model and the unit's memory image, walking memoryMap()
 * in index order. FormToImage chooses by field group and ImageToForm by field kind, so both
 * directions share the map's addresses and slot lengths.
 */
#include "settings/Conversion.h"

#include "settings/Charset.h"
#include "settings/FieldModel.h"
#include "settings/InputRules.h"
#include "settings/SettingsImage.h"

namespace talvimo {

bool FormToImage(const FieldModel &fields, SettingsImage &image)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDescriptor &field = memoryMap()[std::size_t(i)];
        switch (field.group) {
        case FieldGroup::Phone:
        case FieldGroup::Message: {
            const QByteArray text = charset::encode(fields.text(i));
            if (text.size() <= field.slotLength) // too long: the unit gets an empty slot
                image.PutText(text, field.address);
            break;
        }
        case FieldGroup::Password:
            // Cut after encoding, so the limit counts unit bytes: with a slot length of 4,
            // "123456" writes "1234".
            image.PutText(charset::encode(fields.text(i)).left(field.slotLength), field.address);
            break;
        case FieldGroup::Time:
        case FieldGroup::Interval: {
            // The text is parsed as it stands, and lowByte keeps it modulo 256: "300" writes 44
            // and "-1" writes 255.
            const auto value = parseDecimal(fields.text(i));
            if (!value)
                return false;
            image.PutByte(value->lowByte(), field.address);
            break;
        }
        case FieldGroup::Siren:
            image.PutByte(fields.checked(i) ? 1 : 0, field.address);
            break;
        }
    }
    return true;
}

bool ImageToForm(const SettingsImage &image, FieldModel &fields)
{
    // Stays -1 when the map holds no interval field, and then nothing is set after the loop.
    int interval = -1;
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDescriptor &field = memoryMap()[std::size_t(i)];
        // Phone, message and password fields all take the Text branch, each read over its own slot
        // length.
        switch (field.kind()) {
        case FieldKind::Text:
            fields.setText(i, charset::decode(image.GetText(field.address, field.slotLength)));
            break;
        case FieldKind::Number:
            if (field.group == FieldGroup::Interval)
                interval = i; // after the sirens
            else
                fields.setText(i, QString::number(image.GetByte(field.address)));
            break;
        case FieldKind::Flag:
            fields.setChecked(i, image.GetByte(field.address) == 1);
            break;
        }
    }
    if (interval >= 0) {
        const int address = memoryMap()[std::size_t(interval)].address;
        // setText runs the field's change rule on the decimal text, as for the other number
        // fields.
        fields.setText(interval, QString::number(image.GetByte(address)));
    }
    return true;
}

} // namespace talvimo
