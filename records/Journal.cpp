#include "records/Journal.h"

#include "core/PrivateFiles.h"
#include "records/Backups.h"
#include "records/JournalFile.h"
#include "records/SpreadsheetCell.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace talvimo {

namespace {

constexpr int kColumns = 11;        // of every line
constexpr int kBatchColumns = 14;   // of a batch's line
constexpr int kChainedColumns = 15; // of every line since the chain began
constexpr qsizetype kRunDigits = 64;
const QByteArray kYes = QByteArrayLiteral("yes");
const QByteArray kNo = QByteArrayLiteral("no");

QByteArray field(const QString &text)
{
    QString clean = text;
    for (QChar &c : clean) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u'?';
    }
    clean = spreadsheetCell(clean);
    const bool quote = clean.contains(u',') || clean.contains(u'"') ||
                       (!clean.isEmpty() && (clean.front() == u' ' || clean.back() == u' '));
    if (!quote)
        return clean.toUtf8();
    clean.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return '"' + clean.toUtf8() + '"';
}

// The fields of one CSV line; nullopt when a quote is left open.
std::optional<QList<QByteArray>> splitLine(QByteArrayView line)
{
    QList<QByteArray> fields;
    QByteArray current;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                current += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"' && current.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == ',') {
            fields.append(current);
            current.clear();
            wasQuoted = false;
        } else {
            current += c;
        }
    }
    if (quoted)
        return std::nullopt;
    fields.append(current);
    return fields;
}

