/*
 * Shared plumbing for the tool's commands: messages to standard error, results to standard output,
 * command-line parsing with --help handling, range-checked integer options, and the options every
 * transfer command reads and validates.
 */
#include "Cli.h"

#include "core/Terminal.h"
#include "core/WholeNumber.h"

#include <cstdio>

namespace talvimo::cli {

void say(const QString &text)
{
    // On a Windows console as its own characters: a message in Finnish, Swedish or German
    // shows its letters whatever the console's code page.
    writeToStandardError(text + u'\n');
}

void print(const QString &text)
{
    // Results go out in the local 8-bit encoding, unlike say, which hands its text to
    // writeToStandardError.
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

bool parseArguments(QCommandLineParser &parser, const QString &command,
                    const QStringList &arguments)
{
    // The help option is added before parsing, so --help is recognised by every command that uses
    // this function.
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        say(QStringLiteral("talvimo %1: %2").arg(command, parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", parser.helpText().toLocal8Bit().constData());
        // The help is only a success once it has been flushed without error. A failed write to
        // standard output exits with FileError instead.
        if (std::fflush(stdout) == 0 && !std::ferror(stdout))
            std::exit(Success);
        say(Cli::tr("talvimo: standard output could not be written."));
        std::exit(FileError);
    }
    return true;
}

std::optional<int> integerOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                                 int min, int max)
{
    const QString text = parser.value(option);
    // parseWholeNumber enforces the upper bound; the lower bound is checked here. For example,
    // "1.5" for --connect-timeout gives "--connect-timeout takes a whole number from 0 to 86400,
    // not "1.5"."
    const auto value = parseWholeNumber(text, max);
    if (!value || *value < min) {
        say(Cli::tr("--%1 takes a whole number from %2 to %3, not \"%4\".")
                .arg(option.names().constFirst())
                .arg(min)
                .arg(max)
                .arg(text));
        return std::nullopt;
    }
    // The cast cannot overflow, because the value is at most `max`, which is an int.
    return int(*value);
}

TransferOptions::TransferOptions()
    : TransferOptions(QCommandLineOption(
          QStringLiteral("connect-timeout"),
          Cli::tr("Give up when the unit has not answered the connect command after "
                  "this many seconds (0: wait for ever; default 60)."),
          QStringLiteral("seconds"), QStringLiteral("60")))
{}

TransferOptions::TransferOptions(const QCommandLineOption &connectTimeout)
    : connectTimeout(connectTimeout)
{}

std::optional<TransferOptions::Values> TransferOptions::read(const QCommandLineParser &parser,
                                                             const QString &command,
                                                             bool portRequired) const
{
    // A port given as only spaces counts as missing.
    if (portRequired && (!parser.isSet(port) || parser.value(port).trimmed().isEmpty())) {
        say(Cli::tr("talvimo %1 needs --port and a device.").arg(command));
        return std::nullopt;
    }
    // A day is more than any unit needs to be switched on, and fits a timer.
    const auto timeout = integerOption(parser, connectTimeout, 0, 24 * 3600);
    if (!timeout)
        return std::nullopt;
    return Values{parser.value(port), *timeout, parser.value(trace), parser.isSet(traceSecrets)};
}

} // namespace talvimo::cli
