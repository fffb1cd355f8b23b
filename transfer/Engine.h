#pragma once

#include "link/CommandSender.h"
#include "link/FrameParser.h"
#include "settings/FieldModel.h"
#include "settings/SettingsImage.h"
#include "transfer/Sequencer.h"
#include "transfer/Session.h"
#include "transfer/SessionReport.h"
#include "transfer/Timing.h"

#include <QObject>
#include <optional>

namespace talvimo {

class Link;
class SessionHost;

// Everything the configurator holds for its whole run, wired together: the settings
// fields and image, the receive parser, the resend of commands, the session and the
// sequencer. A received chunk travels
//   link -> parser (activity lamp; frame by position; checksum)
//        -> [a repeat of the reply just acted on ends here]
//        -> resend stopped -> sequencer -> next command -> link.
// The window owns one, the command-line tool and the tests own theirs.
//
// Beside what the host shows, the engine reports each session as a value: when it
// starts, how far the unit has acknowledged it, and how it ended.
//
// A refusal is answered at once by asking again, and the sender would count the new
// send as a first transmission: a unit that refuses for good (711 refusals in 15 s) or
// that refuses in step with lost replies would be asked for ever. So a command asked
// again after a refusal goes on counting the tries of the one refused, and refused and
// unanswered sends share the same four tries: the fourth that fails ends the session as a
// give-up ("Command Over Time", port closed), with a detail saying that the unit
// refused. Four, the number an unanswered command gets: refusals come back at once, so a
// unit that refuses for good is given up on in well under a second, and one that refuses
// in step with lost replies no later than an unanswered command would be.
class Engine : public QObject
{
    Q_OBJECT

public:
    Engine(SessionHost &host, Link &link, const Timing &timing = {}, QObject *parent = nullptr);
    ~Engine() override;

    FieldModel &fields() { return m_fields; }
    SettingsImage &image() { return m_image; }
    FrameParser &parser() { return m_parser; }
    CommandSender &sender() { return m_sender; }
    Session &session() { return m_session; }
    Sequencer &sequencer() { return m_sequencer; }
    Link &link() { return m_link; }

    // The session under way, if any: started and not yet ended.
    const std::optional<SessionReport> &activeSession() const { return m_active; }

    // Reads the unit into the image only, never into the fields: the read after a
    // download that verifies it, or the read before one that keeps a backup. No box says
    // that it succeeded; its caller says how it went. Returns the number of the session
    // it started (SessionReport::number), which has already ended if the port did not
    // open.
    std::uint64_t startCheckRead(Purpose purpose);

    // Stops the three timers and closes the port; a session under way ends as stopped,
    // for the reason `detail` gives.
    void abandon(const QString &detail);
    void shutdown() { abandon(QStringLiteral("the program closed")); }
    // The connect poll has run as long as its caller waits for a unit: stops as abandon()
    // does, and the session ends as NoAnswer. Does nothing, and returns false, when no
    // connect poll runs (the unit has answered, or no session is under way).
    bool giveUpConnecting(const QString &detail = QStringLiteral("the unit never answered"));

signals:
    void sessionStarted(const talvimo::SessionReport &report);
    // The unit has acknowledged the settings up to `bytes` of `total` (3,584).
    void progressChanged(int bytes, int total);
    // Emitted once per session, on the thread's own stack: a receiver must not start a
    // session from inside it (queue that instead).
    void sessionEnded(const talvimo::SessionReport &report);

private:
    void frameReceived(const DeviceFrame &frame);
    void giveUp(const QString &detail = {});
    QString refusalDetail() const;
    void begin(Session::Direction direction);
    void end(Outcome outcome, const QString &detail = {});
    void noteProgress(const DeviceFrame &frame);

    SessionHost &m_host;
    Link &m_link;
    FieldModel m_fields;
    SettingsImage m_image;
    FrameParser m_parser;
    CommandSender m_sender;
    Session m_session;
    Sequencer m_sequencer;
    std::optional<SessionReport> m_active;
    std::uint64_t m_sessions = 0;
    Purpose m_purpose = Purpose::Settings; // of the session being started
    int m_refusedInARow = 0;               // refusals since a reply last moved the transfer on
};

} // namespace talvimo
