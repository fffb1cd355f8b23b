// Reads its standard input as the command-line tool does (core/StandardInput.h), for
// tst_standardinput: prints "terminal yes" or "terminal no" first, then, as input comes,
// the line ends counted so far, and "end" when the input has ended.
#include "core/StandardInput.h"
#include "core/Terminal.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("terminal %s\n", talvimo::standardInputIsTerminal() ? "yes" : "no");
    std::fflush(stdout);
    talvimo::StandardInput input;
    qsizetype lineEnds = 0;
    QObject::connect(&input, &talvimo::StandardInput::arrived, [&](const QByteArray &bytes) {
        lineEnds += bytes.count('\n');
        std::printf("%lld\n", static_cast<long long>(lineEnds));
        std::fflush(stdout);
    });
    QObject::connect(&input, &talvimo::StandardInput::ended, [&] {
        std::printf("end\n");
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
