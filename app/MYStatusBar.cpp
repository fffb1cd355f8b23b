/*
 * Draws the bar's six panels itself from a list of texts and widths, and answers tooltips and
 * screen readers for them; the lamps are painted circles that report their state. Each panel's
 * left edge is the sum of the widths before it, so panelRect serves painting, partial repaints,
 * the tooltip lookup and the accessible rectangle alike. setPanelText stores a text, drops that
 * panel's tooltip, repaints just that panel and announces the change. An activity lamp counts
 * colour changes through a restartable one-second timer and announces only the turn to active or
 * to quiet.
 */
#include "MYStatusBar.h"

#include "StatusAccessible.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>
#include <algorithm>

// Captions stand in panels 0, 2 and 4, each followed by a panel for its value; the message panel 5
// thus starts at 140+25+98+25+85 = 373.
TMYStatusBar::TMYStatusBar(QWidget *parent)
    : QStatusBar(parent), m_panels{{tr("Serial Port Status"), 140}, {QString(), 25},
                                   {tr("Communication"), 98},       {QString(), 25},
                                   {tr("Information"), 85},         {QString(), 50}}
{
    installStatusAccessibility();
    setSizeGripEnabled(false); // the window has a fixed size
    // One tooltip per panel, so any index valid for m_panels is valid here.
    m_toolTips.resize(m_panels.size());
}

void TMYStatusBar::setPanelText(int index, const QString &text)
{
    // An unchanged text returns early: no repaint, the tooltip stays, and no announcement.
    if (index < 0 || index >= panelCount() || m_panels[index].text == text)
        return;
    m_panels[index].text = text;
    m_toolTips[index].clear(); // it explained the text before
    update(panelRect(index));
    // After storing, so a screen reader that reads the panel on this event gets the new text.
    announcePanelChange(this, index);
}

void TMYStatusBar::setPanelToolTip(int index, const QString &text)
{
    if (index >= 0 && index < panelCount())
        m_toolTips[index] = text;
}

QString TMYStatusBar::panelToolTip(int index) const
{
    return index >= 0 && index < panelCount() ? m_toolTips[index] : QString();
}

bool TMYStatusBar::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QStatusBar::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    for (int i = 0; i < panelCount(); ++i) {
        const QRect r = panelRect(i);
        if (r.contains(help->pos()) && !m_toolTips[i].isEmpty()) {
            // As rich text, so that a long explanation wraps.
            QToolTip::showText(help->globalPos(),
                               QStringLiteral("<p>%1</p>").arg(m_toolTips[i].toHtmlEscaped()), this,
                               r);
            return true;
        }
    }
    // No panel with a tooltip under the mouse: any tooltip shown is hidden, and returning without
    // the base class keeps QStatusBar from showing one of its own.
    QToolTip::hideText();
    event->ignore();
    return true;
}

QString TMYStatusBar::panelSpokenText(int index) const
{
    // The caption is the panel to the left: index 5 gives "Information" from panel 4, and an empty
    // text leaves the caption alone.
    const QString caption = panelText(index - 1);
    const QString text = panelText(index);
    return text.isEmpty() ? caption : tr("%1: %2").arg(caption, text);
}

QString TMYStatusBar::panelText(int index) const
{
    return index >= 0 && index < panelCount() ? m_panels[index].text : QString();
}

QRect TMYStatusBar::panelRect(int index) const
{
    if (index < 0 || index >= panelCount())
        return {};
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_panels[i].width;
    // The last panel reaches the right edge whatever its stored width.
    const int width =
        index == panelCount() - 1 ? std::max(0, this->width() - left) : m_panels[index].width;
    return {left, 0, width, height()};
}

void TMYStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);

    const QColor line = palette().color(QPalette::Mid);
    painter.setPen(line);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < panelCount(); ++i) {
        const QRect r = panelRect(i);
        if (i > 0) {
            painter.setPen(line);
            // A separator at each panel's left edge but the first, inset from the top and the
            // bottom.
            painter.drawLine(r.left(), 4, r.left(), r.bottom() - 3);
            painter.setPen(palette().color(QPalette::WindowText));
        }
        // The text is inset 5 pixels on the left and 3 on the right, and elided to fit, so it
        // never runs into the next panel.
        const QRect textRect = r.adjusted(5, 1, -3, 0);
        painter.drawText(
            textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            fontMetrics().elidedText(m_panels[i].text, Qt::ElideRight, textRect.width()));
    }
}

TLamp::TLamp(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through to what lies beneath, and the lamp never takes focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietAfterMs);
    // After a second without a colour change the activity lamp turns quiet and says so.
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        m_flipping = false;
        stateChanged();
    });
}

void TLamp::setFillColor(const QColor &color)
{
    // The same colour again counts as no flip: the quiet timer is not restarted.
    if (color == m_fill)
        return;
    m_fill = color;
    update();
    if (m_activity) {
        m_quiet.start(); // quiet a second after the last flip: each flip starts it afresh
        // Only the first flip of a run announces "Line active"; later flips just keep the timer
        // going. A lamp without activity announces every colour change.
        if (m_flipping)
            return;
        m_flipping = true;
    }
    stateChanged();
}

QString TLamp::stateText() const
{
    if (m_activity)
        return m_flipping ? tr("Line active") : tr("Line quiet");
    // Only exactly this green counts as open; any other colour reads as closed.
    return m_fill == QColor(0, 128, 0) ? tr("Port open") : tr("Port closed");
}

QString TLamp::spokenText() const
{
    const QString name = accessibleName();
    return name.isEmpty() ? stateText() : tr("%1: %2").arg(name, stateText());
}

void TLamp::stateChanged()
{
    announceLampChange(this);
}

void TLamp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_fill.darker(140), 1));
    painter.setBrush(m_fill);
    // Inset by half a pixel so the one-pixel outline, darker than the fill, stays inside the
    // widget.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
