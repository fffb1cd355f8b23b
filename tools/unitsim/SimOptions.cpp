/*
 * Turns the command line into SimOptions. The front's options and the common ones are registered,
 * and help and version are printed here. Each numeric option is then checked against its bound
 * through a table of Count entries, followed by --fill, the --stuck-cell addresses and the front's
 * own options. The first bad value stops parsing, with a message in `error` and no options. The
 * millisecond options are parsed into plain ints and only then turned into durations.
 */
#include "SimOptions.h"

#include "SimFront.h"
#include "UnitProtocol.h"
#include "core/WholeNumber.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace talvimo::unitsim {

namespace {

// One numeric option: its name, value name and help for the parser, the int it is parsed into, and
// its largest accepted value, which is the int maximum unless given.
struct Count
{
    const char *name;
    const char *valueName;
    const char *help;
    int *target;
    int max = std::numeric_limits<int>::max();
};

// Writes to standard output and ends the process with status 0, as --help and --version do.
[[noreturn]] void printAndExit(const QString &text)
{
    std::fputs(qPrintable(text), stdout);
    std::exit(0);
}

// A day: more than any fault needs, and well within what a timer counts in milliseconds.
constexpr int kMaxMilliseconds = 24 * 3600 * 1000;

} // namespace

std::optional<SimOptions> parseSimOptions(const QStringList &arguments, QString *error)
{
    SimOptions options;
    UnitFaults &f = options.faults;
    // Durations are staged in ints so the Count table can point at them; the defaults go in first,
    // so an option left out keeps the UnitFaults value (30 ms for the split pause).
    int latencyMs = int(f.latency.count());
    int powerCycleMs = 0;
    int splitPauseMs = int(f.splitPause.count());

    // Every numeric option: its name, its sentence for --help, where its value goes.
    const Count counts[] = {
        {"baud", "BPS",
         "Model a serial line at this many bits per second (10 bits a byte) in both "
         "directions, e.g. 38400; 0 passes bytes at once.",
         &options.baud},
        {"latency", "MS",
         "Wait this many milliseconds between a command's last byte and its reply.", &latencyMs,
         kMaxMilliseconds},
        {"ignore-connects", "N", "Give no answer at all to the first N connect commands.",
         &f.ignoreConnects},
        {"refuse-every", "N", "Refuse every Nth write or prepare command (reply status 0).",
         &f.refuseEvery},
        {"drop-every", "N", "Lose every Nth reply on the line.", &f.dropEvery},
        {"corrupt-every", "N", "Invert one byte of every Nth reply, so its checksum fails.",
         &f.corruptEvery},
        {"duplicate-every", "N", "Send every Nth reply twice.", &f.duplicateEvery},
        {"split-every", "N",
         "Pause every Nth reply in the middle (see --split-after, --split-pause).", &f.splitEvery},
        {"split-after", "BYTES", "Where a split reply pauses: after this many bytes (default 40).",
         &f.splitAfter},
        {"split-pause", "MS",
         "How long a split reply pauses, in milliseconds (default 30, longer than "
         "the 20 ms that ends a received chunk).",
         &splitPauseMs, kMaxMilliseconds},
        {"silent-after", "N", "Answer nothing at all after N replies, as a unit that hangs.",
         &f.silentAfter},
        {"vanish-after", "N",
         "After N replies, close the device when the next command comes (as "
         "if the unit were unplugged) and exit.",
         &f.vanishAfter},
        {"power-cycle", "MS",
         "After each transfer, once MS milliseconds have passed in which the unit heard "
         "nothing but connect commands, switch it off for MS milliseconds and on again, as "
         "when one unit after another is programmed (talvimo batch). The memory is kept.",
         &powerCycleMs, kMaxMilliseconds},
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(frontDescription());
    parser.addHelpOption();
    parser.addVersionOption();
    // The front's options are added first, so they come first in --help.
    parser.addOptions(frontOptions());
    const QCommandLineOption memory(QStringLiteral("memory"),
                                    QStringLiteral("Start the memory from FILE (at most 3584 "
                                                   "bytes; the rest is filled as --fill says)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption fill(QStringLiteral("fill"),
                                  QStringLiteral("Fill the memory with BYTE at start, e.g. 0x00 "
                                                 "(default 0xFF, the erased value)."),
                                  QStringLiteral("BYTE"));
    const QCommandLineOption dump(QStringLiteral("dump"),
                                  QStringLiteral("Write the memory to FILE on exit, also when "
                                                 "interrupted or terminated."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Print every command received and every reply "
                                                "sent to standard error, in hex."));
    const QCommandLineOption stuckCell(
        QStringLiteral("stuck-cell"),
        QStringLiteral("A memory cell that acknowledges writes but keeps its old byte, e.g. "
                       "0x294 (0 to 3583; may be given more than once)."),
        QStringLiteral("ADDRESS"));
    parser.addOptions({memory, fill, dump, log, stuckCell});
    // The numeric options are added after the common ones and carry no default in the parser,
    // since their defaults already sit in the targets.
    for (const Count &count : counts)
        parser.addOption(QCommandLineOption(QLatin1String(count.name), QLatin1String(count.help),
                                            QLatin1String(count.valueName)));

    // parse() rather than process(), so that errors come back as text in `error` instead of ending
    // the program.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // Printed here rather than by the parser: on Windows, without a console window of its
    // own (under Wine, or with the output redirected), the parser would show a message box.
    if (parser.isSet(QStringLiteral("help")))
        printAndExit(parser.helpText());
    if (parser.isSet(QStringLiteral("version")))
        printAndExit(QCoreApplication::applicationName() + u' ' +
                     QCoreApplication::applicationVersion() + u'\n');
    // The simulator takes no positional arguments; only the first stray one is named in the
    // message.
    if (!parser.positionalArguments().isEmpty()) {
        *error =
            QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
        return std::nullopt;
    }

    for (const Count &count : counts) {
        const QString name = QLatin1String(count.name);
        if (!parser.isSet(name))
            continue;
        // The option's bound goes to parseWholeNumber, and an empty result is reported as outside
        // 0 to that bound: 24 × 3600 × 1000 = 86,400,000 for --latency, --split-pause and
        // --power-cycle, the int maximum for the rest.
        const auto value = parseWholeNumber(parser.value(name), count.max);
        if (!value) {
            *error = QStringLiteral("--%1 wants a whole number from 0 to %2, not \"%3\"")
                         .arg(name)
                         .arg(count.max)
                         .arg(parser.value(name));
            return std::nullopt;
        }
        *count.target = int(*value);
    }
    // Written back whether or not the options were set: unset ones still hold the defaults read
    // above, so for them this round trip changes nothing.
    f.latency = std::chrono::milliseconds(latencyMs);
    options.powerCycleMs = powerCycleMs;
    f.splitPause = std::chrono::milliseconds(splitPauseMs);

    if (parser.isSet(fill)) {
        bool ok = false;
        const uint value = parser.value(fill).toUInt(&ok, 0); // 0xFF, 255 and 0377 alike
        // Anything over 255, such as 0x100, is refused here rather than cut down to a byte by the
        // char conversion below.
        if (!ok || value > 0xFF) {
            *error = QStringLiteral("--fill wants a byte (0 to 255, or 0x00 to 0xFF), not \"%1\"")
                         .arg(parser.value(fill));
            return std::nullopt;
        }
        options.fill = char(value);
    }
    // Each --stuck-cell given adds one address; the same address given twice is appended twice.
    for (const QString &text : parser.values(stuckCell)) {
        bool ok = false;
        const uint address = text.toUInt(&ok, 0); // 0x294, 660 and 01224 alike
        // The bound is the memory size, so 0xDFF (3,583) is the last cell accepted and 0xE00
        // (3,584) is refused.
        if (!ok || address >= uint(UnitProtocol::kMemorySize)) {
            *error = QStringLiteral("--stuck-cell wants an address from 0 to %1, not \"%2\"")
                         .arg(UnitProtocol::kMemorySize - 1)
                         .arg(text);
            return std::nullopt;
        }
        f.stuckCells.append(int(address));
    }
    // Unset options give the parser's empty string, so an empty memoryFile or dumpFile means that
    // option was not given.
    options.memoryFile = parser.value(memory);
    options.dumpFile = parser.value(dump);
    options.log = parser.isSet(log);
    // The front's options are taken last, once every common one is valid; on Windows an absent
    // --port fails here.
    if (!takeFrontOptions(parser, options, error))
        return std::nullopt;
    return options;
}

} // namespace talvimo::unitsim
