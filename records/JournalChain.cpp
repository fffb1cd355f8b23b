#include "records/JournalChain.h"

#include "records/Journal.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

namespace talvimo {

namespace {

QByteArray withoutCarriageReturn(const QByteArray &line)
{
    return line.endsWith('\r') ? line.chopped(1) : line;
}

// Why line `at` (0-based) does not carry the hash of the line before it, as far as the
// file tells: a copy of an earlier line, lines put in after the one it follows, or the line
// before it changed (or lines after that one taken out).
// A finding with the line numbers it names, in order: made English for the tool's result
// and in the user's language for the summary.
struct Finding
{
    const char *text = nullptr;
    QList<qsizetype> numbers;
};

QString filled(QString text, const QList<qsizetype> &numbers)
{
    for (const qsizetype number : numbers)
        text = text.arg(number);
    return text;
}

void setProblem(JournalChain &chain, const Finding &finding)
{
    chain.problem = filled(QString::fromUtf8(finding.text), finding.numbers);
    chain.shownProblem =
        filled(QCoreApplication::translate("JournalChain", finding.text), finding.numbers);
}

Finding breakText(const QList<QByteArray> &lines, qsizetype at, const QByteArray &carried)
{
    const qsizetype number = at + 1;
    if (at == 0) // nothing comes before it: neither a repeat nor lines put in are possible
        return {QT_TRANSLATE_NOOP("JournalChain",
                                  "line 1 does not follow the header a journal starts with: it "
                                  "was edited, or the lines before it were removed"),
                {}};
    for (qsizetype earlier = 0; earlier < at; ++earlier) {
        if (lines[earlier] == lines[at])
            return {QT_TRANSLATE_NOOP("JournalChain",
                                      "line %1 does not carry the SHA-256 of line %2: it repeats "
                                      "line %3, and was inserted"),
                    {number, at, earlier + 1}};
    }
    for (qsizetype earlier = at - 2; earlier >= 0 && earlier >= at - 1000; --earlier) {
        if (Journal::hashOf(lines[earlier]) == carried) {
            const qsizetype first = earlier + 2; // the first line that was not there
            if (first == at)
                return {QT_TRANSLATE_NOOP("JournalChain",
                                          "line %1 does not carry the SHA-256 of line %2: line %3 "
                                          "was inserted (line %4 follows line %5)"),
                        {number, at, first, number, earlier + 1}};
            return {QT_TRANSLATE_NOOP("JournalChain",
                                      "line %1 does not carry the SHA-256 of line %2: lines %3 to "
                                      "%4 were inserted (line %5 follows line %6)"),
                    {number, at, first, at, number, earlier + 1}};
        }
    }
    return {QT_TRANSLATE_NOOP("JournalChain",
                              "line %1 does not carry the SHA-256 of line %2: line %3 was edited, "
                              "or a line after it was removed"),
            {number, at, at}};
}

} // namespace

QString JournalChain::summary() const
{
    if (!exists)
        return QCoreApplication::translate("JournalChain", "Journal: none yet.");
    if (!readError.isEmpty())
        return QCoreApplication::translate("JournalChain", "Journal: cannot be read: %1")
            .arg(readError);
    if (brokenAt > 0)
        return QCoreApplication::translate("JournalChain",
                                           "Journal: changed since it was written: %1.")
            .arg(shownProblem);
    if (firstChained == 0)
        return QCoreApplication::translate("JournalChain",
                                           "Journal: %1 lines of an earlier version, not chained "
                                           "yet; the chain starts with the next transfer.")
            .arg(lines);
    return QCoreApplication::translate("JournalChain",
                                       "Journal: whole, %1 lines, chained from line %2.")
        .arg(lines)
        .arg(firstChained);
}

JournalChain checkJournalBytes(const QByteArray &bytes, const QByteArray &noted)
{
    JournalChain chain;
    chain.exists = true;
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end: nothing, or a line still being written
    for (QByteArray &line : lines)
        line = withoutCarriageReturn(line);
    chain.lines = int(lines.size());
    if (!lines.isEmpty())
        chain.lastHash = Journal::hashOf(lines.last());
    const QByteArray header = Journal::header();
    for (qsizetype i = 0; i < lines.size() && !noted.isEmpty() && chain.notedAt == 0; ++i) {
        if (Journal::hashOf(lines[i]) == noted.toLower())
            chain.notedAt = int(i + 1);
    }
    chain.notedMissing = !noted.isEmpty() && chain.notedAt == 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray carried = Journal::previousHash(lines[i]);
        if (!carried.isEmpty()) {
            if (chain.firstChained == 0)
                chain.firstChained = int(i + 1);
            const QByteArray expected = Journal::hashOf(i == 0 ? header : lines[i - 1]);
            if (carried != expected) {
                chain.brokenAt = int(i + 1);
                setProblem(chain, breakText(lines, i, carried));
                return chain;
            }
            continue;
        }
        if (chain.firstChained == 0)
            continue; // an earlier version's line, taken as it is
        // A line without the chain after it began is what a killed program left, closed by
        // the next append, which then carries its hash; anything else was put there since.
        const bool vouched = i + 1 < lines.size() &&
                             Journal::previousHash(lines[i + 1]) == Journal::hashOf(lines[i]);
        if (!vouched) {
            chain.brokenAt = int(i + 1);
            setProblem(chain, {QT_TRANSLATE_NOOP("JournalChain",
                                                 "line %1 does not carry the SHA-256 of line %2: "
                                                 "it was inserted, or edited"),
                               {i + 1, i}});
            return chain;
        }
    }
    return chain;
}

JournalChain checkJournalChain(const QString &path, const QByteArray &noted)
{
    QFile file(path);
    if (!file.exists()) {
        JournalChain chain;
        chain.notedMissing = !noted.isEmpty();
        return chain;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        JournalChain chain;
        chain.exists = true;
        chain.readError = QStringLiteral("%1: %2").arg(path, file.errorString());
        return chain;
    }
    return checkJournalBytes(file.readAll(), noted);
}

} // namespace talvimo
