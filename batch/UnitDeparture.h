#pragma once

#include "link/FrameParser.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace talvimo {

class Link;

// Waits until the unit on a port stops answering: switched off or unplugged once it has
// been programmed, so that a batch polls for the next unit only then, and never writes
// the same unit twice. Sends the connect command every poll interval, as the window's
// connect poll does, on a link of its own (the engine's would act on the replies), and
// reports the unit gone after `quiet` in which no connect reply came. A port that will
// not open, or that goes away, has no unit on it either.
class UnitDeparture : public QObject
{
    Q_OBJECT

public:
    UnitDeparture(Link &link, std::chrono::milliseconds poll, std::chrono::milliseconds quiet,
                  QObject *parent = nullptr);
    ~UnitDeparture() override;

    void start(const QString &port);
    void stop(); // closes the port; reports nothing
    bool running() const { return m_poll.isActive(); }

signals:
    // `why` says what the port did, if it was not just the unit falling silent.
    void gone(const QString &why);

private:
    void tick();
    void finish(const QString &why);

    Link &m_link;
    FrameParser m_parser;
    QTimer m_poll;
    std::chrono::milliseconds m_quiet;
    std::chrono::milliseconds m_silent{0}; // since the last connect reply
    bool m_answered = false;               // since the last poll
};

} // namespace talvimo
