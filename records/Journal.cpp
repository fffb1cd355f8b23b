#include "records/Journal.h"

#include "core/PrivateFiles.h"
#include "records/Backups.h"
#include "records/SpreadsheetCell.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_UNIX
// The file's last line, without its line end; `ended` says whether it has one (a line
// without is what a killed program left). Read backwards, a block at a time.
QByteArray lastLine(int fd, off_t size, bool *ended)
{
    constexpr off_t kBlock = 4096;
    char last = '\n';
    *ended = ::pread(fd, &last, 1, size - 1) != 1 || last == '\n';
    // The bytes [from, end) are in `tail`.
    const off_t end = *ended ? size - 1 : size;
    QByteArray tail;
    for (off_t from = end; from > 0;) {
        const off_t step = std::min(kBlock, from);
        from -= step;
        QByteArray block(qsizetype(step), Qt::Uninitialized);
        if (::pread(fd, block.data(), std::size_t(step), from) != step)
            break;
        const qsizetype lineEnd = block.lastIndexOf('\n');
        if (lineEnd >= 0)
            return block.sliced(lineEnd + 1) + tail;
        tail.prepend(block);
    }
    return tail;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    // One write for the whole line; it is only repeated if a signal cut it before any
    // byte went out.
    for (;;) {
        const ssize_t n = ::write(fd, bytes.constData(), std::size_t(bytes.size()));
        if (n == bytes.size())
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n >= 0)
            errno = ENOSPC; // cut short: the disk is full
        return false;
    }
}
#endif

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
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(m_path);
    int fd = -1;
    // An erasure replaces the file whole under the same lock (records/JournalErasure.h): a
    // program that waited on the lock of the file it replaced opens the new one, for as long
    // as erasures go on replacing it.
    for (;;) {
        fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            *why = QStringLiteral("%1 cannot be opened: %2").arg(m_path, qt_error_string(errno));
            return false;
        }
        // The lock makes looking at the file's end and writing one step among programs that
        // append, so that each line follows the line before it in the file; the kernel
        // drops it when a holder dies. Without locks (some network file systems) the line
        // still goes out in one write.
        ::flock(fd, LOCK_EX);
        struct stat held = {};
        struct stat named = {};
        if (::fstat(fd, &held) != 0 || ::stat(name.constData(), &named) != 0 ||
            (held.st_dev == named.st_dev && held.st_ino == named.st_ino))
            break;
        ::close(fd);
    }
    keepDescriptorPrivate(fd); // made under a lax umask, or by an earlier version
    struct stat info = {};
    QByteArray bytes;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bool ended = true;
        const QByteArray previous = lastLine(fd, info.st_size, &ended);
        if (!ended)
            bytes = "\n"; // a killed program's partial line ends before ours begins
        bytes += chainedLine(entry, previous);
    } else {
        bytes = header() + chainedLine(entry, header());
    }
    bool written = writeAll(fd, bytes);
    int error = errno;
    if (written && ::fdatasync(fd) != 0 && errno != EINVAL) {
        written = false;
        error = errno;
    }
    ::close(fd);
    if (!written) {
        *why = QStringLiteral("%1 cannot be written: %2").arg(m_path, qt_error_string(error));
        return false;
    }
    return true;
#else
    QFile file(m_path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
        const QByteArray all = file.readAll();
        const qsizetype end = all.endsWith('\n') ? all.size() - 1 : all.size();
        bytes = all.endsWith('\n') ? QByteArray() : QByteArray("\n");
        bytes += chainedLine(entry, all.first(end).sliced(all.first(end).lastIndexOf('\n') + 1));
    } else {
        bytes = header() + chainedLine(entry, header());
    }
    file.close();
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(bytes) < 0) {
        *why = QStringLiteral("%1 cannot be written: %2").arg(m_path, file.errorString());
        return false;
    }
    return true;
#endif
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
