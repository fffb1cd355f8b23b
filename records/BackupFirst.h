#pragma once

#include "records/TransferRecorder.h"

#include <QObject>

namespace talvimo {

class Engine;

// A download preceded by a backup read of the unit, each a session of its own: the unit
// is read (into the image only, the fields stay as they are), the recorder keeps what it
// held, and only then are the settings written. When the read does not succeed, or what
// it read cannot be kept, nothing is written.
class BackupFirst : public QObject
{
    Q_OBJECT

public:
    // `recorder` records `engine` and keeps backups.
    BackupFirst(Engine &engine, TransferRecorder &recorder, QObject *parent = nullptr);

    void start();
    // The backup read is under way, or the download about to start.
    bool running() const { return m_session != 0 || m_downloadDue; }

signals:
    // The backup read ended without a backup kept: `record` says how the read ended, or
    // why its backup was not saved. Nothing was written to the unit.
    void refused(const talvimo::TransferRecord &record);
    // The backup is kept and the download session has started.
    void downloadStarted(const QString &backup);

private:
    void recorded(const TransferRecord &record);

    Engine &m_engine;
    TransferRecorder &m_recorder;
    bool m_startingRead = false;
    std::uint64_t m_session = 0; // the backup read under way
    bool m_downloadDue = false;
};

} // namespace talvimo
