#pragma once

#include "RecentProfiles.h"
#include "records/BackupFirst.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"

#include <QFileDialog>
#include <QObject>

class QAction;
class QMenu;
class Tfrm_mset;

// What the window does beyond its specified buttons to make a transfer trustworthy: it
// records every transfer (a backup and a journal line, through the recorder the
// command-line tool uses too), verifies the unit against the window, compares the window
// with a file, keeps the recent profiles, and can back the unit up before Save Settings
// writes it. Its commands sit in the Tools menu.
class WindowRecords : public QObject
{
    Q_OBJECT

public:
    explicit WindowRecords(Tfrm_mset &window);

    // Adds Verify Unit, Compare with Profile..., the recent profiles, the backup option
    // and Open Backups Folder to the Tools menu.
    void addTo(QMenu *menu);

    // "Save Settings": the download, preceded by a backup read of the unit when the
    // option is on.
    void startDownload();
    // A profile was loaded or saved: it is recent, and the settings are its until changed.
    void profileUsed(const QString &fileName);

    void verifyUnit();
    void compareWithProfile();
    void compareWithFile(const QString &fileName);
    void loadRecentProfile(const QString &fileName);
    void openBackupsFolder();

    bool backupBeforeWriting() const;
    void setBackupBeforeWriting(bool on);

    talvimo::TransferRecorder &recorder() { return m_recorder; }
    RecentProfiles &recentProfiles() { return m_recent; }

private:
    // A transfer is under way: a new command would cut it short.
    bool refuseWhileBusy();
    void inform(const QString &text, const QString &detail = {});
    void showComparison(const QString &title, const QString &other,
                        const QList<talvimo::Difference> &differences);
    void fillRecentMenu(QMenu *menu);
    void recorded(const talvimo::TransferRecord &record);
    void backupRefused(const talvimo::TransferRecord &record);
    QByteArray windowImage() const;

    Tfrm_mset &m_window;
    talvimo::TransferRecorder m_recorder;
    talvimo::Verifier m_verifier;
    talvimo::BackupFirst m_backupFirst;
    RecentProfiles m_recent;
    QFileDialog m_compareDialog;
    QAction *m_backupOption = nullptr;
};
