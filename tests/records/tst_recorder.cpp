// The records of transfers (a backup after each success, a journal line for each
// transfer), verify after a download, and the backup read before one, against the
// simulated unit.
#include "FakeLink.h"
#include "SimulatedLine.h"
#include "TestFiles.h"
#include "core/AppPaths.h"
#include "records/BackupFirst.h"
#include "records/Journal.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

// QTest::addColumn<UnitFaults> in recordsEveryTransfer_data needs the fault type known to the
// meta-type system, which this declaration provides.
Q_DECLARE_METATYPE(talvimo::unitsim::UnitFaults)

namespace {

const Timing kTiming{20ms, 5ms, 60ms};

// Each data row names one of these, and recordsEveryTransfer's switch turns it into the calls that
// start the transfer or the pair of transfers.
enum class Action { Download, Upload, DownloadAndVerify, BackupFirst };

// A unit's memory in which every byte differs from its neighbours (but no text holds a
// line break, which no profile can keep).
QByteArray pattern()
{
    // The size matches the 3584-byte images the other tests hand the verifier.
    QByteArray bytes(3584, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 5 + 3) & 0xFF);
    // Neighbouring values differ by 5 modulo 256, for example 3, 8, 13. The line-break bytes are
    // replaced afterwards: at i = 155, 5·155+3 = 778 and 778 & 0xFF = 10, so that byte becomes
    // 'n'.
    return bytes.replace('\n', 'n').replace('\r', 'r');
}

// Members are built in declaration order, so dir comes first for withFolder, and line and host are
// ready before engine takes them. Reordering the fields would hand half-built objects to the
// constructors.
struct Rig
{
    // The recorder always writes into the rig's own temporary folder, whatever options the caller
    // gives.
    explicit Rig(const UnitFaults &faults = {}, TransferRecorder::Options options = {})
        : unit(faults), line(unit), engine(host, line, kTiming),
          recorder(engine, withFolder(options)), verifier(engine), backupFirst(engine, recorder)
    {
        // Without this the recorder would not journal the verifier's reads, and the "verify …"
        // lines the tests expect would never appear.
        recorder.watch(verifier);
        QObject::connect(&recorder, &TransferRecorder::recorded,
                         [this](const TransferRecord &r) { records.append(r); });
        QObject::connect(&verifier, &Verifier::finished,
                         [this](const VerifyResult &r) { verdicts.append(r); });
        // These two numbers are what journalLineSaysWhatHappened expects back: the sim of the
        // download's line and the call1 value the verify compares.
        engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("+4930123456"));
        engine.fields().setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930999"));
    }
    // Takes the options by value and overrides only the folder. The backups and journal switches
    // set by recordsCanBeTurnedOff pass through unchanged.
    TransferRecorder::Options withFolder(TransferRecorder::Options options)
    {
        options.folder = dir.path();
        return options;
    }
    // Returns false if fewer than `count` records arrive within 20 s. Callers wrap it in QVERIFY
    // so a stalled transfer fails instead of hanging.
    bool waitForRecords(int count)
    {
        return QTest::qWaitFor([&] { return records.size() >= count; }, 20000);
    }
    QList<JournalEntry> journal() const
    {
        return Journal(dir.filePath(QStringLiteral("journal.csv"))).read();
    }
    // Sorted by name, and only the .bin files are counted. The .sf written beside each backup
    // stays out of the count.
    QStringList backupNames() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir dir;
    UnitProtocol unit;
    SimulatedLine line;
    HeadlessHost host;
    Engine engine;
    TransferRecorder recorder;
    Verifier verifier;
    BackupFirst backupFirst;
    QList<TransferRecord> records;
    QList<VerifyResult> verdicts;
};

} // namespace

// Lets the Action column of recordsEveryTransfer_data hold enum values.
Q_DECLARE_METATYPE(Action)

