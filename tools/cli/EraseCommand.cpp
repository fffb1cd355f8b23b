// talvimo erase: removes every record the program keeps of one client's unit.
#include "Cli.h"
#include "Commands.h"
#include "RegisterAccess.h"
#include "core/Terminal.h"
#include "erasure/Erasure.h"

#include <QTextStream>

namespace talvimo::cli {

namespace {

// The user's answer from the terminal: yes only for "y" or "yes".
bool confirmed(const QString &question)
{
    // The question goes to standard error and the answer is read as a whole line. An empty line,
    // or input that has ended, gives no, which matches the [y/N] default.
    writeToStandardError(question);
    QTextStream in(stdin);
    // Trimmed and lowered, so " Y " and "YES" are accepted as well.
    const QString answer = in.readLine().trimmed().toLower();
    return answer == u"y" || answer == u"yes";
}

} // namespace

// Steps run in a fixed order: parse, open a writable register, resolve the unit, confirm, erase,
// print the receipt. Every refusal before eraseUnit leaves all records untouched.
int runErase(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Cli::tr("talvimo erase: removes every record of one client's unit: its backups, the serial "
                "traces that hold its SIM number and its rows in the unit register (the register's "
                "file is then vacuumed, so that its freed pages hold nothing of it). Its journal "
                "lines become tombstones that keep the time, direction, port and outcome, with a "
                "salted SHA-256 in place of the number, the profile, the backup and the label; the "
                "salt is kept nowhere, so a tombstone cannot be matched to a number. The journal's "
                "chain is linked again from the first line changed, and the receipt says from "
                "which. Profiles the user saved elsewhere are the user's: the receipt names those "
                "the register knows of, and they are not deleted. Asks first on a terminal; "
                "without one, --yes is needed. Exit 8 when nothing of the unit is kept."));
    parser.addPositionalArgument(QStringLiteral("erase"), QString());
    const QCommandLineOption unitOption(
        QStringLiteral("unit"),
        Cli::tr("The unit: its SIM number, or #ID as talvimo units lists it."),
        QStringLiteral("SIM"));
    const QCommandLineOption yesOption(QStringLiteral("yes"), Cli::tr("Erase without asking."));
    parser.addOption(unitOption);
    parser.addOption(yesOption);
    if (!parseArguments(parser, QStringLiteral("erase"), arguments))
        return Usage;
    // A stray positional argument or a missing --unit is a usage error.
    if (!parser.positionalArguments().isEmpty() || !parser.isSet(unitOption)) {
        say(Cli::tr("talvimo erase takes --unit SIM, and --yes."));
        return Usage;
    }

    const std::unique_ptr<Register> reg = openRegister();
    if (!reg)
        return FileError;
    // Checked before the unit is resolved, so a read-only register never reaches eraseUnit.
    if (reg->isReadOnly()) {
        say(Cli::tr("talvimo erase: the register cannot be written."));
        return FileError;
    }
    QString why;
    // On failure erasureTarget fills why, and that reason is said as it is.
    const std::optional<ErasureTarget> target = erasureTarget(*reg, parser.value(unitOption), &why);
    if (!target) {
        say(Cli::tr("talvimo erase: %1").arg(why));
        return FileError;
    }
    // --yes skips the question. Without it and without a terminal, the command refuses with Usage
    // rather than read an answer it could not ask for.
    if (!parser.isSet(yesOption)) {
        if (!standardInputIsTerminal()) {
            say(Cli::tr("talvimo erase: without a terminal to ask on, --yes is needed "
                        "to erase unit %1.")
                    .arg(target->name()));
            return Usage;
        }
        // Declining is not an error: the command returns Success with nothing erased.
        if (!confirmed(Cli::tr("Erase every record of unit %1? [y/N] ").arg(target->name()))) {
            say(Cli::tr("Nothing was erased."));
            return Success;
        }
    }

    const ErasureReceipt receipt = eraseUnit(*reg, *target, ErasureFolders::ofThisUser());
    // Nothing removed and no problems means the unit left no record at all. That is FileError, the
    // exit the help text gives as 8.
    if (!receipt.removedAnything() && receipt.problems.isEmpty()) {
        say(Cli::tr("talvimo erase: nothing is left of unit %1: no backup, trace, "
                    "journal line or register row holds it.")
                .arg(target->name()));
        return FileError;
    }
    // The receipt is printed even when there were problems, so a partial erasure is still
    // reported. The problems then make the exit FileError.
    for (const QString &line : receipt.lines())
        print(line);
    return receipt.problems.isEmpty() ? Success : FileError;
}

} // namespace talvimo::cli
