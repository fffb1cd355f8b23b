// talvimo: the configurator's transfers and profiles without the window, for scripts,
// service benches and checking what a profile would send. Each command is a file of its
// own; this one only finds it.
#include "Cli.h"
#include "Commands.h"
#include "core/AppPaths.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

using namespace talvimo::cli;

namespace {

// Each entry holds the command's name, its summary and the function that runs it.
// QT_TRANSLATE_NOOP only marks a summary for translation; usage() translates it when printing. The
// order here is the order in which usage lists the commands.
const Command kCommands[] = {
    {"download",
     QT_TRANSLATE_NOOP("Cli", "write settings (fresh defaults, or --profile) into a unit"),
     &runDownload},
    {"upload",
     QT_TRANSLATE_NOOP("Cli", "read a unit's settings and print them, or save them with --profile"),
     &runUpload},
    {"image",
     QT_TRANSLATE_NOOP(
         "Cli", "print the 3,584 bytes a download sends, in hex (or write them to --output)"),
     &runImage},
    {"ports",
     QT_TRANSLATE_NOOP("Cli", "list this machine's serial ports and whether you can open them"),
     &runPorts},
    {"doctor", QT_TRANSLATE_NOOP("Cli", "check why a port does not open (talvimo doctor PORT)"),
     &runDoctor},
    {"show",
     QT_TRANSLATE_NOOP("Cli",
                       "print every setting of a profile, an image file or a unit (port:DEVICE)"),
     &runShow},
    {"diff",
     QT_TRANSLATE_NOOP("Cli",
                       "print the settings in which two profiles, image files or units differ"),
     &runDiff},
    {"batch",
     QT_TRANSLATE_NOOP("Cli",
                       "program many units: a template profile and a table, one row per unit"),
     &runBatch},
    {"sheet",
     QT_TRANSLATE_NOOP("Cli",
                       "write the settings sheet of a profile, an image file or a unit as a PDF"),
     &runSheet},
    {"units",
     QT_TRANSLATE_NOOP("Cli", "the units of the register: list, search, show SIM, export --csv"),
     &runUnits},
    {"register",
     QT_TRANSLATE_NOOP("Cli", "register import | connect URL | status | sync: the register, and "
                              "the team's on a PostgreSQL server"),
     &runRegister},
    {"prune",
     QT_TRANSLATE_NOOP("Cli",
                       "remove the backups and traces the retention settings no longer keep"),
     &runPrune},
    {"journal",
     QT_TRANSLATE_NOOP(
         "Cli", "journal verify: check that no journal line was edited, removed or inserted"),
     &runJournal},
    {"erase", "erase --unit SIM: remove every record of one client's unit, with a receipt",
     &runErase},
};

// Builds the help text: a header, one line per command, then the exit statuses and the notes on
// records. Each name is padded on the right to 10 characters by the negative field width, so the
// summaries start in one column. Example: "ports" prints as two spaces, "ports" followed by five
// spaces, two more spaces, then its summary.
QString usage()
{
    QString text =
        Cli::tr("Usage: talvimo COMMAND [options]   (talvimo COMMAND --help for its options)\n\n"
                "Writes settings into a Talvimo alarm unit, reads them back, and more.\n\n"
                "Commands:\n");
    for (const Command &command : kCommands)
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromLatin1(command.name), -10)
                    .arg(Cli::tr(command.summary));
    text += Cli::tr(
        "\nExit status: 0 success, 1 usage, 2 the port did not open, 3 the unit stopped\n"
        "answering or kept refusing (\"Command Over Time\"), 4 the unit never answered,\n"
        "5 the profile (or the backup before a download) was not saved, 6 the settings\n"
        "differ (diff, download --verify) or a journal line was changed (journal verify),\n"
        "7 batch: a unit was not programmed, 8 a file could not be used (missing,\n"
        "unreadable, neither a profile nor a 3,584-byte image, or an output not written\n"
        "whole: nothing was sent; prune: a file not removed), 9 --strict found values that\n"
        "would not reach the unit as written (nothing was sent), 10 register sync: the\n"
        "team register's server could not be used (the events wait); 128 + the signal's number\n"
        "when one stopped it: 130 Ctrl+C, 143 SIGTERM, 129 SIGHUP (the transfer under way\n"
        "is journalled as stopped, half-written if writing had begun).\n"
        "\nRecords: every transfer adds a line to journal.csv, and every successful one\n"
        "keeps a backup of the unit's settings (NAME.bin, the 3,584 bytes, and NAME.sf, a\n"
        "profile), in the backups folder of the data folder (~/.local/share/talvimo/backups;\n"
        "TALVIMO_DATA_DIR moves the data folder). Each unit's first backup and its newest\n"
        "10 are kept. --no-backup and --no-journal turn them off for one run.\n\n"
        "Every download and upload in which the unit answered leaves a trace of the serial\n"
        "line in the traces folder of the cache (~/.cache/talvimo/traces; TALVIMO_CACHE_DIR\n"
        "moves it), kept for 30 days; --trace FILE writes one where you want it. The\n"
        "[retention] settings in ~/.config/talvimo/configurator.conf (backups=, traceDays=)\n"
        "change both; talvimo prune applies them at once.\n"
        "A relative TALVIMO_DATA_DIR or TALVIMO_CACHE_DIR is taken from the folder talvimo\n"
        "starts in, whatever the current folder is later.\n\n"
        "What is kept is personal data: the data, cache and settings folders are yours\n"
        "alone (mode 0700, every file in them 0600), a folder that is a symbolic link or\n"
        "another user's is refused, traces show the unit's password as ** (--trace-secrets\n"
        "keeps it for a support case), and each journal line carries the SHA-256 of the\n"
        "line before it (talvimo journal verify). talvimo erase --unit SIM removes every\n"
        "record of one client's unit.");
    return text;
}

