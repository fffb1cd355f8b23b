// talvimo register sync: this laptop's events to the team's register, the others' back.
#include "Cli.h"
#include "Commands.h"
#include "RegisterAccess.h"
#include "team/RegisterSync.h"
#include "team/TeamAddress.h"
#include "team/TeamSetting.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace talvimo::cli {

int runRegisterSync(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "talvimo register sync: sends the team register every event of this laptop it does "
        "not have yet, then fetches the events the other installers sent. Run it whenever the "
        "server can be reached; until then the events wait here, and a sync cut short loses "
        "and doubles nothing."));
    const QCommandLineOption json(QStringLiteral("json"), Cli::tr("Print JSON."));
    parser.addOption(json);
    if (!parseArguments(parser, QStringLiteral("register sync"), arguments))
        return Usage;
    if (!parser.positionalArguments().isEmpty()) {
        say(Cli::tr("talvimo register sync takes nothing more."));
        return Usage;
    }
    const TeamSetting team = teamSetting();
    // With no address at all, the command is Usage, and the register is not opened.
    if (team.url.isEmpty()) {
        say(Cli::tr("talvimo register sync: no team register is set (talvimo register connect "
                    "URL, or TALVIMO_REGISTER_URL)."));
        return Usage;
    }
    QString why;
    // A stored or environment address that does not parse is reported with the parser's reason,
    // also as Usage.
    const auto address = TeamAddress::parse(team.url, &why);
    if (!address) {
        say(QStringLiteral("talvimo register sync: %1").arg(why));
        return Usage;
    }
    // The register brought up to date with the backups and the journal first, so that
    // every transfer of this laptop goes.
    const std::unique_ptr<Register> reg = openRegister();
    if (!reg)
        return FileError;
    TeamServer server(*address);
    // The exit code is taken from the SyncResult alone. Counts and problem can both be set, since
    // a sync may get partway before failing.
    const SyncResult r = syncRegister(*reg, server);
    // JSON is printed whether or not the server was reached, but text counts only when it was.
    if (parser.isSet(json)) {
        print(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("reached"), r.reached},
                                      {QStringLiteral("sent"), r.sent},
                                      {QStringLiteral("sentBefore"), r.sentBefore},
                                      {QStringLiteral("fetched"), r.fetched},
                                      {QStringLiteral("waiting"), r.waiting},
                                      {QStringLiteral("erasuresSent"), r.erasuresSent},
                                      {QStringLiteral("erased"), r.erased},
                                      {QStringLiteral("erasuresWaiting"), r.erasuresWaiting},
                                      {QStringLiteral("problem"), r.problem}})
                .toJson(QJsonDocument::Compact)));
    } else if (r.reached) {
        print(QStringLiteral("%1 events sent, %2 fetched; %3 wait to be sent.")
                  .arg(r.sent)
                  .arg(r.fetched)
                  .arg(r.waiting));
        // The erasures line is printed only when one of its three counts is nonzero.
        if (r.erasuresSent > 0 || r.erased > 0 || r.erasuresWaiting > 0)
            print(QStringLiteral("%1 erasures sent; %2 events erased by other laptops removed; "
                                 "%3 erasures wait to be sent.")
                      .arg(r.erasuresSent)
                      .arg(r.erased)
                      .arg(r.erasuresWaiting));
        // sentBefore counts events that were sent again but that the server already held, so they
        // were not stored twice.
        if (r.sentBefore > 0)
            print(QStringLiteral("%1 events sent again were on the server already.")
                      .arg(r.sentBefore));
    }
    // A problem is said even after JSON or counts were printed. localFailed picks FileError for a
    // failure on this laptop and TeamError for one with the server.
    if (r.problem.isEmpty())
        return Success;
    say(r.problem);
    return r.localFailed ? FileError : TeamError;
}

} // namespace talvimo::cli