bool isRun(QByteArrayView text)
{
    return text.size() == kRunDigits && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

QByteArrayView withoutLineEnd(QByteArrayView line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// A text field as it was before it was written.
QString textOf(const QByteArray &cell)
{
    return fromSpreadsheetCell(QString::fromUtf8(cell));
}

// The batch columns of a line: the label, a row of 1 or more and a whole run, or nothing
// when they do not read as such (a line cut short among them).
bool readBatchColumns(const QList<QByteArray> &f, JournalEntry &e)
{
    bool ok = false;
    e.batchRow = f[12].toInt(&ok);
    if (!ok || e.batchRow < 1 || !isRun(f[13]))
        return false;
    e.batchLabel = textOf(f[11]);
    e.batchRun = QString::fromLatin1(f[13]);
    return true;
}

QString timeText(const QDateTime &time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// The file's last line, without its line end; `ended` says whether it has one (a line
// without is what a killed program left). Read backwards, a block at a time.
QByteArray lastLine(const JournalFile &file, qint64 size, bool *ended)
{
    constexpr qint64 kBlock = 4096;
    const QByteArray last = file.read(size - 1, 1);
    *ended = last.size() != 1 || last[0] == '\n';
    // The bytes [from, end) are in `tail`.
    const qint64 end = *ended ? size - 1 : size;
    QByteArray tail;
    for (qint64 from = end; from > 0;) {
        const qint64 step = std::min(kBlock, from);
        from -= step;
        const QByteArray block = file.read(from, step);
        if (block.size() != step)
            break;
        const qsizetype lineEnd = block.lastIndexOf('\n');
        if (lineEnd >= 0)
            return block.sliced(lineEnd + 1) + tail;
        tail.prepend(block);
    }
    return tail;
}

} // namespace

QByteArray Journal::header()
{
    return QByteArrayLiteral("time,direction,port,outcome,sim,profile,sha256,version,backup,detail,"
                             "half_written,batch_label,batch_row,batch_run,prev_line_sha256\n");
}

bool Journal::isHeader(QByteArrayView line)
{
    // This version's, and the shorter ones of journals begun before the chain, and before
    // batches were recorded.
    const QByteArray head = header().chopped(1);
    const QByteArrayView withBatches = QByteArrayView(head).first(head.indexOf(",prev_line"));
    const QByteArrayView plain = QByteArrayView(head).first(head.indexOf(",batch_label"));
    line = withoutLineEnd(line);
    return line == head || line == withBatches || line == plain;
}

QByteArray Journal::hashOf(QByteArrayView line)
{
    return QCryptographicHash::hash(withoutLineEnd(line), QCryptographicHash::Sha256).toHex();
}

QByteArray Journal::chainedLine(const JournalEntry &entry, QByteArrayView previousLine)
{
    QByteArray bytes = line(entry);
    bytes.chop(1);
    if (!entry.inBatch())
        bytes += ",,,";
    return bytes + ',' + hashOf(previousLine) + '\n';
}

QByteArray Journal::previousHash(QByteArrayView line)
{
    line = withoutLineEnd(line);
    const qsizetype comma = line.lastIndexOf(',');
    if (comma < 0 || !isRun(line.sliced(comma + 1)) || !parseLine(line))
        return {};
    const auto fields = splitLine(line);
    return fields && fields->size() == kChainedColumns ? fields->back() : QByteArray();
}

QByteArray Journal::line(const JournalEntry &e)
{
    QList<QByteArray> fields = {
        field(timeText(e.time)),
        field(e.direction),
        field(e.port),
        field(outcomeText(e.outcome)),
        field(e.sim),
        field(e.profile),
        field(e.sha256),
        field(e.version),
        field(e.backup),
        field(e.detail),
        e.halfWritten ? kYes : kNo,
    };
    if (e.inBatch())
        fields << field(e.batchLabel) << QByteArray::number(e.batchRow) << field(e.batchRun);
    QByteArray bytes;
    for (const QByteArray &f : fields)
        bytes += f + ',';
    bytes.back() = '\n';
    return bytes;
}

std::optional<JournalEntry> Journal::parseLine(QByteArrayView line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    auto fields = splitLine(line);
    if (!fields || (fields->size() != kColumns && fields->size() != kBatchColumns &&
                    fields->size() != kChainedColumns))
        return std::nullopt;
    QList<QByteArray> &f = *fields;
    if (f.size() == kChainedColumns) {
        // The chain's column is 64 hex digits, so that a line cut in it never reads; a line
        // outside a batch leaves the batch's three empty.
        if (!isRun(f.back()))
            return std::nullopt;
        f.removeLast();
        if (f[11].isEmpty() && f[12].isEmpty() && f[13].isEmpty())
            f.resize(kColumns);
    }
    JournalEntry e;
    e.time = QDateTime::fromString(QString::fromUtf8(f[0]), Qt::ISODateWithMs);
    if (!e.time.isValid() || (f[10] != kYes && f[10] != kNo))
        return std::nullopt;
    const std::optional<Outcome> outcome = outcomeFromText(textOf(f[3]));
    if (!outcome)
        return std::nullopt; // no outcome this program knows
    e.outcome = *outcome;
    e.direction = textOf(f[1]);
    e.port = textOf(f[2]);
    e.sim = textOf(f[4]);
    e.profile = textOf(f[5]);
    e.sha256 = textOf(f[6]);
    e.version = textOf(f[7]);
    e.backup = textOf(f[8]);
    e.detail = textOf(f[9]);
    e.halfWritten = f[10] == kYes;
    if (f.size() == kBatchColumns && !readBatchColumns(f, e))
        return std::nullopt;
    return e;
}

bool Journal::append(const JournalEntry &entry, QString *why) const
{
    const QString folder = QFileInfo(m_path).absolutePath();
    QString reason;
    if (!makePrivateFolder(folder, QStringLiteral("the journal's folder"), &reason)) {
        *why = QCoreApplication::translate("TransferRecorder", "The folder %1 cannot be used: %2")
                   .arg(folder, reason);
        return false;
    }
    JournalFile file;
    if (!file.openToAppend(m_path, &reason)) {
        *why = QStringLiteral("%1 cannot be opened: %2").arg(m_path, reason);
        return false;
    }
    const qint64 size = file.size();
    QByteArray bytes;
    if (size > 0) {
        bool ended = true;
        const QByteArray previous = lastLine(file, size, &ended);
        if (!ended)
            bytes = "\n"; // a killed program's partial line ends before ours begins
        bytes += chainedLine(entry, previous);
    } else {
        bytes = header() + chainedLine(entry, header());
    }
    if (!file.append(bytes, &reason)) {
        *why = QStringLiteral("%1 cannot be written: %2").arg(m_path, reason);
        return false;
    }
    return true;
}

QList<JournalEntry> Journal::read(int *skipped) const
{
    QList<JournalEntry> entries;
    int bad = 0;
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const QList<QByteArray> lines = bytes.split('\n');
        // What follows the last line end is a line still being written, or left
        // unfinished by a program that was killed.
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray text = lines[i];
            if (i + 1 == lines.size()) {
                bad += text.isEmpty() ? 0 : 1;
                break;
            }
            if (text.endsWith('\r'))
                text.chop(1);
            if (text.isEmpty() || isHeader(text))
                continue;
            if (const auto entry = parseLine(text))
                entries.append(*entry);
            else
                ++bad;
        }
    }
    if (skipped)
        *skipped = bad;
    return entries;
}

QString journalPath(QString *why)
{
    const QString folder = backupsDirectory(why);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("journal.csv"));
}

} // namespace talvimo