// Standard output is written like any other file: `talvimo image > /dev/full` fails.
int checkStandardOutput(int exitCode)
{
    // fflush pushes out anything still buffered, and ferror catches any earlier failed write. A
    // failure turns Success into FileError but keeps any other code. Example: Success becomes
    // FileError, while Usage stays Usage.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return exitCode;
    say(Cli::tr("talvimo: standard output could not be written."));
    return exitCode == Success ? FileError : exitCode;
}

} // namespace

// Picks the application type, sets the name, version and language, then dispatches on the first
// word. Help and version are handled here, an unknown word prints an error with the usage, and
// every other exit code comes from the command. Standard output is checked after each exit except
// the unknown-command one.
int main(int argc, char *argv[])
{
    // The sheet lays out text, and fonts come with a GUI application; it needs no screen.
    const bool sheet = argc > 1 && qstrcmp(argv[1], "sheet") == 0;
    // The platform must be chosen before the QGuiApplication is constructed, which happens on the
    // next line.
    if (sheet)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application is created only when the first argument is exactly "sheet". Every other
    // command gets a QCoreApplication.
    const std::unique_ptr<QCoreApplication> application(sheet ? new QGuiApplication(argc, argv)
                                                              : new QCoreApplication(argc, argv));
    QCoreApplication &app = *application;
    talvimo::anchorFolderVariables();
    QCoreApplication::setApplicationName(QStringLiteral("talvimo"));
    QCoreApplication::setApplicationVersion(talvimo::programVersion());
    // Messages and --help in the system's language; what goes to standard output as a
    // result does not change with it.
    talvimo::useLanguage(QString());

    // Drops the program's own name. value(0) yields an empty string when no word follows it.
    const QStringList arguments = app.arguments().mid(1);
    const QString name = arguments.value(0);
    // With no word at all, the usage is printed but the exit is Usage. An explicit request for
    // help exits with Success.
    if (name.isEmpty() || name == u"--help" || name == u"-h" || name == u"help") {
        print(usage());
        return checkStandardOutput(name.isEmpty() ? Usage : Success);
    }
    if (name == u"--version" || name == u"-v") {
        print(QStringLiteral("talvimo %1").arg(talvimo::programVersion()));
        return checkStandardOutput(Success);
    }
    // Looks for an exact, case-sensitive match on the command name, searching linearly in table
    // order.
    const auto command =
        std::find_if(std::begin(kCommands), std::end(kCommands),
                     [&](const Command &c) { return name == QLatin1StringView(c.name); });
    if (command == std::end(kCommands)) {
        say(Cli::tr("talvimo: unknown command \"%1\".\n").arg(name) + usage());
        return Usage;
    }
    // The command receives the whole argument list with its own name first, and its exit code then
    // goes through the standard output check.
    return checkStandardOutput(command->run(arguments));
}
