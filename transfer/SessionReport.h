#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace talvimo {

// How a session, or a transfer with its verify, ended. Everything that acts on the end of
// a transfer (the command-line tool's exit code, the journal, backups, verify, the batch)
// reads this value, never the wording of a status text or a box; the text is made only
// where an outcome is shown or written.
enum class Outcome {
    Success,   // "DownLoad Success" or "UpLoad Success"
    GaveUp,    // "Command Over Time": no answer after the resends, or refused without end
    PortError, // "Com Is Error": the port did not open
    Stopped,   // Stop, a new session started over this one, or the program closing
    NoAnswer,  // the connect poll ran as long as its caller waits: the unit never answered
    // Never a session's own: the read after a download completed, and the unit does not
    // hold what was sent (records/Verifier.h).
    VerifyFailed,
};

// The outcome as the journal and the command-line tool spell it: "success", "Command Over
// Time", "port error", "stopped", "no answer", "verify failed".
QString outcomeText(Outcome outcome);
// The outcome a text of outcomeText() names, as journals of every version wrote them;
// nullopt for any other text.
std::optional<Outcome> outcomeFromText(QStringView text);

// What a session was started for. Save Settings and Read Settings move the settings
// between the fields and the unit; a check read only fills the image and leaves the fields
// as they are: the read after a download that verifies it, or the read before one that
// keeps a backup of what the unit held.
enum class Purpose : std::uint8_t { Settings, Verify, Backup };

// One session, from its start to its end, as the engine saw it.
struct SessionReport
{
    enum Direction : std::uint8_t { Upload = 0, Download = 1 };

    Direction direction = Upload;
    Purpose purpose = Purpose::Settings;
    std::uint64_t number = 0; // this engine's sessions, counted from 1
    QString port;             // the port selector's text as the session took it
    QString device;           // the device that name maps to
    QDateTime started;
    QDateTime ended;
    Outcome outcome = Outcome::Stopped;
    QString detail;            // why, where there is more to say (the system's open error...)
    bool portLost = false;     // the device went away under the open port
    bool chunkWritten = false; // a download sent at least one chunk of settings
    int bytesAcknowledged = 0; // of the 3,584, as the unit's replies acknowledged them
    // A download: the 3,584 bytes it sends, whatever its outcome. An upload: on success,
    // the 3,584 bytes read.
    QByteArray image;

    bool isDownload() const { return direction == Download; }
    // A download that began writing and did not finish: the unit holds part of the new
    // settings and part of the old, and must be written again.
    bool leftUnitHalfWritten() const
    {
        return isDownload() && outcome != Outcome::Success && chunkWritten;
    }
};

} // namespace talvimo
