// A second program holding a device, for the tests. Its file name is longer than the 15
// characters the kernel keeps of a program's name, so a test sees whether its full name is
// told. It says "held" once it has the device and keeps it until its input closes or it
// is killed; if it cannot have it, it says why on standard error and exits with 1.
//
// Usage: device_holder DEVICE            takes the device's lock, as any port of the
//                                        configurator does
//        device_holder --open DEVICE     only opens the device, without any lock, as a
//                                        terminal program or a modem prober does
//        device_holder --open --unprivileged DEVICE
//                                        the same, first giving up root's privileges
//                                        (becoming nobody), which open a terminal
//                                        whatever its exclusive mode says
#include "link/DeviceLock.h"

#include <QString>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <unistd.h>

namespace {

void waitForEndOfInput()
{
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

bool becomeNobody()
{
    if (::geteuid() != 0)
        return true;
    constexpr uid_t kNobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bool open = false;
    bool unprivileged = false;
    int next = 1;
    for (; next < argc - 1; ++next) {
        if (std::strcmp(argv[next], "--open") == 0)
            open = true;
        else if (std::strcmp(argv[next], "--unprivileged") == 0)
            unprivileged = true;
        else
            return 2;
    }
    if (next != argc - 1)
        return 2;
    const char *device = argv[next];

    if (unprivileged && !becomeNobody()) {
        std::fprintf(stderr, "cannot become nobody: %s\n", std::strerror(errno));
        return 2;
    }
    if (open) {
        const int fd = ::open(device, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "%s\n", std::strerror(errno));
            return 1;
        }
        waitForEndOfInput();
        ::close(fd);
        return 0;
    }
    talvimo::DeviceLock lock;
    QString why;
    if (!lock.acquire(QString::fromLocal8Bit(device), &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    waitForEndOfInput();
    return 0;
}
