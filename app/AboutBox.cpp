#include "AboutBox.h"

#include "core/AppPaths.h"

#include <QMessageBox>

void showAbout(QWidget *parent)
{
    QMessageBox::about(
        parent, QStringLiteral("About Talvimo Configurator"),
        QStringLiteral("<p><b>Talvimo Configurator</b> %1</p>"
                       "<p>Writes the settings of a Talvimo GSM alarm unit over a serial line, "
                       "reads them back and keeps them as profiles.</p>"
                       "<p>Built with Qt %2, running on Qt %3.</p>")
            .arg(talvimo::programVersion(), QStringLiteral(QT_VERSION_STR),
                 QString::fromLatin1(qVersion())));
}
