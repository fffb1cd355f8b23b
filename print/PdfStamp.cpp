#include "print/PdfStamp.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace talvimo {

namespace {

// "Z", "+hh'mm'" or "-hh'mm'" (the information dictionary), "Z" or "+hh:mm" (XMP): the
// offset from UTC in seconds.
int offsetOf(QStringView zone)
{
    if (zone.isEmpty() || zone == u"Z")
        return 0;
    const int sign = zone.front() == u'-' ? -1 : 1;
    const int hours = zone.mid(1, 2).toInt();
    const int minutes = zone.mid(4, 2).toInt();
    return sign * (hours * 3600 + minutes * 60);
}

// Replaces the date digits of every match of `pattern` (captures: the date, the zone)
// with `when` in the match's own zone, written in `format`. The number of matches.
int restamp(QByteArray &pdf, const QRegularExpression &pattern, const QDateTime &when,
            const QString &format)
{
    // Latin-1 keeps one character per byte, so positions in the text are byte offsets.
    const QString text = QString::fromLatin1(pdf);
    int count = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        const QByteArray date =
            when.toOffsetFromUtc(offsetOf(match.capturedView(2))).toString(format).toLatin1();
        if (date.size() != match.capturedLength(1))
            continue; // a year past 9999 would not fit; leave what Qt wrote
        pdf.replace(match.capturedStart(1), date.size(), date);
        ++count;
    }
    return count;
}

} // namespace

bool stampPdf(QByteArray &pdf, const QDateTime &when)
{
    static const QRegularExpression creationDate(
        QStringLiteral(R"(/CreationDate \(D:(\d{14})(Z|[+-]\d\d'\d\d')\))"));
    static const QRegularExpression xmpDate(QStringLiteral(
        R"(xmp:(?:CreateDate|ModifyDate|MetadataDate)="(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)(Z|[+-]\d\d:\d\d)?")"));
    static const QRegularExpression identifier(
        QStringLiteral(R"(/ID \[ *<([0-9A-Fa-f]+)> *<([0-9A-Fa-f]+)> *\])"));

    QByteArray stamped = pdf;
    if (restamp(stamped, creationDate, when, QStringLiteral("yyyyMMddHHmmss")) == 0)
        return false;
    restamp(stamped, xmpDate, when, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));

    // The identifier becomes a digest of the document with its identifiers blanked: the
    // same document, the same identifier.
    const QRegularExpressionMatch id = identifier.match(QString::fromLatin1(stamped));
    if (id.hasMatch()) {
        for (int i : {1, 2})
            stamped.replace(id.capturedStart(i), id.capturedLength(i),
                            QByteArray(id.capturedLength(i), '0'));
        const QByteArray digest =
            QCryptographicHash::hash(stamped, QCryptographicHash::Sha256).toHex();
        for (int i : {1, 2}) {
            const qsizetype length = id.capturedLength(i);
            stamped.replace(id.capturedStart(i), length,
                            digest.repeated(int(length / digest.size()) + 1).left(length));
        }
    }
    pdf = stamped;
    return true;
}

} // namespace talvimo
