#pragma once

#include "transfer/SessionReport.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvimo {
class Engine;
class HeadlessHost;
} // namespace talvimo

// What the commands of the talvimo tool share: exit codes, messages, option checking and
// running a transfer to its end.
namespace talvimo::cli {

enum ExitCode {
    Success = 0,
    Usage = 1,         // a malformed command line
    PortError = 2,     // "Com Is Error": the port did not open
    OverTime = 3,      // "Command Over Time": the unit stopped answering, or kept refusing
    NoAnswer = 4,      // the unit never answered the connect command
    ProfileError = 5,  // "Profile Not Saved", or a backup not saved before a download
    Differ = 6,        // the settings differ (diff; the unit after download --verify)
    BatchFailed = 7,   // batch: a unit was not programmed (the others were tried)
    FileError = 8,     // a file could not be used: missing, unreadable, neither a profile nor
                       // an image, or an output not written whole; the unit was not touched
    NotAsWritten = 9,  // --strict: values would not reach the unit as written; nothing sent
    Interrupted = 130, // Ctrl+C (SIGINT) or SIGTERM stopped the command, as shells count it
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
    QCommandLineOption port{QStringLiteral("port"),
                            QStringLiteral("Serial port: com1..com5, or a device path."),
                            QStringLiteral("device")};
    QCommandLineOption connectTimeout{
        QStringLiteral("connect-timeout"),
        QStringLiteral("Give up when the unit has not answered the connect command after this "
                       "many seconds (0: wait for ever; default 60)."),
        QStringLiteral("seconds"), QStringLiteral("60")};

    QCommandLineOption trace{
        QStringLiteral("trace"),
        QStringLiteral("Also write the trace of the serial line to this file (every session's "
                       "trace is kept in the traces folder anyway). A trace that cannot be "
                       "written ends the command with status 1."),
        QStringLiteral("file")};

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({port, connectTimeout, trace});
    }
    // The port (required) and the timeout, checked; nullopt after saying what is wrong.
    struct Values
    {
        QString port;
        int connectTimeoutSeconds = 60;
        QString traceFile; // empty: the traces folder only
    };
    std::optional<Values> read(const QCommandLineParser &parser, const QString &command) const;
};

// Runs the engine's session to its end and says how it went. A download or upload that
// has not got past the connect poll after the connect timeout (0: never) ends as
// NoAnswer. A port that does not open is explained by the port doctor. The session is
// traced into the traces folder, and into the trace file if one is given (a trace file
// that cannot be written ends it as Usage). The port is closed when this returns.
struct TransferResult
{
    ExitCode exitCode = Success;
    SessionReport report;
};
TransferResult runTransfer(Engine &engine, HeadlessHost &host, SessionReport::Direction direction,
                           const TransferOptions::Values &options);
// The same for a session that `start` begins: a check read, a verify. The sessions of one
// command go into one trace file, one after another.
TransferResult runSession(Engine &engine, HeadlessHost &host, const std::function<void()> &start,
                          const TransferOptions::Values &options);

} // namespace talvimo::cli
