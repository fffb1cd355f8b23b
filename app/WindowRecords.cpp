/*
 * Gives the window its record-keeping commands on top of one shared engine. The constructor wires
 * the recorder, verifier and backup-first runner together and turns their outcomes into boxes,
 * comparison dialogs or problemRecorded. addTo builds the Tools entries. The profile path the
 * recorder holds is set by profileUsed and cleared by any field edit.
 */
#include "WindowRecords.h"

#include "ComparisonDialog.h"
#include "UserSettings.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "records/SettingsSource.h"
#include "register/RegisterKeeper.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

using namespace talvimo;

namespace {

// The user-settings key of the backup option, read with false as its default.
const QString kBackupOptionKey = QStringLiteral("backUpBeforeWriting");

} // namespace

// Members are built in their declared order, so m_recorder exists before m_backupFirst is handed
// it. Parented to the window, this object goes away with it.
WindowRecords::WindowRecords(QWidget &window, Engine &engine)
    : QObject(&window), m_window(window), m_engine(engine), m_recorder(engine), m_verifier(engine),
      m_backupFirst(engine, m_recorder)
{
    m_recorder.watch(m_verifier);
    connect(&m_recorder, &TransferRecorder::recorded, this, &WindowRecords::recorded);
    // A failure to keep a transfer in the register reaches the window just as a record's problem
    // does.
    keepInRegister(m_recorder, [this](const QString &why) { emit problemRecorded(why); });
    connect(&m_backupFirst, &BackupFirst::refused, this, &WindowRecords::backupRefused);
    connect(&m_verifier, &Verifier::finished, this, [this](const VerifyResult &result) {
        if (!result.completed())
            return; // the engine has said why, or the user stopped it
        // Once the end of the read has been reported and the port is on its way to close.
        QTimer::singleShot(0, this, [this, differences = result.differences] {
            showComparison(tr("Verify Unit"), tr("The unit"), differences);
        });
    });

    // Settings changed after a profile was loaded or saved are that profile's no more.
    FieldModel &fields = engine.fields();
    // profileUsed runs only after a profile has filled the fields, so these handlers clear the
    // path before it is set, not after.
    connect(&fields, &FieldModel::textChanged, this, [this] { m_recorder.setProfileFile({}); });
    connect(&fields, &FieldModel::checkedChanged, this, [this] { m_recorder.setProfileFile({}); });
}

QFileDialog &WindowRecords::compareDialog()
{
    // Qt's file dialog costs a good part of a start (its icons, a file system model and
    // the thread that fills it): made when Compare with Profile first asks for a file.
    if (!m_compareDialog) {
        // Kept and parented to the window. When no profile path is known, a later Compare starts
        // in the folder the dialog was last left in.
        m_compareDialog = new QFileDialog(&m_window);
        m_compareDialog->setWindowTitle(tr("Compare with Profile"));
        m_compareDialog->setAcceptMode(QFileDialog::AcceptOpen);
        m_compareDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_compareDialog->setFileMode(QFileDialog::ExistingFile);
        m_compareDialog->setNameFilters(
            {tr("Settings file(*.sf)"), tr("Settings image(*.bin)"), tr("All files(*)")});
    }
    return *m_compareDialog;
}

void WindowRecords::addTo(QMenu *menu)
{
    menu->addAction(tr("Verify Unit"), this, &WindowRecords::verifyUnit)
        ->setObjectName(QStringLiteral("act_verify"));
    menu->addAction(tr("Compare with Profile…"), this, &WindowRecords::compareWithProfile)
        ->setObjectName(QStringLiteral("act_compare"));
    QMenu *recent = menu->addMenu(tr("Recent Profiles"));
    recent->setObjectName(QStringLiteral("menu_recent"));
    // Rebuilt each time the submenu opens, so it follows additions and removals. It is also filled
    // once now.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    fillRecentMenu(recent);
    menu->addSeparator();
    m_backupOption = menu->addAction(tr("Back up the unit before writing"));
    m_backupOption->setObjectName(QStringLiteral("act_backupFirst"));
    m_backupOption->setCheckable(true);
    // Starts from the stored value. Each toggle stores the new value, so the setting and the
    // action agree.
    m_backupOption->setChecked(UserSettings().value(kBackupOptionKey, false).toBool());
    m_backupOption->setToolTip(
        tr("Save Settings first reads the unit into a backup, and writes only once it is kept."));
    connect(m_backupOption, &QAction::toggled, this,
            [](bool on) { UserSettings().setValue(kBackupOptionKey, on); });
    menu->addAction(tr("Open Backups Folder"), this, &WindowRecords::openBackupsFolder)
        ->setObjectName(QStringLiteral("act_backups"));
    menu->addSeparator();
}

bool WindowRecords::backupBeforeWriting() const
{
    // Before addTo runs there is no action, so the stored setting answers.
    return m_backupOption ? m_backupOption->isChecked()
                          : UserSettings().value(kBackupOptionKey, false).toBool();
}

void WindowRecords::setBackupBeforeWriting(bool on)
{
    // setChecked stores the value through the toggled handler connected in addTo.
    if (m_backupOption)
        m_backupOption->setChecked(on);
    else
        UserSettings().setValue(kBackupOptionKey, on);
}

