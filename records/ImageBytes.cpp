/*
 * Builds the 3,584-byte image a download sends from the fields, and turns raw bytes back into an
 * image. Both start from a cleared image, so bytes nothing writes read as erased.
 */
#include "records/ImageBytes.h"

#include "settings/Conversion.h"
#include "transfer/TransferGeometry.h"

#include <algorithm>

namespace talvimo {

QByteArray downloadImage(const FieldModel &fields)
{
    SettingsImage image;
    image.ClearImage();
    FormToImage(fields, image);
    return image.bytes(0, geometry::kTransferSize).toByteArray();
}

SettingsImage imageFromBytes(QByteArrayView bytes)
{
    SettingsImage image;
    image.ClearImage();
    // Longer input is cut at the transfer size; shorter input leaves the rest erased.
    image.store(0, bytes.first(std::min<qsizetype>(bytes.size(), geometry::kTransferSize)));
    return image;
}

} // namespace talvimo
