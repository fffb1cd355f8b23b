#include "records/SpreadsheetCell.h"

namespace talvimo {

namespace {

bool isFormulaStart(QChar c)
{
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// A sign, then digits and blanks only, at least one digit.
bool isSignedNumber(QStringView text)
{
    bool digit = false;
    for (const QChar c : text.mid(1)) {
        if (c >= u'0' && c <= u'9')
            digit = true;
        else if (c != u' ')
            return false;
    }
    return digit && (text.front() == u'+' || text.front() == u'-');
}

// Whether a spreadsheet could take `text`, apostrophes at its start aside, as a formula.
bool needsMark(QStringView text)
{
    while (!text.isEmpty() && text.front() == u'\'')
        text = text.mid(1);
    while (!text.isEmpty() && text.front() == u' ')
        text = text.mid(1);
    return !text.isEmpty() && isFormulaStart(text.front()) && !isSignedNumber(text);
}

} // namespace

QString spreadsheetCell(const QString &text)
{
    return needsMark(text) ? u'\'' + text : text;
}

QString fromSpreadsheetCell(const QString &cell)
{
    return cell.startsWith(u'\'') && needsMark(cell) ? cell.mid(1) : cell;
}

} // namespace talvimo
