#pragma once

#include <QWidget>

class TMYStatusBar;
class TeamSync;

// A small mark at the right end of the status bar, beside the panels, which it never
// touches: how many events of this laptop wait to be sent to the team register ("⇡ 12"),
// a tick when none waits, and nothing without a team register. Its tooltip, and what a
// screen reader hears, say it in words, with the last sync's problem.
class TeamMark : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 44;

    TeamMark(TMYStatusBar &bar, TeamSync &sync);

    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    TeamSync &m_sync;
    QString m_text;
};
