// The window's records: Verify Unit and Compare with Profile and their dialog, the
// recent profiles, Open Backups Folder, backing the unit up before Save Settings writes
// it, and the backup and journal line every transfer of the window leaves.
#include "ComparisonDialog.h"
#include "FileDialogChoice.h"
#include "ModalScript.h"
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolsMenu.h"
#include "WindowRecords.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"
#include "umset.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace talvimo;

namespace {

// The window's fields as text, to see that nothing changed them.
QStringList fieldTexts(const FieldModel &fields)
{
    // fieldTexts gives one entry per field index from 0 to kFieldCount - 1: the field's text, with
    // "+" added when it is checked. A flag that was turned on therefore shows as a change even
    // though its text did not move.
    QStringList texts;
    for (int i = 0; i < kFieldCount; ++i)
        texts << fields.text(i) + (fields.checked(i) ? QStringLiteral("+") : QString());
    return texts;
}

// Presses OK on every information box the window opens, and notes its text.
class BoxReader : public QObject
{
public:
    // The timer fires inside the event loop a modal box runs while it is shown, so a box opened
    // with exec() is read and answered while the window's own code is still waiting on it.
    BoxReader()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        // The poll runs every 5 ms for as long as the reader lives, so a test answers boxes only
        // between constructing a BoxReader and leaving its scope.
        m_poll.start(5);
    }
    // The texts are in the order the boxes appeared. Tests count them to know when a transfer has
    // ended, e.g. waiting for a size of 2 after the second Save Settings.
    QStringList texts;

private:
    QTimer m_poll;
};

// Where QDesktopServices would send a URL.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    // setUrlHandler invokes a handler by the method name given to it ("open"), so this has to be a
    // slot of a Q_OBJECT class.
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

} // namespace

// init gives every test function a fresh TestHome and a fresh window. Nothing a test saves, such
// as profiles, backups, journal lines or the backup option, reaches the next test.
class tst_WindowRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void toolsMenuHoldsTheCommands();
    void verifyUnit_data();
    void verifyUnit();
    void verifyUnitWaitsForATransferUnderWay();
    void compareWithProfile_data();
    void compareWithProfile();
    void compareWithProfileAsksForTheFile();
    void recentProfilesAreKeptBetweenRuns();
    void aRecentProfileThatIsGoneIsDropped();
    void openBackupsFolderOpensIt();
    void backupBeforeWritingIsAnOptionKept();
    void aBackupThatCannotBeKeptWritesNothing();
    void everyTransferOfTheWindowIsRecorded();

private:
    void useUnit(unitsim::PtyUnit &unit);
    ComparisonDialog *waitForComparison();
    QString saveProfileThroughTheWindow(const QString &name);
    QStringList journal() const;

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<Tfrm_mset> m_window;
};

void tst_WindowRecords::init()
{
    // The home exists before the window is built, because a newly built window reads the recent
    // profiles and the backup option kept there. The tests that rebuild the window depend on this.
    m_home = std::make_unique<TestHome>();
    m_window = std::make_unique<Tfrm_mset>();
}

void tst_WindowRecords::cleanup()
{
    // The window goes before the home, so anything the window does when it is destroyed still
    // finds the home in place.
    m_window.reset();
    m_home.reset();
}

void tst_WindowRecords::useUnit(unitsim::PtyUnit &unit)
{
    // The simulated unit's device path is typed into cbox_com's edit text, and the window's
    // transfers use that port.
    QVERIFY(unit.open());
    m_window->findChild<QComboBox *>(QStringLiteral("cbox_com"))->setEditText(unit.devicePath());
}

ComparisonDialog *tst_WindowRecords::waitForComparison()
{
    ComparisonDialog *dialog = nullptr;
    // A verify reads the unit, so the dialog can appear some time after the call. This polls for
    // up to 15 s for a visible ComparisonDialog and returns nullptr if none shows, which callers
    // catch with QVERIFY.
    const bool shown = QTest::qWaitFor(
        [&] {
            dialog = m_window->findChild<ComparisonDialog *>();
            return dialog && dialog->isVisible();
        },
        15000);
    return shown ? dialog : nullptr;
}

QStringList tst_WindowRecords::journal() const
{
    QStringList lines;
    // Each journal entry, in file order, becomes "direction outcome", e.g. "download success" or
    // "verify verify failed" when the outcome text itself is "verify failed".
    for (const JournalEntry &e : Journal(m_home->journal()).read())
        lines << e.direction + u' ' + outcomeText(e.outcome);
    return lines;
}

