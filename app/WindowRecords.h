#pragma once

#include "RecentProfiles.h"
#include "records/BackupFirst.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"

#include <QObject>

class QAction;
class QFileDialog;
class QMenu;
class QWidget;

namespace talvimo {
class Engine;
}

// What the window does beyond its specified buttons to make a transfer trustworthy: it
// records every transfer (a backup and a journal line, through the recorder the
// command-line tool uses too), verifies the unit against the window, compares the window
// with a file, keeps the recent profiles, and can back the unit up before Save Settings
// writes it. Its commands sit in the Tools menu. It works on the engine it is given;
// what the window must do itself (load a profile, show a status text) it asks for with
// a signal. Its boxes and dialogs open over `window`.
class WindowRecords : public QObject
{
    Q_OBJECT

public:
    WindowRecords(QWidget &window, talvimo::Engine &engine);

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

    // A transfer is under way: a new command would cut it short (said in a box).
    bool refuseWhileBusy();

signals:
    // A recent profile was chosen and is there: to be loaded as Load Profile loads one
    // (and then reported back through profileUsed).
    void loadRequested(const QString &fileName);
    // What of a transfer's record (its backup, its journal line) could not be kept.
    void problemRecorded(const QString &problem);

private:
    void inform(const QString &text, const QString &detail = {});
    void showComparison(const QString &title, const QString &other,
                        const QList<talvimo::Difference> &differences);
    void fillRecentMenu(QMenu *menu);
    void recorded(const talvimo::TransferRecord &record);
    void backupRefused(const talvimo::TransferRecord &record);
    QByteArray windowImage() const;

    // The dialog of Compare with Profile, made when first needed.
    QFileDialog &compareDialog();

    QWidget &m_window;
    talvimo::Engine &m_engine;
    talvimo::TransferRecorder m_recorder;
    talvimo::Verifier m_verifier;
    talvimo::BackupFirst m_backupFirst;
    RecentProfiles m_recent;
    QFileDialog *m_compareDialog = nullptr;
    QAction *m_backupOption = nullptr;
};
