// libqttestability: Qt loads a library of this name into a program of its own when
// QT_LOAD_TESTABILITY=1 is set, and calls qt_testability_init() as the application starts.
// This one drives the configurator as a user would: once its window shows, it types the
// port named by TALVIMO_DRIVE_PORT into the port selector and presses Save Settings. So a
// test can run the real program through a transfer, with no hook in the program.
#include "FirstWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <cstdio>

namespace {

void drive(QWidget &window)
{
    auto *port = window.findChild<QComboBox *>(QStringLiteral("cbox_com"));
    auto *save = window.findChild<QPushButton *>(QStringLiteral("btn_down"));
    if (!port || !save) {
        std::fprintf(stderr, "driver: no port selector or Save Settings button\n");
        return;
    }
    port->setCurrentText(qEnvironmentVariable("TALVIMO_DRIVE_PORT"));
    save->click();
    std::printf("pressed\n");
    std::fflush(stdout);
}

} // namespace

extern "C" Q_DECL_EXPORT void qt_testability_init()
{
    qApp->installEventFilter(new FirstWindow(drive, qApp));
}