void tst_WindowRecords::toolsMenuHoldsTheCommands()
{
    QStringList texts;
    // Separators are skipped. Submenus such as Recent Profiles and Language count as actions that
    // carry their menu titles.
    for (QAction *action : m_window->toolsMenu().menu()->actions()) {
        if (!action->isSeparator())
            texts << action->text();
    }
    QCOMPARE(texts, (QStringList{
                        "Verify Unit", QString::fromUtf8("Compare with Profile\u2026"),
                        "Recent Profiles", "Back up the unit before writing", "Open Backups Folder",
                        QString::fromUtf8("Print Settings Sheet\u2026"),
                        QString::fromUtf8("Save Settings Sheet as PDF\u2026"),
                        QString::fromUtf8("Units\u2026"), QString::fromUtf8("Team Register\u2026"),
                        QString::fromUtf8("Program Many Units\u2026"),
                        QString::fromUtf8("Diagnose Port\u2026"), "Open Traces Folder", "Language",
                        "About Talvimo Configurator"}));
    auto *option =
        m_window->toolsMenu().menu()->findChild<QAction *>(QStringLiteral("act_backupFirst"));
    QVERIFY(option);
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked()); // Save Settings writes at once, as it always has
}

void tst_WindowRecords::verifyUnit_data()
{
    QTest::addColumn<QStringList>("unitChanges"); // control=value, on top of the window's
    QTest::addColumn<QStringList>("rows");        // field | this window | the unit

    QTest::newRow("the same settings") << QStringList{} << QStringList{};
    // A row reads "field label|this window|the unit". Text values are quoted, so an empty number
    // shows as "". Numbers such as the end hour are not quoted, and flags show as off or on.
    QTest::newRow("a number and a time")
        << QStringList{"edt_call2=+4930555", "edt_gjh3=22"}
        << QStringList{R"(Alarm Dial No.2|""|"+4930555")", "Watchdog zone 3, end hour|0|22"};
    // For a Flag field the loop only checks the box, so the "1" after '=' is never read.
    QTest::newRow("a siren") << QStringList{"CheckBox2=1"}
                             << QStringList{"Siren on any 24Hrs Zone|off|on"};
    QTest::newRow("a number the window shows in range")
        << QStringList{"edt_dsf4=59"} << QStringList{"Medicine alert timer 4, minute|0|59"};
}

void tst_WindowRecords::verifyUnit()
{
    QFETCH(QStringList, unitChanges);
    QFETCH(QStringList, rows);
    unitsim::PtyUnit unit;
    useUnit(unit);
    FieldModel &fields = m_window->engine().fields();
    fields.setText(fieldIndex(u"edt_own"), QStringLiteral("+4917012345"));
    FieldModel inUnit;
    inUnit.setText(fieldIndex(u"edt_own"), QStringLiteral("+4917012345"));
    // Each change is split at its first '=': "edt_call2=+4930555" names edt_call2 and gives it the
    // text "+4930555". inUnit already matches the window's edt_own, so the unitChanges are the
    // only differences.
    for (const QString &change : unitChanges) {
        const int field = fieldIndex(change.section(u'=', 0, 0));
        if (memoryMap()[std::size_t(field)].kind() == FieldKind::Flag)
            inUnit.setChecked(field, true);
        else
            inUnit.setText(field, change.section(u'=', 1));
    }
    // The unit's memory becomes exactly the image the window would write for inUnit, so Verify
    // should report only the changed fields.
    unit.protocol().setMemory(downloadImage(inUnit));
    // Both snapshots let the test show afterwards that Verify neither loads the unit into the
    // window nor writes to the unit.
    const QStringList before = fieldTexts(fields);
    const QByteArray memory = unit.protocol().memory();

    BoxReader boxes;
    m_window->records().verifyUnit();
    ComparisonDialog *dialog = waitForComparison();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Verify Unit"));
    // Column 2's header tells the two comparisons apart: "The unit" here, "The file" for Compare
    // with Profile.
    QCOMPARE(dialog->table()->horizontalHeaderItem(2)->text(), QStringLiteral("The unit"));
    QStringList shown;
    for (int row = 0; row < dialog->table()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 3; ++column)
            cells << dialog->table()->item(row, column)->text();
        shown << cells.join(u'|');
    }
    QCOMPARE(shown, rows);
    // The table is visible only when there are differences. With none, only the summary line
    // speaks.
    QCOMPARE(dialog->table()->isVisibleTo(dialog), !rows.isEmpty());
    if (rows.isEmpty())
        QCOMPARE(dialog->summary()->text(),
                 QStringLiteral("This window and the unit hold exactly the same settings."));
    else
        QCOMPARE(dialog->summary()->text(),
                 (rows.size() == 1 ? QStringLiteral("1 setting differs")
                                   : QStringLiteral("%1 settings differ").arg(rows.size())) +
                     QStringLiteral(" between this window and the unit."));

    // The window is as it was; the unit too; and no box said "UpLoad Success".
    QCOMPARE(fieldTexts(fields), before);
    QCOMPARE(unit.protocol().memory(), memory);
    QCOMPARE(boxes.texts, QStringList{});
    // The journal holds one verify line, whose outcome depends on whether anything differed.
    QCOMPARE(journal(), QStringList{rows.isEmpty() ? "verify success" : "verify verify failed"});
    dialog->reject();
}

