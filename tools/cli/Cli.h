#pragma once

#include "transfer/SessionReport.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// What the commands of the talvimo tool share: exit codes, messages and option checking.
// A transfer runs in a HeadlessRun (HeadlessRun.h).
namespace talvimo::cli {

// The tool's words in the user's language: Cli::tr("...") for --help and for what goes to
// standard error. Option names and the data a command prints on standard output as its result
// (settings, tables, CSV, JSON) stay as they are, for the scripts that read them.
struct Cli
{
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

enum ExitCode {
    Success = 0,
    Usage = 1,          // a malformed command line
    PortError = 2,      // "Com Is Error": the port did not open
    OverTime = 3,       // "Command Over Time": the unit stopped answering, or kept refusing
    NoAnswer = 4,       // the unit never answered the connect command
    ProfileError = 5,   // "Profile Not Saved", or a backup not saved before a download
    Differ = 6,         // the settings differ (diff; the unit after download --verify)
    JournalChanged = 6, // journal verify: a line was edited, removed or inserted
    BatchFailed = 7,    // batch: a unit was not programmed (the others were tried)
    FileError = 8,      // a file could not be used: missing, unreadable, neither a profile nor
                        // an image, or an output not written whole; the unit was not touched
    NotAsWritten = 9,   // --strict: values would not reach the unit as written; nothing sent
    TeamError = 10,     // the team register's server could not be used: the events wait
    // A signal stopped the command: 128 + its number, as shells count it (130 for Ctrl+C,
    // 143 for SIGTERM, 129 for SIGHUP). 130 also when a batch stopped for want of Enter.
    Interrupted = 130,
};

// One command of the tool: `talvimo NAME ...` runs `run` with the arguments after NAME
// (NAME first, as a program name would stand).
struct Command
{
    const char *name;
    const char *summary; // one line for the tool's --help
    int (*run)(const QStringList &arguments);
};

// A line on standard error: progress, outcomes and every complaint.
void say(const QString &text);
// A line on standard output: the result a command was asked for.
void print(const QString &text);

// Parses `arguments` for `command`; --help prints and exits. False, after saying why, on
// anything malformed: the caller exits with Usage.
bool parseArguments(QCommandLineParser &parser, const QString &command,
                    const QStringList &arguments);

// The value of an integer option within [min, max]: whole decimal digits only, so "abc",
// "1.5" and a value too large for a timer are refused with a message naming the option.
std::optional<int> integerOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                                 int min, int max);

// The options every transfer command takes.
struct TransferOptions
{
    // --connect-timeout as one transfer takes it: 60 seconds.
    TransferOptions();
    // A connect time-out of the command's own (batch: per unit, and none by default).
    explicit TransferOptions(const QCommandLineOption &connectTimeout);

    QCommandLineOption port{QStringLiteral("port"),
                            Cli::tr("Serial port: com1..com5, or a device path."),
                            QStringLiteral("device")};
    QCommandLineOption connectTimeout;
    QCommandLineOption trace{
        QStringLiteral("trace"),
        Cli::tr("Also write the trace of the serial line to this file, line by line as "
                "it goes (every session's trace is kept in the traces folder anyway). "
                "A file that cannot be written is found before the port opens: nothing "
                "is sent (exit 8); one that stops taking lines later makes a success "
                "exit 8."),
        QStringLiteral("file")};
    QCommandLineOption traceSecrets{
        QStringLiteral("trace-secrets"),
        Cli::tr("For a support case only: write the unit's password into the traces of "
                "this run as it went over the line (otherwise its bytes are shown as "
                "**). Each such trace says so in its first line.")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({port, connectTimeout, trace, traceSecrets});
    }
    // The port (required) and the timeout, checked; nullopt after saying what is wrong.
    struct Values
    {
        QString port;
        int connectTimeoutSeconds = 60;
        QString traceFile; // empty: the traces folder only
        bool traceSecrets = false;
    };
    // Without `portRequired` (a command that finds its ports itself) the port may be empty.
    std::optional<Values> read(const QCommandLineParser &parser, const QString &command,
                               bool portRequired = true) const;
};

// How a session of a command ended: the command's exit code for it, and the report.
struct TransferResult
{
    int exitCode = Success;
    SessionReport report;
};

} // namespace talvimo::cli
