#pragma once

#include <QAbstractItemView>
#include <QDialog>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTest>

// A name typed into an open file dialog's name field and accepted, as a user does. The
// dialog opens with the last chosen file selected in its list, and typing drops that
// selection only while the name field has the keyboard, which an offscreen dialog may not
// have got yet: a selection left behind would be accepted in place of the typed name. So
// the selection goes first, as the user's typing takes it away.
inline void chooseInFileDialog(QWidget *modal, const QString &fileName)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    QVERIFY(dialog);
    auto *nameField = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    QVERIFY(nameField && list && list->selectionModel());
    list->selectionModel()->clearSelection();
    nameField->setText(fileName);
    static_cast<QDialog *>(dialog)->accept(); // as the Save or Open button does
}
