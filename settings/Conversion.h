#pragma once

namespace talvimo {

class FieldModel;
class SettingsImage;

// Encodes the fields into an image freshly erased by ClearImage, in memory-map order:
// telephone numbers and messages only when they fit their slot, the password cut to four
// characters, numbers as their low 8 bits, sirens as 1 or 0. Stops at the first number
// field that holds no decimal integer and returns false; what was written stays.
bool FormToImage(const FieldModel &fields, SettingsImage &image);

// Decodes the image into the fields: texts up to the first 0x00 or 0xFF of their slot,
// numbers in decimal without leading zeros (their change rules bring them into range at
// once), a siren ticked only for the byte 1. The interval is set last.
bool ImageToForm(const SettingsImage &image, FieldModel &fields);

} // namespace talvimo
