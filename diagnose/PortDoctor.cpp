#include "diagnose/PortDoctor.h"

#include <QCoreApplication>

namespace talvimo {

QString PortDiagnosis::reportText(int width) const
{
    QString text;
    for (const Finding &finding : findings) {
        const QString head = QStringLiteral("%1  ").arg(finding.check, -12);
        text += head +
                wrapText(finding.text, width - int(head.size()), QString(head.size(), u' ')) +
                u'\n';
    }
    if (opens)
        text += QCoreApplication::translate("PortDoctor", "\nThe port opens.\n");
    else if (!reason.isEmpty())
        text +=
            u'\n' +
            wrapText(QCoreApplication::translate("PortDoctor", "The port does not open: ") + reason,
                     width) +
            u'\n';
    return text;
}

QString wrapText(const QString &text, int width, const QString &indent)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    QString out;
    int column = 0;
    for (const QString &word : words) {
        if (column > 0 && column + 1 + word.size() > width) {
            out += u'\n' + indent;
            column = 0;
        } else if (column > 0) {
            out += u' ';
            ++column;
        }
        out += word;
        column += int(word.size());
    }
    return out;
}

} // namespace talvimo
