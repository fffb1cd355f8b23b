/*
 * Copies each editable combo box's accessible name and description onto its line edit, then names
 * and describes the Tools button, found by its object name.
 */
#include "AccessibleNames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

void nameForAccessibility(QWidget &window)
{
    for (QComboBox *combo : window.findChildren<QComboBox *>()) {
        // Only editable combo boxes have a line edit; the others are left alone.
        if (QLineEdit *edit = combo->lineEdit()) {
            edit->setAccessibleName(combo->accessibleName());
            edit->setAccessibleDescription(combo->accessibleDescription());
        }
    }
    if (auto *tools = window.findChild<QToolButton *>(QStringLiteral("btn_tools"))) {
        // Its caption ends in an arrow, which a screen reader would spell out.
        tools->setAccessibleName(QCoreApplication::translate("ToolsMenu", "Tools"));
        tools->setAccessibleDescription(
            QCoreApplication::translate("ToolsMenu", "More commands. F10 or Alt+T opens them."));
    }
}
