/*
 * Lays the note over the message panel, from a fixed offset past the status texts to the bar's
 * right edge, and redraws it whenever either note or its room changes. Each setter and
 * keepRightFree ends in refresh, which rebuilds the tooltip and the accessible texts from the note
 * shown now. paintEvent draws the elided text right-aligned in the colour of its tone.
 */
#include "StatusNote.h"

#include "MYStatusBar.h"

#include <QPainter>

namespace {

// The longest status text ("Connecting device....") keeps this much of the panel.
constexpr int kStatusTextRoom = 135;
constexpr int kRightMargin = 6;

// Any value outside the three tones gets a default QColor.
QColor colour(StatusNote::Tone tone)
{
    switch (tone) {
    case StatusNote::Tone::Plain:
        return {0x33, 0x40, 0x4d};
    case StatusNote::Tone::Warning:
        return {0x8a, 0x4b, 0x00};
    case StatusNote::Tone::Alarm:
        return {0xc0, 0x00, 0x00};
    }
    return {};
}

} // namespace

StatusNote::StatusNote(TMYStatusBar &bar) : QWidget(&bar)
{
    setObjectName(QStringLiteral("statusNote"));
    const QRect panel = bar.panelRect(TMYStatusBar::kMessagePanel);
    const int left = panel.left() + kStatusTextRoom;
    // With a panel left of 200 and a bar 600 wide, the note sits at x 335 and is 259 wide.
    setGeometry(left, 0, bar.width() - left - kRightMargin, bar.height());
    setFocusPolicy(Qt::NoFocus);
    refresh();
}

void StatusNote::setFieldNote(const Note &note)
{
    m_field = note;
    refresh();
}

void StatusNote::setStandingNote(const Note &note)
{
    m_standing = note;
    refresh();
}

void StatusNote::keepRightFree(int pixels)
{
    const auto *bar = parentWidget();
    // The width is always recomputed from the bar's width, so calling this twice with 44 still
    // leaves 215 in that example rather than shrinking further.
    setGeometry(x(), 0, bar->width() - x() - kRightMargin - pixels, bar->height());
    refresh();
}

QString StatusNote::text() const
{
    return fontMetrics().elidedText(shown().text, Qt::ElideRight, width());
}

void StatusNote::refresh()
{
    const Note &note = shown();
    const bool cut = text() != note.text;
    // Details win over the full text; without details, the tooltip holds the full text only when
    // the room cut it short.
    setToolTip(!note.details.isEmpty() ? note.details : cut ? note.text : QString());
    // A screen reader hears the whole note, whatever the room shows of it.
    setAccessibleName(note.text);
    setAccessibleDescription(note.details);
    update();
}

void StatusNote::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(colour(shown().tone));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
