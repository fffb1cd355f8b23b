#pragma once

#include <QObject>

class QMenu;
class QToolButton;
class QWidget;
class WindowRecords;

namespace talvimo {
class FieldModel;
}

// The window's one way to the commands beyond its own buttons: a small "Tools ▾" button
// in the free corner right of the banner, so the window keeps its size and every control
// its place. It takes no place in the tab order; F10 or Alt+T opens it. The records'
// commands come first, then the port's (Diagnose Port... checks the port `fields` name),
// then About.
class ToolsMenu : public QObject
{
    Q_OBJECT

public:
    ToolsMenu(QWidget &window, WindowRecords &records, talvimo::FieldModel &fields);

    QToolButton *button() const { return m_button; }
    QMenu *menu() const { return m_menu; }

    // Opens the menu under its button, as F10 and Alt+T do.
    void popUp();

signals:
    // Team Register… was chosen: the window, which keeps the sync, opens the dialog.
    void teamRegisterChosen();

private:
    QWidget &m_window;
    QToolButton *m_button;
    QMenu *m_menu;
};
