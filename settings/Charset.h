#pragma once

#include <QByteArray>
#include <QString>

// The one single-byte character set in which the unit's memory and the profile files
// hold text: Windows-1252, the ANSI code page of the machines the profile files were
// first written on. ASCII keeps its codes. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// number, as Windows maps them, so every byte survives a round trip.
namespace talvimo::charset {

// One byte per character; a character the set cannot hold becomes '?'.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

} // namespace talvimo::charset
