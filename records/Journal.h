#pragma once

#include "transfer/SessionReport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace talvimo {

// One transfer as the journal keeps it.
struct JournalEntry
{
    QDateTime time;    // when the transfer ended
    QString direction; // "download", "upload", "verify" (the read after a download),
                       // "backup" (the read before one)
    QString port;      // as the user named it
    Outcome outcome = Outcome::Stopped; // written as transfer/SessionReport.h's outcomeText()
    QString sim;                        // the unit's SIM number, where known
    QString profile;          // the profile file the settings came from or went to, if any
    QString sha256;           // of the 3,584 bytes sent or read, in hex; empty when none
    QString version;          // of the program
    QString backup;           // the backup's image file, if one was written
    QString detail;           // the system's reason for a port error, the fields a verify found...
    bool halfWritten = false; // a download that began writing and did not finish
    // A transfer of a batch: the unit's row of the table as the spreadsheet numbers it,
    // its label, and the run (the 64 hex digits of batch/RunIdentity.h's runDigest).
    // A transfer outside a batch has none.
    QString batchLabel;
    int batchRow = 0;
    QString batchRun;

    bool inBatch() const { return !batchRun.isEmpty(); }
};

// journal.csv: one line per transfer, appended; rewritten only to erase a client
// (records/JournalErasure.h). A header row opens
// a new file. Fields holding a comma, a quote or blanks at their ends are quoted as CSV
// does; line breaks and other control characters are written as "?", so that every
// transfer stays one line. A field a spreadsheet could take as a formula gets an
// apostrophe in front (records/SpreadsheetCell.h), which reading takes off again. Times
// are ISO 8601 with the offset from UTC. A line whose outcome this program does not know
// is not read.
//
// A transfer of a batch adds three columns, batch_label, batch_row and batch_run, after
// half_written; every other line keeps the eleven it always had, so journals written
// before are read as they are, and a line outside a batch is the same for every version.
// The run comes last and is always 64 hex digits: a batch line cut short never reads as
// one of another row.
//
// Each line this version writes carries all fourteen columns (the batch ones empty outside
// a batch) and a fifteenth, prev_line_sha256: the SHA-256, in hex, of the line before it
// in the file as its bytes stand without the line end (the first line of a new file
// follows the header row). Editing, removing or inserting a line breaks that chain, which
// records/JournalChain.h finds. Lines of earlier versions, without the column, stay as
// they are; the chain starts at the first line that has it.
//
// Each line goes to the file's end in one write, under an exclusive lock while the file's
// end is checked, and is synced to disk (records/JournalFile.h): lines of two programs
// appending at once never mix, and a program killed while appending leaves at most a
// partial last line, which the next append closes before writing its own and readers skip
// (the last column, yes or no, is never cut without the line failing to read).
class Journal
{
public:
    explicit Journal(const QString &path) : m_path(path) {}

    QString path() const { return m_path; }

    // False, with `why`, when the line could not be written whole.
    bool append(const JournalEntry &entry, QString *why) const;

    // Every whole line; `skipped` counts the lines that are not one (a partial line of a
    // killed program, or anything else that is no journal line).
    QList<JournalEntry> read(int *skipped = nullptr) const;

    static QByteArray header();
    // Whether `line` (without its line end) is the header of this or an earlier version.
    static bool isHeader(QByteArrayView line);
    // The entry's own columns with its line end: what the register knows a line by.
    static QByteArray line(const JournalEntry &entry);
    // The line as the file takes it: the entry, then the SHA-256 of `previousLine` (the
    // line before it in the file, without its line end), with its line end.
    static QByteArray chainedLine(const JournalEntry &entry, QByteArrayView previousLine);
    static std::optional<JournalEntry> parseLine(QByteArrayView line);
    // The SHA-256 a line carries of the line before it, in hex; empty for a line without
    // the column (an earlier version's) and for anything that is no journal line.
    static QByteArray previousHash(QByteArrayView line);
    // The SHA-256 of a line as the next line carries it, in hex.
    static QByteArray hashOf(QByteArrayView line);

private:
    QString m_path;
};

// The journal of this user: journal.csv in backupsDirectory(); empty, with `why`, when
// there is no backups folder.
QString journalPath(QString *why = nullptr);

} // namespace talvimo
