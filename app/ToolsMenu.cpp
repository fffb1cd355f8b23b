/*
 * Builds the Tools button and its whole menu once, in the constructor, and binds F10 and Alt+T to
 * popUp. Dialogs chosen from the menu are created only when chosen, with WA_DeleteOnClose, and
 * opened with open, so each one is freed when it closes. Team Register… only emits
 * teamRegisterChosen, so the menu itself never touches a TeamSync.
 */
#include "ToolsMenu.h"

#include "AboutBox.h"
#include "BatchDialog.h"
#include "DiagnoseDialog.h"
#include "LanguageChoice.h"
#include "SheetActions.h"
#include "UnitsDialog.h"
#include "WindowRecords.h"
#include "diagnose/PortList.h"
#include "diagnose/TraceFolder.h"
#include "settings/FieldModel.h"

#include <QDesktopServices>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>

namespace {

// Right of the banner (which ends at x = 801) and above the buttons' row (y = 48).
constexpr QRect kButtonPlace(808, 6, 84, 23);

} // namespace

ToolsMenu::ToolsMenu(QWidget &window, WindowRecords &records, talvimo::FieldModel &fields)
    : QObject(&window), m_window(window), m_button(new QToolButton(&window)),
      m_menu(new QMenu(m_button))
{
    m_button->setObjectName(QStringLiteral("btn_tools"));
    m_button->setText(tr("Tools ▾"));
    m_button->setToolTip(tr("More commands (F10)"));
    m_button->setGeometry(kButtonPlace);
    m_button->setFocusPolicy(Qt::NoFocus); // the window's tab order stays as it is
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setMenu(m_menu);
    m_menu->setObjectName(QStringLiteral("menu_tools"));

    records.addTo(m_menu); // ends with a separator
    (new SheetActions(window, records, fields))->addTo(m_menu);
    // Each action uses the window as its context, and the lambdas hold fields and records by
    // reference, so both must live as long as the window.
    m_menu->addAction(tr("Units…"), &window, [this, &fields] {
        auto *dialog = new UnitsDialog(m_window, fields);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    m_menu->addAction(tr("Team Register…"), this, &ToolsMenu::teamRegisterChosen);
    m_menu->addAction(tr("Program Many Units…"), &window, [this, &records, &fields] {
        if (records.refuseWhileBusy()) // the window's transfer may hold one of the ports
            return;
        // The ports are listed at the moment the command is chosen, so a unit plugged in after
        // start is included.
        QStringList ports;
        for (const talvimo::PortEntry &port : talvimo::portList())
            ports << port.name;
        auto *dialog = new BatchDialog(m_window, fields, ports);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    // The port name is read from fields when the command is chosen, not when the menu is built.
    m_menu->addAction(tr("Diagnose Port…"), &window,
                      [this, &fields] { showDiagnoseDialog(fields.portName(), &m_window); });
    m_menu->addAction(tr("Open Traces Folder"), &window, [] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(talvimo::traceDirectory()));
    });
    m_menu->addSeparator();
    new LanguageMenu(window, m_menu);
    m_menu->addAction(tr("About Talvimo Configurator"), &window, [this] { showAbout(&m_window); });

    // Each key sequence gets its own QShortcut on the window, so it works while the window is
    // active even though the button never takes focus.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_T)})
        connect(new QShortcut(keys, &window), &QShortcut::activated, this, &ToolsMenu::popUp);
}

void ToolsMenu::popUp()
{
    // This opens the menu in the same place a click on the InstantPopup button would.
    m_button->showMenu();
}
