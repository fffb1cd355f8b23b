// talvimo units show SIM [--json]: a unit's last known settings, then its history.
#include "Cli.h"
#include "Commands.h"
#include "RegisterAccess.h"
#include "records/FieldNames.h"
#include "records/SettingsText.h"
#include "settings/MemoryMap.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace talvimo::cli {

namespace {

// Builds one readable line for an event: time, direction, and outcome, where "verify failed"
// replaces the outcome. Each optional part is appended only when its field is non-empty, in a
// fixed order. Example: an event with a port and an operator, but no host, batch, profile or
// backup, reads "TIME  DIR  OUTCOME, port P, by NAME".
QString eventLine(const RegisterEvent &e)
{
    QString line =
        QStringLiteral("%1  %2  %3")
            .arg(e.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), e.direction,
                 e.verifyFailed ? QStringLiteral("verify failed") : outcomeText(e.outcome));
    if (e.halfWritten)
        line += QStringLiteral(", half-written");
    if (!e.port.isEmpty())
        line += QStringLiteral(", port %1").arg(e.port);
    if (!e.operatorName.isEmpty())
        line += QStringLiteral(", by %1").arg(e.operatorName);
    if (!e.host.isEmpty())
        line += QStringLiteral(" on %1").arg(e.host);
    if (!e.batchRun.isEmpty())
        line += QStringLiteral(", batch row %1 (%2)").arg(e.batchRow).arg(e.batchLabel);
    if (!e.profile.isEmpty())
        line += QStringLiteral(", profile %1").arg(e.profile);
    if (!e.backupImage.isEmpty())
        line += QStringLiteral(", backup %1").arg(e.backupImage);
    return line;
}

// Unlike eventLine, this writes every field even when it is empty, and it gives the time in ISO
// form with milliseconds. Each Difference becomes an object with label and key, and with first as
// old and second as new.
QJsonObject eventJson(const HistoryEntry &h)
{
    const RegisterEvent &e = h.event;
    QJsonObject o;
    o[QStringLiteral("time")] = e.time.toString(Qt::ISODateWithMs);
    o[QStringLiteral("direction")] = e.direction;
    o[QStringLiteral("outcome")] =
        e.verifyFailed ? QStringLiteral("verify failed") : outcomeText(e.outcome);
    o[QStringLiteral("port")] = e.port;
    o[QStringLiteral("operator")] = e.operatorName;
    o[QStringLiteral("host")] = e.host;
    o[QStringLiteral("profile")] = e.profile;
    o[QStringLiteral("batchLabel")] = e.batchLabel;
    o[QStringLiteral("batchRow")] = e.batchRow;
    o[QStringLiteral("batchRun")] = e.batchRun;
    o[QStringLiteral("halfWritten")] = e.halfWritten;
    o[QStringLiteral("backup")] = e.backupImage;
    o[QStringLiteral("sha256")] = e.imageSha256;
    QJsonArray changes;
    for (const Difference &d : h.changes)
        changes.append(QJsonObject{{QStringLiteral("label"), d.label},
                                   {QStringLiteral("key"), d.key},
                                   {QStringLiteral("old"), d.first},
                                   {QStringLiteral("new"), d.second}});
    o[QStringLiteral("changes")] = changes;
    return o;
}

} // namespace

// Looks up one unit by its SIM or #ID, then its history and the image of its last known settings.
// It prints them either as indented JSON or as text. Returns Usage for bad arguments, FileError
// when the register does not open or the unit is not found, and the search's exit code when the
// search itself fails.
int runUnitsShow(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("Prints a unit's last known settings, as talvimo show prints them, then its "
                "history, newest first: each transfer, and the settings it changed."));
    parser.addPositionalArgument(QStringLiteral("show"), QString());
    parser.addPositionalArgument(QStringLiteral("SIM"),
                                 Cli::tr("The unit's SIM number (any way of writing it), "
                                         "or #ID for a unit without one."));
    const QCommandLineOption json(QStringLiteral("json"), Cli::tr("Print JSON."));
    parser.addOption(json);
    const SearchPlaceOptions places;
    places.addTo(parser);
    if (!parseArguments(parser, QStringLiteral("units show"), arguments))
        return Usage;
    const QStringList words = parser.positionalArguments();
    // Exactly one positional word is accepted: the unit's SIM or #ID.
    if (words.size() != 1) {
        say(Cli::tr("talvimo units show takes one SIM number."));
        return Usage;
    }
    const std::optional<SearchPlace> place = places.read(parser);
    if (!place)
        return Usage;
    const std::unique_ptr<Register> reg = openRegister();
    if (!reg)
        return FileError;
    UnitSearch search(*reg, QStringLiteral("talvimo units show"), *place);
    if (!search.start())
        return search.exitCode();
    // Bundles the three lookups so that attempt yields them together or not at all.
    struct Shown
    {
        UnitSummary unit;
        QList<HistoryEntry> history;
        QByteArray state;
    };
    QString why;
    const std::optional<Shown> shown = search.attempt([&]() -> std::optional<Shown> {
        // Cleared at the start of each call, so why only ever holds the reason from the latest
        // lookup.
        why.clear();
        const std::optional<UnitSummary> unit = search.unit(words[0], &why);
        if (!unit)
            return std::nullopt;
        const std::optional<QList<HistoryEntry>> history = search.history(*unit, &why);
        if (!history)
            return std::nullopt;
        // The image can be empty when no settings of the unit are known; both outputs below handle
        // that case.
        return Shown{*unit, *history, search.image(unit->stateSha256)};
    });
    // A failed search returns before sayWhere. A unit or history lookup that fails still reaches
    // sayWhere, then prints its reason and returns FileError.
    if (!shown && search.exitCode() != Success)
        return search.exitCode();
    search.sayWhere();
    if (!shown) {
        say(Cli::tr("talvimo units show: %1").arg(why));
        return FileError;
    }
    // shown is engaged here, so this optional always holds a unit.
    const std::optional<UnitSummary> unit = shown->unit;
    const QList<HistoryEntry> &history = shown->history;
    const QByteArray &state = shown->state;
    // The settings object gets one key per field, from 0 to kFieldCount - 1, read out of the
    // image. It stays empty when the image is empty. The indented document is trimmed to drop its
    // trailing newline.
    if (parser.isSet(json)) {
        QJsonObject o = unitJson(*unit);
        QJsonObject settings;
        if (!state.isEmpty())
            for (int i = 0; i < kFieldCount; ++i)
                settings[fieldKey(i)] = fieldValueText(i, state);
        o[QStringLiteral("settings")] = settings;
        QJsonArray events;
        for (const HistoryEntry &h : history)
            events.append(eventJson(h));
        o[QStringLiteral("history")] = events;
        print(QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented)).trimmed());
        return Success;
    }
    // The label is added in parentheses only when it is non-empty.
    print(QStringLiteral("Unit %1%2")
              .arg(unit->name(),
                   unit->label.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unit->label)));
    print(QString());
    if (state.isEmpty())
        print(QStringLiteral("No settings of this unit are known."));
    else
        for (const QString &line : settingsListing(state))
            print(line);
    print(QString());
    print(QStringLiteral("History, newest first:"));
    for (const HistoryEntry &h : history) {
        print(eventLine(h.event));
        // Each event's change lines are indented four spaces under it, after the note on a unit's
        // first known settings.
        if (h.first)
            print(QStringLiteral("    the first settings known of the unit"));
        for (const QString &line : differenceListing(h.changes))
            print(QStringLiteral("    ") + line);
    }
    return Success;
}

} // namespace talvimo::cli
