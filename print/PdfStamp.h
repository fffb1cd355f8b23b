#pragma once

#include <QByteArray>
#include <QDateTime>

namespace talvimo {

// Qt's PDF writer stamps a document with the time it is written (the /CreationDate of its
// information dictionary, and the dates of its XMP metadata when it writes any) and has
// no setter for it; in PDF/A it also writes a random file identifier (/ID). This sets the
// dates to `when`, in the zone the writer used, and an /ID to a digest of the document,
// each in place and with as many bytes, so that the cross-reference offsets stay right.
// False, with the document left as it was, when it holds no creation date as Qt writes
// it.
bool stampPdf(QByteArray &pdf, const QDateTime &when);

} // namespace talvimo
