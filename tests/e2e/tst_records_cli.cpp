// The records through the command-line tool against the simulated unit: download
// --verify and --backup-first, show, diff, the backups and journal every transfer leaves,
// and the refusal of bad input.
#include "PtyUnit.h"
#include "SettingLines.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QtTest>
#include <sys/stat.h>

using namespace talvimo;

// Drives the tool's download, upload, show and diff commands as a child process against a
// simulated unit, and checks their exit codes, messages, backups and journal. Each test starts
// from a fresh TestHome made in init; saveProfile writes a FieldModel into it, the journal is read
// back with Journal, and backups are listed by name. pattern() gives a recognisable image that is
// not the profile's, so a backup of what the unit held can be told apart from what was written.
// The metatype declaration lets UnitFaults serve as a QTest data column, so each row can start the
// simulated unit with its own faults.
Q_DECLARE_METATYPE(talvimo::unitsim::UnitFaults)

namespace {

QByteArray pattern()
{
    // 3584 bytes, one fewer than the long.bin file the refusal rows reject as an image with a byte
    // too many.
    QByteArray bytes(3584, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(((i * 7 + 1) & 0x7F) | 0x20); // printable, no line breaks
    return bytes;
}

// The profile the tests send: a few values of each kind.
std::unique_ptr<FieldModel> grandma()
{
    // Fresh on each call so every comparison uses identical values; edt_own names the backups as
    // _download_+4917012345, and edt_dsh1 adds a bare number beside the texts.
    auto fields = std::make_unique<FieldModel>();
    fields->setText(fieldIndex(u"edt_own"), QStringLiteral("+4917012345"));
    fields->setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123456"));
    fields->setText(fieldIndex(u"edt_wdt1"), QStringLiteral("Oma ist nicht aufgestanden."));
    fields->setText(fieldIndex(u"edt_dsh1"), QStringLiteral("7"));
    fields->setText(fieldIndex(u"edt_mm"), QStringLiteral("1234"));
    return fields;
}

// The keys the lines of a diff name: the word after the label column.
QStringList keysOf(const QList<QByteArray> &lines)
{
    QStringList keys;
    // Lazily skips to the first non-space followed by two or more spaces, then captures the next
    // word when two spaces follow it; for "Alarm Dial No.1  call1  ..." that gives call1.
    static const QRegularExpression column(QStringLiteral("^.*?\\S  +(\\S+)  "));
    for (const QByteArray &line : lines)
        keys << column.match(QString::fromUtf8(line)).captured(1);
    return keys;
}

} // namespace

class tst_RecordsCli : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void verify_data();
    void verify();
    void backupFirstKeepsWhatTheUnitHeld();
    void diffOfProfiles_data();
    void diffOfProfiles();
    void showPrintsEverySetting_data();
    void showPrintsEverySetting();
    void uploadPrintsWhatShowPrints();
    void everyTransferIsRecorded_data();
    void everyTransferIsRecorded();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void aClockSetAheadOnceLosesNothingJustWritten();
    void aUnitThatNeverAnswersIsJournalledSo();

private:
    QString saveProfile(const QString &name, const FieldModel &fields);

    std::unique_ptr<TestHome> m_home;
};

void tst_RecordsCli::init()
{
    m_home = std::make_unique<TestHome>(); // a fresh data folder for each test
}

// Returns an empty path when saving fails, so callers get no path rather than one to a file that
// may not exist.
QString tst_RecordsCli::saveProfile(const QString &name, const FieldModel &fields)
{
    const QString path = m_home->path() + u'/' + name;
    if (!SaveProfile(fields, path))
        return {};
    return path;
}

