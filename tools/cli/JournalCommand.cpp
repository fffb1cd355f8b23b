// talvimo journal verify [--file FILE]: follows the journal's chain and says whether every
// line since it began is as it was written.
#include "Cli.h"
#include "Commands.h"
#include "records/Journal.h"
#include "records/JournalChain.h"

#include <QDir>
#include <QFileInfo>

namespace talvimo::cli {

// Checks that the journal file exists and that the --noted hash is well formed, then reports
// checkJournalChain's findings in priority order. A read error comes first, then a broken line,
// then a missing noted line, and only then the whole-chain summary and the last line's hash.
int runJournal(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "verify: checks that no line of the journal was edited, removed or inserted since it "
        "was written. Each line carries the SHA-256 of the line before it; the first line "
        "that does not follow is named. Lines written before the chain began (by an earlier "
        "version) are taken as they are. The last line's SHA-256 is printed: noted elsewhere "
        "and given to --noted later, it shows that nothing up to that line was changed "
        "since.\n\n"
        "Exit status: 0 the chain is whole (or there is no journal yet), 6 a line was "
        "changed (or the noted line is gone), 8 the journal cannot be read."));
    parser.addPositionalArgument(QStringLiteral("verify"), Cli::tr("What to do."));
    const QCommandLineOption file(
        QStringLiteral("file"),
        Cli::tr("The journal to check (a copy, say); else journal.csv in the backups "
                "folder."),
        QStringLiteral("FILE"));
    const QCommandLineOption noted(
        QStringLiteral("noted"),
        Cli::tr("The SHA-256 of the last line, as an earlier verify printed it: that line "
                "must still be there, unchanged."),
        QStringLiteral("SHA256"));
    parser.addOptions({file, noted});
    if (!parseArguments(parser, QStringLiteral("journal"), arguments))
        return Usage;
    // Exactly one positional argument, "verify", is accepted.
    if (parser.positionalArguments() != QStringList{QStringLiteral("verify")}) {
        say(Cli::tr("talvimo journal takes: verify."));
        return Usage;
    }
    // Without --file the default journal path is used, and a journal missing there is reported
    // below as "no journal yet". A path given with --file must exist, or the command returns
    // FileError.
    QString path = parser.value(file);
    if (path.isEmpty()) {
        QString why;
        path = journalPath(&why);
        if (path.isEmpty()) {
            say(Cli::tr("talvimo journal verify: there is no data folder: %1.").arg(why));
            return FileError;
        }
    } else if (!QFileInfo::exists(path)) {
        say(Cli::tr("talvimo journal verify: %1 does not exist.")
                .arg(QDir::toNativeSeparators(path)));
        return FileError;
    }
    // When --noted is absent this is empty. When present, it must be 64 characters that decode to
    // 32 bytes and re-encode to the same text in lower case. That rejects any non-hex character
    // fromHex would otherwise skip, while upper-case digits pass.
    const QByteArray hash = parser.value(noted).trimmed().toLatin1();
    if (parser.isSet(noted) && (hash.size() != 64 || QByteArray::fromHex(hash).size() != 32 ||
                                QByteArray::fromHex(hash).toHex() != hash.toLower())) {
        say(Cli::tr("--noted takes the 64 hex digits of a SHA-256, not \"%1\".")
                .arg(parser.value(noted)));
        return Usage;
    }
    const JournalChain chain = checkJournalChain(path, hash);
    const QString name = QDir::toNativeSeparators(path);
    if (!chain.exists) {
        print(QStringLiteral("%1: no journal yet.").arg(name));
        // A noted hash given for a journal that does not exist means the noted line is gone, so
        // the result is JournalChanged.
        return chain.notedMissing ? JournalChanged : Success;
    }
    if (!chain.readError.isEmpty()) {
        say(QStringLiteral("talvimo journal verify: %1").arg(chain.readError));
        return FileError;
    }
    // brokenAt above zero means a line failed the chain, and chain.problem names it.
    if (chain.brokenAt > 0) {
        print(QStringLiteral("%1: changed since it was written: %2.").arg(name, chain.problem));
        return JournalChanged;
    }
    if (chain.notedMissing) {
        print(QStringLiteral("%1: no line has the SHA-256 noted: that line was changed or "
                             "removed since.")
                  .arg(name));
        return JournalChanged;
    }
    // notedAt is printed only when positive, that is, when the noted line was found.
    if (chain.notedAt > 0)
        print(QStringLiteral("%1: line %2 is the line noted, unchanged.")
                  .arg(name)
                  .arg(chain.notedAt));
    // firstChained 0 means none of the lines carries the chain.
    if (chain.firstChained == 0)
        print(QStringLiteral("%1: %2 lines, all of an earlier version: none carries the chain "
                             "yet; it starts with the next transfer.")
                  .arg(name)
                  .arg(chain.lines));
    else
        print(QStringLiteral("%1: whole: %2 lines, the chain from line %3 on.")
                  .arg(name)
                  .arg(chain.lines)
                  .arg(chain.firstChained));
    // The hash is printed only when the check produced one, with the line count as the number of
    // that line.
    if (!chain.lastHash.isEmpty())
        print(QStringLiteral("SHA-256 of the last line (%1): %2")
                  .arg(chain.lines)
                  .arg(QString::fromLatin1(chain.lastHash)));
    return Success;
}

} // namespace talvimo::cli