class tst_Recorder : public QObject
{
    Q_OBJECT

private slots:
    void recordsEveryTransfer_data();
    void recordsEveryTransfer();
    void journalLineSaysWhatHappened();
    void aPortThatWillNotOpenIsJournaled();
    void recordsCanBeTurnedOff_data();
    void recordsCanBeTurnedOff();
    void aBackupThatCannotBeKeptStopsTheDownloadAfterIt();
    void aSessionStartedMeanwhileTakesThePlaceOfTheDownload();
    void aVerifyUnderWayEndsWhenAnotherStarts();
};

void tst_Recorder::recordsEveryTransfer_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<UnitFaults>("faults");
    QTest::addColumn<QStringList>("journal"); // direction outcome [half-written]
    QTest::addColumn<QStringList>("backups"); // the kinds, in order

    UnitFaults f;
    QTest::newRow("download") << Action::Download << f << QStringList{"download success"}
                              << QStringList{"download"};
    QTest::newRow("upload") << Action::Upload << f << QStringList{"upload success"}
                            << QStringList{"upload"};
    QTest::newRow("verify of a unit that keeps what it is sent")
        << Action::DownloadAndVerify << f << QStringList{"download success", "verify success"}
        << QStringList{"download"};
    QTest::newRow("backup first") << Action::BackupFirst << f
                                  << QStringList{"backup success", "download success"}
                                  << QStringList{"backup", "download"};

    f = {};
    // This applies to the verify row only. f is reset before each group so faults from one row do
    // not carry into the next.
    f.stuckCells = {652 + 3}; // the 4th character of Alarm Dial No.1
    QTest::newRow("verify of a unit that does not keep a byte")
        << Action::DownloadAndVerify << f << QStringList{"download success", "verify verify failed"}
        << QStringList{"download", "verify"};

    f = {};
    f.silentAfter = 4; // connect, prepare, two chunks
    QTest::newRow("download given up after two chunks")
        << Action::Download << f << QStringList{"download Command Over Time half"} << QStringList{};
    // By the count given for silentAfter = 4, the unit now falls silent before any chunk. So the
    // journal line carries no half mark, unlike the row above.
    f.silentAfter = 1;
    QTest::newRow("download given up before a chunk")
        << Action::Download << f << QStringList{"download Command Over Time"} << QStringList{};
    f.silentAfter = 5;
    QTest::newRow("upload given up")
        << Action::Upload << f << QStringList{"upload Command Over Time"} << QStringList{};
    f.silentAfter = 36 + 5; // the download's 36 replies, then part of the read
    QTest::newRow("verify whose read is given up")
        << Action::DownloadAndVerify << f
        << QStringList{"download success", "verify Command Over Time"} << QStringList{"download"};
    f.silentAfter = 10;
    QTest::newRow("backup first whose read is given up")
        << Action::BackupFirst << f << QStringList{"backup Command Over Time"} << QStringList{};
}

