/*
 * Builds the About box's rich text from the program version, the Qt it was built with, the Qt it
 * runs on and a one-line journal report, and shows it in a message box.
 */
#include "AboutBox.h"

#include "core/AppPaths.h"
#include "records/Journal.h"
#include "records/JournalChain.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString journalLine()
{
    QString why;
    const QString path = talvimo::journalPath(&why);
    // An empty path means there is no data folder, so the reason journalPath gave is shown instead
    // of a chain check.
    if (path.isEmpty())
        return QCoreApplication::translate("AboutBox", "Journal: there is no data folder: %1.")
            .arg(why);
    return talvimo::checkJournalChain(path).summary();
}

} // namespace

QString aboutText()
{
    // The journal line is plain text placed in rich text, so it is HTML-escaped; a `<` or `&` in a
    // path or reason would otherwise be read as markup.
    return QCoreApplication::translate(
               "AboutBox", "<p><b>Talvimo Configurator</b> %1</p>"
                           "<p>Writes the settings of a Talvimo GSM alarm unit over a serial "
                           "line, reads them back and keeps them as profiles.</p>"
                           "<p>Built with Qt %2, running on Qt %3.</p>"
                           "<p>%4</p>")
        .arg(talvimo::programVersion(), QStringLiteral(QT_VERSION_STR),
             QString::fromLatin1(qVersion()), journalLine().toHtmlEscaped());
}

void showAbout(QWidget *parent)
{
    QMessageBox::about(
        parent, QCoreApplication::translate("AboutBox", "About Talvimo Configurator"), aboutText());
}