void tst_WindowRecords::verifyUnitWaitsForATransferUnderWay()
{
    unitsim::UnitFaults faults;
    faults.ignoreConnects = 1000; // the unit stays switched off
    unitsim::PtyUnit unit(faults);
    useUnit(unit);
    // Read Settings starts against a unit that never answers its connects, so the session keeps
    // polling.
    m_window->findChild<QPushButton *>(QStringLiteral("btn_load"))->click();
    QVERIFY(m_window->engine().session().polling());
    m_window->records().verifyUnit();
    QMessageBox *box = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] { return (box = m_window->findChild<QMessageBox *>()) && box->isVisible(); }, 5000));
    QVERIFY(box->text().contains(QStringLiteral("A transfer is under way")));
    // The running Settings session is still the active one: the refused verify did not replace it.
    QCOMPARE(int(m_window->engine().activeSession()->purpose), int(Purpose::Settings));
    box->button(QMessageBox::Ok)->click();
    m_window->findChild<QPushButton *>(QStringLiteral("btn_stop"))->click();
    // Only the stopped read is journalled. The refused verify leaves no line.
    QCOMPARE(journal(), QStringList{"upload stopped"});
}

void tst_WindowRecords::compareWithProfile_data()
{
    QTest::addColumn<QByteArray>("file");
    // rows of -1 marks a file that is refused with a box. summary is then looked for in the box's
    // informative text.
    QTest::addColumn<QString>("summary"); // or the box's reason
    QTest::addColumn<int>("rows");

    // This file is meant to hold just what the window holds after the empty profile is applied
    // below, so no row differs.
    QTest::newRow("the window's own settings")
        << QByteArray("[SYS]\r\nmm=8062\r\n") << "exactly the same settings" << 0;
    // Two keys in two sections differ from the window, giving exactly two rows.
    QTest::newRow("two changed") << QByteArray("[TEL]\r\ncall5=112\r\n[SYS]\r\nxjsj=12\r\n")
                                 << "2 settings differ" << 2;
    // Text with no section at all is turned down, and the reason contains "neither a profile".
    QTest::newRow("no profile") << QByteArray("hello") << "neither a profile" << -1;
}

void tst_WindowRecords::compareWithProfile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, summary);
    QFETCH(int, rows);
    // The window as a profile that holds only the password would load it.
    applyProfile(m_window->engine().fields(), IniFile());
    const QString path = m_home->path() + QStringLiteral("/compare.txt");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    const QStringList before = fieldTexts(m_window->engine().fields());

    // compareWithFile takes the path directly, without the file dialog that the menu action opens.
    m_window->records().compareWithFile(path);
    if (rows < 0) {
        // The box is looked for as soon as the call returns, so it must already be visible by then
        // rather than holding the call up.
        auto *box = m_window->findChild<QMessageBox *>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("The file cannot be compared."));
        QVERIFY(box->informativeText().contains(summary));
        return;
    }
    ComparisonDialog *dialog = waitForComparison();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Compare with Profile"));
    QCOMPARE(dialog->table()->horizontalHeaderItem(2)->text(), QStringLiteral("The file"));
    QVERIFY2(dialog->summary()->text().contains(summary), qPrintable(dialog->summary()->text()));
    QCOMPARE(dialog->table()->rowCount(), rows);
    // Comparing never loads the file: the window's fields are unchanged.
    QCOMPARE(fieldTexts(m_window->engine().fields()), before);
}

void tst_WindowRecords::compareWithProfileAsksForTheFile()
{
    // The profile is written by the window's own Save, so comparing it with the unchanged window
    // must find no difference.
    const QString path = saveProfileThroughTheWindow(QStringLiteral("mine.sf"));
    QStringList filters;
    ModalScript script{[&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        chooseInFileDialog(dialog, path);
    }};
    m_window->toolsMenu().menu()->findChild<QAction *>(QStringLiteral("act_compare"))->trigger();
    QCOMPARE(script.remaining(), 0);
    // The first name filter offered is the settings file type.
    QCOMPARE(filters.first(), QStringLiteral("Settings file(*.sf)"));
    ComparisonDialog *dialog = waitForComparison();
    QVERIFY(dialog);
    QCOMPARE(dialog->summary()->text(),
             QStringLiteral("This window and the file hold exactly the same settings."));
}

