/*
 * Turns the SOURCE arguments of a command into settings images, one per SOURCE, in the order
 * given. A command builds a SourceArguments on its parser, which adds the positional arguments,
 * --connect-timeout and the record options. The command then calls read, which parses the
 * arguments, checks the count, the timeout and the command's own options, and hands the texts to
 * readSources. readSources works by kind in a fixed order: it parses every text, then loads files,
 * then takes units from the register, then reads ports. An error in an earlier kind therefore ends
 * the run before any port transfer starts. Each failure returns an exit code with no images.
 */
#include "SourceReading.h"

#include "HeadlessRun.h"
#include "RegisterAccess.h"
#include "records/FieldNames.h"
#include "records/SettingsSource.h"

namespace talvimo::cli {

namespace {

// Reads one unit as an upload session. The recorder options from the command line decide how it is
// recorded, and finish gets the session's exit code and may turn it into another.
TransferResult readPort(const QString &port, int connectTimeoutSeconds,
                        const TransferRecorder::Options &records)
{
    HeadlessRun run(records);
    run.prepare(TransferOptions::Values{port, connectTimeoutSeconds, QString(), false});
    TransferResult result = run.transfer(SessionReport::Upload);
    result.exitCode = run.finish(result.exitCode);
    return result;
}

// The last settings the register knows of `unit` (a SIM number or "#ID"); empty after
// saying why.
QByteArray registerState(Register &reg, const QString &unit)
{
    QString why;
    const std::optional<UnitSummary> known = reg.unit(unit, &why);
    // An unknown or ambiguous unit text ends here with the register's own reason.
    if (!known) {
        say(QStringLiteral("talvimo: %1").arg(why));
        return {};
    }
    // The unit summary only holds a SHA-256, and the image is fetched by it. An empty result means
    // the register holds no image under that hash.
    const QByteArray state = reg.image(known->stateSha256);
    if (state.isEmpty())
        say(Cli::tr("talvimo: the register knows no settings of unit %1.").arg(known->name()));
    return state;
}

SourceImages readSources(const QStringList &texts, int connectTimeoutSeconds,
                         const TransferRecorder::Options &records)
{
    QList<SettingsSource> sources;
    for (const QString &text : texts) {
        QString why;
        const std::optional<SettingsSource> source = parseSettingsSource(text, &why);
        if (!source) {
            say(QStringLiteral("talvimo: %1").arg(why));
            // One text that does not parse ends everything as Usage, before any file is opened.
            return {Usage, {}};
        }
        sources.append(*source);
    }
    // Sized up front so that images[i] always belongs to sources[i], however the later passes fill
    // it in by kind.
    QByteArrayList images(sources.size());
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (sources[i].kind != SettingsSource::File)
            continue;
        QString why;
        const std::optional<LoadedSettings> loaded = loadSettingsFile(sources[i].path, &why);
        if (!loaded) {
            say(QStringLiteral("talvimo: %1").arg(why));
            // The file's own reason is said, and the whole read fails as FileError.
            return {FileError, {}};
        }
        // A unit would get what the image holds; say where that is not what the file says.
        for (const DeliveryIssue &issue : loaded->deliveryIssues)
            say(QStringLiteral("%1: %2 (%3): %4")
                    .arg(sources[i].path, fieldLabel(issue.field), fieldKey(issue.field),
                         issue.message));
        images[i] = loaded->image;
    }
    // The register is opened once, and only when a SOURCE names a unit of it.
    std::unique_ptr<Register> reg;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (sources[i].kind != SettingsSource::Unit)
            continue;
        // The first unit SOURCE opens the register and later ones reuse it. A failed open is
        // FileError.
        if (!reg && !(reg = openRegister()))
            return {FileError, {}};
        images[i] = registerState(*reg, sources[i].path);
        // registerState has already said why, so this only maps the empty image to FileError.
        if (images[i].isEmpty())
            return {FileError, {}};
    }
    // Ports come last. With "missing.sf port:DEVICE", the missing file returns FileError and the
    // port is never opened.
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (sources[i].kind != SettingsSource::Port)
            continue;
        const TransferResult result = readPort(sources[i].path, connectTimeoutSeconds, records);
        // Images already read for earlier SOURCEs are dropped along with the failure.
        if (result.exitCode != Success)
            return {result.exitCode, {}};
        images[i] = result.report.image;
    }
    return {Success, images};
}

} // namespace

SourceArguments::SourceArguments(QCommandLineParser &parser, const QStringList &names)
    : m_parser(parser), m_names(names)
{
    // Only the first name gets the full description, and later ones point back to it. With {"A",
    // "B"}, B reads "The same kinds as A."
    for (qsizetype i = 0; i < names.size(); ++i)
        parser.addPositionalArgument(
            names[i], i == 0 ? Cli::tr("A profile (.sf), an image file of the unit's "
                                       "3,584 bytes (a backup's .bin), port:DEVICE "
                                       "to read a unit, or unit:SIM for the last "
                                       "settings the unit register knows of a unit.")
                             : Cli::tr("The same kinds as %1.").arg(names[0]));
    // Every command built on this class gets --connect-timeout and the record options without
    // adding them itself.
    parser.addOption(m_transfer.connectTimeout);
    m_records.addTo(parser);
}

SourceImages SourceArguments::read(const QString &command, const QStringList &arguments,
                                   const std::function<bool()> &checkOptions)
{
    if (!parseArguments(m_parser, command, arguments))
        return {Usage, {}};
    const QStringList sources = m_parser.positionalArguments();
    // The message only tells one SOURCE from two. Any count other than one is described as A and
    // B.
    if (sources.size() != m_names.size()) {
        say(Cli::tr("talvimo %1 takes %2 (see talvimo %1 --help).")
                .arg(command, m_names.size() == 1 ? Cli::tr("one SOURCE")
                                                  : Cli::tr("two SOURCEs, A and B")));
        return {Usage, {}};
    }
    // The connect timeout is accepted from 0 to 24 * 3600 = 86400 seconds. Outside that range, or
    // if it does not parse, the result is Usage.
    const auto timeout = integerOption(m_parser, m_transfer.connectTimeout, 0, 24 * 3600);
    // checkOptions runs only after the timeout is valid. An empty std::function is skipped, so the
    // command's options pass.
    if (!timeout || (checkOptions && !checkOptions()))
        return {Usage, {}};
    // The record options are read from the same parsed command line and passed down to each port
    // read.
    return readSources(sources, *timeout, m_records.read(m_parser));
}

} // namespace talvimo::cli
