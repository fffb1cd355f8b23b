#pragma once

#include <QFont>

// The window's font: "MS Sans Serif" where it is installed. Elsewhere a sans font with
// nearly its widths (Arial and its metric twins), because the stored places of the labels
// and buttons were measured with it; failing those, the platform's sans font.
QFont windowFont(int pixelSize);

constexpr int kWindowFontPixels = 11;
constexpr int kBannerFontPixels = 15;
