#pragma once

#include <QString>
#include <cstdint>

namespace talvimo {

// The two indicator lamps of the status bar.
enum class Lamp {
    Port,     // s_com: green while the port is open
    Activity, // s_status: flips at every connect poll and every received chunk
};

using LampColor = std::uint32_t; // 0xRRGGBB
constexpr LampColor kLampRed = 0xFF0000;
constexpr LampColor kLampGreen = 0x008000;

// Everything the transfer engine shows, and nothing more: the window implements it with
// its status bar and message boxes, headless callers with plain records.
class SessionHost
{
public:
    virtual ~SessionHost() = default;

    // The message panel of the status bar; the empty text clears it.
    virtual void ShowStatus(const QString &text) = 0;
    virtual void setLamp(Lamp lamp, LampColor color) = 0;
    virtual LampColor lampColor(Lamp lamp) const = 0;
    // A modal box captioned "Information" with one OK button; returns when it is closed.
    virtual void ShowInformation(const QString &text) = 0;
};

// Exactly red turns green; anything else turns red.
void toggleLamp(SessionHost &host, Lamp lamp);

} // namespace talvimo
