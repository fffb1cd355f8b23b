// A second program holding a device, for the fault matrix: takes the device's lock as any
// port of the configurator does, says "held", and keeps it until its input closes or it
// is killed. Usage: device_holder DEVICE
#include "link/DeviceLock.h"

#include <QString>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    talvimo::DeviceLock lock;
    QString why;
    if (!lock.acquire(QString::fromLocal8Bit(argv[1]), &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
