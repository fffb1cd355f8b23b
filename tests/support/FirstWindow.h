#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

// For a library Qt loads into a program of its own (QT_LOAD_TESTABILITY=1): calls `act`
// with the program's first window once it has shown and the event loop runs again, when
// the window is laid out and painted. Installed as the application's event filter.
class FirstWindow : public QObject
{
public:
    FirstWindow(std::function<void(QWidget &)> act, QObject *parent)
        : QObject(parent), m_act(std::move(act))
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            m_seen = true;
            QWidget *window = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, this, [this, window] { m_act(*window); });
        }
        return false;
    }

private:
    std::function<void(QWidget &)> m_act;
    bool m_seen = false;
};
