// talvimo register connect URL | disconnect: the address of the team's register.
#include "Cli.h"
#include "Commands.h"
#include "register/Register.h"
#include "team/TeamAddress.h"
#include "team/TeamServer.h"
#include "team/TeamSetting.h"

namespace talvimo::cli {

int runRegisterConnect(const QStringList &arguments)
{
    // arguments.value(0) is the subcommand word, and it is empty when there are no arguments. Only
    // "disconnect" means forgetting; any other word runs the connect path.
    const bool forget = arguments.value(0) == u"disconnect";
    QCommandLineParser parser;
    parser.setApplicationDescription(
        forget ? Cli::tr("talvimo register disconnect: forgets the team register's address. The "
                         "register on this laptop stays as it is.")
               : Cli::tr("talvimo register connect URL: keeps the address of the team's register "
                         "on a PostgreSQL server, such as "
                         "postgresql://installer@registry.example/care, and tries it once. The "
                         "password never goes into the address: libpq reads it from ~/.pgpass, "
                         "or a client certificate stands for it. A server that is not this "
                         "machine is reached with TLS, its certificate checked "
                         "(sslmode=verify-full), unless the address says otherwise. "
                         "TALVIMO_REGISTER_URL, when set, is used instead."));
    if (!forget)
        parser.addPositionalArgument(QStringLiteral("URL"), Cli::tr("The server's address."));
    // The command name for messages is "register " followed by the subcommand word as typed.
    if (!parseArguments(parser, QStringLiteral("register ") + arguments.value(0), arguments))
        return Usage;
    const QStringList words = parser.positionalArguments();
    // Connect needs exactly one positional word, the URL, and disconnect takes none. Any other
    // count is Usage.
    if (words.size() != (forget ? 0 : 1)) {
        say(forget ? Cli::tr("talvimo register disconnect takes nothing more.")
                   : Cli::tr("talvimo register connect takes the server's address: "
                             "postgresql://USER@HOST/DATABASE."));
        return Usage;
    }
    // Disconnect hands storeTeamUrl an empty address, so both subcommands go through the same
    // store call.
    const QString url = forget ? QString() : words[0];
    QString why;
    if (!storeTeamUrl(url, &why)) {
        say(QStringLiteral("talvimo register connect: %1").arg(why));
        return Usage;
    }
    // The environment variable still wins after storing, so the warning is said whether the
    // address was just kept or just forgotten.
    if (qEnvironmentVariableIsSet("TALVIMO_REGISTER_URL"))
        say(Cli::tr("talvimo: TALVIMO_REGISTER_URL is set, and is used instead of the stored "
                    "address while it is."));
    if (forget) {
        say(Cli::tr("The team register's address is forgotten; the register on this laptop "
                    "stays."));
        return Success;
    }
    const auto address = TeamAddress::parse(url, &why);
    TeamServer server(*address);
    // The address is stored before this trial, so an unreachable server gives TeamError while the
    // address stays kept for a later sync.
    if (!server.open()) {
        say(Cli::tr("The address is kept, but the server could not be used now:"));
        say(server.problem());
        return TeamError;
    }
    say(Cli::tr("The team register at %1 answers; talvimo register sync sends this laptop's "
                "events and fetches the others'.")
            .arg(address->url));
    return Success;
}

} // namespace talvimo::cli
