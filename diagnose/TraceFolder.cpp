/*
 * Finds, names, prunes and searches the serial traces kept in one folder. traceFiles() admits only
 * names that match the timestamped pattern, and traceRemoval() and pruneTraces() work from that
 * list alone, so pruning never touches other files there. pruneTraces() removes what
 * traceRemoval() picks by age, then makes each remaining trace private. newTracePath() makes names
 * of the same pattern, with a counter for sessions started in one millisecond. traceHoldsNumber()
 * reads a trace's tx and rx lines into two byte streams and looks for numbers in each.
 */
#include "diagnose/TraceFolder.h"

#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "core/Pruning.h"
#include "core/Retention.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace talvimo {

namespace {

const QRegularExpression &traceName()
{
    // Built once and shared by every call. The single digit before the direction is the counter
    // newTracePath() writes, which is why it stops at nine.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{8}-\\d{6}-\\d{3}-\\d-(download|upload)\\.trace$"));
    return pattern;
}

// The bytes of a trace's "tx" or "rx" lines, in order: "    20412  rx        0b 08 01".
// A byte written "**" (the password masked) is taken as a zero.
QByteArray streamOf(const QList<QByteArray> &lines, QByteArrayView what)
{
    QByteArray bytes;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.simplified().split(' ');
        // words[0] is the offset and words[1] the direction; a line without at least one byte
        // after them, or going the other way, adds nothing.
        if (words.size() < 3 || words[1] != what)
            continue;
        for (qsizetype i = 2; i < words.size(); ++i) {
            bool ok = false;
            // Read as hex, so "0b" gives 11; a word that is not hex, or is above 0xFF, becomes a
            // zero byte and keeps the bytes after it in place.
            const uint value = words[i].toUInt(&ok, 16);
            bytes += char(ok && value < 256 ? value : 0);
        }
    }
    return bytes;
}

bool continuesNumber(char c)
{
    // The characters that could carry a dialled number on past the match.
    return (c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#';
}

bool holds(const QByteArray &stream, const QByteArray &number)
{
    // The search moves on one byte at a time, so a later whole match still counts. For example,
    // "0401234" in "040123450401234": the match at 0 is followed by '5' and rejected, and the one
    // at 8 ends the stream, so the result is true.
    for (qsizetype at = stream.indexOf(number); at >= 0; at = stream.indexOf(number, at + 1)) {
        const qsizetype end = at + number.size();
        if (end == stream.size() || !continuesNumber(stream[end]))
            return true;
    }
    return false;
}

} // namespace

bool traceHoldsNumber(const QString &path, const QList<QByteArray> &numbers)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QByteArray sent = streamOf(lines, "tx");
    const QByteArray read = streamOf(lines, "rx");
    for (const QByteArray &number : numbers) {
        // An empty number is skipped, since it would match at every position.
        if (!number.isEmpty() && (holds(sent, number) || holds(read, number)))
            return true;
    }
    return false;
}

QString traceDirectory(QString *why)
{
    // An empty cache folder, with `why` already filled, means no traces folder either.
    const QString cache = cacheDirectory(why);
    if (cache.isEmpty())
        return {};
    const QString folder = cache + QStringLiteral("/traces");
    // Empty when the folder cannot be made private, with `why` set by makePrivateFolder().
    return makePrivateFolder(folder, QStringLiteral("the traces folder"), why) ? folder : QString();
}

QStringList traceFiles(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList({QStringLiteral("*.trace")}, QDir::Files, QDir::Name);
    // Names are sorted before filtering; since every name kept starts with the time stamp, name
    // order is start order.
    names.removeIf([](const QString &name) { return !traceName().match(name).hasMatch(); });
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths << QDir(folder).filePath(name);
    return paths;
}

QString newTracePath(const QString &folder, const QDateTime &started, bool download)
{
    const QDir dir(folder);
    const QString stamp = started.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // The first counter not yet used by either direction wins, so a download and an upload started
    // in the same millisecond still get different names.
    for (int n = 1; n <= 9; ++n) {
        const QString prefix = QStringLiteral("%1-%2-").arg(stamp).arg(n);
        if (dir.exists(prefix + QStringLiteral("download.trace")) ||
            dir.exists(prefix + QStringLiteral("upload.trace")))
            continue;
        return dir.filePath(prefix + (download ? QStringLiteral("download.trace")
                                               : QStringLiteral("upload.trace")));
    }
    return {};
}

Removal traceRemoval(const QString &folder, int days, const QString &spare)
{
    const QStringList files = traceFiles(folder);
    // Compared as absolute paths, so a relative `spare` still protects its file.
    const QString spared = spare.isEmpty() ? QString() : QFileInfo(spare).absoluteFilePath();
    QList<KeptItem> items;
    for (const QString &path : files) {
        const QFileInfo info(path);
        items.append({info.fileName(), info.lastModified(), info.absoluteFilePath() == spared});
    }
    // chooseByAge() reports indexes into `items`, which are in the same order as `files`, so they
    // map straight back.
    const Pruning pruning = chooseByAge(items, days, QDateTime::currentDateTime());
    Removal removal;
    for (const qsizetype i : pruning.removed)
        removal.files << files.at(i);
    // A policy is set up only so that the note states the days in the policy's own wording.
    RetentionPolicy policy;
    policy.traceDays = days;
    removal.note = pruningNote(PrunedFolder::Traces, policy.tracesText(), pruning.outOfOrder);
    return removal;
}

QString pruneTraces(const QString &folder, int days, const QString &spare)
{
    const Removal going = traceRemoval(folder, days, spare);
    QStringList said;
    if (!going.note.isEmpty())
        said << going.note;
    const QStringList failures = removeFiles(going.files);
    if (!failures.isEmpty())
        said << QCoreApplication::translate(
                    "TraceFolder", "Traces the folder no longer keeps could not be removed: %1.")
                    .arg(failures.join(QStringLiteral("; ")));
    // Listed again after the removal, so only the traces that remain are made private.
    for (const QString &path : traceFiles(folder))
        keepPathPrivate(path); // an earlier version's traces too: this user's alone
    // The note and the failures, joined by a space; empty when neither arose.
    return said.join(u' ');
}

} // namespace talvimo
