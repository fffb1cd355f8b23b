// talvimo register status: the team register's address and what waits to be sent to it.
#include "Cli.h"
#include "Commands.h"
#include "register/Register.h"
#include "team/TeamAddress.h"
#include "team/TeamSetting.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace talvimo::cli {

// Reads only local state, the register file and the team setting, so it answers even when the
// server cannot be reached.
int runRegisterStatus(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "talvimo register status: the team register's address, how many events of this laptop "
        "wait to be sent to it, and when the last sync went through. It does not reach the "
        "server (talvimo register sync does)."));
    const QCommandLineOption json(QStringLiteral("json"), Cli::tr("Print JSON."));
    parser.addOption(json);
    if (!parseArguments(parser, QStringLiteral("register status"), arguments))
        return Usage;
    if (!parser.positionalArguments().isEmpty()) {
        say(Cli::tr("talvimo register status takes nothing more."));
        return Usage;
    }
    Register reg(Register::defaultPath());
    QString why;
    // Without the local register there are no counts to show, so the command fails as FileError.
    if (!reg.open(&why)) {
        say(Cli::tr("talvimo: the unit register cannot be opened: %1").arg(why));
        return FileError;
    }
    const TeamSetting team = teamSetting();
    const qint64 waiting = reg.pendingCount();
    const qint64 erasuresWaiting = reg.pendingErasureCount();
    // An absent or unparsable team.lastSync value gives an invalid QDateTime. It shows as "never"
    // in text and as an empty string in JSON.
    const QDateTime last =
        QDateTime::fromString(reg.meta(QStringLiteral("team.lastSync")), Qt::ISODate);
    // Names where the address came from. A source other than the environment or the settings gives
    // an empty string, which happens when no address is set.
    const QString source =
        team.source == TeamSetting::Source::Environment ? QStringLiteral("TALVIMO_REGISTER_URL")
        : team.source == TeamSetting::Source::Settings  ? QStringLiteral("settings")
                                                        : QString();
    // Compact JSON is one line, and it always carries every field, erasuresWaiting included, even
    // when it is zero.
    if (parser.isSet(json)) {
        print(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("server"), TeamAddress::shown(team.url)},
                                      {QStringLiteral("from"), source},
                                      {QStringLiteral("waiting"), waiting},
                                      {QStringLiteral("erasuresWaiting"), erasuresWaiting},
                                      {QStringLiteral("lastSync"),
                                       last.isValid() ? last.toString(Qt::ISODate) : QString()}})
                .toJson(QJsonDocument::Compact)));
        return Success;
    }
    // The address goes through TeamAddress::shown before it is printed, in text as in JSON.
    print(team.url.isEmpty() ? QStringLiteral("team register: none (talvimo register connect URL)")
                             : QStringLiteral("team register: %1 (from %2)")
                                   .arg(TeamAddress::shown(team.url), source));
    print(QStringLiteral("waiting to be sent: %1 events").arg(waiting));
    // In text, the erasures line appears only when at least one erasure waits.
    if (erasuresWaiting > 0)
        print(QStringLiteral("erasures waiting to be sent: %1").arg(erasuresWaiting));
    // The time is converted to local time and shown to the minute, for example "2024-03-05 14:07".
    print(QStringLiteral("last sync: %1")
              .arg(last.isValid() ? last.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                  : QStringLiteral("never")));
    return Success;
}

} // namespace talvimo::cli
