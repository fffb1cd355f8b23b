// talvimo units export --csv FILE [conditions]: the units found, as a unit table that
// talvimo batch takes.
#include "Cli.h"
#include "Commands.h"
#include "RegisterAccess.h"
#include "records/AtomicFile.h"
#include "records/ImageBytes.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QJsonDocument>

namespace talvimo::cli {

namespace {

// Returns the text as it is unless it holds a comma, a double quote, CR or LF, or has leading or
// trailing whitespace. In that case it wraps the text in double quotes and doubles each inner
// quote. Example: say "hi" becomes "say ""hi""", and " x" becomes " x" in quotes, so the leading
// space stays part of the cell.
QString csvCell(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r') && text.trimmed() == text)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// Parses the options, then finds the units through a UnitSearch and pairs each with the image of
// its last known settings. It then builds the CSV in memory and writes it in one atomic step.
// Returns Usage for bad arguments or a rejected query, FileError when the register does not open
// or the file is not written, the search's own exit code when it fails, and Success otherwise.
int runUnitsExport(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("Writes the units found (every unit, or those the conditions name) as a unit table "
                "for talvimo batch: a label column and one column per profile key, holding each "
                "unit's last known settings. To change many units: export, edit a column, batch."));
    parser.addPositionalArgument(QStringLiteral("export"), QString());
    const QCommandLineOption csv(QStringLiteral("csv"), Cli::tr("The table to write."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption search(QStringLiteral("search"),
                                    Cli::tr("Units with TEXT in any setting's value."),
                                    QStringLiteral("TEXT"));
    parser.addOptions({csv, search});
    const UnitFilterOptions filters;
    filters.addTo(parser);
    const SearchPlaceOptions places;
    places.addTo(parser);
    if (!parseArguments(parser, QStringLiteral("units export"), arguments))
        return Usage;
    // Any positional word left after parsing is refused, as is a missing or empty --csv.
    if (parser.value(csv).isEmpty() || !parser.positionalArguments().isEmpty()) {
        say(Cli::tr("talvimo units export needs --csv FILE."));
        return Usage;
    }
    // If either read returns nothing, the command ends with Usage before the register is opened.
    const std::optional<UnitQuery> query = filters.read(parser, parser.value(search));
    const std::optional<SearchPlace> place = places.read(parser);
    if (!query || !place)
        return Usage;
    const std::unique_ptr<Register> reg = openRegister();
    if (!reg)
        return FileError;
    const QString command = QStringLiteral("talvimo units export");
    UnitSearch units(*reg, command, *place);
    if (!units.start())
        return units.exitCode();
    // Each unit found with its last known settings.
    using Found = QList<std::pair<UnitSummary, QByteArray>>;
    QString why;
    // The lambda gives nothing back when the query fails, leaving its reason in why, or when the
    // search reports failing after the images were fetched.
    const std::optional<Found> found = units.attempt([&]() -> std::optional<Found> {
        const std::optional<QList<UnitSummary>> summaries = units.units(*query, &why);
        if (!summaries)
            return std::nullopt;
        Found withImages;
        for (const UnitSummary &unit : *summaries)
            withImages.append({unit, units.image(unit.stateSha256)});
        if (units.failing())
            return std::nullopt; // an image did not come: all again on this laptop's register
        return withImages;
    });
    // A search that ended with a non-Success exit code takes precedence. Otherwise the query's own
    // reason is printed and the result is Usage.
    if (!found) {
        if (units.exitCode() != Success)
            return units.exitCode();
        say(QStringLiteral("%1: %2").arg(command, why));
        return Usage;
    }
    units.sayWhere();

    // The header starts with label and gains one column per profile entry whose control maps to a
    // field. fieldsOfColumns keeps those field indices in the same order, so each row's cells line
    // up with the header. Example: entries A (field 3), one whose control has no field (-1) and B
    // (field 7) give "label,A,B" and fieldsOfColumns [3, 7].
    QStringList header{QStringLiteral("label")};
    QList<int> fieldsOfColumns;
    for (const ProfileEntry &entry : profileTable()) {
        const int field = fieldIndex(QLatin1StringView(entry.control));
        if (field < 0)
            continue; // the port is the batch's, not a unit's
        header << QString::fromLatin1(entry.key);
        fieldsOfColumns << field;
    }
    QStringList lines{header.join(u',')};
    int written = 0;
    for (const auto &[unit, image] : *found) {
        // A unit with no known image gets no row and is not counted in written.
        if (image.isEmpty()) {
            say(Cli::tr("%1: no settings of this unit are known; left out.").arg(unit.name()));
            continue;
        }
        FieldModel fields;
        ImageToForm(imageFromBytes(image), fields);
        // When the unit has no label, its sim is used in its place.
        QStringList cells{csvCell(unit.label.isEmpty() ? unit.sim : unit.label)};
        for (int field : fieldsOfColumns)
            cells << csvCell(fields.text(field));
        lines << cells.join(u',');
        ++written;
    }
    // why is reused here for the write error, so the query's text is cleared first.
    why.clear();
    // Rows are joined with LF and end with one, then encoded as UTF-8.
    if (!writeFileAtomically(parser.value(csv), (lines.join(u'\n') + u'\n').toUtf8(), &why)) {
        say(Cli::tr("talvimo units export: %1").arg(why));
        return FileError;
    }
    // The json option belongs to the unit filters. With it, stdout gets one compact object holding
    // the file name and the number of rows written.
    if (parser.isSet(filters.json))
        print(
            QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("file"), parser.value(csv)},
                                                        {QStringLiteral("units"), written}})
                                  .toJson(QJsonDocument::Compact)));
    else
        say(Cli::tr("%1 units written to %2.").arg(written).arg(parser.value(csv)));
    return Success;
}

} // namespace talvimo::cli
