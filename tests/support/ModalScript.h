#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on the modal windows that open while a handler runs, one step per window, in the
// order they open.
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    explicit ModalScript(std::initializer_list<Step> steps)
    {
        for (const Step &step : steps)
            m_steps.enqueue(step);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == m_last || m_steps.isEmpty())
                return;
            m_last = modal;
            m_steps.dequeue()(modal);
            // A step that failed half-way must not leave the test waiting on its window.
            if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && dialog->isVisible())
                dialog->reject();
        });
        m_poll.start(5);
    }
    qsizetype remaining() const { return m_steps.size(); }

private:
    QQueue<Step> m_steps;
    QTimer m_poll;
    QPointer<QWidget> m_last;
};
