#pragma once

#include "Cli.h"
#include "register/Register.h"
#include "team/TeamSearch.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QJsonObject>
#include <memory>
#include <optional>

namespace talvimo::cli {

// The register of the data folder for a command that reads it, brought up to date with
// the backups and the journal first (the first use imports them all). A register of a
// newer version is read as it is, with a word on standard error. Null, after saying why,
// when it cannot be opened.
std::unique_ptr<Register> openRegister();

// Where a command's searches go.
enum class SearchPlace {
    Either, // the team server when a team register is set and it answers, else this laptop's
    Laptop, // --local: this laptop's register, as of the last sync
    Server, // --server-only: the team server, or nothing
};

// The options that choose it.
struct SearchPlaceOptions
{
    QCommandLineOption local{QStringLiteral("local"),
                             Cli::tr("With a team register: search this laptop's register, "
                                     "as of its last sync, without asking the team server.")};
    QCommandLineOption serverOnly{
        QStringLiteral("server-only"),
        Cli::tr("With a team register: search the team server or nothing. When it cannot be "
                "searched, say why and exit 10 rather than search this laptop's register.")};

    void addTo(QCommandLineParser &parser) const { parser.addOptions({local, serverOnly}); }
    // nullopt after saying that both were given.
    std::optional<SearchPlace> read(const QCommandLineParser &parser) const;
};

// The searches of a command: on the team server when a team register is set and the server
// answers within a couple of seconds (team/TeamSearch.h), else in this laptop's register,
// which holds the team's events as of its last sync. A server that fails midway leaves the
// whole reading to this laptop's register (attempt()). What is found, and how it is printed,
// is the same either way; sayWhere() tells the installer which it was, on standard error.
class UnitSearch
{
public:
    UnitSearch(Register &local, const QString &command, SearchPlace place);
    ~UnitSearch();
    UnitSearch(const UnitSearch &) = delete;
    UnitSearch &operator=(const UnitSearch &) = delete;

    // Asks the server, unless told not to or no team register is set. False, after saying
    // why, only when the server was to be the only one searched and cannot be: exit with
    // exitCode().
    bool start();
    bool onServer() const { return m_onServer; }
    // The server failed since start(), and what was read of it is not to be trusted whole.
    bool failing() const { return m_onServer && m_server->failed(); }
    // The exit code of a command whose server-only search failed.
    int exitCode() const { return m_exitCode; }

    // Runs `read` (which uses the methods below) and, when the server failed meanwhile,
    // once more on this laptop's register. nullopt: `read` said why, or the server failed
    // with --server-only (exitCode() is then set).
    template<typename Read> auto attempt(Read read) -> decltype(read())
    {
        auto result = read();
        if ((!result || failing()) && serverFailedMidway())
            result = read();
        return result;
    }

    std::optional<QList<UnitSummary>> units(const UnitQuery &query, QString *why);
    std::optional<UnitSummary> unit(const QString &simOrId, QString *why);
    std::optional<QList<HistoryEntry>> history(const UnitSummary &unit, QString *why);
    QByteArray image(const QString &sha256);

    // With a team register set, says on standard error where the search ran: "on the team
    // server", or "on this laptop's register, as of the last sync at ..." and why.
    void sayWhere() const;

private:
    // The server failed since start(): true when the reading goes on on this laptop's
    // register now.
    bool serverFailedMidway();

    Register &m_local;
    QString m_command;
    SearchPlace m_place;
    QString m_url;
    std::unique_ptr<TeamSearch> m_server;
    bool m_onServer = false;
    QString m_problem; // why the server was not searched
    int m_exitCode = Success;
};

// The conditions `talvimo units` and `units export` take.
struct UnitFilterOptions
{
    QCommandLineOption number{QStringLiteral("number"),
                              Cli::tr("Units with this number in any telephone field, "
                                      "compared as a number (+358 40 123 4567, "
                                      "00358401234567 and 040 123 4567 are one)."),
                              QStringLiteral("N")};
    QCommandLineOption field{QStringLiteral("field"),
                             Cli::tr("Units whose setting KEY (a profile key such as "
                                     "call1, or a control name) holds VALUE."),
                             QStringLiteral("KEY=VALUE")};
    QCommandLineOption factoryPassword{
        QStringLiteral("factory-password"),
        Cli::tr("Units that still have the password they left the factory with.")};
    QCommandLineOption halfWritten{
        QStringLiteral("half-written"),
        Cli::tr("Units a download left half-written and no download has finished since.")};
    QCommandLineOption notVerifiedSince{
        QStringLiteral("not-verified-since"),
        Cli::tr("Units with no verify that passed since DATE (2024-05-01)."),
        QStringLiteral("DATE")};
    QCommandLineOption json{QStringLiteral("json"),
                            Cli::tr("Print JSON for programs rather than a table.")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({number, field, factoryPassword, halfWritten, notVerifiedSince, json});
    }
    // The query, `text` being what to look for in any setting; nullopt after saying why.
    std::optional<UnitQuery> read(const QCommandLineParser &parser, const QString &text) const;
};

QJsonObject unitJson(const UnitSummary &unit);
QString timeText(const QDateTime &time);

} // namespace talvimo::cli
