#pragma once

#include <QFileDialog>
#include <QString>

class QWidget;

// One of the window's two profile dialogs, opend (Load Profile) and SaveD (Save Profile):
// Qt's own file dialog for settings files, opening at the name last chosen in it. Qt's
// file dialog costs a good part of a start (its icons, a file system model and the thread
// that fills it), so it is made when first run, not with the window.
class ProfileDialog
{
public:
    ProfileDialog(QWidget &parent, QFileDialog::AcceptMode mode);

    // Runs the dialog modally from the name last chosen in it; the chosen name, or empty.
    QString choose();

private:
    QFileDialog &dialog();

    QWidget &m_parent;
    QFileDialog::AcceptMode m_mode;
    QFileDialog *m_dialog = nullptr; // a child of m_parent once made
    QString m_lastChosen;
};
