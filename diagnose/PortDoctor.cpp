/*
 * Fills a PortDiagnosis through the platform's examination and lays it out as text.
 * explainOpenFailure only runs the checks, and falls back to the system's message when none of
 * them named a problem. diagnosePort also opens the port once, as a transfer would, when the
 * checks leave it worth trying. reportText prints each finding as an aligned line and wraps it
 * with wrapText.
 */
#include "diagnose/PortDoctor.h"

#include "diagnose/PortExamination.h"
#include "link/PortName.h"
#include "link/SerialLink.h"

#include <QCoreApplication>

namespace talvimo {

QString PortDiagnosis::reportText(int width) const
{
    QString text;
    for (const Finding &finding : findings) {
        // The check name is padded to 12 characters, plus two spaces, so each finding's text
        // starts in column 14. With width 78 the text wraps at 64, and its later lines get 14
        // spaces. A longer check name widens the head and the indent together.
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
        // The indent is not counted in column, so the caller subtracts it from width. A word
        // longer than width is never split. Trace "a bb ccc" with width 5: "a" gives 1, " bb"
        // gives 4, then 4+1+3=8 > 5 breaks the line before "ccc".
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

PortDiagnosis explainOpenFailure(const QString &name, const QString &systemMessage)
{
    PortDiagnosis d;
    d.name = name;
    const auto examination = examinePort(d);
    examination->run();
    if (d.problem == PortProblem::None)
        examination->unexplained(systemMessage);
    return d;
}

PortDiagnosis diagnosePort(const QString &name)
{
    PortDiagnosis d;
    d.name = name;
    const auto examination = examinePort(d);
    // run() returns false when the device is missing or is held, and then no open is attempted.
    if (!examination->run()) {
        examination->note(QCoreApplication::translate("PortDoctor", "open"),
                          QCoreApplication::translate("PortDoctor", "not tried"));
        return d;
    }
    // Exactly as a transfer opens it, its lock included; closed again at once.
    SerialLink link;
    QString why;
    d.tried = true;
    d.opens = link.open(portDeviceName(name), &why);
    link.close();
    if (d.opens) {
        examination->note(QCoreApplication::translate("PortDoctor", "open"),
                          QCoreApplication::translate("PortDoctor", "yes"));
        d.problem = PortProblem::None; // whatever the checks feared, the port opens
        d.reason.clear();
    } else {
        examination->note(QCoreApplication::translate("PortDoctor", "open"),
                          QCoreApplication::translate("PortDoctor", "no: %1").arg(why));
        examination->unexplained(why);
    }
    return d;
}

} // namespace talvimo
