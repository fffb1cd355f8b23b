// The window's records on an engine of their own, with a headless host and the in-process
// simulated unit, without the window: what they do themselves, and what they leave to
// the window through their signals.
#include "AboutBox.h"
#include "ComparisonDialog.h"
#include "SimulatedLine.h"
#include "TestHome.h"
#include "WindowRecords.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>
#include <sys/stat.h>

using namespace talvimo;
using namespace std::chrono_literals;

namespace {

const Timing kTiming{20ms, 5ms, 60ms};

// The records of an engine that no window shows: a plain widget to open their boxes over.
struct Rig
{
    Rig() : line(unit), engine(host, line, kTiming), records(parent, engine)
    {
        engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("+4930123456"));
    }
    QStringList journal() const
    {
        QStringList lines;
        for (const JournalEntry &e : Journal(home.journal()).read())
            lines << e.direction + u' ' + outcomeText(e.outcome);
        return lines;
    }

    TestHome home;
    unitsim::UnitProtocol unit;
    SimulatedLine line;
    HeadlessHost host;
    Engine engine;
    QWidget parent;
    WindowRecords records;
};

} // namespace

class tst_WindowHelpers : public QObject
{
    Q_OBJECT

private slots:
    void aRecentProfileIsLoadedByTheWindow();
    void aRecentProfileThatIsGoneIsDroppedHere();
    void aRecordThatCannotBeKeptIsReportedBack();
    void verifyShowsItsComparisonAndNoBox();
    void aRecentProfileIsRememberedPrivately();
    void theAboutBoxSaysWhetherTheJournalIsAsWritten();
};

void tst_WindowHelpers::aRecentProfileIsLoadedByTheWindow()
{
    Rig rig;
    const QString path = rig.home.path() + QStringLiteral("/grandma.sf");
    QVERIFY(SaveProfile(rig.engine.fields(), path));
    rig.records.profileUsed(path);
    rig.engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("999"));

    QSignalSpy load(&rig.records, &WindowRecords::loadRequested);
    rig.records.loadRecentProfile(path);
    // The window loads it (with its box if the file is no profile); the records do not.
    QCOMPARE(load.size(), 1);
    QCOMPARE(load.at(0).at(0).toString(), path);
    QCOMPARE(rig.engine.fields().text(u"edt_own"), QStringLiteral("999"));
    QCOMPARE(rig.records.recentProfiles().list(), QStringList{path});
}

void tst_WindowHelpers::aRecentProfileThatIsGoneIsDroppedHere()
{
    Rig rig;
    const QString path = rig.home.path() + QStringLiteral("/gone.sf");
    QVERIFY(SaveProfile(rig.engine.fields(), path));
    rig.records.profileUsed(path);
    QVERIFY(QFile::remove(path));

    QSignalSpy load(&rig.records, &WindowRecords::loadRequested);
    rig.records.loadRecentProfile(path);
    QCOMPARE(load.size(), 0);
    QCOMPARE(rig.records.recentProfiles().list(), QStringList{});
    auto *box = rig.parent.findChild<QMessageBox *>();
    QVERIFY(box);
    QVERIFY(box->text().contains(QStringLiteral("no longer there")));
}

void tst_WindowHelpers::aRecordThatCannotBeKeptIsReportedBack()
{
    Rig rig;
    // A data folder that cannot be made: a file stands in its place.
    QFile blocker(rig.home.path() + QStringLiteral("/blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    qputenv("TALVIMO_DATA_DIR", QFile::encodeName(blocker.fileName() + QStringLiteral("/data")));

    QSignalSpy problems(&rig.records, &WindowRecords::problemRecorded);
    rig.engine.session().startUpload();
    QVERIFY(problems.wait(20000));
    // The transfer itself went through; what was not kept goes to the window, which
    // shows it in its status bar. The records show nothing themselves.
    QCOMPARE(rig.host.informationShown(), QStringList{QStringLiteral("UpLoad Success")});
    QVERIFY2(!problems.at(0).at(0).toString().isEmpty(), "a reason");
    QCOMPARE(rig.parent.findChildren<QMessageBox *>().size(), 0);
}

void tst_WindowHelpers::verifyShowsItsComparisonAndNoBox()
{
    Rig rig;
    FieldModel inUnit;
    inUnit.setText(fieldIndex(u"edt_own"), QStringLiteral("+4930123456"));
    inUnit.setText(fieldIndex(u"edt_call2"), QStringLiteral("+4930555"));
    rig.unit.setMemory(downloadImage(inUnit));
    const QByteArray held = rig.unit.memory();

    rig.records.verifyUnit();
    ComparisonDialog *dialog = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            return (dialog = rig.parent.findChild<ComparisonDialog *>()) && dialog->isVisible();
        },
        20000));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Verify Unit"));
    QCOMPARE(dialog->table()->rowCount(), 1);
    QCOMPARE(dialog->table()->item(0, 2)->text(), QStringLiteral("\"+4930555\""));
    // A verify reads into an image of its own: the engine's box for an upload never
    // opens, the fields stay the window's, and the unit keeps what it held.
    QCOMPARE(rig.host.informationShown(), QStringList{});
    QCOMPARE(rig.engine.fields().text(u"edt_call2"), QString());
    QCOMPARE(rig.unit.memory(), held);
    QCOMPARE(rig.journal(), QStringList{"verify verify failed"});
}

void tst_WindowHelpers::aRecentProfileIsRememberedPrivately()
{
#ifndef Q_OS_UNIX
    QSKIP("POSIX modes; Windows keeps the settings in the user's own registry key");
#endif
    Rig rig;
    rig.records.profileUsed(rig.home.path() + QStringLiteral("/grandma.sf"));
    // The settings folder and file are the user's alone, whatever the umask.
    const QString folder = rig.home.configDir() + QStringLiteral("/talvimo");
    for (const auto &[path, mode] :
         {std::pair{folder, 0700},
          std::pair{folder + QStringLiteral("/configurator.conf"), 0600}}) {
        struct stat info = {};
        QVERIFY2(::stat(QFile::encodeName(path).constData(), &info) == 0, qPrintable(path));
        QCOMPARE(int(info.st_mode & 07777), mode);
    }
}

void tst_WindowHelpers::theAboutBoxSaysWhetherTheJournalIsAsWritten()
{
    TestHome home;
    QVERIFY(aboutText().contains(QStringLiteral("Journal: none yet.")));
    JournalEntry e;
    e.time = QDateTime::currentDateTime();
    e.direction = QStringLiteral("upload");
    e.port = QStringLiteral("com1");
    e.outcome = Outcome::Success;
    QString why;
    for (const char *detail : {"one", "two", "three"}) {
        e.detail = QString::fromLatin1(detail);
        QVERIFY(Journal(home.journal()).append(e, &why));
    }
    QVERIFY2(aboutText().contains(QStringLiteral("Journal: whole, 4 lines, chained from line 2.")),
             qPrintable(aboutText()));
    QByteArray bytes;
    {
        QFile file(home.journal());
        QVERIFY(file.open(QIODevice::ReadWrite));
        bytes = file.readAll().replace(",two,", ",TWO,");
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    }
    QVERIFY2(aboutText().contains(QStringLiteral("Journal: changed since it was written: line 4 "
                                                 "does not carry the SHA-256 of line 3")),
             qPrintable(aboutText()));
}

QTEST_MAIN(tst_WindowHelpers)
#include "tst_windowhelpers.moc"
