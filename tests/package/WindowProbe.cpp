// libqttestability: Qt loads a library of this name into any program of its own when
// QT_LOAD_TESTABILITY=1 is set and calls qt_testability_init() as the application starts.
// This one waits for the program's first window to show, prints what it shows on standard
// output (one "key=value" a line) and ends the program with 0. So a test can start the
// installed configurator and know its window came up, with no hook in the program.
#include "FirstWindow.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <cstdio>

namespace {

void report(QWidget &window)
{
    const QImage picture = window.grab().toImage();
    // A window that painted nothing is one colour all over.
    bool painted = false;
    for (int y = 0; y < picture.height() && !painted; y += 7) {
        for (int x = 0; x < picture.width() && !painted; x += 7)
            painted = picture.pixel(x, y) != picture.pixel(0, 0);
    }
    std::printf("title=%s\nsize=%dx%d\nicon=%d\npainted=%d\ndesktop-file=%s\n",
                qPrintable(window.windowTitle()), window.width(), window.height(),
                int(!window.windowIcon().isNull()), int(painted),
                qPrintable(QGuiApplication::desktopFileName()));
    std::fflush(stdout);
    window.close();
    QCoreApplication::exit(0);
}

} // namespace

extern "C" Q_DECL_EXPORT void qt_testability_init()
{
    qApp->installEventFilter(new FirstWindow(report, qApp));
}
