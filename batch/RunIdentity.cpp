/*
 * Hashes the template and table into the identifier of a batch run, and builds the name the
 * journal gives a unit.
 */
#include "batch/RunIdentity.h"

#include "batch/UnitSettings.h"
#include "batch/UnitTable.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace talvimo {

namespace {

void addNumber(QCryptographicHash &hash, quint32 number)
{
    // Big-endian, so the digest does not depend on the host's byte order.
    const quint32 big = qToBigEndian(number);
    hash.addData(QByteArrayView(reinterpret_cast<const char *>(&big), sizeof big));
}

} // namespace

QByteArray runDigest(const IniFile &templ, const UnitTable &table)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("talvimo batch run 1\n"));
    for (const UnitRow &row : table.rows) {
        // Each part with its length, so that no two different runs give the same bytes.
        const QByteArray image = unitImage(templ, row);
        // The row number and the image length come before the image bytes, so row order matters
        // too.
        addNumber(hash, quint32(row.row));
        addNumber(hash, quint32(image.size()));
        hash.addData(image);
    }
    return hash.result().toHex();
}

QString UnitIdentity::text() const
{
    const QString rowText = QStringLiteral("row %1").arg(row);
    return name().isEmpty() ? rowText : QStringLiteral("%1 (%2)").arg(rowText, name());
}

UnitIdentity unitIdentity(const IniFile &templ, const UnitRow &row)
{
    // simplified() trims and turns each run of whitespace, line breaks included, into one space,
    // so a multi-line label is stored on one line.
    return {row.row, row.label.simplified(), unitSimNumber(templ, row).simplified()};
}

} // namespace talvimo
