#pragma once

#include "transfer/Timing.h"

#include <QObject>
#include <QTimer>
#include <cstdint>

namespace talvimo {

class CommandSender;
class FieldModel;
class Link;
class SessionHost;
class SettingsImage;

// One download or upload, from the button to the closed port: prepares the image, opens
// the port, sends the connect command every poll interval until the unit answers, and
// closes the port shortly after the success box. A session is no record of its own: it
// is the port's state, the two timers and the direction.
class Session : public QObject
{
    Q_OBJECT

public:
    enum Direction : std::uint8_t { Upload = 0, Download = 1 };
    // Where an upload puts what it reads: into the fields (Read Settings), or only into
    // the image, for a caller that compares or keeps it.
    enum class UploadInto : std::uint8_t { Fields, ImageOnly };

    Session(SessionHost &host, Link &link, CommandSender &sender, SettingsImage &image,
            FieldModel &fields, const Timing &timing, QObject *parent = nullptr);

    // "Save Settings": erase the image, encode the fields, open the port, poll.
    void startDownload();
    // "Read Settings": erase the image, open the port, poll.
    void startUpload(UploadInto into = UploadInto::Fields);
    // "Stop": end the poll and any pending command, close the port.
    void stop();
    // The close sequence: both lamps red, port closed, no command pending any more.
    void closeSequence();
    // The window goes: no timer may tick into what is left of it.
    void shutdown();

    std::uint8_t transferDirection() const { return m_direction; }
    bool uploadsIntoFields() const { return m_uploadInto == UploadInto::Fields; }
    bool polling() const { return timer_tb.isActive(); }
    bool closing() const { return timer_gb.isActive(); }
    int pollRemainingTime() const { return timer_tb.remainingTime(); }

    // The unit answered the connect command: the poll ends and the status clears.
    void connectAccepted();
    // The last chunk is through: tell the user (unless `message` is empty), then close
    // the port soon after.
    void reportSuccess(const QString &message);

signals:
    // The port opened and the poll runs (also when this start ends a session before it).
    void started(talvimo::Session::Direction direction);
    // The port did not open; `why` is the system's reason.
    void startFailed(talvimo::Session::Direction direction, const QString &why);
    // "Stop" was pressed.
    void stopped();
    // The transfer is complete, just before the success box opens.
    void succeeded();

private:
    bool start(Direction direction);
    bool openSequence(QString *why);
    void timer_tbTimer();
    void timer_gbTimer();

    SessionHost &m_host;
    Link &m_link;
    CommandSender &m_sender;
    SettingsImage &m_image;
    FieldModel &m_fields;
    QTimer timer_tb;
    QTimer timer_gb;
    std::uint8_t m_direction = Upload;
    UploadInto m_uploadInto = UploadInto::Fields;
};

} // namespace talvimo
