#include "CommandLine.h"
#include "LanguageChoice.h"
#include "StopRequests.h"
#include "core/AppPaths.h"
#include "umset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    talvimo::anchorFolderVariables();
    QCoreApplication::setApplicationName(QStringLiteral("talvimo-configurator"));
    QCoreApplication::setApplicationVersion(talvimo::programVersion());

    CommandLine commandLine;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (commandLine.asksForInformation(arguments)) {
        QCoreApplication terminal(argc, argv); // no window, so no display needed
        LanguageChoice::apply();
        commandLine.answer(terminal);
    }

    QApplication application(argc, argv);
    // Before any window or dialog is made: they take their texts as they are made.
    LanguageChoice::apply();
    // Ties the window to its desktop entry: the icon and name on Wayland, where a window
    // has no icon of its own.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.talvimo.configurator"));
    commandLine.process(application);
    Tfrm_mset frm_mset;
    const StopRequests stopRequests(frm_mset.engine());
    frm_mset.show();
    return application.exec();
}
