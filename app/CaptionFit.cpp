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
#include <deque>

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

// The metrics of the fonts the captions are set in, looked up once for all captions of a
// fitting: most share the window's font, the condensed ones a few stretches of it.
class FontMetricsCache
{
public:
    const QFontMetrics &of(const QFont &font)
    {
        for (const auto &[known, metrics] : m_fonts) {
            if (known == font)
                return metrics;
        }
        return m_fonts.emplace_back(font, QFontMetrics(font)).second;
    }

private:
    std::deque<std::pair<QFont, QFontMetrics>> m_fonts; // references stay valid
};

// The size a label of plain text needs, worked out as QLabel::sizeHint() does, with one
// text layout where QLabel makes three; invalid for other labels.
QSize plainLabelSize(const QLabel *label, const QFontMetrics &fm)
{
    const QString text = label->text();
    const bool plain = label->textFormat() == Qt::PlainText ||
                       (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool selectable =
        label->textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A buddy makes "&" a mnemonic, shown as the style says; a picture is no caption.
    const bool mnemonic = label->buddy() && text.contains(u'&');
    if (!plain || selectable || label->wordWrap() || mnemonic || !label->pixmap().isNull() ||
        !label->picture().isNull() || label->movie())
        return {};

    const int margin = label->margin();
    int hextra = 2 * margin;
    int vextra = hextra;
    const Qt::Alignment align = QStyle::visualAlignment(
        text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth()) // no indent, but a frame
        indent = fm.horizontalAdvance(u'x') - margin * 2;
    if (indent > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += indent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += indent;
    }
    const QMargins contents = label->contentsMargins();
    const QSize around(contents.left() + contents.right(), contents.top() + contents.bottom());
    const int width =
        (label->minimumWidth() > 0 ? label->minimumWidth() : 2000) - hextra - around.width();
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const QRect bounds = fm.boundingRect(0, 0, width, 2000, flags, text);
    return (QSize(bounds.width() + hextra, bounds.height() + vextra) + around)
        .expandedTo(label->minimumSize());
}

// The size the widget needs to show its caption whole, as its size hint says.
QSize captionSize(QWidget *widget, FontMetricsCache &metrics)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (const QSize size = plainLabelSize(label, metrics.of(label->font())); size.isValid())
            return size;
    }
    return widget->sizeHint();
}

// The width the widget needs to show its caption whole.
int neededWidth(QWidget *widget, FontMetricsCache &metrics)
{
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margins = button->width() - contents.width();
        return margins + metrics.of(button->font()).horizontalAdvance(button->text()) + 2;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        const int margins = combo->width() - field.width();
        // The line edit keeps a little room on each side and for the cursor.
        return margins + metrics.of(combo->font()).horizontalAdvance(combo->currentText()) + 6;
    }
    return captionSize(widget, metrics).width();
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
// it fits in `reach`; `width` is what it needs now. Returns what it needs then.
template<typename Needed> int condense(QWidget *widget, int reach, int width, Needed needed)
{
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

void fit(QWidget *widget, bool mayGrow, FontMetricsCache &metrics)
{
    widget->ensurePolished(); // the skin's margins change what a caption needs
    // Where the caption may reach: a label's stored width can run under the control
    // beside it, which would hide the end of its text.
    const int reach = mayGrow ? room(widget) : widget->width();
    const auto needed = [widget, &metrics] { return neededWidth(widget, metrics); };
    int width = 0;
    if (mayGrow) {
        const QSize size = captionSize(widget, metrics);
        // A font taller than the stored height would cut off the descenders.
        if (size.height() > widget->height())
            widget->resize(widget->width(), size.height());
        width = size.width();
    } else {
        width = needed();
    }
    if (width <= std::min(widget->width(), reach))
        return;
    width = condense(widget, reach, width, needed);
    if (mayGrow && width > widget->width())
        widget->resize(std::min(width, std::max(reach, widget->width())), widget->height());
}

} // namespace

QSize captionSizeHint(const QLabel *label)
{
    return plainLabelSize(label, label->fontMetrics());
}

void fitCaptions(QWidget *root)
{
    FontMetricsCache metrics;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->alignment() & Qt::AlignLeft)
            fit(label, true, metrics);
    }
    for (QCheckBox *box : root->findChildren<QCheckBox *>())
        fit(box, true, metrics);
    for (QPushButton *button : root->findChildren<QPushButton *>())
        fit(button, false, metrics);
    for (QComboBox *combo : root->findChildren<QComboBox *>())
        fit(combo, false, metrics);
}

void fitEditText(QLineEdit *edit, const QString &widest)
{
    edit->ensurePolished();
    const auto needed = [&] { return editNeededWidth(edit, widest); };
    condense(edit, edit->width(), needed(), needed);
}
