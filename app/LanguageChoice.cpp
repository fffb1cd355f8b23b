/*
 * Keeps the interface language the user chose in the user settings under "language", and offers it
 * as a checkable Language menu. Automatic is an empty choice, stored by removing the key, so
 * stored() then returns empty. apply() hands the stored choice to useLanguage and returns what
 * that gives. The menu only changes the stored value; the new language shows at the next start.
 */
#include "LanguageChoice.h"

#include "UserSettings.h"
#include "translations/Language.h"

#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>

namespace {

const QString kKey = QStringLiteral("language");

} // namespace

namespace LanguageChoice {

QString stored()
{
    return UserSettings().value(kKey).toString();
}

void store(const QString &language)
{
    UserSettings settings;
    if (language.isEmpty())
        settings.remove(kKey);
    else
        settings.setValue(kKey, language);
}

QString apply()
{
    return talvimo::useLanguage(stored());
}

} // namespace LanguageChoice

LanguageMenu::LanguageMenu(QWidget &window, QMenu *parent) : QObject(parent), m_window(window)
{
    QMenu *menu = parent->addMenu(tr("Language"));
    menu->setObjectName(QStringLiteral("menu_language"));
    auto *group = new QActionGroup(menu);
    const QString chosen = LanguageChoice::stored();
    const auto add = [&](const QString &text, const QString &language) {
        QAction *action = menu->addAction(text);
        action->setObjectName(QStringLiteral("act_language_%1")
                                  .arg(language.isEmpty() ? QStringLiteral("auto") : language));
        action->setCheckable(true);
        // Only the action matching the stored value is checked; a stored value matching none of
        // the actions leaves all of them unchecked.
        action->setChecked(language == chosen);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, language] { choose(language); });
    };
    add(tr("Automatic (system)"), QString());
    add(talvimo::languageName(QStringLiteral("en")), QStringLiteral("en"));
    for (const QString &language : talvimo::shippedLanguages())
        add(talvimo::languageName(language), language);
}

void LanguageMenu::choose(const QString &language)
{
    // Choosing the language already stored saves nothing and shows no message.
    if (language == LanguageChoice::stored())
        return;
    LanguageChoice::store(language);
    // Not modal to the application: the engine goes on meanwhile.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Language"),
                                tr("The language changes when the configurator starts again."),
                                QMessageBox::Ok, &m_window);
    box->setObjectName(QStringLiteral("box_language"));
    // The box deletes itself on close, and open() returns at once rather than waiting for it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
