/*
 * Turns batch problems into the lines a user reads and keeps a bounded, ordered list of them.
 * add() counts every problem but lists only the first kMaxListed. merged() joins two lists already
 * sorted by orderOf (files, then the template, then table rows) and keeps the same bound. lines()
 * renders the listed problems and adds one line counting those left out.
 */
#include "batch/TableProblem.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace talvimo {

namespace {

// Where a problem goes in the list the user reads.
int orderOf(const TableProblem &problem)
{
    switch (problem.place) {
    case TableProblem::File:
        return -2;
    case TableProblem::Template:
        return -1;
    case TableProblem::Table:
        // A table problem with row 0 (the table as a whole) sorts after every numbered row.
        return problem.row > 0 ? problem.row : INT_MAX;
    }
    return INT_MAX;
}

} // namespace

QString TableProblem::text() const
{
    QString where;
    switch (place) {
    case File:
        break;
    case Template:
        where = column.isEmpty()
                    ? QCoreApplication::translate("Batch", "template")
                    : QCoreApplication::translate("Batch", "template, key \"%1\"").arg(column);
        break;
    case Table:
        if (row > 0)
            where = QCoreApplication::translate("Batch", "row %1").arg(row);
        if (!column.isEmpty())
            where += (where.isEmpty() ? QString() : QStringLiteral(", ")) +
                     QCoreApplication::translate("Batch", "column \"%1\"").arg(column);
        break;
    }
    // A File problem has no place, so only its message is shown; a Template problem without a key
    // reads "template: message".
    return where.isEmpty() ? message : where + QStringLiteral(": ") + message;
}

void TableProblems::add(const TableProblem &problem)
{
    ++m_total;
    if (m_listed.size() < kMaxListed)
        m_listed.append(problem);
}

TableProblems TableProblems::merged(const TableProblems &a, const TableProblems &b)
{
    // The first kMaxListed of both together are among the first kMaxListed of each.
    TableProblems all;
    all.m_listed.reserve(a.m_listed.size() + b.m_listed.size());
    // std::merge is stable: when two problems have the same order, a's come before b's, so
    // problems of one row keep list a first.
    std::merge(a.m_listed.begin(), a.m_listed.end(), b.m_listed.begin(), b.m_listed.end(),
               std::back_inserter(all.m_listed), [](const TableProblem &x, const TableProblem &y) {
                   return orderOf(x) < orderOf(y);
               });
    if (all.m_listed.size() > kMaxListed)
        all.m_listed.resize(kMaxListed);
    // The total also counts problems dropped from either list, so lines() still reports how many
    // are not shown.
    all.m_total = a.m_total + b.m_total;
    return all;
}

QStringList TableProblems::lines() const
{
    QStringList lines;
    for (const TableProblem &problem : m_listed)
        lines.append(problem.text());
    if (m_total > m_listed.size())
        lines.append(
            QCoreApplication::translate("Batch", "... and %1 more").arg(m_total - m_listed.size()));
    return lines;
}

QString columnLetters(int position)
{
    QString letters;
    // Counts in base 26 with no zero digit: position 0 gives n=1, "A"; position 25 gives "Z";
    // position 26 gives n=27, last letter A, then n=1, "AA"; position 701 gives "ZZ".
    for (int n = position + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

} // namespace talvimo
