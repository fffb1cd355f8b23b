#include "records/JournalChain.h"

#include "records/Journal.h"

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
QString breakText(const QList<QByteArray> &lines, qsizetype at, const QByteArray &carried)
{
    const qsizetype number = at + 1;
    const QString head =
        at == 0
            ? QStringLiteral("line 1 does not follow the header a journal starts with")
            : QStringLiteral("line %1 does not carry the SHA-256 of line %2").arg(number).arg(at);
    for (qsizetype earlier = 0; earlier < at; ++earlier) {
        if (lines[earlier] == lines[at])
            return QStringLiteral("%1: it repeats line %2, and was inserted")
                .arg(head)
                .arg(earlier + 1);
    }
    for (qsizetype earlier = at - 2; earlier >= 0 && earlier >= at - 1000; --earlier) {
        if (Journal::hashOf(lines[earlier]) == carried) {
            const qsizetype first = earlier + 2; // the first line that was not there
            return first == at
                       ? QStringLiteral("%1: line %2 was inserted (line %3 follows line %4)")
                             .arg(head)
                             .arg(first)
                             .arg(number)
                             .arg(earlier + 1)
                       : QStringLiteral("%1: lines %2 to %3 were inserted (line %4 follows "
                                        "line %5)")
                             .arg(head)
                             .arg(first)
                             .arg(at)
                             .arg(number)
                             .arg(earlier + 1);
        }
    }
    if (at == 0)
        return head + QStringLiteral(": it was edited, or the lines before it were removed");
    return QStringLiteral("%1: line %2 was edited, or a line after it was removed")
        .arg(head)
        .arg(at);
}

} // namespace

QString JournalChain::summary() const
{
    if (!exists)
        return QStringLiteral("Journal: none yet.");
    if (!readError.isEmpty())
        return QStringLiteral("Journal: cannot be read: %1").arg(readError);
    if (brokenAt > 0)
        return QStringLiteral("Journal: changed since it was written: %1.").arg(problem);
    if (firstChained == 0)
        return QStringLiteral("Journal: %1 lines of an earlier version, not chained yet; the "
                              "chain starts with the next transfer.")
            .arg(lines);
    return QStringLiteral("Journal: whole, %1 lines, chained from line %2.")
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
                chain.problem = breakText(lines, i, carried);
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
            chain.problem = QStringLiteral("line %1 does not carry the SHA-256 of line %2: it "
                                           "was inserted, or edited")
                                .arg(i + 1)
                                .arg(i);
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
