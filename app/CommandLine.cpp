#include "CommandLine.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// The help's texts come from the catalog installed when it is shown, Qt's own included.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Fills in the settings of a Talvimo GSM alarm unit in one window, writes them into the "
        "unit over a serial line (Save Settings), reads them back out of it (Read Settings) "
        "and keeps them as profile files (.sf)."));
}

} // namespace

CommandLine::CommandLine()
    : m_help(m_parser.addHelpOption()), m_version(m_parser.addVersionOption())
{}

bool CommandLine::asksForInformation(const QStringList &arguments)
{
    // Qt's own options are unknown here and make parse() fail; the ones it knows still count.
    m_parser.parse(arguments);
    return m_parser.isSet(m_help) || m_parser.isSet(m_version);
}

void CommandLine::answer(const QCoreApplication &)
{
    if (m_parser.isSet(m_help)) {
        QCommandLineParser help;
        describe(help);
        help.addHelpOption();
        help.addVersionOption();
        help.showHelp(EXIT_SUCCESS);
    }
    m_parser.showVersion();
}

void CommandLine::process(const QCoreApplication &application)
{
    m_parser.process(application);
    if (const QStringList extra = m_parser.positionalArguments(); !extra.isEmpty()) {
        std::fprintf(stderr, "%s: unexpected argument: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(extra.front()));
        std::exit(EXIT_FAILURE);
    }
}
