#include "CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace {

// Below this the text gets hard to read; a caption that needs more stays cut.
constexpr int kNarrowestStretch = 85;

// The width the widget needs to show its caption whole.
int neededWidth(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margins = button->width() - contents.width();
        return margins + button->fontMetrics().horizontalAdvance(button->text()) + 2;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        const int margins = combo->width() - field.width();
        // The line edit keeps a little room on each side and for the cursor.
        return margins + combo->fontMetrics().horizontalAdvance(combo->currentText()) + 6;
    }
    return widget->sizeHint().width();
}

// How wide the widget may grow to the right: up to the nearest visible control that
// stands beside it on the same row, or else to its parent's edge.
int room(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return widget->width();
    int right = parent->width();
    for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == widget || other->isHidden() || other->x() <= widget->x())
            continue;
        const int overlap = std::min(other->geometry().bottom(), widget->geometry().bottom()) -
                            std::max(other->y(), widget->y()) + 1;
        if (2 * overlap >= widget->height())
            right = std::min(right, other->x() - 1);
    }
    return right - widget->x();
}

void fit(QWidget *widget, bool mayGrow)
{
    widget->ensurePolished(); // the skin's margins change what a caption needs
    // Where the caption may reach: a label's stored width can run under the control
    // beside it, which would hide the end of its text.
    const int reach = mayGrow ? room(widget) : widget->width();
    // A font taller than the stored height would cut off the descenders.
    if (mayGrow && widget->sizeHint().height() > widget->height())
        widget->resize(widget->width(), widget->sizeHint().height());
    int needed = neededWidth(widget);
    if (needed <= std::min(widget->width(), reach))
        return;
    QFont font = widget->font();
    for (int stretch = 99; stretch >= kNarrowestStretch && needed > reach; --stretch) {
        font.setStretch(stretch);
        widget->setFont(font);
        needed = neededWidth(widget);
    }
    if (mayGrow && needed > widget->width())
        widget->resize(std::min(needed, std::max(reach, widget->width())), widget->height());
}

} // namespace

void fitCaptions(QWidget *root)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->alignment() & Qt::AlignLeft)
            fit(label, true);
    }
    for (QCheckBox *box : root->findChildren<QCheckBox *>())
        fit(box, true);
    for (QPushButton *button : root->findChildren<QPushButton *>())
        fit(button, false);
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        fit(combo, false);
}
