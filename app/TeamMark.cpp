/*
 * Keeps the mark in step with TeamSync: each stateChanged reruns refresh, which rebuilds the text,
 * tooltip and accessible texts from the sync's state and schedules a repaint. paintEvent reads the
 * state again only to choose its colour.
 */
#include "TeamMark.h"

#include "MYStatusBar.h"
#include "TeamSync.h"

#include <QPainter>

namespace {

constexpr int kRightMargin = 4;

} // namespace

TeamMark::TeamMark(TMYStatusBar &bar, TeamSync &sync) : QWidget(&bar), m_sync(sync)
{
    setObjectName(QStringLiteral("teamMark"));
    // In a bar 600 wide the mark takes x 552 to 596.
    setGeometry(bar.width() - kWidth - kRightMargin, 0, kWidth, bar.height());
    setFocusPolicy(Qt::NoFocus);
    connect(&sync, &TeamSync::stateChanged, this, &TeamMark::refresh);
    refresh();
}

void TeamMark::refresh()
{
    const TeamSync::State &s = m_sync.state();
    // It is hidden, not removed, so an address set later shows it again on the next stateChanged.
    setVisible(!s.url.isEmpty());
    // Five waiting events give "⇡ 5"; a count of zero or less gives the tick.
    m_text = s.waiting > 0 ? QStringLiteral("\u21e1 %1").arg(s.waiting) : QStringLiteral("\u2713");
    QString tip =
        s.waiting == 1 ? tr("1 event of this laptop waits to be sent to the team register.")
        : s.waiting > 1
            ? tr("%1 events of this laptop wait to be sent to the team register.").arg(s.waiting)
            : tr("The team register has every event of this laptop.");
    // At most one sentence is appended: a running sync hides an older problem, and a problem hides
    // the last sync's time.
    if (s.running)
        tip += u' ' + tr("A sync is under way.");
    else if (!s.problem.isEmpty())
        tip += u' ' + tr("The last sync did not go through: %1").arg(s.problem);
    else if (s.lastSync.isValid())
        tip +=
            u' ' + tr("Last sync: %1.")
                       .arg(s.lastSync.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    setToolTip(tip);
    setAccessibleName(tr("Team register"));
    setAccessibleDescription(tip);
    update();
}

void TeamMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TeamSync::State &s = m_sync.state();
    // Any problem from the last sync turns the text to the warning colour; otherwise it uses the
    // plain one.
    painter.setPen(!s.problem.isEmpty() ? QColor(0x8a, 0x4b, 0x00) : QColor(0x33, 0x40, 0x4d));
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}
