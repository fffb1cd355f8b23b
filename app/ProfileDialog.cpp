#include "ProfileDialog.h"

#include "DialogPopups.h"

ProfileDialog::ProfileDialog(QWidget &parent, QFileDialog::AcceptMode mode)
    : m_parent(parent), m_mode(mode)
{}

QFileDialog &ProfileDialog::dialog()
{
    if (m_dialog)
        return *m_dialog;
    m_dialog = new QFileDialog(&m_parent);
    m_dialog->setAcceptMode(m_mode);
    // Qt's own dialog everywhere: the same look and the same options on every platform.
    m_dialog->setOption(QFileDialog::DontUseNativeDialog);
    m_dialog->setOption(QFileDialog::DontConfirmOverwrite);
    m_dialog->setFileMode(QFileDialog::AnyFile); // the chosen file need not exist
    m_dialog->setNameFilter(QCoreApplication::translate("ProfileDialog", "Settings file(*.sf)"));
    m_dialog->setDefaultSuffix(QStringLiteral("sf"));
    // No places bar beside the file list.
    m_dialog->setSidebarUrls({});
    if (QWidget *sidebar = m_dialog->findChild<QWidget *>(QStringLiteral("sidebar")))
        sidebar->hide();
    closePopupsWhenFinished(*m_dialog);
    return *m_dialog;
}

QString ProfileDialog::choose()
{
    QFileDialog &fileDialog = dialog();
    if (!m_lastChosen.isEmpty())
        fileDialog.selectFile(m_lastChosen);
    if (fileDialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = fileDialog.selectedFiles();
    if (chosen.isEmpty())
        return {};
    m_lastChosen = chosen.front();
    return m_lastChosen;
}
