#pragma once

#include <QString>

namespace talvimo {

// The text of a cell in a CSV file that the program writes for people to open in a
// spreadsheet (the journal), so that the spreadsheet shows every cell as the text it is
// and never runs one as a formula, whatever a unit or a table put into it.
//
// A spreadsheet takes a cell as a formula when it starts with "=", "+", "-" or "@"; some
// also when a tab or a carriage return comes first. Such a cell is written with an
// apostrophe in front ("=cmd|' /C calc'!A0" as "'=cmd|' /C calc'!A0"), which shows it as
// text; blanks and apostrophes before that character count as part of the start. A number
// is the one exception: a "+" or "-" followed by nothing but digits and blanks, such as
// the telephone number "+358 40 1234567", stays as it is, since it cannot name a function,
// a cell or another program. A cell that already starts with apostrophes before such a
// start gets one more, so that reading takes exactly one off: every text reads back as it
// was written.
QString spreadsheetCell(const QString &text);
// The text a cell of spreadsheetCell() was made from.
QString fromSpreadsheetCell(const QString &cell);

} // namespace talvimo
