#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// One reason a batch cannot start, named as the user finds it: the row as the
// spreadsheet numbers it and the column by its header text, or the template's key.
struct TableProblem
{
    enum Place {
        File,     // a file as a whole: missing, unreadable, too large
        Template, // a value of the template profile; `column` is its key
        Table,    // the unit table; `row` and `column` say where
    };

    Place place = Table;
    int row = 0;    // 0: the table as a whole
    QString column; // empty: the row as a whole
    QString message;

    // "row 3, column \"call1\": ...", "template, key \"mm\": ...", or the message alone.
    QString text() const;
};

// The problems found, in the order the user reads them (files, template, then the table
// row by row), up to kMaxListed of them; the rest are only counted, so that a table of
// garbage cannot fill the memory with messages.
class TableProblems
{
public:
    static constexpr int kMaxListed = 200;

    void add(const TableProblem &problem);
    // Both lists' problems in order: files and the template first, then by row. Each
    // list must already be in that order.
    static TableProblems merged(const TableProblems &a, const TableProblems &b);

    bool isEmpty() const { return m_total == 0; }
    int total() const { return m_total; }
    const QList<TableProblem> &listed() const { return m_listed; }
    // One line per listed problem, and a last one that counts those not listed.
    QStringList lines() const;

private:
    QList<TableProblem> m_listed;
    int m_total = 0;
};

// A column as a spreadsheet names it: "A" for the first, "AA" after "Z".
QString columnLetters(int position);

} // namespace talvimo
