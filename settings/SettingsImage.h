#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <vector>

namespace talvimo {

// The configurator's mirror of the unit's settings memory: 65,536 bytes, of which the
// first 3,584 travel to and from the unit. Texts are bytes of the single-byte character
// set (settings/Charset.h). An access that would reach outside the image touches
// nothing outside it and reports failure instead of passing it on.
class SettingsImage
{
public:
    static constexpr int kSize = 65536;
    static constexpr std::uint8_t kErased = 0xFF;

    SettingsImage(); // all zero, as the window starts

    void ClearImage(); // every byte to the erased value 0xFF

    // Stores the bytes from `address` on, no end mark. False, and nothing written, if
    // any of them would fall outside the image.
    bool PutText(QByteArrayView text, int address);
    bool PutByte(std::uint8_t value, int address);

    // At most `maxLength` bytes from `address`, ending before the first 0x00 or 0xFF.
    // The empty text if the read would have to go past the end of the image.
    QByteArray GetText(int address, int maxLength) const;
    std::uint8_t GetByte(int address) const; // 0 outside the image

    // Raw access for the transfer. `bytes` gives what lies inside the image of the
    // range; `store` writes what fits inside it and returns how many bytes that was.
    QByteArrayView bytes(int address, int count) const;
    int store(int address, QByteArrayView data);

private:
    static bool inside(int address) { return address >= 0 && address < kSize; }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace talvimo
