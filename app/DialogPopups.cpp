/*
 * Hides, once a dialog finishes, every visible completer pop-up found anywhere under the dialog.
 */
#include "DialogPopups.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialog>

void closePopupsWhenFinished(QDialog &dialog)
{
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        for (QCompleter *completer : dialog.findChildren<QCompleter *>()) {
            if (QAbstractItemView *list = completer->popup(); list && list->isVisible())
                list->hide();
        }
    });
}
