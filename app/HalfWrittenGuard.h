#pragma once

#include <QObject>

class QWidget;
class StatusNote;

namespace talvimo {
class Engine;
struct SessionReport;
} // namespace talvimo

// Keeps the user from leaving a unit half-written without a word. While a download is
// writing the unit, closing the window or starting another transfer asks first; Stop does
// not, as it is the user's brake. After a download that wrote part of the settings and
// then ended otherwise (stopped, given up, port lost), the status note says that the unit
// must be written again, until a download goes through.
class HalfWrittenGuard : public QObject
{
    Q_OBJECT

public:
    enum class Action { Close, Download, Upload };

    HalfWrittenGuard(QWidget &window, talvimo::Engine &engine, StatusNote &note);

    // True when `action` may go ahead: no download is writing the unit, or the user chose
    // to stop it.
    bool mayInterrupt(Action action);
    // A download is writing the unit now.
    bool writing() const;

private:
    void ended(const talvimo::SessionReport &report);

    QWidget &m_window;
    talvimo::Engine &m_engine;
    StatusNote &m_note;
};
