#pragma once

#include <QCoreApplication>

// The engine's timers want an application object; one per fuzzing process, never run.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// A failed invariant must stop the fuzzer with a crash it can report and minimise.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            __builtin_trap();                                                                      \
    } while (false)
