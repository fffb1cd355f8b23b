#pragma once

#include "diagnose/PasswordMask.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace talvimo {

class Engine;
class FrameParser;
struct DeviceFrame;
struct SessionReport;

// A trace of every session of an engine, for support: what went over the line and what
// the configurator made of it. One line per event:
//
//       time  what      detail
//      20412  rx        0b 08 01 00 00 01 03
//
// `time` counts microseconds from the session's start (the port opening). The events are
// the bytes sent (tx) and read (rx), each chunk the link cut (full, or ended by the line's
// silence), each frame accepted, each checksum failure, resend (with its number) and
// refusal, the give-up, and the port opened, closed or lost. Lines starting with "#"
// say what the session was and how it ended.
//
// The unit's password never reaches a trace: its bytes, and the checksum of a frame that
// holds them, are written "**" (PasswordMask.h), unless setShowSecrets() asked for them for
// a support case; then the first line of every session says so.
//
// The folder's files are for this user alone (0600, core/PrivateFiles.h).
//
// The trace only listens to the engine, its link, parser and sender; none of them knows
// it is there. Each line reaches the file as it is traced, so that a trace is whole up to
// the moment a program ends, however it ends.
//
// A session in which the unit sent nothing (Save Settings pressed again and again, Stop
// during the connect poll) keeps no file in the folder, so that the folder holds the
// traces worth reading; its lines are held until the unit's first byte comes.
// A port that did not open keeps its file: its reason is the trace.
//
// A trace that cannot be written (no folder, a full disk) is no reason to fail a
// transfer, but it is said: notKept() once, at the end of the session, and again only
// after a trace was kept whole.
class SerialTrace : public QObject
{
    Q_OBJECT

public:
    explicit SerialTrace(Engine &engine, QObject *parent = nullptr);
    ~SerialTrace() override;

    // Each session in a file of its own in `folder` (see TraceFolder.h), kept for the days
    // the retention settings say (core/Retention.h); the folder is made when missing.
    // Empty: none, for the reason `whyNone` gives (empty: none was asked for, and nothing
    // is said).
    void setFolder(const QString &folder, const QString &whyNone = {})
    {
        m_folder = folder;
        m_whyNoFolder = whyNone;
    }
    QString folder() const { return m_folder; }
    // Every session also into the one file at `path`, emptied now or followed. Its first
    // line is written now, so that a file that takes nothing (a full disk, /dev/full) is
    // found before any session. False, with `why`, if it cannot be written.
    enum FileMode { Truncate, Append };
    // Before setFile(): the password's bytes in clear, for a support case (--trace-secrets).
    void setShowSecrets(bool show) { m_showSecrets = show; }
    bool setFile(const QString &path, QString *why = nullptr, FileMode mode = Truncate);

    // Flushes and closes the one file of setFile(). False, with `why`, if anything of it
    // could not be written. (A trace in the folder is a help, not the job: a failure
    // there is passed over.)
    bool closeFile(QString *why = nullptr);

    // The folder's file of the latest session; empty if none was written.
    QString lastFolderFile() const { return m_lastFolderFile; }

signals:
    // Something about the traces folder for the user to hear: the old traces removed as a
    // session's trace began although their names sort after one kept (TraceFolder.h).
    void noticed(const QString &text);
    // The folder's trace of a session was not kept, or not whole: "The trace was not
    // kept: ...", once, when the session's trace ends.
    void notKept(const QString &text);

private:
    struct Sink
    {
        std::unique_ptr<QFile> file;
        bool perSession;     // the folder's file, closed at each session's end
        bool headed = false; // the next session's heading is written already
    };

    void sessionStarted(const SessionReport &report);
    void sessionEnded(const SessionReport &report);
    void portOpened(const QString &device);
    void portClosed(const char *what, const char *detail);
    void chunkCut(const QByteArray &chunk, bool bySilence);
    void frameAccepted(const DeviceFrame &frame);
    void checksumFailed(const DeviceFrame &frame, std::uint8_t expected);
    void resending(int count);

    // A session's events are being written somewhere.
    bool recording() const { return (m_active || m_tail) && (!m_sinks.empty() || m_holding); }
    // One event; `micros` since the session started, or now if negative.
    void line(const char *what, const QByteArray &detail, qint64 micros = -1);
    void comment(const QString &text);
    void put(const QByteArray &text);
    // The session's file in the folder, with the lines held until now.
    void keepInFolder();
    void finish();
    void noteError(const Sink &sink);
    QByteArray heading() const;
    QByteArray hexOf(PasswordMask &mask, const QByteArray &bytes) const;

    static constexpr qsizetype kHeldAtMost = 64 * 1024; // then the file is made anyway

    Engine &m_engine;
    FrameParser *m_parser; // a second reader of the received chunks, ahead of the engine's
    QString m_folder;
    QString m_whyNoFolder;
    QString m_lastFolderFile;
    QString m_fileError;      // the first failure to write the one file
    QString m_problem;        // of the folder's trace of this session, as said
    QString m_problemReason;  // the same without the file's name: what "once" compares
    QString m_said;           // the last reason said, until a trace is kept whole again
    bool m_inSession = false; // from a session's start until its trace is finished
    bool m_holding = false;   // the session's lines wait for the unit's first byte
    QByteArray m_held;
    QDateTime m_started; // of the session, which names its file
    bool m_download = false;
    std::vector<Sink> m_sinks;
    QElapsedTimer m_clock;
    QElapsedTimer m_openedAt; // the port opened for a session about to start
    QString m_openedDevice;
    bool m_active = false; // a session is under way
    bool m_tail = false;   // it has ended, and the port is still open
    QByteArray m_line;
    bool m_showSecrets = false;
    PasswordMask m_txMask; // each direction of the line is a stream of its own
    PasswordMask m_rxMask;
};

} // namespace talvimo
