#include "CaptionFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// Below this the text gets hard to read; a caption that needs more is then set a little
// tighter, down to the tightest spacing, and stays cut beyond that.
constexpr int kNarrowestStretch = 85;
constexpr int kTightestSpacing = 96; // per cent of the glyphs' own advance

// Room a line edit keeps between its frame and its text, on each side (QLineEdit's own).
constexpr int kEditTextMargin = 2;

// The width the edit needs to show `text` whole.
int editNeededWidth(const QLineEdit *edit, const QString &text)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    const int around =
        edit->width() - contents.width() + margins.left() + margins.right() + 2 * kEditTextMargin;
    // One pixel more for the cursor standing after the last character.
    return around + edit->fontMetrics().horizontalAdvance(text) + 1;
}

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

// Sets `font` on the widget and, for an editable combo box, on its line edit, which
// does not always follow a font set on the combo box after it was made.
void setFontOn(QWidget *widget, const QFont &font)
{
    widget->setFont(font);
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit())
        combo->lineEdit()->setFont(font);
}

// Narrows the widget's font, first by stretch and then by spacing, until `needed` says
// it fits in `reach`; returns what it needs then.
template<typename Needed> int condense(QWidget *widget, int reach, Needed needed)
{
    int width = needed();
    QFont font = widget->font();
    for (int stretch = 99; stretch >= kNarrowestStretch && width > reach; --stretch) {
        font.setStretch(stretch);
        setFontOn(widget, font);
        width = needed();
    }
    for (int spacing = 99; spacing >= kTightestSpacing && width > reach; --spacing) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        setFontOn(widget, font);
        width = needed();
    }
    return width;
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
    needed = condense(widget, reach, [widget] { return neededWidth(widget); });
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

void fitEditText(QLineEdit *edit, const QString &widest)
{
    edit->ensurePolished();
    condense(edit, edit->width(), [&] { return editNeededWidth(edit, widest); });
}