// Each row starts its action and waits for as many records as expected journal lines. It then
// compares the journal's direction and outcome, and checks each kept backup's bytes against the
// memory the transfer found or left.
void tst_Recorder::recordsEveryTransfer()
{
    QFETCH(Action, action);
    QFETCH(UnitFaults, faults);
    QFETCH(QStringList, journal);
    QFETCH(QStringList, backups);
    Rig rig(faults);
    const QByteArray before = pattern();
    rig.unit.setMemory(before);

    switch (action) {
    case Action::Download:
        rig.engine.session().startDownload();
        break;
    case Action::Upload:
        rig.engine.session().startUpload();
        break;
    case Action::DownloadAndVerify:
        rig.engine.session().startDownload();
        QVERIFY(rig.waitForRecords(1));
        rig.verifier.start(rig.records.first().report.image);
        break;
    case Action::BackupFirst:
        rig.backupFirst.start();
        break;
    }
    // The verify of DownloadAndVerify has already been started by now, so waiting for all rows'
    // lines here covers both transfers.
    QVERIFY(rig.waitForRecords(int(journal.size())));
    QVERIFY(QTest::qWaitFor([&] { return !rig.engine.activeSession(); }, 20000));
    // The session is over, so any record beyond the expected count would have arrived by now.
    QCOMPARE(rig.records.size(), journal.size()); // nothing more followed

    QStringList lines;
    for (const JournalEntry &e : rig.journal())
        lines << (e.direction + u' ' + outcomeText(e.outcome) +
                  (e.halfWritten ? QStringLiteral(" half") : QString()));
    QCOMPARE(lines, journal);

    // Every backup holds the unit's memory as the transfer found or left it.
    QStringList kinds;
    for (const TransferRecord &record : rig.records) {
        if (record.backup.isEmpty())
            continue;
        kinds << record.direction;
        // A backup taken before a download holds what the unit had, which here is the pattern set
        // above. Every other backup holds the image the transfer itself carried.
        const QByteArray held = record.direction == u"backup" ? before : record.report.image;
        QCOMPARE(readBytes(record.backup), held);
        // chopped(4) drops ".bin", so each backup must have a profile file of the same stem beside
        // it.
        QVERIFY(QFile::exists(record.backup.chopped(4) + QStringLiteral(".sf")));
    }
    QCOMPARE(kinds, backups);
    QCOMPARE(rig.backupNames().size(), backups.size());
    // The last backup holds what the unit holds now.
    for (auto r = rig.records.crbegin(); r != rig.records.crend(); ++r) {
        if (!r->backup.isEmpty()) {
            QCOMPARE(readBytes(r->backup), rig.unit.memory());
            break;
        }
    }
}

void tst_Recorder::journalLineSaysWhatHappened()
{
    UnitFaults faults;
    // Cell 655 is 652 + 3, the same cell the data rows name as the 4th character of Alarm Dial
    // No.1. That makes the verify report a difference in call1.
    faults.stuckCells = {655};
    Rig rig(faults);
    // The profile name holds a comma and a space, and must read back from the journal exactly as
    // set.
    rig.recorder.setProfileFile(QStringLiteral("/home/a/grandma, new.sf"));
    rig.backupFirst.start();
    // The two records are the backup and then the download. The verify runs against the image the
    // download sent.
    QVERIFY(rig.waitForRecords(2));
    rig.verifier.start(rig.records.last().report.image);
    QVERIFY(rig.waitForRecords(3));

    const QList<JournalEntry> lines = rig.journal();
    QCOMPARE(lines.size(), 3);
    const JournalEntry &backup = lines[0];
    const JournalEntry &download = lines[1];
    const JournalEntry &verify = lines[2];
    QCOMPARE(backup.profile, QString()); // what the unit held is no profile's
    QCOMPARE(backup.sim, QString());     // the erased unit had none
    QCOMPARE(download.profile, QStringLiteral("/home/a/grandma, new.sf"));
    QCOMPARE(download.sim, QStringLiteral("+4930123456"));
    QCOMPARE(download.port, QStringLiteral("com1"));
    QCOMPARE(download.version, programVersion());
    QCOMPARE(download.sha256,
             QString::fromLatin1(
                 QCryptographicHash::hash(rig.records[1].report.image, QCryptographicHash::Sha256)
                     .toHex()));
    QCOMPARE(download.backup, QFileInfo(rig.records[1].backup).fileName());
    // The journal's time must match the moment the transfer ended, to within a millisecond.
    QVERIFY(qAbs(download.time.msecsTo(rig.records[1].report.ended)) < 1);
    QCOMPARE(outcomeText(verify.outcome), QStringLiteral("verify failed"));
    QCOMPARE(verify.detail, QStringLiteral("differs: call1"));
    QCOMPARE(verify.profile, download.profile);
    QCOMPARE(verify.sha256,
             QString::fromLatin1(
                 QCryptographicHash::hash(rig.unit.memory(), QCryptographicHash::Sha256).toHex()));
    QCOMPARE(rig.verdicts.size(), 1);
    QCOMPARE(rig.verdicts[0].differences.size(), 1);
    QCOMPARE(rig.verdicts[0].differences[0].key, QStringLiteral("call1"));
    QCOMPARE(rig.verdicts[0].differences[0].first, QStringLiteral("\"+4930999\""));
    QCOMPARE(rig.verdicts[0].differences[0].second, QStringLiteral("\"+49\""));
}

