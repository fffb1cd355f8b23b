/*
 * Fills the form from a settings image and reads back each field's shown text, so searches compare
 * the same values here and on the team's server. fieldOfKey maps a search's field name to its
 * index.
 */
#include "register/UnitValues.h"

#include "records/FieldNames.h"
#include "records/ImageBytes.h"
#include "register/PhoneNumber.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

namespace talvimo {

UnitValues unitValuesOf(const QByteArray &image, const PhoneNumber &numbers)
{
    FieldModel fields;
    ImageToForm(imageFromBytes(image), fields);
    UnitValues v;
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDescriptor &d = memoryMap()[std::size_t(i)];
        const QString value =
            d.kind() == FieldKind::Flag
                ? (fields.checked(i) ? QStringLiteral("on") : QStringLiteral("off"))
                : fields.text(i);
        v.values << value;
        // Kept index-aligned with values: a field that is not a telephone field, or an empty one,
        // adds a null text rather than being skipped.
        v.numbers << (d.group == FieldGroup::Phone && !value.isEmpty() ? numbers.normalised(value)
                                                                       : QString());
    }
    v.searchText = v.values.join(u'\n').toCaseFolded();
    return v;
}

int fieldOfKey(const QString &key)
{
    for (int i = 0; i < kFieldCount; ++i) {
        // Either the profile key or the control name matches; the lowest matching index is
        // returned.
        if (key == fieldKey(i) || key == QLatin1StringView(memoryMap()[std::size_t(i)].name))
            return i;
    }
    return -1;
}

} // namespace talvimo