void tst_RecordsCli::verify_data()
{
    QTest::addColumn<unitsim::UnitFaults>("faults");
    QTest::addColumn<char>("fill");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("named"); // what the differing lines name

    // One fault set is reused down the rows; each row replaces stuckCells, so no row inherits the
    // previous row's cells.
    unitsim::UnitFaults f;
    QTest::newRow("a unit that keeps what it is sent") << f << char(0xFF) << 0 << QStringList{};
    f.stuckCells = {652 + 5}; // in Alarm Dial No.1
    // A stuck cell inside the number holds the fill instead of what was sent, so verify exits 6
    // and the only differing line names call1.
    QTest::newRow("a cell of a telephone number") << f << char(0xFF) << 6 << QStringList{"call1"};
    f.stuckCells = {20};
    QTest::newRow("a cell of a medicine hour") << f << char(0x00) << 6 << QStringList{"dsh1"};
    f.stuckCells = {1024 + 40, 0};
    // Two stuck cells in two fields give two differing lines, one per field.
    QTest::newRow("two fields") << f << char(0x00) << 6 << QStringList{"wdt1", "mm"};
    f.stuckCells = {0x300};
    // A cell in no field still differs, and its line carries - where a key would stand.
    QTest::newRow("a byte outside every field") << f << char(0x00) << 6 << QStringList{"-"};
    f.stuckCells = {652 + 15}; // behind the number, where the unit keeps 0xFF anyway
    // Exit 0: the stuck cell's fill equals what is sent there, so a stuck cell alone does not fail
    // verify.
    QTest::newRow("a cell that holds what is sent") << f << char(0xFF) << 0 << QStringList{};
}

void tst_RecordsCli::verify()
{
    QFETCH(unitsim::UnitFaults, faults);
    QFETCH(char, fill);
    QFETCH(int, exitCode);
    QFETCH(QStringList, named);
    unitsim::PtyUnit unit(faults, fill);
    QVERIFY(unit.open());
    const QString profile = saveProfile(QStringLiteral("grandma.sf"), *grandma());

    const Run run =
        runTool({"download", "--port", unit.devicePath(), "--profile", profile, "--verify"});
    QCOMPARE(run.exitCode, exitCode);
    // The download itself succeeds in every row; only the read-back comparison decides the exit
    // code.
    QVERIFY2(run.err.contains("DownLoad Success"), run.err.constData());
    QCOMPARE(run.err.contains("Verified: the unit holds exactly what was sent."), exitCode == 0);
    QCOMPARE(run.err.contains("Verify failed"), exitCode == 6);
    // The lines on standard output name exactly the differing fields, in the row's order.
    QCOMPARE(keysOf(run.lines()), named);

    const QList<JournalEntry> journal = Journal(m_home->journal()).read();
    QCOMPARE(journal.size(), 2);
    QCOMPARE(journal[0].direction, QStringLiteral("download"));
    // The verify is journalled as its own line after the download, and it carries the profile's
    // path.
    QCOMPARE(journal[1].direction, QStringLiteral("verify"));
    QCOMPARE(outcomeText(journal[1].outcome),
             exitCode == 0 ? QStringLiteral("success") : QStringLiteral("verify failed"));
    QCOMPARE(journal[1].profile, profile);
    // A unit that holds other bytes than were sent is kept as it is.
    const QStringList backups =
        QDir(m_home->backupsDir()).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    // On a mismatch the read-back is kept as a second backup, and the newest backup always matches
    // the unit's memory.
    QCOMPARE(backups.size(), exitCode == 0 ? 1 : 2);
    QCOMPARE(readBytes(m_home->backupsDir() + u'/' + backups.last()), unit.protocol().memory());
}

