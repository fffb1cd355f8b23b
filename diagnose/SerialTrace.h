#pragma once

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
// The trace only listens to the engine, its link, parser and sender; none of them knows
// it is there. Lines are buffered and reach the file when the buffer fills, when the
// session ends, at a give-up and when the port closes after the end; nothing waits for
// the disk.
class SerialTrace : public QObject
{
    Q_OBJECT

public:
    static constexpr int kKept = 20; // sessions kept in the traces folder

    explicit SerialTrace(Engine &engine, QObject *parent = nullptr);
    ~SerialTrace() override;

    // Each session in a file of its own in `folder` (see TraceFolder.h), the newest kKept
    // kept. Empty: none.
    void setFolder(const QString &folder) { m_folder = folder; }
    QString folder() const { return m_folder; }
    // Every session also into the one file at `path`, emptied now or followed. False, with
    // `why`, if it cannot be written.
    enum FileMode { Truncate, Append };
    bool setFile(const QString &path, QString *why = nullptr, FileMode mode = Truncate);

    // Flushes and closes the one file of setFile(). False, with `why`, if anything of it
    // could not be written. (A trace in the folder is a help, not the job: a failure
    // there is passed over.)
    bool closeFile(QString *why = nullptr);

    // The folder's file of the latest session; empty if none was written.
    QString lastFolderFile() const { return m_lastFolderFile; }

signals:
    // Something about the traces folder for the user to hear: the traces that making room
    // for a session's removed although their names sort after one kept (TraceFolder.h).
    void noticed(const QString &text);

private:
    struct Sink
    {
        std::unique_ptr<QFile> file;
        bool perSession; // the folder's file, closed at each session's end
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
    bool recording() const { return (m_active || m_tail) && !m_sinks.empty(); }
    // One event; `micros` since the session started, or now if negative.
    void line(const char *what, const QByteArray &detail, qint64 micros = -1);
    void comment(const QString &text);
    void put(const QByteArray &text);
    void flush();
    void finish();
    void noteError(const Sink &sink);

    Engine &m_engine;
    FrameParser *m_parser; // a second reader of the received chunks, ahead of the engine's
    QString m_folder;
    QString m_lastFolderFile;
    QString m_fileError; // the first failure to write the one file
    std::vector<Sink> m_sinks;
    QElapsedTimer m_clock;
    QElapsedTimer m_openedAt; // the port opened for a session about to start
    QString m_openedDevice;
    bool m_active = false; // a session is under way
    bool m_tail = false;   // it has ended, and the port is still open
    QByteArray m_line;
};

} // namespace talvimo
