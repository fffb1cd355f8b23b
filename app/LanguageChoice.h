#pragma once

#include <QObject>

class QMenu;
class QWidget;

// The window's language: the system's unless the user chose one under Tools ▾ → Language.
// The choice is kept in the user settings and takes effect when the configurator starts.
namespace LanguageChoice {

// The stored choice: "" for the system's language, else "en", "fi", "sv" or "de".
QString stored();
void store(const QString &language);

// Makes the application speak the stored choice (the program's catalog and Qt's own);
// returns the language now spoken.
QString apply();

} // namespace LanguageChoice

// The Language submenu: Automatic (system), then each language in its own name, the stored
// choice checked. A new choice is stored, and the window says when it takes effect.
class LanguageMenu : public QObject
{
    Q_OBJECT

public:
    LanguageMenu(QWidget &window, QMenu *parent);

private:
    void choose(const QString &language);

    QWidget &m_window;
};
