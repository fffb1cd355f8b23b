#pragma once

#include <QByteArrayList>
#include <QProcess>
#include <QSignalSpy>
#include <QStringList>

// What a run of a command-line program gave back.
struct Run
{
    int exitCode = -1; // -1 when it did not start, or crashed
    QByteArray out;
    QByteArray err;

    // The lines of standard output, without empty ones.
    QByteArrayList lines() const
    {
        QByteArrayList all = out.split('\n');
        all.removeAll(QByteArray());
        return all;
    }
};

// Runs `program` in `process`, set up as the caller wants it (its environment, what it
// does in the child), to its end (a minute at the most) while this process's event loop
// goes on, so that a simulated unit in the test process keeps answering it.
inline Run runProcess(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.start(program, arguments);
    Run run;
    if (!process.waitForStarted(5000))
        return run;
    QSignalSpy finished(&process, &QProcess::finished);
    if (!finished.wait(60000)) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Runs `program` to its end, as runProcess does. Its standard output goes to
// `standardOutput` if one is named.
inline Run runProgram(const QString &program, const QStringList &arguments,
                      const QString &standardOutput = {})
{
    QProcess process;
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    return runProcess(process, program, arguments);
}

#ifdef TALVIMO_CLI
// The talvimo command-line tool.
inline Run runTool(const QStringList &arguments, const QString &standardOutput = {})
{
    return runProgram(QStringLiteral(TALVIMO_CLI), arguments, standardOutput);
}
#endif
