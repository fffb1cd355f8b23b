#include "AboutBox.h"

#include "core/AppPaths.h"

#include <QCoreApplication>
#include <QMessageBox>

void showAbout(QWidget *parent)
{
    QMessageBox::about(
        parent, QCoreApplication::translate("AboutBox", "About Talvimo Configurator"),
        QCoreApplication::translate(
            "AboutBox", "<p><b>Talvimo Configurator</b> %1</p>"
                        "<p>Writes the settings of a Talvimo GSM alarm unit over a serial line, "
                        "reads them back and keeps them as profiles.</p>"
                        "<p>Built with Qt %2, running on Qt %3.</p>")
            .arg(talvimo::programVersion(), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion())));
}
