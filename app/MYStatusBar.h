#pragma once

#include <QColor>
#include <QStatusBar>
#include <QString>
#include <QTimer>
#include <QVector>

// The status bar along the bottom of the window: six panels of fixed widths, left to
// right, the last one reaching the right edge, and room for child controls (the lamps)
// at places of their own. It draws its panels itself rather than laying out widgets, so
// that a panel's text and width stay exactly as stored.
class TMYStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    // The panel of the status texts ("Com Is Close", "DownLoad Success"); the transfer's
    // progress bar and the status note stand in its free part.
    static constexpr int kMessagePanel = 5;

    explicit TMYStatusBar(QWidget *parent = nullptr);

    int panelCount() const { return int(m_panels.size()); }
    // Out-of-range indexes are ignored: a missing panel shows nothing and fails nothing.
    void setPanelText(int index, const QString &text);
    QString panelText(int index) const;
    QRect panelRect(int index) const;
    // What the mouse resting on a panel shows: more about its text. A new text clears it.
    void setPanelToolTip(int index, const QString &text);
    QString panelToolTip(int index) const;
    // What a screen reader hears for a panel that holds text (the message panel): its
    // caption, the panel left of it, and its text ("Information: Com Is Error").
    QString panelSpokenText(int index) const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Panel
    {
        QString text;
        int width;
    };
    QVector<Panel> m_panels;
    QVector<QString> m_toolTips; // one per panel
};

// A round indicator lamp: a filled circle and nothing else; it takes no input.
//
// To a screen reader it is its name (the caption beside it on the bar) and what it says:
// a port lamp says "Port open" when green and "Port closed" otherwise; an activity lamp,
// whose colour flips with every poll and every arrival of data, says "Line active" while it
// flips and "Line quiet" once it has stood still for a second. It tells when that changes,
// not at every flip.
class TLamp : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool activity READ isActivity WRITE setActivity)

public:
    explicit TLamp(QWidget *parent = nullptr);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);

    bool isActivity() const { return m_activity; }
    void setActivity(bool activity) { m_activity = activity; }
    // "Port open", "Line quiet", ...
    QString stateText() const;
    // The name and the state together: "Serial port status: Port open".
    QString spokenText() const;
    // How long an activity lamp must stand still to be quiet.
    static constexpr int kQuietAfterMs = 1000;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void stateChanged();

    QColor m_fill = QColor(255, 0, 0);
    bool m_activity = false;
    bool m_flipping = false;
    QTimer m_quiet;
};