void WindowRecords::startDownload()
{
    // With the option on, the write is left to BackupFirst, whose refusals arrive at
    // backupRefused.
    if (backupBeforeWriting())
        m_backupFirst.start();
    else
        m_engine.session().startDownload();
}

void WindowRecords::profileUsed(const QString &fileName)
{
    // The recorder gets an absolute path, so the compare dialog's folder does not depend on the
    // working directory. The recent list gets the name as given.
    m_recorder.setProfileFile(QFileInfo(fileName).absoluteFilePath());
    m_recent.add(fileName);
}

bool WindowRecords::refuseWhileBusy()
{
    // Busy means an engine session is active or a backup-first run is going. The box opens without
    // waiting, and true tells the caller to stop.
    if (!m_engine.activeSession() && !m_backupFirst.running())
        return false;
    inform(tr("A transfer is under way. Wait until it ends, or press Stop first."));
    return true;
}

QByteArray WindowRecords::windowImage() const
{
    // Verify and Compare both compare against this image, built by downloadImage from the window's
    // current fields.
    return downloadImage(m_engine.fields());
}

void WindowRecords::verifyUnit()
{
    if (refuseWhileBusy())
        return;
    // The result comes back through Verifier::finished, which the constructor handles.
    m_verifier.start(windowImage());
}

void WindowRecords::compareWithProfile()
{
    QFileDialog &dialog = compareDialog();
    if (!m_recorder.profileFile().isEmpty())
        dialog.setDirectory(QFileInfo(m_recorder.profileFile()).absolutePath());
    // Decided before the popups are hidden. An accepted dialog with no selection counts as no
    // choice.
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Qt's own dialog can leave the popup of its name completer over the window.
    for (QCompleter *completer : dialog.findChildren<QCompleter *>()) {
        if (completer->popup())
            completer->popup()->hide();
    }
    if (chosen)
        compareWithFile(dialog.selectedFiles().constFirst());
}

void WindowRecords::compareWithFile(const QString &fileName)
{
    QString why;
    const std::optional<LoadedSettings> loaded = loadSettingsFile(fileName, &why);
    if (!loaded) {
        // The loader's reason becomes the box's detail text.
        inform(tr("The file cannot be compared."), why);
        return;
    }
    showComparison(tr("Compare with Profile"), tr("The file"),
                   compareImages(windowImage(), loaded->image));
}

void WindowRecords::inform(const QString &text, const QString &detail)
{
    // Not modal to the application: the window's engine goes on meanwhile.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Information"), text, QMessageBox::Ok,
                                &m_window);
    box->setInformativeText(detail);
    // open() returns at once, and WA_DeleteOnClose frees the box when it closes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void WindowRecords::showComparison(const QString &title, const QString &other,
                                   const QList<Difference> &differences)
{
    auto *dialog = new ComparisonDialog(title, other, differences, &m_window);
    // Opened and freed the same way as the box in inform.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void WindowRecords::fillRecentMenu(QMenu *menu)
{
    // Cleared first, or each opening would add the entries again.
    menu->clear();
    const QStringList files = m_recent.list();
    for (const QString &file : files) {
        QAction *action = menu->addAction(QDir::toNativeSeparators(file), this,
                                          [this, file] { loadRecentProfile(file); });
        action->setData(file);
    }
    // An empty list shows a disabled (none) entry and a disabled Clear.
    if (files.isEmpty())
        menu->addAction(tr("(none)"))->setEnabled(false);
    menu->addSeparator();
    QAction *clear = menu->addAction(tr("Clear Recent Profiles"), this, [this, menu] {
        m_recent.clear();
        // Refilled at once, so the open submenu shows (none) after clearing.
        fillRecentMenu(menu);
    });
    clear->setEnabled(!files.isEmpty());
}

void WindowRecords::loadRecentProfile(const QString &fileName)
{
    // A recent entry that is gone says so, and leaves the list.
    if (!QFileInfo(fileName).isFile()) {
        // isFile is false for a directory too, so such an entry also leaves the list.
        // loadRequested is emitted only for an existing file.
        m_recent.remove(fileName);
        inform(tr("The profile %1 is no longer there.").arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    emit loadRequested(fileName);
}

void WindowRecords::openBackupsFolder()
{
    const QString folder = backupsDirectory();
    if (!folder.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        return;
    // An empty path means no folder could be made. Otherwise, a failed openUrl gives the second
    // message.
    inform(folder.isEmpty() ? tr("There is no backups folder, and none can be made.")
                            : tr("The backups folder %1 could not be opened.")
                                  .arg(QDir::toNativeSeparators(folder)));
}

void WindowRecords::recorded(const TransferRecord &record)
{
    if (!record.problem.isEmpty())
        emit problemRecorded(record.problem);
}

void WindowRecords::backupRefused(const TransferRecord &record)
{
    // A read that did not complete has said why itself (a box, or the status text).
    if (record.report.outcome != Outcome::Success)
        return;
    inform(tr("The unit's settings could not be backed up, so nothing was written "
              "to the unit."),
           record.problem);
}
