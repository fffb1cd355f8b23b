/*
 * Chains a backup read and a download through the engine's and the recorder's signals. start()
 * asks the engine for a check read meant as a backup. The sessionStarted handler treats that
 * session as the backup read only while m_startingRead is set, so the engine must report it from
 * inside startCheckRead. recorded() then picks out that session's record by number. It either
 * emits refused or starts the download on a later turn of the event loop.
 */
#include "records/BackupFirst.h"

#include "transfer/Engine.h"

#include <QTimer>

namespace talvimo {

BackupFirst::BackupFirst(Engine &engine, TransferRecorder &recorder, QObject *parent)
    : QObject(parent), m_engine(engine), m_recorder(recorder)
{
    // Any other session, or one started outside start(), clears a download still due, so a session
    // the user starts in between wins.
    connect(&engine, &Engine::sessionStarted, this, [this](const SessionReport &report) {
        if (m_startingRead && report.purpose == Purpose::Backup)
            m_session = report.number;
        else
            m_downloadDue = false; // another session came first: it is the user's now
    });
    connect(&recorder, &TransferRecorder::recorded, this, &BackupFirst::recorded);
}

void BackupFirst::start()
{
    m_downloadDue = false;
    m_startingRead = true;
    m_engine.startCheckRead(Purpose::Backup);
    m_startingRead = false;
}

void BackupFirst::recorded(const TransferRecord &record)
{
    // Records of other sessions, and any record when no backup read is awaited, are ignored.
    if (m_session == 0 || record.report.number != m_session)
        return;
    m_session = 0;
    if (record.report.outcome != Outcome::Success || record.backup.isEmpty()) {
        emit refused(record);
        return;
    }
    // Not from inside the end of the read: the engine is still reporting it.
    m_downloadDue = true;
    const QString backup = record.backup;
    QTimer::singleShot(0, this, [this, backup] {
        // Checked again because a session started before this turn clears the flag.
        if (!m_downloadDue)
            return;
        m_downloadDue = false;
        m_engine.session().startDownload();
        emit downloadStarted(backup);
    });
}

} // namespace talvimo
