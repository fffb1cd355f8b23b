// Renders the window, as it opens, into a PNG without showing it on a screen:
//   QT_QPA_PLATFORM=offscreen talvimo-screenshot window.png
#include "umset.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: talvimo-screenshot <file.png>\n";
        return 2;
    }
    Tfrm_mset window;
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(args.at(1), "PNG")) {
        QTextStream(stderr) << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    return 0;
}
