/*
 * Finds where two settings images differ and turns each difference into text. compareImages()
 * first checks each memory-map field's whole slot and describes the value through
 * fieldValueText(). It then scans the bytes no field covers for runs that differ. The helpers read
 * bytes with erased padding past a short image, format bytes and addresses in upper-case hex, and
 * name the slot bytes when two values print alike.
 */
#include "records/Comparison.h"

#include "records/FieldNames.h"
#include "records/SettingsText.h"
#include "settings/MemoryMap.h"
#include "settings/SettingsImage.h"
#include "transfer/TransferGeometry.h"

#include <array>

namespace talvimo {

namespace {

using geometry::kTransferSize;

// Bytes of a differing run or slot named one by one before the rest are only counted.
constexpr int kBytesNamed = 3;
// Bytes of a run outside the fields shown in hex before the rest are left out.
constexpr int kBytesShown = 16;

// Reading past the end gives the erased value, so a short image compares as if padded with erased
// bytes.
std::uint8_t byteAt(QByteArrayView image, int address)
{
    return address < image.size() ? std::uint8_t(image[address]) : SettingsImage::kErased;
}

// Two upper-case hex digits: 10 gives "0A".
QString hex(std::uint8_t byte)
{
    return QString::number(byte, 16).rightJustified(2, u'0').toUpper();
}

// Four upper-case digits after "0x": 32 gives "0x0020".
QString address(int a)
{
    return QStringLiteral("0x") + QString::number(a, 16).rightJustified(4, u'0').toUpper();
}

// Which of the 3,584 bytes belong to a field.
std::array<bool, kTransferSize> fieldBytes()
{
    std::array<bool, kTransferSize> mapped{};
    for (const FieldDescriptor &field : memoryMap()) {
        // Each slot is clipped at the transfer size, so a field reaching past it cannot write
        // outside the array.
        for (int a = field.address; a < field.address + field.slotLength && a < kTransferSize; ++a)
            mapped[std::size_t(a)] = true;
    }
    return mapped;
}

// Two texts that read the same can still differ behind their end: say where, and what
// each slot holds there.
void nameSlotBytes(const FieldDescriptor &field, QByteArrayView first, QByteArrayView second,
                   Difference &difference)
{
    QStringList a;
    QStringList b;
    int more = 0;
    for (int at = field.address; at < field.address + field.slotLength; ++at) {
        if (byteAt(first, at) == byteAt(second, at))
            continue;
        // Only the first kBytesNamed differing bytes are listed. With five differing bytes, three
        // are named and both texts end ", and 2 more".
        if (a.size() == kBytesNamed) {
            ++more;
            continue;
        }
        a << QStringLiteral("%1: %2").arg(address(at), hex(byteAt(first, at)));
        b << QStringLiteral("%1: %2").arg(address(at), hex(byteAt(second, at)));
    }
    const QString rest = more ? QStringLiteral(", and %1 more").arg(more) : QString();
    difference.first += QStringLiteral(" (%1%2)").arg(a.join(QStringLiteral(", ")), rest);
    difference.second += QStringLiteral(" (%1%2)").arg(b.join(QStringLiteral(", ")), rest);
}

QString runBytes(QByteArrayView image, int from, int length)
{
    QStringList bytes;
    // Shows at most kBytesShown bytes: a run of 20 shows 16 bytes followed by "...".
    for (int a = from; a < from + std::min(length, kBytesShown); ++a)
        bytes << hex(byteAt(image, a));
    if (length > kBytesShown)
        bytes << QStringLiteral("...");
    return bytes.join(u' ');
}

} // namespace

QList<Difference> compareImages(QByteArrayView first, QByteArrayView second)
{
    QList<Difference> differences;
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDescriptor &field = memoryMap()[std::size_t(i)];
        bool differs = false;
        // The loop stops at the first differing byte, since one is enough to report the field.
        for (int a = field.address; a < field.address + field.slotLength && !differs; ++a)
            differs = byteAt(first, a) != byteAt(second, a);
        if (!differs)
            continue;
        Difference d;
        d.field = i;
        d.address = field.address;
        d.length = field.slotLength;
        d.label = fieldLabel(i);
        d.key = fieldKey(i);
        d.first = fieldValueText(i, first);
        d.second = fieldValueText(i, second);
        // Equal texts over differing slots would otherwise show no visible difference.
        if (d.first == d.second)
            nameSlotBytes(field, first, second, d);
        differences.append(d);
    }

    // Static, so the field mask is built once and reused by every call.
    static const std::array<bool, kTransferSize> mapped = fieldBytes();
    for (int a = 0; a < kTransferSize; ++a) {
        if (mapped[std::size_t(a)] || byteAt(first, a) == byteAt(second, a))
            continue;
        // The run grows while bytes stay unmapped and differing, so it never crosses into a field.
        int end = a + 1;
        while (end < kTransferSize && !mapped[std::size_t(end)] &&
               byteAt(first, end) != byteAt(second, end))
            ++end;
        Difference d;
        d.address = a;
        d.length = end - a;
        d.label = d.length == 1 ? QStringLiteral("Byte %1").arg(address(a))
                                : QStringLiteral("Bytes %1-%2").arg(address(a), address(end - 1));
        d.first = runBytes(first, a, d.length);
        d.second = runBytes(second, a, d.length);
        differences.append(d);
        // The byte at end is mapped, equal or past the image, so the loop's ++a skipping it loses
        // nothing.
        a = end;
    }
    return differences;
}

} // namespace talvimo
