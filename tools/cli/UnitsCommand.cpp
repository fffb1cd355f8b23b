// talvimo units [search TEXT] [conditions] [--json]: the units of the register, as a
// table; `units show` and `units export` are files of their own.
#include "Cli.h"
#include "Commands.h"
#include "RegisterAccess.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace talvimo::cli {

namespace {

// Prints a header row and one row per unit, each column as wide as its widest cell. Every cell but
// the last is padded to that width plus two: a widest SIM number of 10 characters gives a
// 12-character column.
void printTable(const QList<UnitSummary> &units)
{
    const QStringList headers{QStringLiteral("SIM number"),    QStringLiteral("Label"),
                              QStringLiteral("Last transfer"), QStringLiteral("Outcome"),
                              QStringLiteral("Operator"),      QStringLiteral("Half-written")};
    QList<QStringList> rows{headers};
    for (const UnitSummary &u : units)
        rows << QStringList{u.name(),
                            u.label,
                            QStringLiteral("%1 %2").arg(timeText(u.last), u.lastDirection),
                            u.lastOutcomeText(),
                            u.operatorName,
                            u.halfWritten ? QStringLiteral("yes") : QStringLiteral("no")};
    // Widths are measured over the header row too, so a column is never narrower than its heading.
    QList<qsizetype> widths(headers.size(), 0);
    for (const QStringList &row : rows)
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row[i].leftJustified(widths[i] + 2) : row[i];
        print(line.trimmed());
    }
}

} // namespace

int runUnits(const QStringList &arguments)
{
    // The word after "units" picks show or export. Those are dispatched before any parsing, with
    // "units" dropped from the front.
    const QString sub = arguments.value(1);
    if (sub == u"show")
        return runUnitsShow(arguments.mid(1));
    if (sub == u"export")
        return runUnitsExport(arguments.mid(1));

    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "Lists the units of the register: every unit a transfer of this program has reached, "
        "by its SIM number, with its last transfer.\n"
        "  talvimo units                      every unit\n"
        "  talvimo units search TEXT          units with TEXT in any setting's value\n"
        "  talvimo units show SIM             a unit's settings and history\n"
        "  talvimo units export --csv FILE    a unit table that talvimo batch takes\n"
        "The conditions below narrow any of these lists; all that are given must hold.\n"
        "With a team register, the search runs on the team server when it answers within a "
        "couple of seconds, else on this laptop's register as of its last sync; standard "
        "error says which."));
    parser.addPositionalArgument(QStringLiteral("units"), QString());
    parser.addPositionalArgument(QStringLiteral("search"), QStringLiteral("search TEXT"),
                                 QStringLiteral("[search TEXT]"));
    const UnitFilterOptions filters;
    filters.addTo(parser);
    const SearchPlaceOptions places;
    places.addTo(parser);
    if (!parseArguments(parser, QStringLiteral("units"), arguments))
        return Usage;
    const QStringList words = parser.positionalArguments();
    QString text;
    if (!words.isEmpty()) {
        // The words must be exactly "search" and a non-empty TEXT. "units search" alone, or "units
        // foo bar", is Usage.
        if (words.size() != 2 || words[0] != u"search" || words[1].isEmpty()) {
            say(Cli::tr("talvimo units takes search TEXT, show SIM or export (see "
                        "talvimo units --help)."));
            return Usage;
        }
        text = words[1];
    }
    // Both the conditions and the search place are read before either is checked, and either one
    // failing ends as Usage.
    const std::optional<UnitQuery> query = filters.read(parser, text);
    const std::optional<SearchPlace> place = places.read(parser);
    if (!query || !place)
        return Usage;
    // The register is opened only once the arguments are known to be valid.
    const std::unique_ptr<Register> reg = openRegister();
    if (!reg)
        return FileError;
    const QString command = QStringLiteral("talvimo units");
    UnitSearch search(*reg, command, *place);
    // The search's own start failure already carries its exit code.
    if (!search.start())
        return search.exitCode();
    QString why;
    // An empty result is told apart by the search's exit code. A set code is the search's own
    // failure, and otherwise the query was refused, with why, as Usage.
    const std::optional<QList<UnitSummary>> found =
        search.attempt([&] { return search.units(*query, &why); });
    if (!found) {
        if (search.exitCode() != Success)
            return search.exitCode();
        say(QStringLiteral("%1: %2").arg(command, why));
        return Usage;
    }
    // Says which register answered only once a result is in hand.
    search.sayWhere();
    const QList<UnitSummary> &units = *found;
    // JSON is printed even for an empty list, while text mode says that nothing matches instead of
    // printing an empty table.
    if (parser.isSet(filters.json)) {
        QJsonArray list;
        for (const UnitSummary &u : units)
            list.append(unitJson(u));
        print(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented)).trimmed());
        return Success;
    }
    if (units.isEmpty()) {
        say(Cli::tr("No unit of the register matches."));
        return Success;
    }
    printTable(units);
    return Success;
}

} // namespace talvimo::cli