// The journal is read with no wait after the start calls. So a port that will not open must have
// both lines written by the time those calls return.
void tst_Recorder::aPortThatWillNotOpenIsJournaled()
{
    QTemporaryDir dir;
    FakeLink link;
    link.failOpen = true;
    HeadlessHost host;
    Engine engine(host, link, kTiming);
    TransferRecorder::Options options;
    options.folder = dir.path();
    TransferRecorder recorder(engine, options);
    Verifier verifier(engine);
    recorder.watch(verifier);
    engine.fields().setPortName(QStringLiteral("/dev/ttyUSB7"));
    engine.session().startDownload();
    // Nothing is downloaded, so the verify is handed an image of its own, all 0xFF.
    verifier.start(QByteArray(3584, char(0xFF)));
    const QList<JournalEntry> lines = Journal(dir.filePath(QStringLiteral("journal.csv"))).read();
    QCOMPARE(lines.size(), 2);
    for (const JournalEntry &line : lines) {
        QCOMPARE(outcomeText(line.outcome), QStringLiteral("port error"));
        QCOMPARE(line.detail, QStringLiteral("no such device"));
        QCOMPARE(line.port, QStringLiteral("/dev/ttyUSB7"));
        QVERIFY(!line.halfWritten);
    }
    QCOMPARE(lines[0].direction, QStringLiteral("download"));
    QVERIFY(!lines[0].sha256.isEmpty()); // of the settings it would have sent
    QCOMPARE(lines[1].direction, QStringLiteral("verify"));
    QVERIFY(lines[1].sha256.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.bin")}).size(), 0);
}

void tst_Recorder::recordsCanBeTurnedOff_data()
{
    QTest::addColumn<bool>("backups");
    QTest::addColumn<bool>("journal");
    QTest::newRow("no backup") << false << true;
    QTest::newRow("no journal") << true << false;
    QTest::newRow("neither") << false << false;
}

void tst_Recorder::recordsCanBeTurnedOff()
{
    QFETCH(bool, backups);
    QFETCH(bool, journal);
    TransferRecorder::Options options;
    options.backups = backups;
    options.journal = journal;
    Rig rig({}, options);
    rig.engine.session().startDownload();
    QVERIFY(rig.waitForRecords(1));
    QCOMPARE(rig.backupNames().size(), backups ? 1 : 0);
    QCOMPARE(QFile::exists(rig.dir.filePath(QStringLiteral("journal.csv"))), journal);
    // Turning backups or the journal off is not reported as a problem on the record.
    QCOMPARE(rig.records.first().problem, QString());
}

void tst_Recorder::aBackupThatCannotBeKeptStopsTheDownloadAfterIt()
{
    QTemporaryDir dir;
    // A plain file named "file" stands where the backup folder's parent would have to be. That
    // makes the folder impossible to create.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    UnitProtocol unit;
    unit.setMemory(pattern());
    SimulatedLine line(unit);
    HeadlessHost host;
    Engine engine(host, line, kTiming);
    TransferRecorder::Options options;
    options.folder = dir.filePath(QStringLiteral("file/backups")); // cannot be made
    TransferRecorder recorder(engine, options);
    BackupFirst backupFirst(engine, recorder);
    QSignalSpy refused(&backupFirst, &BackupFirst::refused);
    QSignalSpy started(&backupFirst, &BackupFirst::downloadStarted);
    backupFirst.start();
    QVERIFY(refused.wait(20000));
    // The refused signal carries the backup's TransferRecord as its first argument.
    const auto record = refused.first().first().value<TransferRecord>();
    QCOMPARE(int(record.report.outcome), int(Outcome::Success)); // the read went well
    QVERIFY(record.problem.contains(QStringLiteral("The backup was not saved")));
    // A session starting within 300 ms would mean the download went ahead despite the lost backup,
    // so qWaitFor must time out here.
    QVERIFY(!QTest::qWaitFor([&] { return engine.activeSession().has_value(); }, 300));
    QCOMPARE(started.size(), 0);
    QCOMPARE(unit.memory(), pattern()); // nothing was written
    // No write command reached the unit at all, not merely a memory that happened to end up
    // unchanged.
    for (const DeviceFrame &command : unit.commands())
        QVERIFY(command.command != WriteChunk);
}

void tst_Recorder::aSessionStartedMeanwhileTakesThePlaceOfTheDownload()
{
    // Read Settings pressed the moment the backup is kept, before the download starts:
    // the user's session goes on, and no download starts over it.
    Rig rig;
    rig.unit.setMemory(pattern());
    // The connection is queued, so the upload starts from the event loop after the backup record,
    // in the gap before the download would begin.
    QObject::connect(
        &rig.recorder, &TransferRecorder::recorded, &rig.engine,
        [&](const TransferRecord &record) {
            if (record.direction == u"backup")
                rig.engine.session().startUpload();
        },
        Qt::QueuedConnection);
    // Created after the connect above, so the test's handler on the recorded signal is connected
    // first. The rig's own BackupFirst is never started here.
    BackupFirst backupFirst(rig.engine, rig.recorder); // its download comes after the click
    QSignalSpy started(&backupFirst, &BackupFirst::downloadStarted);
    backupFirst.start();
    QVERIFY(rig.waitForRecords(2));
    QVERIFY(QTest::qWaitFor([&] { return !rig.engine.activeSession(); }, 20000));
    // The second record is the user's upload, so the download that would have followed the backup
    // never ran.
    QCOMPARE(rig.records[1].direction, QStringLiteral("upload"));
    QCOMPARE(rig.records.size(), 2);
    QCOMPARE(started.size(), 0);
    QVERIFY(!backupFirst.running());
    QCOMPARE(rig.unit.memory(), pattern());
}

void tst_Recorder::aVerifyUnderWayEndsWhenAnotherStarts()
{
    UnitFaults faults;
    // The latency keeps the first read going long enough for the second start to land in the
    // middle of it.
    faults.latency = 2ms;
    Rig rig(faults);
    rig.verifier.start(QByteArray(3584, char(0xFF)));
    // The wait lasts until a session is under way and past polling, so the second start interrupts
    // a read that has begun.
    QVERIFY(QTest::qWaitFor(
        [&] { return rig.engine.activeSession().has_value() && !rig.engine.session().polling(); },
        5000));
    rig.verifier.start(pattern());
    QVERIFY(rig.waitForRecords(2));
    QCOMPARE(rig.verdicts.size(), 2);
    // The interrupted read ends as Stopped rather than being lost. Its verdict and journal line
    // are still recorded.
    QCOMPARE(int(rig.verdicts[0].readBack.outcome), int(Outcome::Stopped));
    QVERIFY(rig.verdicts[1].completed());
    QCOMPARE(rig.verdicts[1].expected, pattern()); // each read with its own image
    QCOMPARE(rig.verdicts[0].expected, QByteArray(3584, char(0xFF)));
    QCOMPARE(rig.journal().size(), 2);
    QCOMPARE(outcomeText(rig.journal()[0].outcome), QStringLiteral("stopped"));
}

// Tests run without a GUI application object, under Qt Test's default per-function timeout.
QTEST_GUILESS_MAIN(tst_Recorder)
#include "tst_recorder.moc"
