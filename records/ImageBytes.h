#pragma once

#include "settings/SettingsImage.h"

#include <QByteArray>
#include <QByteArrayView>

namespace talvimo {

class FieldModel;

// The unit's 3,584 settings bytes as the records keep them, to and from the fields and
// the configurator's image.

// What a download of the fields sends: FormToImage into an erased image.
QByteArray downloadImage(const FieldModel &fields);

// An image holding `bytes` from address 0 (at most 3,584), erased everywhere else.
SettingsImage imageFromBytes(QByteArrayView bytes);

} // namespace talvimo