QString tst_WindowRecords::saveProfileThroughTheWindow(const QString &name)
{
    const QString path = m_home->path() + u'/' + name;
    // The script picks path in the file dialog that btn_save opens. Saving also puts the path at
    // the head of the recent profiles.
    ModalScript script{[&](QWidget *modal) { chooseInFileDialog(modal, path); }};
    m_window->findChild<QPushButton *>(QStringLiteral("btn_save"))->click();
    return path;
}

void tst_WindowRecords::recentProfilesAreKeptBetweenRuns()
{
    QStringList saved;
    // Saves kCount + 2 profiles, prepending each one so that saved runs newest first. The two
    // oldest must then fall off the kept list.
    for (int i = 0; i < RecentProfiles::kCount + 2; ++i)
        saved.prepend(saveProfileThroughTheWindow(QStringLiteral("p%1.sf").arg(i)));
    // Loaded again, a profile comes first once more.
    {
        // Reading saved[3] back through Read Settings moves it to the head. saved.move(3, 0)
        // mirrors this before the first kCount entries are taken as the expected list.
        ModalScript script{[&](QWidget *modal) { chooseInFileDialog(modal, saved[3]); }};
        m_window->findChild<QPushButton *>(QStringLiteral("btn_read"))->click();
    }
    saved.move(3, 0);
    const QStringList expected = saved.mid(0, RecentProfiles::kCount);
    QCOMPARE(m_window->records().recentProfiles().list(), expected);

    // The next run finds them in its menu; choosing one loads it.
    m_window = std::make_unique<Tfrm_mset>();
    auto *recent = m_window->toolsMenu().menu()->findChild<QMenu *>(QStringLiteral("menu_recent"));
    QVERIFY(recent);
    // aboutToShow is emitted by hand because no real menu is opened. Actions without path data are
    // skipped, leaving only profile entries.
    emit recent->aboutToShow();
    QStringList entries;
    for (QAction *action : recent->actions()) {
        if (!action->data().toString().isEmpty())
            entries << action->data().toString();
    }
    QCOMPARE(entries, expected);
    m_window->engine().fields().setText(fieldIndex(u"edt_own"), QStringLiteral("999"));
    // Entry 1 is expected[1]. Loading it puts it at the head of the list and makes it the
    // recorder's profile file.
    recent->actions().at(1)->trigger();
    QCOMPARE(m_window->engine().fields().text(u"edt_own"), QString()); // the saved value
    QCOMPARE(m_window->records().recentProfiles().list().first(), expected[1]);
    QCOMPARE(m_window->records().recorder().profileFile(), expected[1]);
}

void tst_WindowRecords::aRecentProfileThatIsGoneIsDropped()
{
    const QString path = saveProfileThroughTheWindow(QStringLiteral("gone.sf"));
    QVERIFY(QFile::remove(path));
    m_window->engine().fields().setText(fieldIndex(u"edt_own"), QStringLiteral("999"));
    // The file was removed after saving. Loading it shows a box, leaves the window's "999"
    // untouched, and drops the path from the recent list.
    m_window->records().loadRecentProfile(path);
    auto *box = m_window->findChild<QMessageBox *>();
    QVERIFY(box && box->isVisible());
    QVERIFY(box->text().contains(QStringLiteral("no longer there")));
    QCOMPARE(m_window->engine().fields().text(u"edt_own"), QStringLiteral("999"));
    QCOMPARE(m_window->records().recentProfiles().list(), QStringList{});
}

void tst_WindowRecords::openBackupsFolderOpensIt()
{
    UrlCatcher catcher;
    // Routing the file scheme to the catcher means openUrl opens nothing on the desktop. It is
    // unset straight away so no other test is affected.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    m_window->toolsMenu().menu()->findChild<QAction *>(QStringLiteral("act_backups"))->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(m_home->backupsDir())});
    // After the action the folder exists, even in a fresh home.
    QVERIFY(QFileInfo(m_home->backupsDir()).isDir());
}

