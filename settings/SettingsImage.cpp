/*
 * Keeps the unit's settings memory as kSize bytes, zeroed when constructed, and reads and writes
 * them by the unit's addresses. PutText and PutByte refuse any write that does not fit whole.
 * store copies as much as fits and returns the count. GetText reads at most maxLength bytes and
 * stops at a 0x00 or 0xFF byte.
 */
#include "settings/SettingsImage.h"

#include <algorithm>

namespace talvimo {

SettingsImage::SettingsImage() : m_bytes(kSize, 0x00) {}

void SettingsImage::ClearImage()
{
    std::fill(m_bytes.begin(), m_bytes.end(), kErased);
}

bool SettingsImage::PutText(QByteArrayView text, int address)
{
    // For example, a 20-byte text at kSize - 10 is refused, and no byte is written.
    if (!inside(address) || text.size() > kSize - address)
        return false;
    std::copy(text.begin(), text.end(), m_bytes.begin() + address);
    return true;
}

bool SettingsImage::PutByte(std::uint8_t value, int address)
{
    if (!inside(address))
        return false;
    m_bytes[std::size_t(address)] = value;
    return true;
}

QByteArray SettingsImage::GetText(int address, int maxLength) const
{
    QByteArray text;
    for (int i = 0; i < maxLength; ++i) {
        // A text that runs to the end of the image without a terminator gives an empty result, not
        // a partial one.
        if (!inside(address) || i >= kSize - address)
            return {};
        const std::uint8_t b = m_bytes[std::size_t(address + i)];
        if (b == 0x00 || b == 0xFF)
            break;
        text.append(char(b));
    }
    return text;
}

std::uint8_t SettingsImage::GetByte(int address) const
{
    return inside(address) ? m_bytes[std::size_t(address)] : 0;
}

QByteArrayView SettingsImage::bytes(int address, int count) const
{
    if (!inside(address) || count <= 0)
        return {};
    // The count is clipped at the image's end: 10 bytes asked for at kSize - 4 give 4.
    const int n = std::min(count, kSize - address);
    return QByteArrayView(reinterpret_cast<const char *>(m_bytes.data()) + address, n);
}

int SettingsImage::store(int address, QByteArrayView data)
{
    if (!inside(address))
        return 0;
    const int n = int(std::min<qsizetype>(data.size(), kSize - address));
    std::copy_n(data.begin(), n, m_bytes.begin() + address);
    return n;
}

} // namespace talvimo
