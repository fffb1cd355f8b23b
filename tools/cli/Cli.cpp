#include "Cli.h"

#include "ProgressPrinter.h"
#include "core/WholeNumber.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QEventLoop>
#include <QSet>
#include <QTimer>
#include <cstdio>

namespace talvimo::cli {

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void print(const QString &text)
{
    std::fprintf(stdout, "%s\n", text.toLocal8Bit().constData());
}

bool parseArguments(QCommandLineParser &parser, const QString &command,
                    const QStringList &arguments)
{
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        say(QStringLiteral("talvimo %1: %2").arg(command, parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::fprintf(stdout, "%s", parser.helpText().toLocal8Bit().constData());
        if (std::fflush(stdout) == 0 && !std::ferror(stdout))
            std::exit(Success);
        say(QStringLiteral("talvimo: standard output could not be written."));
        std::exit(FileError);
    }
    return true;
}

std::optional<int> integerOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                                 int min, int max)
{
    const QString text = parser.value(option);
    const auto value = parseWholeNumber(text, max);
    if (!value || *value < min) {
        say(QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\".")
                .arg(option.names().constFirst())
                .arg(min)
                .arg(max)
                .arg(text));
        return std::nullopt;
    }
    return int(*value);
}

std::optional<TransferOptions::Values> TransferOptions::read(const QCommandLineParser &parser,
                                                             const QString &command) const
{
    if (!parser.isSet(port) || parser.value(port).trimmed().isEmpty()) {
        say(QStringLiteral("talvimo %1 needs --port and a device.").arg(command));
        return std::nullopt;
    }
    // A day is more than any unit needs to be switched on, and fits a timer.
    const auto timeout = integerOption(parser, connectTimeout, 0, 24 * 3600);
    if (!timeout)
        return std::nullopt;
    return Values{parser.value(port), *timeout, parser.value(trace)};
}

TransferResult runTransfer(Engine &engine, HeadlessHost &host, SessionReport::Direction direction,
                           const TransferOptions::Values &options)
{
    return runSession(
        engine, host,
        [&] {
            if (direction == SessionReport::Download)
                engine.session().startDownload();
            else
                engine.session().startUpload();
        },
        options);
}

TransferResult runSession(Engine &engine, HeadlessHost &host, const std::function<void()> &start,
                          const TransferOptions::Values &options)
{
    TransferResult result;
    SerialTrace trace(engine);
    trace.setFolder(traceDirectory());
    QObject::connect(&trace, &SerialTrace::noticed, &trace, &say);
    const ProgressPrinter progress(engine);
    QString why;
    // A command's first session starts the trace file, the next ones (a verify after a
    // download) follow it.
    static QSet<QString> tracedFiles;
    const bool follow = tracedFiles.contains(options.traceFile);
    tracedFiles.insert(options.traceFile);
    if (!options.traceFile.isEmpty() &&
        !trace.setFile(options.traceFile, &why,
                       follow ? SerialTrace::Append : SerialTrace::Truncate)) {
        say(QStringLiteral("Cannot write the trace to %1: %2").arg(options.traceFile, why));
        result.exitCode = Usage;
        return result;
    }
    bool ended = false;
    QEventLoop loop;
    auto finish = [&](ExitCode code, const SessionReport &report) {
        if (ended)
            return;
        ended = true;
        result = {code, report};
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };

    QString lastStatus;
    QObject::connect(&host, &HeadlessHost::statusShown, &loop, [&](const QString &text) {
        if (!text.isEmpty() && text != lastStatus) // the poll repeats its text five times a second
            say(text);
        lastStatus = text;
    });
    QObject::connect(&host, &HeadlessHost::informationOpened, &loop, &say);
    QObject::connect(&engine, &Engine::sessionEnded, &loop, [&](const SessionReport &report) {
        switch (report.outcome) {
        case Outcome::Success:
            return finish(Success, report);
        case Outcome::GaveUp:
            return finish(OverTime, report); // its detail follows "Command Over Time"
        case Outcome::PortError:
            say(explainOpenFailure(report.port, report.detail).reason);
            return finish(PortError, report);
        case Outcome::Stopped:
        case Outcome::NoAnswer:
        case Outcome::VerifyFailed: // never a session's own
            return finish(NoAnswer, report);
        }
    });

    QTimer noAnswer;
    noAnswer.setSingleShot(true);
    QObject::connect(&noAnswer, &QTimer::timeout, &loop, [&] {
        if (engine.session().polling()) {
            say(QStringLiteral("The unit did not answer. Is it connected and switched on?"));
            engine.giveUpConnecting();
        }
    });
    if (options.connectTimeoutSeconds > 0)
        noAnswer.start(std::chrono::seconds(options.connectTimeoutSeconds));

    QTimer::singleShot(0, &loop, start);
    loop.exec();
    engine.shutdown(); // the port closes now rather than 20 ms after the success
    if (result.report.outcome == Outcome::GaveUp && !result.report.detail.isEmpty())
        say(QStringLiteral("%1: %2").arg(result.report.device, result.report.detail));
    if (!trace.closeFile(&why)) {
        say(QStringLiteral("The trace was not written: %1").arg(why));
        if (result.exitCode == Success)
            result.exitCode = Usage;
    }
    return result;
}

} // namespace talvimo::cli
