// talvimo-unit-sim: a simulated Talvimo unit on a pseudo-terminal, to try the configurator
// and to test it without the hardware.

#include "PowerCycle.h"
#include "PtyUnit.h"
#include "SimMemoryFile.h"
#include "SimOptions.h"
#include "SimOutput.h"
#include "core/AppPaths.h"
#include "core/ConsoleSignals.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvimo::unitsim;

namespace {

bool makeLink(const QString &path, const QString &target);
void removeLink(const QString &path, const QString &target);

// SIGUSR2: the serial adapter is unplugged with the unit (the device and its link go away),
// or plugged in again (a new device, the link made to it again).
void unplugOrPlugIn(PtyUnit &unit, const QString &linkPath)
{
    if (unit.isOpen()) {
        if (!linkPath.isEmpty())
            removeLink(linkPath, unit.devicePath());
        unit.unplug();
        complain(QStringLiteral("the adapter is unplugged"));
        return;
    }
    QString why;
    if (!unit.open(&why)) {
        complain(QStringLiteral("cannot create a pseudo-terminal: %1").arg(why));
        return;
    }
    if (!linkPath.isEmpty())
        makeLink(linkPath, unit.devicePath());
    complain(QStringLiteral("the adapter is plugged in again: %1").arg(unit.devicePath()));
}

// A link left by an earlier run that was killed is replaced; anything else is not touched.
bool makeLink(const QString &path, const QString &target)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(target);
    if (::symlink(to.constData(), from.constData()) == 0)
        return true;
    struct stat info = {};
    if (errno == EEXIST && ::lstat(from.constData(), &info) == 0 && S_ISLNK(info.st_mode) &&
        ::unlink(from.constData()) == 0 && ::symlink(to.constData(), from.constData()) == 0)
        return true;
    complain(QStringLiteral("cannot make the link %1: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    return false;
}

// Only our own link: another simulator may have taken the name over meanwhile.
void removeLink(const QString &path, const QString &target)
{
    if (QFile::symLinkTarget(path) == target)
        QFile::remove(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("talvimo-unit-sim"));
    QCoreApplication::setApplicationVersion(talvimo::programVersion());

    QString error;
    const std::optional<SimOptions> options = parseSimOptions(app.arguments(), &error);
    if (!options) {
        complain(error + QStringLiteral(" (see --help)"));
        return 2;
    }

    PtyUnit unit(options->faults, options->fill);
    unit.setBaudRate(options->baud);
    if (!options->memoryFile.isEmpty() &&
        !loadMemory(unit.protocol(), options->memoryFile, &error)) {
        complain(error);
        return 1;
    }
    // SIGUSR1 switches the unit off or on, SIGUSR2 unplugs the adapter or plugs it in again;
    // the others end the program normally, so the memory is still dumped and the link removed.
    talvimo::ConsoleSignals consoleSignals(talvimo::ConsoleSignals::stopRequests()
                                           << SIGUSR1 << SIGUSR2);
    if (!consoleSignals.watching()) {
        complain(QStringLiteral("cannot catch signals: %1").arg(consoleSignals.error()));
        return 1;
    }
    QObject::connect(&consoleSignals, &talvimo::ConsoleSignals::received, &unit,
                     [&unit, &options](int signal) {
                         if (signal == SIGUSR1)
                             unit.setPowered(!unit.powered());
                         else if (signal == SIGUSR2)
                             unplugOrPlugIn(unit, options->linkPath);
                         else
                             QCoreApplication::quit();
                     });
    std::signal(SIGPIPE, SIG_IGN); // a reader of --log that went away is no reason to die
    if (!unit.open(&error)) {
        complain(QStringLiteral("cannot create a pseudo-terminal: %1").arg(error));
        return 1;
    }
    if (!options->linkPath.isEmpty() && !makeLink(options->linkPath, unit.devicePath()))
        return 1;

    if (options->log)
        logTraffic(unit);
    reportPower(unit);
    std::optional<PowerCycle> powerCycle;
    if (options->powerCycleMs > 0)
        powerCycle.emplace(unit, std::chrono::milliseconds(options->powerCycleMs));
    QObject::connect(&unit, &PtyUnit::vanished, &app, [] {
        complain(QStringLiteral("the device is gone"));
        QCoreApplication::quit();
    });

    std::printf("%s\n", qPrintable(unit.devicePath()));
    std::fflush(stdout);

    app.exec();

    if (!options->linkPath.isEmpty() && unit.isOpen())
        removeLink(options->linkPath, unit.devicePath());
    if (!options->dumpFile.isEmpty() && !dumpMemory(unit.protocol(), options->dumpFile, &error)) {
        complain(error);
        return 1;
    }
    return 0;
}
