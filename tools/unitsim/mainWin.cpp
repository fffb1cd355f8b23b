// talvimo-unit-sim on Windows: a simulated Talvimo unit on a COM port, the unit's end of a
// null-modem pair, to try the configurator and to test it without the hardware.

#include "PowerCycle.h"
#include "SerialUnit.h"
#include "SimMemoryFile.h"
#include "SimOptions.h"
#include "SimOutput.h"
#include "core/AppPaths.h"
#include "core/ConsoleSignals.h"
#include "core/StandardInput.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>

using namespace talvimo::unitsim;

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

    SerialUnit unit(options->faults, options->fill);
    unit.setBaudRate(options->baud);
    if (!options->memoryFile.isEmpty() &&
        !loadMemory(unit.protocol(), options->memoryFile, &error)) {
        complain(error);
        return 1;
    }
    // Ctrl+C, Ctrl+Break and the console closing end the program normally, so the memory
    // is still dumped.
    talvimo::ConsoleSignals consoleSignals;
    if (!consoleSignals.watching()) {
        complain(QStringLiteral("cannot catch Ctrl+C: %1").arg(consoleSignals.error()));
        return 1;
    }
    QObject::connect(&consoleSignals, &talvimo::ConsoleSignals::received, &app,
                     &QCoreApplication::quit);
    if (!unit.open(options->port, &error)) {
        complain(QStringLiteral("cannot open %1: %2").arg(options->port, error));
        return 1;
    }

    if (options->log)
        logTraffic(unit);
    reportPower(unit);
    std::optional<PowerCycle> powerCycle;
    if (options->powerCycleMs > 0)
        powerCycle.emplace(unit, std::chrono::milliseconds(options->powerCycleMs));
    // P switches the unit off or on, as SIGUSR1 does on Linux.
    talvimo::StandardInput keys;
    QObject::connect(&keys, &talvimo::StandardInput::arrived, &unit,
                     [&unit](const QByteArray &bytes) {
                         for (char key : bytes) {
                             if (key == 'p' || key == 'P')
                                 unit.setPowered(!unit.powered());
                         }
                     });
    QObject::connect(&unit, &SerialUnit::vanished, &app, [] {
        complain(QStringLiteral("the device is gone"));
        QCoreApplication::quit();
    });
    QObject::connect(&unit, &SerialUnit::portLost, &app, [] {
        complain(QStringLiteral("the port is gone"));
        QCoreApplication::quit();
    });

    std::printf("%s\n", qPrintable(unit.portName()));
    std::fflush(stdout);

    app.exec();

    if (!options->dumpFile.isEmpty() && !dumpMemory(unit.protocol(), options->dumpFile, &error)) {
        complain(error);
        return 1;
    }
    return 0;
}
