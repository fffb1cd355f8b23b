#pragma once

#include <QByteArray>
#include <QString>

namespace talvimo {

// What a look along the journal's chain (records/Journal.h) found: each line since the
// chain began carries the SHA-256 of the line before it, so a line edited, removed or
// inserted by hand shows at the first line that no longer follows.
//
// A chain without a secret shows what was changed by hand; whoever rewrites every line
// after a change, with each hash worked out afresh, is not caught by it, nor is the removal
// of the last lines. `lastHash` is what a careful keeper notes elsewhere: the same value
// found again later proves that nothing up to that line was changed since.
struct JournalChain
{
    bool exists = false;  // there is a journal file
    QString readError;    // the file could not be read
    int lines = 0;        // whole lines, the header included
    int firstChained = 0; // the line the chain starts at (1 is the first); 0: none yet
    int brokenAt = 0;     // the first line that does not follow; 0: the chain is whole
    QString problem;      // what was found there, naming the lines (English: the tool's result)
    QString shownProblem; // the same in the user's language, for the summary
    QByteArray lastHash;  // the SHA-256 of the last whole line, in hex
    int notedAt = 0;      // the line whose SHA-256 was noted; 0: not found, or none noted
    bool notedMissing = false; // a SHA-256 was noted, and no line has it

    bool whole() const { return readError.isEmpty() && brokenAt == 0 && !notedMissing; }
    // One line for the About box and Diagnose, in the user's language: "Journal: whole, ...".
    QString summary() const;
};

// Follows the chain of the journal at `path`. A line cut short by a program killed while
// appending (closed by the next append, which carries its hash) is no break.
// `noted`, if given: the SHA-256 of a line noted earlier (lastHash then), which must still
// be there.
JournalChain checkJournalChain(const QString &path, const QByteArray &noted = {});

// The same for the bytes of a journal.
JournalChain checkJournalBytes(const QByteArray &bytes, const QByteArray &noted = {});

} // namespace talvimo