void tst_WindowRecords::backupBeforeWritingIsAnOptionKept()
{
    unitsim::PtyUnit unit;
    useUnit(unit);
    // 3584 bytes, the size of the image the window writes, all 'x', so a backup can be matched
    // byte for byte.
    QByteArray held(3584, 'x');
    unit.protocol().setMemory(held);
    BoxReader boxes;
    auto *save = m_window->findChild<QPushButton *>(QStringLiteral("btn_down"));

    save->click(); // off: Save Settings writes at once, as ever
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 15000);
    QCOMPARE(journal(), QStringList{"download success"});

    // The memory is set back to held so the backup can be shown to be the unit's state from before
    // the write.
    unit.protocol().setMemory(held);
    m_window->records().setBackupBeforeWriting(true);
    m_window->engine().fields().setText(fieldIndex(u"edt_call4"), QStringLiteral("+4930444"));
    save->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, 15000);
    QCOMPARE(boxes.texts, (QStringList{"DownLoad Success", "DownLoad Success"})); // one box each
    // The backup gets its own journal line, written before the download it protects.
    QCOMPARE(journal(), (QStringList{"download success", "backup success", "download success"}));
    const QStringList backups =
        QDir(m_home->backupsDir()).entryList({QStringLiteral("*_backup*.bin")}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QCOMPARE(readBytes(m_home->backupsDir() + u'/' + backups.first()), held);
    QCOMPARE(unit.protocol().memory(), downloadImage(m_window->engine().fields()));

    // The next run keeps the choice.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->engine().activeSession(), 2000);
    m_window = std::make_unique<Tfrm_mset>();
    QVERIFY(m_window->records().backupBeforeWriting());
    QVERIFY(m_window->toolsMenu()
                .menu()
                ->findChild<QAction *>(QStringLiteral("act_backupFirst"))
                ->isChecked());
}

void tst_WindowRecords::aBackupThatCannotBeKeptWritesNothing()
{
    unitsim::PtyUnit unit;
    useUnit(unit);
    QByteArray held(3584, 'x');
    unit.protocol().setMemory(held);
    // A data folder that cannot be made: a file stands in its place.
    QFile blocker(m_home->path() + QStringLiteral("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // Pointing TALVIMO_DATA_DIR inside the file makes the backup impossible to store.
    qputenv("TALVIMO_DATA_DIR", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));
    m_window->records().setBackupBeforeWriting(true);
    m_window->findChild<QPushButton *>(QStringLiteral("btn_down"))->click();

    QMessageBox *box = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] { return (box = m_window->findChild<QMessageBox *>()) && box->isVisible(); }, 15000));
    QVERIFY(box->text().contains(QStringLiteral("nothing was written to the unit")));
    // For 300 ms no session appears. Together with the unchanged memory and the absence of any
    // WriteChunk command, this shows the write never began.
    QVERIFY(!QTest::qWaitFor([&] { return m_window->engine().activeSession().has_value(); }, 300));
    QCOMPARE(unit.protocol().memory(), held);
    for (const DeviceFrame &command : unit.protocol().commands())
        QVERIFY(command.command != WriteChunk);
}

void tst_WindowRecords::everyTransferOfTheWindowIsRecorded()
{
    unitsim::PtyUnit unit;
    useUnit(unit);
    QByteArray held(3584, 'y');
    unit.protocol().setMemory(held);
    // Saving the profile first makes the window's settings that profile's, which the download's
    // journal line then names.
    const QString profile = saveProfileThroughTheWindow(QStringLiteral("grandma.sf"));
    BoxReader boxes;
    m_window->findChild<QPushButton *>(QStringLiteral("btn_down"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 15000);
    // The upload starts only once the download's session has stopped closing.
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->engine().session().closing(), 2000);
    m_window->findChild<QPushButton *>(QStringLiteral("btn_load"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, 15000);

    const QList<JournalEntry> lines = Journal(m_home->journal()).read();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0].direction, QStringLiteral("download"));
    QCOMPARE(lines[0].profile, profile); // the settings are the saved profile's
    QCOMPARE(lines[0].port, unit.devicePath());
    QCOMPARE(lines[1].direction, QStringLiteral("upload"));
    const QStringList backups =
        QDir(m_home->backupsDir()).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    QCOMPARE(backups.size(), 2);
    for (const QString &backup : backups)
        QCOMPARE(readBytes(m_home->backupsDir() + u'/' + backup), unit.protocol().memory());

    // Typing makes the settings the profile's no more.
    QTest::keyClicks(m_window->findChild<QLineEdit *>(QStringLiteral("edt_call1")), "1");
    QCOMPARE(m_window->records().recorder().profileFile(), QString());
}

QTEST_MAIN(tst_WindowRecords)
#include "tst_windowrecords.moc"
