#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace talvimo {

// One place where two settings images differ.
struct Difference
{
    int field = -1;  // index in memoryMap(), or -1 for bytes outside every field
    int address = 0; // the field's first address, or the first differing byte outside
    int length = 0;  // the field's slot, or the run of differing bytes outside
    QString label;   // as the window shows it; "Bytes 0x0020-0x0023" outside the fields
    QString key;     // the profile key; empty outside the fields
    QString first;   // the value in the first image, as text
    QString second;  // the value in the second image, as text
};

// Compares two images of the unit's 3,584 settings bytes: every field of the memory map
// whose bytes differ, in map order, then each run of differing bytes outside every field,
// by address. Equal images give an empty list. Bytes past the end of a shorter image
// count as erased (0xFF). Values are as fieldValueText() gives them; where two texts
// read the same but their slots differ behind them, the differing bytes are named.
QList<Difference> compareImages(QByteArrayView first, QByteArrayView second);

} // namespace talvimo
