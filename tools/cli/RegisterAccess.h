#pragma once

#include "Cli.h"
#include "register/Register.h"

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

// With a team register set, says on standard error which register a search read: this
// laptop's, holding the team's events as of the last sync.
void sayWhichRegister(const Register &reg, const QString &command);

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

// The units `query` finds; nullopt after saying why, the command's name first.
std::optional<QList<UnitSummary>> findUnits(const Register &reg, const UnitQuery &query,
                                            const QString &command);

QJsonObject unitJson(const UnitSummary &unit);
QString timeText(const QDateTime &time);

} // namespace talvimo::cli
