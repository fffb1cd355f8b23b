// talvimo register import: reads the backups and the journal into the unit register;
// connect, disconnect, status and sync (the team's register) are files of their own.
#include "Cli.h"
#include "Commands.h"
#include "records/Backups.h"
#include "register/Import.h"
#include "register/Register.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvimo::cli {

int runRegister(const QStringList &arguments)
{
    // value(1) is empty when there is no second word; each subcommand receives the list starting
    // from its own word.
    const QString sub = arguments.value(1);
    // connect and disconnect share one handler, which can tell them apart by its first word.
    if (sub == u"connect" || sub == u"disconnect")
        return runRegisterConnect(arguments.mid(1));
    if (sub == u"status")
        return runRegisterStatus(arguments.mid(1));
    if (sub == u"sync")
        return runRegisterSync(arguments.mid(1));

    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "talvimo register import: reads every backup and journal line of the data folder "
        "into the unit register (register.sqlite in the data folder). Importing again adds "
        "nothing; a line or backup that cannot be read is listed with its reason. A register "
        "that cannot be read is moved aside, kept, and made again.\n"
        "The team's register on a PostgreSQL server: talvimo register connect URL, "
        "disconnect, status and sync (each with --help)."));
    // Both words appear in the usage text; the check below requires that exactly "import" is what
    // remains after parsing.
    parser.addPositionalArgument(QStringLiteral("register"), QString());
    parser.addPositionalArgument(QStringLiteral("import"), QString());
    const QCommandLineOption json(QStringLiteral("json"), Cli::tr("Print JSON."));
    parser.addOption(json);
    if (!parseArguments(parser, QStringLiteral("register"), arguments))
        return Usage;
    // A bare "talvimo register", an unknown subcommand or extra words all end here as a usage
    // error.
    if (parser.positionalArguments() != QStringList{QStringLiteral("import")}) {
        say(Cli::tr("talvimo register takes: import, connect URL, disconnect, status or sync."));
        return Usage;
    }
    const QString path = Register::defaultPath();
    QString noFolder;
    const QString folder = backupsDirectory(&noFolder);
    // Without a register path or a backups folder there is nothing to import into or from.
    if (path.isEmpty() || folder.isEmpty()) {
        say(Cli::tr("talvimo register import: there is no data folder: %1.").arg(noFolder));
        return FileError;
    }
    auto reg = std::make_unique<Register>(path);
    QString why;
    // A page damaged beyond the first, or a file cut short, opens: every page is read.
    if (!reg->open(&why) || (!reg->isReadOnly() && !reg->check(&why))) {
        if (!reg->isUnreadable()) {
            say(QStringLiteral("talvimo register import: %1").arg(why));
            return FileError;
        }
        reg.reset(); // closed before it is moved
        QString aside;
        // The unreadable file is moved aside rather than deleted, and `aside` receives its new
        // path for the message.
        if (!setRegisterAside(path, &aside, &why)) {
            say(QStringLiteral("talvimo register import: %1").arg(why));
            return FileError;
        }
        say(Cli::tr("The register could not be read; it was moved to %1 and is made "
                    "again.")
                .arg(aside));
        // A fresh Register is opened at the same path, which the moved file no longer occupies.
        reg = std::make_unique<Register>(path);
        if (!reg->open(&why)) {
            say(QStringLiteral("talvimo register import: %1").arg(why));
            return FileError;
        }
    }
    // Importing writes to the register, so a read-only register ends the command with its reason.
    if (reg->isReadOnly()) {
        say(reg->readOnlyReason());
        return FileError;
    }
    const ImportResult result = importRecords(*reg, folder);
    // With --json, one compact object on one line, with the keys added, known, orphans and
    // problems.
    if (parser.isSet(json)) {
        print(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("added"), result.added},
                                      {QStringLiteral("known"), result.known},
                                      {QStringLiteral("orphans"), result.orphans},
                                      {QStringLiteral("problems"),
                                       QJsonArray::fromStringList(result.problems)}})
                .toJson(QJsonDocument::Compact)));
    } else {
        print(QStringLiteral("%1 events added, %2 already in the register; %3 backups in no "
                             "event.")
                  .arg(result.added)
                  .arg(result.known)
                  .arg(result.orphans));
        // Each backup or journal line that could not be read gets a line of its own on standard
        // output.
        for (const QString &problem : result.problems)
            print(QStringLiteral("not read: %1").arg(problem));
    }
    // The counts are printed even when the import failed; only the exit code tells the two cases
    // apart.
    return result.ok ? Success : FileError;
}

} // namespace talvimo::cli
