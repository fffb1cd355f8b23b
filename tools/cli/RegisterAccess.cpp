/*
 * Gives commands that read the unit register an opened Register and a way to search it.
 * openRegister opens the register at its default path and, when it is writable, imports the
 * backups folder into it before handing it over. SearchPlaceOptions and UnitFilterOptions turn
 * command-line options into a search place and a UnitQuery. UnitSearch sends each lookup either to
 * a TeamSearch on the team server or to the local Register, and falls back to the local one when
 * the server fails. start() must run before the lookups, and sayWhere() reports afterwards where
 * the search actually ran.
 */
#include "RegisterAccess.h"

#include "Cli.h"
#include "records/Backups.h"
#include "register/Import.h"
#include "team/TeamAddress.h"
#include "team/TeamSetting.h"

namespace talvimo::cli {

std::unique_ptr<Register> openRegister()
{
    auto reg = std::make_unique<Register>(Register::defaultPath());
    QString why;
    // When the register cannot be opened, the caller gets null, along with the reason and how to
    // rebuild the register.
    if (!reg->open(&why)) {
        say(Cli::tr("talvimo: the unit register cannot be opened: %1").arg(why));
        say(Cli::tr("talvimo register import makes it again from the backups and the "
                    "journal."));
        return nullptr;
    }
    // A read-only register is handed over without an import, since importing writes to it.
    if (reg->isReadOnly()) {
        say(reg->readOnlyReason());
        return reg;
    }
    const QString folder = backupsDirectory();
    // Without a backups folder, the register is returned as it stands, and nothing is said.
    if (folder.isEmpty())
        return reg;
    const ImportResult caught = importRecords(*reg, folder);
    // A failed import is told but does not hold back the register, so the caller reads what is
    // already there; unreadable records are only counted here.
    if (!caught.ok)
        say(Cli::tr("talvimo: the register was not brought up to date: %1")
                .arg(caught.problems.join(u' ')));
    else if (!caught.problems.isEmpty())
        say(Cli::tr("talvimo: %1 of the backups and journal lines could not be read "
                    "(talvimo register import lists them).")
                .arg(caught.problems.size()));
    return reg;
}

std::optional<SearchPlace> SearchPlaceOptions::read(const QCommandLineParser &parser) const
{
    if (parser.isSet(local) && parser.isSet(serverOnly)) {
        say(Cli::tr("--local and --server-only exclude each other."));
        return std::nullopt;
    }
    // With neither option given, the place is Either.
    return parser.isSet(local)        ? SearchPlace::Laptop
           : parser.isSet(serverOnly) ? SearchPlace::Server
                                      : SearchPlace::Either;
}

// The team URL is read once, here, so every later step uses this value.
UnitSearch::UnitSearch(Register &local, const QString &command, SearchPlace place)
    : m_local(local), m_command(command), m_place(place), m_url(teamSetting().url)
{}

UnitSearch::~UnitSearch() = default;

bool UnitSearch::start()
{
    // With no team register set, a local search is fine; only --server-only turns this into a
    // usage error.
    if (m_url.isEmpty()) {
        if (m_place != SearchPlace::Server)
            return true;
        say(Cli::tr("%1: no team register is set (talvimo register connect URL, or "
                    "TALVIMO_REGISTER_URL).")
                .arg(m_command));
        m_exitCode = Usage;
        return false;
    }
    // --local never contacts the server, so m_onServer stays false and every lookup goes to the
    // local register.
    if (m_place == SearchPlace::Laptop)
        return true;
    QString why;
    const std::optional<TeamAddress> address = TeamAddress::parse(m_url, &why);
    if (!address) {
        // A URL that cannot be parsed is kept as the problem, exactly like a server that does not
        // open.
        m_problem = why;
    } else {
        m_server = std::make_unique<TeamSearch>(*address, m_local);
        m_onServer = m_server->open();
        if (!m_onServer)
            m_problem = m_server->problem();
    }
    // With Either, any server failure falls back to the local register, and m_problem is told
    // later by sayWhere().
    if (m_onServer || m_place != SearchPlace::Server)
        return true;
    say(Cli::tr("%1: the team server could not be searched: %2.").arg(m_command, m_problem));
    m_exitCode = TeamError;
    return false;
}

bool UnitSearch::serverFailedMidway()
{
    // Acts only once: after m_onServer is cleared, later calls return false, so attempt() runs
    // `read` at most twice.
    if (!m_onServer || !m_server->failed())
        return false;
    m_onServer = false;
    m_problem = m_server->problem();
    // True tells attempt() to run `read` again, now on the local register.
    if (m_place != SearchPlace::Server)
        return true;
    say(Cli::tr("%1: the team server could not be searched: %2.").arg(m_command, m_problem));
    m_exitCode = TeamError;
    return false;
}

std::optional<QList<UnitSummary>> UnitSearch::units(const UnitQuery &query, QString *why)
{
    // The server's answer is returned as it is, including its own nullopt and why.
    if (m_onServer)
        return m_server->units(query, why);
    QList<UnitSummary> found = m_local.units(query, why);
    // The local register signals failure only through a non-empty why, so a caller must pass an
    // empty why to tell failure apart.
    if (!why->isEmpty())
        return std::nullopt;
    return found;
}

std::optional<UnitSummary> UnitSearch::unit(const QString &simOrId, QString *why)
{
    return m_onServer ? m_server->unit(simOrId, why) : m_local.unit(simOrId, why);
}

std::optional<QList<HistoryEntry>> UnitSearch::history(const UnitSummary &unit, QString *why)
{
    // The server's history sets no why; the caller's why is left as it was.
    if (m_onServer)
        return m_server->history(unit);
    QList<HistoryEntry> entries = m_local.history(unit.id, why);
    if (!why->isEmpty())
        return std::nullopt;
    return entries;
}

QByteArray UnitSearch::image(const QString &sha256)
{
    return m_onServer ? m_server->image(sha256) : m_local.image(sha256);
}

void UnitSearch::sayWhere() const
{
    // Says nothing when no team register is set, or when the command already failed with
    // --server-only.
    if (m_url.isEmpty() || m_exitCode != Success)
        return;
    if (m_onServer) {
        say(Cli::tr("%1: searched on the team server (%2), which holds every installer's "
                    "transfers.")
                .arg(m_command, TeamAddress::shown(m_url)));
        return;
    }
    // The last sync is kept as ISO text in the register's meta; when it is absent or unparsable
    // the time is invalid, and the "no sync yet" wording is used.
    const QDateTime last =
        QDateTime::fromString(m_local.meta(QStringLiteral("team.lastSync")), Qt::ISODate);
    const QString laptop =
        last.isValid()
            ? Cli::tr("Searched on this laptop's register, as of the last sync at %1; talvimo "
                      "register sync fetches newer transfers.")
                  .arg(last.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
            : Cli::tr("Searched on this laptop's register only: no sync with the team register "
                      "has gone through yet (talvimo register sync).");
    // When there is a problem, the server's failure comes first, followed by the sentence about
    // the local register.
    if (m_problem.isEmpty())
        say(QStringLiteral("%1: %2").arg(m_command, laptop));
    else
        say(Cli::tr("%1: the team server could not be searched: %2. %3")
                .arg(m_command, m_problem, laptop));
}

std::optional<UnitQuery> UnitFilterOptions::read(const QCommandLineParser &parser,
                                                 const QString &text) const
{
    UnitQuery query;
    query.text = text;
    query.number = parser.value(number);
    if (parser.isSet(field)) {
        const QString pair = parser.value(field);
        const qsizetype equals = pair.indexOf(u'=');
        // An index of -1 (no '=') or 0 (an empty key, as in "=x") is refused; the key is trimmed,
        // while the value is kept as given, and may be empty.
        if (equals <= 0) {
            say(Cli::tr("--field takes KEY=VALUE, not \"%1\".").arg(pair));
            return std::nullopt;
        }
        query.fieldKey = pair.left(equals).trimmed();
        query.fieldValue = pair.mid(equals + 1);
    }
    query.factoryPassword = parser.isSet(factoryPassword);
    query.halfWritten = parser.isSet(halfWritten);
    if (parser.isSet(notVerifiedSince)) {
        const QString date = parser.value(notVerifiedSince).trimmed();
        // A full date-time is tried first; a plain date that this rejects is read as a date, and
        // starts at the beginning of that day.
        QDateTime since = QDateTime::fromString(date, Qt::ISODate);
        if (!since.isValid()) {
            const QDate day = QDate::fromString(date, Qt::ISODate);
            if (day.isValid())
                since = day.startOfDay();
        }
        if (!since.isValid()) {
            say(Cli::tr("--not-verified-since takes a date such as 2024-05-01, not "
                        "\"%1\".")
                    .arg(date));
            return std::nullopt;
        }
        query.notVerifiedSince = since;
    }
    return query;
}

QString timeText(const QDateTime &time)
{
    // An invalid time becomes an empty string, which leaves a blank cell rather than an error.
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

QJsonObject unitJson(const UnitSummary &unit)
{
    QJsonObject o;
    o[QStringLiteral("sim")] = unit.sim;
    o[QStringLiteral("number")] = unit.simKey;
    o[QStringLiteral("id")] = unit.id;
    o[QStringLiteral("label")] = unit.label;
    // The text keeps the time's own UTC offset, with milliseconds; an invalid time gives an empty
    // string.
    o[QStringLiteral("lastTransfer")] =
        unit.last.isValid()
            ? unit.last.toOffsetFromUtc(unit.last.offsetFromUtc()).toString(Qt::ISODateWithMs)
            : QString();
    o[QStringLiteral("direction")] = unit.lastDirection;
    o[QStringLiteral("outcome")] = unit.lastOutcomeText();
    o[QStringLiteral("operator")] = unit.operatorName;
    o[QStringLiteral("halfWritten")] = unit.halfWritten;
    o[QStringLiteral("events")] = unit.events;
    return o;
}

} // namespace talvimo::cli
