// A second program holding a Windows port, for the tests. It says "held" once it has the
// port and keeps it until its input closes or it is killed; if it cannot have it, it says
// why on standard error and exits with 1.
//
// Usage: win_port_holder PORT          opens the port as every transfer of the
//                                      configurator does (its lock included)
//        win_port_holder --raw PORT    only opens the port, as any other program does
#include "link/PortName.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <windows.h>

namespace {

void waitForEndOfInput()
{
    std::printf("held\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool raw = argc == 3 && std::strcmp(argv[1], "--raw") == 0;
    if (argc != 2 && !raw)
        return 2;
    const QString port = QString::fromLocal8Bit(argv[argc - 1]);
    if (raw) {
        const std::wstring location = talvimo::windowsPortLocation(port).toStdWString();
        HANDLE handle = CreateFileW(location.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "error %lu\n", GetLastError());
            return 1;
        }
        waitForEndOfInput();
        CloseHandle(handle);
        return 0;
    }
    talvimo::SerialLink link;
    QString why;
    if (!link.open(port, &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    waitForEndOfInput();
    return 0;
}