void tst_RecordsCli::backupFirstKeepsWhatTheUnitHeld()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    // The unit starts with pattern(), so the backup taken first must hold pattern and not the
    // profile.
    unit.protocol().setMemory(pattern());
    const QString profile = saveProfile(QStringLiteral("grandma.sf"), *grandma());
    const Run run =
        runTool({"download", "--port", unit.devicePath(), "--profile", profile, "--backup-first"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(unit.protocol().memory(), downloadImage(*grandma()));

    const QStringList backups =
        QDir(m_home->backupsDir()).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    // Sorted by name, the backup comes before the download, as the names begin with the time they
    // were written.
    QCOMPARE(backups.size(), 2);
    QVERIFY(backups[0].contains(QStringLiteral("_backup")));
    QCOMPARE(readBytes(m_home->backupsDir() + u'/' + backups[0]), pattern());
    QVERIFY(backups[1].contains(QStringLiteral("_download_+4917012345")));
    QCOMPARE(readBytes(m_home->backupsDir() + u'/' + backups[1]), downloadImage(*grandma()));
    // The backups folder's path is printed so the user can find the saved copy.
    QVERIFY(run.err.contains("Backup: " + QFile::encodeName(m_home->backupsDir())));

    // Without a backup nothing is written: a unit that never answers keeps its settings.
    unitsim::UnitFaults silent;
    silent.silentAfter = 3;
    unitsim::PtyUnit mute(silent);
    QVERIFY(mute.open());
    mute.protocol().setMemory(pattern());
    const Run refused =
        runTool({"download", "--port", mute.devicePath(), "--profile", profile, "--backup-first"});
    // Exit 3 with the unit's memory still pattern(): without a finished backup the download is not
    // attempted.
    QCOMPARE(refused.exitCode, 3);
    QVERIFY(refused.err.contains("nothing was written"));
    QCOMPARE(mute.protocol().memory(), pattern());
}

void tst_RecordsCli::diffOfProfiles_data()
{
    QTest::addColumn<QStringList>("changes"); // control=value
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("the profile itself") << QStringList{} << 0 << QStringList{};
    QTest::newRow("one number") << QStringList{"edt_call1=+4930999"} << 6 << QStringList{"call1"};
    // Five changes to fields of different kinds give five differing keys, one per field.
    QTest::newRow("one of each kind") << QStringList{"edt_own=+4917099", "edt_wdt1=Oma schläft.",
                                                     "edt_mm=4321", "edt_gkh1=23", "edt_xjsj=12"}
                                      << 6 << QStringList{"own", "wdt1", "mm", "gkh1", "xjsj"};
    QTest::newRow("a text emptied") << QStringList{"edt_r2="} << 6 << QStringList{"r2"};
    // cbox_com is the port, which the profile stores but the unit does not hold, so diff sees no
    // difference.
    QTest::newRow("the port is no setting of the unit")
        << QStringList{"cbox_com=com4"} << 0 << QStringList{};
}

void tst_RecordsCli::diffOfProfiles()
{
    QFETCH(QStringList, changes);
    QFETCH(int, exitCode);
    QFETCH(QStringList, keys);
    const QString a = saveProfile(QStringLiteral("a.sf"), *grandma());
    FieldModel changed;
    LoadProfile(changed, a);
    for (const QString &change : changes) {
        const QString control = change.section(u'=', 0, 0);
        const QString value = change.section(u'=', 1);
        // The port is set through its own setter, since it is not a unit field reached by
        // fieldIndex.
        if (control == u"cbox_com")
            changed.setPortName(value);
        else
            changed.setText(fieldIndex(control), value);
    }
    const QString b = saveProfile(QStringLiteral("b.sf"), changed);

    // Comparing a file with itself prints nothing to standard output and exits 0.
    const Run self = runTool({"diff", a, a});
    QCOMPARE(self.exitCode, 0);
    QCOMPARE(self.out, QByteArray());

    const Run run = runTool({"diff", a, b});
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(keysOf(run.lines()), keys);
    // When nothing differs the verdict goes to standard error, leaving standard output empty.
    if (exitCode == 0)
        QVERIFY(run.err.contains("Both hold exactly the same settings."));
    // The other way round, the same keys.
    QCOMPARE(keysOf(runTool({"diff", b, a}).lines()), keys);
}

void tst_RecordsCli::showPrintsEverySetting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a profile") << "profile";
    QTest::newRow("an image file") << "image";
    QTest::newRow("a unit") << "port";
}

void tst_RecordsCli::showPrintsEverySetting()
{
    QFETCH(QString, kind);
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    // The unit holds the profile's image, so all three sources carry the same settings and must
    // print the same.
    unit.protocol().setMemory(downloadImage(*grandma()));
    QString source = saveProfile(QStringLiteral("grandma.sf"), *grandma());
    if (kind == u"image") {
        source = m_home->path() + QStringLiteral("/unit.bin");
        QVERIFY(writeBytes(source, downloadImage(*grandma())));
    } else if (kind == u"port") {
        // The port: form makes show read the unit over that device.
        source = QStringLiteral("port:") + unit.devicePath();
    }
    const Run run = runTool({"show", source});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.lines();
    // The count of 56 lines fixes the full list, from the SIM number first to the siren setting
    // last.
    QCOMPARE(lines.size(), 56);
    QVERIFY(lines[0].startsWith("SIMCard No.  "));
    QVERIFY(listsSetting(QString::fromUtf8(lines[0]), "own", "\"+4917012345\""));
    QVERIFY(listsSetting(QString::fromUtf8(run.out), "call1", "\"+4930123456\""));
    QVERIFY(listsSetting(QString::fromUtf8(run.out), "mm", "\"1234\""));
    // Numbers print bare and texts in quotes, as listsSetting compares them.
    QVERIFY(listsSetting(QString::fromUtf8(run.out), "dsh1", "7"));
    // xjsj is not set by grandma(), so its 24 comes from the model and the image alone, the same
    // from every source.
    QVERIFY(listsSetting(QString::fromUtf8(run.out), "xjsj", "24"));
    QVERIFY(lines[55].startsWith("Siren on any Panic Button  "));
    QVERIFY(listsSetting(QString::fromUtf8(lines[55]), "sirenPanicButton", "off"));
    // Every source of the same settings shows the same.
    QCOMPARE(run.out, runTool({"show", saveProfile(QStringLiteral("again.sf"), *grandma())}).out);
}

