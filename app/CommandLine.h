#pragma once

#include <QCommandLineParser>
#include <QStringList>

class QCoreApplication;

// The configurator's command line: --help and --version, nothing else of its own (Qt's
// options such as -platform pass to Qt). Both answer on the terminal before any window is
// made, so they work without a display: over ssh, and when the package's manual is built.
class CommandLine
{
public:
    CommandLine();

    // Whether `arguments` (argv as given) ask for --help or --version.
    bool asksForInformation(const QStringList &arguments);
    // Prints the help or the version that asksForInformation found, and exits.
    [[noreturn]] void answer(const QCoreApplication &terminal);
    // Refuses an unknown option or argument (exits with 1); Qt has taken its own out of the
    // application's arguments by now.
    void process(const QCoreApplication &application);

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};
