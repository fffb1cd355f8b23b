/*
 * Renders settings images and their differences as aligned text lines. valueOf reads a field's
 * byte or text slot at its memoryMap address and formats it according to the field's kind. line
 * pads the label and key to column widths computed once from every field's label and key.
 * settingsListing and differenceListing share that layout, and quotedText escapes texts so that
 * control characters stay visible.
 */
#include "records/SettingsText.h"

#include "records/Comparison.h"
#include "records/FieldNames.h"
#include "records/ImageBytes.h"
#include "settings/Charset.h"
#include "settings/MemoryMap.h"
#include "settings/SettingsImage.h"

#include <algorithm>

namespace talvimo {

namespace {

// Labels longer than this (two of the SMS texts) push their own line's columns only.
constexpr int kMaxLabelColumn = 42;

// A flag byte of 1 reads "on" and 0 reads "off"; any other byte, such as 2, reads "off (byte 2)".
// The return after the switch is reached only for a kind outside its three cases.
QString valueOf(int field, const SettingsImage &image)
{
    const FieldDescriptor &descriptor = memoryMap()[std::size_t(field)];
    const std::uint8_t byte = image.GetByte(descriptor.address);
    switch (descriptor.kind()) {
    case FieldKind::Text:
        return quotedText(
            charset::decode(image.GetText(descriptor.address, descriptor.slotLength)));
    case FieldKind::Number:
        return QString::number(byte);
    case FieldKind::Flag:
        if (byte == 1)
            return QStringLiteral("on");
        return byte == 0 ? QStringLiteral("off") : QStringLiteral("off (byte %1)").arg(byte);
    }
    return {};
}

// Labels longer than kMaxLabelColumn are left out of the width, so a 50-character label overflows
// its own column and pushes only its line's key and value to the right.
int labelColumn()
{
    int width = 0;
    for (int i = 0; i < kFieldCount; ++i) {
        const int length = int(fieldLabel(i).size());
        if (length <= kMaxLabelColumn)
            width = std::max(width, length);
    }
    return width;
}

int keyColumn()
{
    int width = 0;
    for (int i = 0; i < kFieldCount; ++i)
        width = std::max(width, int(fieldKey(i).size()));
    return width;
}

QString line(const QString &label, const QString &key, const QString &value)
{
    // The widths are computed on the first call and kept. A negative field width in arg pads on
    // the right, which left-aligns the label and the key.
    static const int labels = labelColumn();
    static const int keys = keyColumn();
    return QStringLiteral("%1  %2  %3").arg(label, -labels).arg(key, -keys).arg(value);
}

} // namespace

QString quotedText(const QString &text)
{
    QString quoted = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        const char16_t code = c.unicode();
        // C0 controls and DEL through the C1 range become two uppercase hex digits, for example a
        // tab as \x09 and DEL as \x7F.
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            quoted +=
                QStringLiteral("\\x") + QString::number(code, 16).rightJustified(2, u'0').toUpper();
        else
            quoted += c;
    }
    return quoted + u'"';
}

QString fieldValueText(int field, QByteArrayView image)
{
    // Out-of-range fields return an empty string rather than indexing memoryMap.
    if (field < 0 || field >= kFieldCount)
        return {};
    return valueOf(field, imageFromBytes(image));
}

QStringList settingsListing(QByteArrayView bytes)
{
    const SettingsImage image = imageFromBytes(bytes);
    QStringList lines;
    for (int i = 0; i < kFieldCount; ++i)
        lines.append(line(fieldLabel(i), fieldKey(i), valueOf(i, image)));
    return lines;
}

QStringList differenceListing(const QList<Difference> &differences)
{
    QStringList lines;
    for (const Difference &d : differences)
        lines.append(line(d.label, d.key.isEmpty() ? QStringLiteral("-") : d.key,
                          QStringLiteral("%1 -> %2").arg(d.first, d.second)));
    return lines;
}

} // namespace talvimo