void tst_RecordsCli::uploadPrintsWhatShowPrints()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    unit.protocol().setMemory(downloadImage(*grandma()));
    // upload reads the unit and prints its settings to standard output in the same form as show.
    const Run upload = runTool({"upload", "--port", unit.devicePath()});
    QCOMPARE(upload.exitCode, 0);
    const Run show = runTool({"show", "port:" + unit.devicePath()});
    QCOMPARE(upload.out, show.out);
    // The printed keys drop the edt_ prefix of the control names.
    QVERIFY(!upload.out.contains("edt_"));
}

void tst_RecordsCli::everyTransferIsRecorded_data()
{
    QTest::addColumn<QStringList>("arguments"); // PORT and PROFILE stand for themselves
    QTest::addColumn<QStringList>("journal");   // direction and outcome of each line
    QTest::addColumn<int>("backups");

    QTest::newRow("download") << QStringList{"download", "--port", "PORT", "--profile", "PROFILE"}
                              << QStringList{"download success"} << 1;
    QTest::newRow("upload") << QStringList{"upload", "--port", "PORT"}
                            << QStringList{"upload success"} << 1;
    QTest::newRow("upload into a profile")
        << QStringList{"upload", "--port", "PORT", "--profile", "PROFILE"}
        << QStringList{"upload success"} << 1;
    // Reading a unit for show or diff is journalled as an upload and backed up like one.
    QTest::newRow("show of a unit")
        << QStringList{"show", "port:PORT"} << QStringList{"upload success"} << 1;
    QTest::newRow("diff of a unit and a profile")
        << QStringList{"diff", "PROFILE", "port:PORT"} << QStringList{"upload success"} << 1;
    // Backup first and verify each add a journal line, but there are only two backups: the
    // verified read-back matches what was sent, so it is not kept again.
    QTest::newRow("download, backup first, verify")
        << QStringList{"download", "--port", "PORT", "--backup-first", "--verify"}
        << QStringList{"backup success", "download success", "verify success"} << 2;
    QTest::newRow("no backup") << QStringList{"download", "--port", "PORT", "--no-backup"}
                               << QStringList{"download success"} << 0;
    // --no-journal writes no line, but the backup is still kept.
    QTest::newRow("no journal") << QStringList{"upload", "--port", "PORT", "--no-journal"}
                                << QStringList{} << 1;
    // The port cannot open, so one line records the port error and no backup exists.
    QTest::newRow("a port that will not open")
        << QStringList{"download", "--port", "/dev/talvimo-no-such-port"}
        << QStringList{"download port error"} << 0;
}

void tst_RecordsCli::everyTransferIsRecorded()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, journal);
    QFETCH(int, backups);
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    unit.protocol().setMemory(pattern());
    const QString profile = saveProfile(QStringLiteral("grandma.sf"), *grandma());
    // Placeholders are replaced in place through the reference, with both replacements chained on
    // each argument.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("PORT"), unit.devicePath())
            .replace(QStringLiteral("PROFILE"), profile);
    const Run run = runTool(arguments);
    // Exit codes other than 0, 2 and 6 mean the run failed outright; its standard error is printed
    // to show why.
    QVERIFY2(run.exitCode == 0 || run.exitCode == 2 || run.exitCode == 6, run.err.constData());

    QStringList lines;
    for (const JournalEntry &e : Journal(m_home->journal()).read())
        lines << e.direction + u' ' + outcomeText(e.outcome);
    QCOMPARE(lines, journal);
    const QStringList files =
        QDir(m_home->backupsDir()).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), backups);
    if (backups > 0) // the last backup holds what the unit holds now
        QCOMPARE(readBytes(m_home->backupsDir() + u'/' + files.last()), unit.protocol().memory());
}

