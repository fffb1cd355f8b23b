#pragma once

#include "link/CommandSender.h"
#include "link/FrameParser.h"
#include "settings/FieldModel.h"
#include "settings/SettingsImage.h"
#include "transfer/Sequencer.h"
#include "transfer/Session.h"
#include "transfer/Timing.h"

#include <QObject>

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

    // Stops the three timers and closes the port.
    void shutdown() { m_session.shutdown(); }

private:
    void frameReceived(const DeviceFrame &frame);
    void giveUp();

    SessionHost &m_host;
    FieldModel m_fields;
    SettingsImage m_image;
    FrameParser m_parser;
    CommandSender m_sender;
    Session m_session;
    Sequencer m_sequencer;
};

} // namespace talvimo