// A clock once set ahead left backups and traces named in a year to come: what a transfer
// writes today is kept, the journal's backup is there, and what went instead is said.
void tst_RecordsCli::aClockSetAheadOnceLosesNothingJustWritten()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    // Made before the tool runs, so the old backups can be placed in it first.
    QVERIFY(QDir().mkpath(m_home->backupsDir()));
    // Twelve backups of the unit, written over the last days with the names of a year to
    // come: it keeps its first and its newest ten.
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 12; ++i) {
        // Names run from 2099-01-01_00-00-00 through 11, and each file is created empty by opening
        // it for writing.
        QFile file(QStringLiteral("%1/2099-01-01_00-00-%2.000_download_+4917012345.bin")
                       .arg(m_home->backupsDir())
                       .arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Modification times run from 12 days ago for 00 to 1 day ago for 11, so by age they are
        // ordered as by name.
        QVERIFY(file.setFileTime(now.addDays(i - 12), QFileDevice::FileModificationTime));
    }
    // Twenty traces written while the clock was set ahead: their age cannot be told.
    const QString traces = m_home->path() + QStringLiteral("/cache/traces");
    QVERIFY(QDir().mkpath(traces));
    for (int i = 1; i <= 20; ++i) {
        // Names run from 20990101 through 20990120, each with a modification time on that same
        // future day.
        QFile file(QStringLiteral("%1/209901%2-000000-000-1-download.trace")
                       .arg(traces)
                       .arg(i, 2, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(QDateTime(QDate(2099, 1, i), QTime(0, 0)),
                                 QFileDevice::FileModificationTime));
    }
    const QString profile = saveProfile(QStringLiteral("grandma.sf"), *grandma());
    const Run run = runTool({"download", "--port", unit.devicePath(), "--profile", profile});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QList<JournalEntry> journal = Journal(m_home->journal()).read();
    QCOMPARE(journal.size(), 1);
    QVERIFY(!journal[0].backup.isEmpty());
    const QString backup = m_home->backupsDir() + u'/' + journal[0].backup;
    // The backup named in the journal holds what the unit holds, so today's file was kept although
    // its name sorts before the 2099 names.
    QCOMPARE(readBytes(backup), unit.protocol().memory());
    QVERIFY(QFile::exists(m_home->backupsDir() +
                          QStringLiteral("/2099-01-01_00-00-00.000_download_+4917012345.bin")));
    QVERIFY(!QFile::exists(m_home->backupsDir() +
                           QStringLiteral("/2099-01-01_00-00-01.000_download_+4917012345.bin")));
    // 13 files before pruning: 00, today's and 03 to 11 make the 11 kept, and 01 and 02 are the 2
    // removed.
    QCOMPARE(QDir(m_home->backupsDir()).entryList({QStringLiteral("*.bin")}, QDir::Files).size(),
             11);
    QVERIFY2(run.err.contains("The backups folder keeps each unit's first backup and its newest "
                              "10, and removed 2 backups, 2099-01-01_00-00-01.000_download_"
                              "+4917012345 and 2099-01-01_00-00-02.000_download_+4917012345: "
                              "their names sort after backups it keeps"),
             run.err.constData());

    const QStringList kept = QDir(traces).entryList({QStringLiteral("*.trace")}, QDir::Files);
    // All 20 future traces go, since their age cannot be told, and only this run's trace stays.
    QCOMPARE(kept.size(), 1);
    QVERIFY2(!kept.first().startsWith(u"2099"), qPrintable(kept.join(u' '))); // today's
    QVERIFY2(run.err.contains("The traces folder keeps the traces of the last 30 days, and "
                              "removed 20 traces, 20990101-000000-000-1-download.trace"),
             run.err.constData());
}

// A unit that never answers the connect poll is journalled so, not as stopped.
void tst_RecordsCli::aUnitThatNeverAnswersIsJournalledSo()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    // An unpowered unit never answers the connect poll; a timeout of 1 keeps the run short.
    unit.setPowered(false);
    const Run run = runTool({"download", "--port", unit.devicePath(), "--connect-timeout", "1"});
    // Exit 4 is the no-answer code, kept apart from stopped or failed transfers.
    QCOMPARE(run.exitCode, 4);
    const QList<JournalEntry> journal = Journal(m_home->journal()).read();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0].outcome, Outcome::NoAnswer);
    QCOMPARE(journal[0].detail, QStringLiteral("the unit never answered"));
    // Nothing reached the unit, so the entry is not marked half written.
    QVERIFY(!journal[0].halfWritten);
    // The raw line spells the outcome as no answer, next to the direction and the port.
    QVERIFY(readBytes(m_home->journal())
                .contains(",download," + unit.devicePath().toUtf8() + ",no answer,"));
}

void tst_RecordsCli::badInputIsRefused_data()
{
    QTest::addColumn<QStringList>("arguments"); // DIR stands for a temporary folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("a missing file")
        << QStringList{"show", "DIR/missing.sf"} << 8 << "DIR/missing.sf: The file does not exist.";
    QTest::newRow("a folder") << QStringList{"show", "DIR"} << 8 << "is a folder";
    QTest::newRow("a device") << QStringList{"diff", "DIR/a.sf", "/dev/zero"} << 8
                              << "/dev/zero: The name is no regular file";
    QTest::newRow("a pipe") << QStringList{"show", "DIR/pipe"} << 8 << "is no regular file";
    QTest::newRow("neither a profile nor an image")
        << QStringList{"show", "DIR/random.dat"} << 8 << "neither a profile";
    // 3585 bytes is one more than pattern(), the image size, and the message gives the count.
    QTest::newRow("an image with a byte too many")
        << QStringList{"show", "DIR/long.bin"} << 8 << "it has 3585 bytes";
    QTest::newRow("binary named as a profile")
        << QStringList{"show", "DIR/binary.sf"} << 8 << "binary.sf: The file ";
    // A form that is neither a file path nor port: is a usage error, exit 1, not a file error.
    QTest::newRow("an unknown form")
        << QStringList{"show", "tcp:192.0.2.1"} << 1 << "\"tcp:192.0.2.1\" is no SOURCE";
    QTest::newRow("a port without a device")
        << QStringList{"diff", "DIR/a.sf", "port:"} << 1 << "needs a device";
    QTest::newRow("no source") << QStringList{"show"} << 1 << "takes one SOURCE";
    QTest::newRow("one source to diff")
        << QStringList{"diff", "DIR/a.sf"} << 1 << "takes two SOURCEs";
    // The file is checked before the port is opened, so the missing file is reported with 8 rather
    // than as a port error, and no journal appears.
    QTest::newRow("a bad file before any unit is read")
        << QStringList{"diff", "port:/dev/talvimo-no-such-port", "DIR/missing.sf"} << 8
        << "does not exist";
    // The two options contradict each other and are refused before the port x is ever opened.
    QTest::newRow("backup first without backups")
        << QStringList{"download", "--port", "x", "--backup-first", "--no-backup"} << 1
        << "exclude each other";
    // A negative timeout is refused with a message naming the option.
    QTest::newRow("a bad timeout")
        << QStringList{"show", "--connect-timeout", "-1", "DIR/a.sf"} << 1 << "--connect-timeout";
}

void tst_RecordsCli::badInputIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const QString dir = m_home->path();
    saveProfile(QStringLiteral("a.sf"), *grandma());
    // 100 bytes of i*37 wrapped to a char: no profile, and not 3584 bytes long as an image would
    // be.
    QByteArray random(100, Qt::Uninitialized);
    for (int i = 0; i < random.size(); ++i)
        random[i] = char(i * 37);
    QVERIFY(writeBytes(dir + QStringLiteral("/random.dat"), random));
    QVERIFY(writeBytes(dir + QStringLiteral("/long.bin"), pattern() + 'x'));
    // Image bytes under a .sf name: the extension alone must not make it a profile.
    QVERIFY(writeBytes(dir + QStringLiteral("/binary.sf"), pattern()));
    // A named pipe is a path that exists but is no regular file, so it must be refused.
    QVERIFY(::mkfifo(QFile::encodeName(dir + QStringLiteral("/pipe")).constData(), 0600) == 0);
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("DIR"), dir);
    message.replace(QStringLiteral("DIR"), dir);

    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
    // Refusals write nothing to standard output.
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!QFile::exists(m_home->journal())); // no unit was touched
}

QTEST_GUILESS_MAIN(tst_RecordsCli)
#include "tst_records_cli.moc"
