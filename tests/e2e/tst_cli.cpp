/*
 * End-to-end tests of the command-line tool, run as a separate process through runTool against a
 * simulated unit on a pseudo-terminal (PtyUnit) in most tests. Each test checks the tool's exit
 * code, its standard error and standard output text, and what the simulated unit received or now
 * holds in memory. Expected memory is built in this process from a FieldModel via FormToImage, so
 * a download is compared byte for byte with what the library would produce. Environment overrides
 * go through ScopedVariable, and disk-full conditions through a per-process file size limit. Exit
 * codes checked: 0 success, 1 bad usage, 2 port will not open, 3 command over time, 5 profile not
 * saved, 8 unusable input or output, 9 refused under --strict.
 */
#include "BatchSamples.h"
#include "PtyUnit.h"
#include "SettingLines.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "settings/SettingsImage.h"

#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace talvimo;

namespace {

// The 3,584 bytes a download of these fields sends.
QByteArray imageOf(const FieldModel &fields)
{
    // The image is cleared before the fields are written into it, the same order
    // downloadsAProfileAndReadsItBack uses, so both expected images are built the same way.
    SettingsImage image;
    image.ClearImage();
    FormToImage(fields, image);
    // Only the first 3584 bytes are kept, the length compared against the simulated unit's memory.
    return image.bytes(0, 3584).toByteArray();
}

// Counts the frames with the given command byte in the list the unit's protocol reports, for
// example 4 PrepareBlock frames when every command is refused.
int commandsOf(const unitsim::PtyUnit &unit, std::uint8_t command)
{
    const QList<DeviceFrame> &heard = unit.protocol().commands();
    return int(std::count_if(heard.begin(), heard.end(),
                             [&](const DeviceFrame &f) { return f.command == command; }));
}

// The tool with files it writes limited to `bytes` each, as on a disk that fills: a write
// past the limit fails ("File too large") and the program goes on.
Run runToolWithFilesUpTo(qint64 bytes, const QStringList &arguments)
{
    QProcess process;
    // The modifier runs in the child between fork and exec, so the limits apply only to the tool
    // and never to the test runner.
    process.setChildProcessModifier([bytes] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both set to the byte count, so the child cannot raise it again;
        // traceNotKeptIsSaidOnce passes 8192.
        const struct rlimit limit = {rlim_t(bytes), rlim_t(bytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    return runProcess(process, QStringLiteral(TALVIMO_CLI), arguments);
}

// An environment variable set for the life of the object, then as it was.
class ScopedVariable
{
public:
    // The old value and whether it was set are read before qputenv, so the destructor can tell an
    // unset variable from one set to an empty value.
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    // Restores the earlier value if the variable was set before, otherwise removes it again, so
    // later tests see the environment unchanged.
    ~ScopedVariable()
    {
        if (m_was)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is stored, so the name must outlive the object; every caller here passes a
    // string literal.
    const char *m_name;
    QByteArray m_old;
    bool m_was;
};

} // namespace

class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    void downloadsAProfileAndReadsItBack();
    void reportsAPortThatWillNotOpen();
    void printsTheImageAProfileWouldSend();
    void unusableProfileSendsNothing_data();
    void unusableProfileSendsNothing();
    void valuesNotSentAsWrittenAreListed_data();
    void valuesNotSentAsWrittenAreListed();
    void valuesThatWillNotWorkAreListed_data();
    void valuesThatWillNotWorkAreListed();
    void optionValuesAreChecked_data();
    void optionValuesAreChecked();
    void refusingUnitEndsInCommandOverTime();
    void connectingIsSaidOncePerSession();
    void sirensSurviveAProfileRoundTrip();
    void uploadChecksItsProfileFirst_data();
    void uploadChecksItsProfileFirst();
    void valuesReadAreNeverLost();
    void everyWrittenFileIsChecked_data();
    void everyWrittenFileIsChecked();
    void outputsAreCheckedBeforeThePortOpens_data();
    void outputsAreCheckedBeforeThePortOpens();
    void traceNotKeptIsSaidOnce_data();
    void traceNotKeptIsSaidOnce();
    void partlyWrittenUnitIsSaid_data();
    void partlyWrittenUnitIsSaid();
    void noDataFolderSaysWhy();

private:
    TestHome m_home; // the backups and journal of the transfers
};

// A full cycle: save a profile, download it, upload into a new profile, then upload to standard
// output.
void tst_Cli::downloadsAProfileAndReadsItBack()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("grandma.sf"));
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123456"));
    fields.setText(fieldIndex(u"edt_dsh1"), QStringLiteral("7"));
    QVERIFY(SaveProfile(fields, profile));

    const Run down = runTool({"download", "--port", unit.devicePath(), "--profile", profile});
    QCOMPARE(down.exitCode, 0);
    QVERIFY2(down.err.contains("DownLoad Success"), down.err.constData());
    // The expected image comes from loading the saved profile again rather than from `fields`, so
    // it also covers what SaveProfile wrote and LoadProfile reads.
    SettingsImage expected;
    expected.ClearImage();
    FieldModel loaded;
    LoadProfile(loaded, profile);
    FormToImage(loaded, expected);
    QCOMPARE(unit.protocol().memory().toHex(), expected.bytes(0, 3584).toByteArray().toHex());

    const QString readBack = dir.filePath(QStringLiteral("read-back.sf"));
    const Run up = runTool({"upload", "--port", unit.devicePath(), "--profile", readBack});
    QCOMPARE(up.exitCode, 0);
    FieldModel uploaded;
    LoadProfile(uploaded, readBack);
    QCOMPARE(uploaded.text(u"edt_call1"), QStringLiteral("+4930123456"));
    QCOMPARE(uploaded.text(u"edt_dsh1"), QStringLiteral("7"));
    // The upload also records the port it read from in the saved profile.
    QCOMPARE(uploaded.portName(), unit.devicePath());

    // Without --profile the upload prints the settings to standard output instead of saving them.
    const Run printed = runTool({"upload", "--port", unit.devicePath()});
    QCOMPARE(printed.exitCode, 0);
    QVERIFY(listsSetting(QString::fromUtf8(printed.out), "call1", "\"+4930123456\""));
    // A field the profile never set is still listed, with its default shown as off.
    QVERIFY(listsSetting(QString::fromUtf8(printed.out), "sirenWatchdogZone", "off"));
}

void tst_Cli::reportsAPortThatWillNotOpen()
{
    const Run run = runTool({"download", "--port", "/dev/talvimo-no-such-port"});
    // A port that cannot be opened gives exit code 2, while usage errors below give 1.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("Com Is Error"));
    QCOMPARE(runTool({"download"}).exitCode, 1);             // no port given
    const Run unknown = runTool({"upgrade", "--port", "x"}); // no such command
    QCOMPARE(unknown.exitCode, 1);
    QVERIFY2(unknown.err.startsWith("talvimo: unknown command \"upgrade\"."),
             unknown.err.constData());
}

void tst_Cli::printsTheImageAProfileWouldSend()
{
    // With no profile the image command prints the image of the default settings as a hex dump.
    const Run run = runTool({"image"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.first(), QByteArray("0000  38 30 36 32 00 00 00 00 00 00 00 00 00 00 00 00"));
    // 16 bytes per line: 3584 / 16 = 224 lines, plus one empty piece after the final newline,
    // gives 225.
    QCOMPARE(lines.size(), 3584 / 16 + 1);
}

void tst_Cli::unusableProfileSendsNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // Each row names how the profile path is made unusable and the phrase expected in the error.
    QTest::newRow("misspelt name") << "misspelt"
                                   << "does not exist";
    QTest::newRow("a folder") << "folder"
                              << "is a folder";
    QTest::newRow("a pipe") << "pipe"
                            << "no regular file";
    QTest::newRow("/dev/zero") << "zero"
                               << "no regular file";
    QTest::newRow("too large") << "large"
                               << "larger than a profile";
    QTest::newRow("binary") << "binary"
                            << "no text file";
    QTest::newRow("empty") << "empty"
                           << "is empty";
    QTest::newRow("no profile keys") << "foreign"
                                     << "none of a profile's keys";
}

void tst_Cli::unusableProfileSendsNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    QString profile = dir.filePath(QStringLiteral("grandma.sf"));
    const QByteArray good = "[TEL]\r\ncall1=0401234567\r\n";
    // Each kind except misspelt writes or makes the unusable thing at the path itself; misspelt
    // writes a good profile and then points at a neighbouring name that does not exist.
    if (kind == u"misspelt") {
        QVERIFY(writeBytes(profile, good));
        profile = dir.filePath(QStringLiteral("grandmaa.sf"));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(profile));
    } else if (kind == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(profile).constData(), 0600), 0);
    } else if (kind == u"zero") {
        profile = QStringLiteral("/dev/zero");
    } else if (kind == u"large") {
        // A valid profile followed by 2 MiB of ';' fails on size alone, not on content.
        QVERIFY(writeBytes(profile, good + QByteArray(2 * 1024 * 1024, ';')));
    } else if (kind == u"binary") {
        // Non-text bytes are placed ahead of valid profile lines, so only the text check can
        // reject the file.
        QVERIFY(writeBytes(profile, QByteArray::fromHex("7f454c4602010100000000") + good));
    } else if (kind == u"empty") {
        QVERIFY(writeBytes(profile, QByteArray()));
    } else if (kind == u"foreign") {
        // A text file in the same section-and-key form that holds none of a profile's keys.
        QVERIFY(writeBytes(profile, "[Desktop Entry]\nName=grandma\n"));
    }

    const Run run = runTool({"download", "--port", unit.devicePath(), "--profile", profile});
    // Exit code 8, and the message must name both the reason and the path.
    QCOMPARE(run.exitCode, 8);
    QVERIFY2(run.err.contains(reason.toUtf8()) && run.err.contains(profile.toUtf8()),
             run.err.constData());
    QVERIFY(!run.err.contains("DownLoad Success"));
    // The profile is checked before the port is used, so the unit hears nothing.
    QCOMPARE(unit.received(), QByteArray()); // not even a connect command
    // The image command rejects the same profile with the same exit code.
    QCOMPARE(runTool({"image", "--profile", profile}).exitCode, 8);
}

void tst_Cli::valuesNotSentAsWrittenAreListed_data()
{
    QTest::addColumn<bool>("strict");
    QTest::newRow("listed, then sent") << false;
    QTest::newRow("--strict sends nothing") << true;
}

void tst_Cli::valuesNotSentAsWrittenAreListed()
{
    QFETCH(bool, strict);

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("odd.sf"));
    // h1 is 70 characters, over its 64 limit; gkh1=-1 is stored in one byte as 255; gjf1=7 is
    // within range and must not be listed.
    QVERIFY(writeBytes(profile, "[HFQ]\r\nh1=" + QByteArray(70, 'x') +
                                    "\r\n[SYS]\r\ngkh1=-1\r\ngjf1=7\r\n"));
    QStringList arguments{"download", "--port", unit.devicePath(), "--profile", profile};
    if (strict)
        arguments << "--strict";
    const Run run = runTool(arguments);

    const QList<QByteArray> lines = run.err.split('\n');
    const QByteArray prefix = profile.toUtf8() + ": ";
    QVERIFY2(lines.contains(prefix + "[HFQ] h1: longer than 64 characters: not sent"),
             run.err.constData());
    QVERIFY(lines.contains(prefix + "[SYS] gkh1: -1 is sent as 255"));
    // The count covers both listed values: h1 and gkh1.
    QVERIFY(lines.contains("2 values will not reach the unit as written."));
    QVERIFY(!run.err.contains("gjf1"));
    if (strict) {
        // Under --strict the listed values make the tool exit with 9 before anything is sent.
        QCOMPARE(run.exitCode, 9);
        QCOMPARE(unit.received(), QByteArray());
        return;
    }
    QCOMPARE(run.exitCode, 0);
    FieldModel fields;
    QVERIFY(LoadProfile(fields, profile));
    // Without --strict the values go out as they are, matching the library's own image of the
    // profile.
    QCOMPARE(unit.protocol().memory(), imageOf(fields));
    // Offset 4 holds gkh1: -1 taken as an unsigned byte is 255.
    QCOMPARE(std::uint8_t(unit.protocol().memory().at(4)), std::uint8_t(255)); // gkh1
}

// Values that reach the unit as written and still do not work there are listed with the
// others, and --strict sends nothing; without it they are sent as they are.
void tst_Cli::valuesThatWillNotWorkAreListed_data()
{
    // Each row holds profile lines and the line expected for them, without the path prefix.
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QByteArray>("listed");
    QTest::newRow("letters in an SMS alert number")
        << QByteArray("[TEL]\r\ngsms1=+49abc\r\n")
        << QByteArray("[TEL] gsms1: only digits and a leading \"+\" can be entered here");
    QTest::newRow("a number spelt in words")
        << QByteArray("[TEL]\r\ncall1=0800 FLOWERS\r\n")
        << QByteArray("[TEL] call1: only digits and a leading \"+\" can be entered here");
    QTest::newRow("a letter in the password")
        << QByteArray("[SYS]\r\nmm=12a4\r\n")
        << QByteArray("[SYS] mm: only digits and a leading \"+\" can be entered here");
    QTest::newRow("an SMS text of 64 characters")
        << QByteArray("[OTH]\r\nr2=" + QByteArray(64, 'x') + "\r\n")
        << QByteArray("[OTH] r2: longer than 63 characters: the unit finds no end to it");
}

void tst_Cli::valuesThatWillNotWorkAreListed()
{
    QFETCH(QByteArray, lines);
    QFETCH(QByteArray, listed);
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("odd.sf"));
    QVERIFY(writeBytes(profile, lines));
    const QStringList arguments{"download", "--port", unit.devicePath(), "--profile", profile};

    // The strict run comes first, so received() can only be empty if the strict run sent nothing;
    // the second run then fills the unit.
    const Run strict = runTool(arguments + QStringList{"--strict"});
    QCOMPARE(strict.exitCode, 9);
    QVERIFY2(strict.err.split('\n').contains(profile.toUtf8() + ": " + listed),
             strict.err.constData());
    // Here the summary is singular: one listed value per row.
    QVERIFY(strict.err.contains("1 value will not reach the unit as written."));
    QCOMPARE(unit.received(), QByteArray());

    const Run sent = runTool(arguments);
    QCOMPARE(sent.exitCode, 0);
    QVERIFY(sent.err.split('\n').contains(profile.toUtf8() + ": " + listed));
    FieldModel fields;
    QVERIFY(LoadProfile(fields, profile));
    // Without --strict the values are sent unchanged, so memory equals the library's image of the
    // profile.
    QCOMPARE(unit.protocol().memory(), imageOf(fields));
}

void tst_Cli::optionValuesAreChecked_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("complaint");

    // The rule is a whole number from 0 to 86400; rows cover letters, a negative, a fraction, a
    // value too large for a timer, 86401 just past the top, an explicit plus sign and an empty
    // value.
    const QByteArray timeout = "--connect-timeout takes a whole number from 0 to 86400";
    QTest::newRow("timeout not a number") << QStringList{"--connect-timeout", "abc"} << timeout;
    QTest::newRow("timeout negative") << QStringList{"--connect-timeout", "-5"} << timeout;
    QTest::newRow("timeout with a fraction") << QStringList{"--connect-timeout", "1.5"} << timeout;
    QTest::newRow("timeout too large for a timer")
        << QStringList{"--connect-timeout", "99999999999"} << timeout;
    QTest::newRow("timeout over a day") << QStringList{"--connect-timeout", "86401"} << timeout;
    QTest::newRow("timeout with a sign") << QStringList{"--connect-timeout", "+5"} << timeout;
    QTest::newRow("timeout empty") << QStringList{"--connect-timeout", ""} << timeout;
    // An empty port value counts as no port at all.
    QTest::newRow("port empty") << QStringList{"--port", ""} << QByteArray("needs --port");
}

void tst_Cli::optionValuesAreChecked()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, complaint);

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    // Both commands must reject the same options with exit code 1.
    for (const char *command : {"download", "upload"}) {
        const Run run =
            runTool(QStringList{command, "--port", unit.devicePath()} + options + QStringList{});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(complaint), run.err.constData());
    }
    // Option checking happens before the port is used by either command.
    QCOMPARE(unit.received(), QByteArray());
}

void tst_Cli::refusingUnitEndsInCommandOverTime()
{
    // refuseEvery = 1 makes the unit refuse every command it gets.
    unitsim::UnitFaults faults;
    faults.refuseEvery = 1;
    unitsim::PtyUnit unit(faults);
    QVERIFY(unit.open());
    QElapsedTimer clock;
    clock.start();
    const Run run = runTool({"download", "--port", unit.devicePath()});
    // Within the time an unanswered command takes to give up: four sends 2 s apart.
    QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
    // Exit code 3 is the command-over-time failure, reached after the fourth refusal.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("Command Over Time\n" + unit.devicePath().toUtf8() +
                              ": the unit refused 4 of the command's 4 tries\n"),
             run.err.constData());
    // Four PrepareBlock tries and no WriteChunk: the tool gives up before writing anything.
    QCOMPARE(commandsOf(unit, PrepareBlock), 4);
    QCOMPARE(commandsOf(unit, WriteChunk), 0);
}

void tst_Cli::connectingIsSaidOncePerSession()
{
    unitsim::UnitFaults faults;
    faults.ignoreConnects = 6; // a second and more of polling
    unitsim::PtyUnit unit(faults);
    QVERIFY(unit.open());
    const Run run = runTool({"upload", "--port", unit.devicePath()});
    QCOMPARE(run.exitCode, 0);
    // More Connect frames than the unit ignored shows the tool kept polling until one was
    // answered.
    QVERIFY(commandsOf(unit, Connect) > faults.ignoreConnects);
    // The polling message is printed once, not once per Connect frame.
    QCOMPARE(run.err.count("Connecting device...."), 1);
}

void tst_Cli::sirensSurviveAProfileRoundTrip()
{
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("sirens.sf"));
    // Three siren fields with 1, 0, 1, so a swapped or dropped field shows in both the image and
    // the saved text.
    QVERIFY(writeBytes(profile, "[SYS]\r\nsirenWatchdogZone=1\r\nsiren24HrsZone=0\r\n"
                                "sirenPanicButton=1\r\n"));
    unitsim::PtyUnit first;
    QVERIFY(first.open());
    QCOMPARE(runTool({"download", "--port", first.devicePath(), "--profile", profile}).exitCode, 0);
    // The three siren values land at offsets 29, 30 and 31 in the order written.
    QCOMPARE(first.protocol().memory().mid(29, 3), QByteArray("\x01\x00\x01", 3));

    const QString readBack = dir.filePath(QStringLiteral("read-back.sf"));
    QCOMPARE(runTool({"upload", "--port", first.devicePath(), "--profile", readBack}).exitCode, 0);
    // The read-back profile must hold the same three lines in the same order, with CRLF line ends.
    const QByteArray saved = readBytes(readBack);
    QVERIFY2(
        saved.contains("\r\nsirenWatchdogZone=1\r\nsiren24HrsZone=0\r\nsirenPanicButton=1\r\n"),
        saved.constData());

    unitsim::PtyUnit second;
    QVERIFY(second.open());
    QCOMPARE(runTool({"download", "--port", second.devicePath(), "--profile", readBack}).exitCode,
             0);
    // A second unit written from the read-back profile ends up with the same memory, so the round
    // trip loses nothing.
    QCOMPARE(second.protocol().memory(), first.protocol().memory());
}

void tst_Cli::uploadChecksItsProfileFirst_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("read-only file") << "read-only";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("binary file") << "binary";
}

void tst_Cli::uploadChecksItsProfileFirst()
{
    QFETCH(QString, kind);

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("read-back.sf"));
    // The bytes written in the binary case: not text, so the upload must refuse to overwrite them.
    const QByteArray old = "\x7f"
                           "ELF\x02\x01\x01\0\0\0";
    // Each kind makes the target unsuitable: its folder is missing, it is read-only, it is a
    // folder, or it holds non-text bytes.
    if (kind == u"missing folder") {
        target = dir.filePath(QStringLiteral("gone/read-back.sf"));
    } else if (kind == u"read-only") {
        QVERIFY(writeBytes(target, "[SYS]\r\nmm=1\r\n"));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(target));
    } else if (kind == u"binary") {
        QVERIFY(writeBytes(target, old));
    }
    const QByteArray before = readBytes(target);

    const Run run = runTool({"upload", "--port", unit.devicePath(), "--profile", target});
    // Exit code 5 with "Profile Not Saved", checked before the port is used.
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.startsWith("Profile Not Saved: "), run.err.constData());
    QCOMPARE(unit.received(), QByteArray()); // nothing read for nothing
    // Whatever was at the target before is left exactly as it was.
    QCOMPARE(readBytes(target), before);
    // Only the read-only and binary cases leave their own file; any other file in the folder would
    // be a leftover temporary file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
             kind == u"read-only" || kind == u"binary" ? 1 : 0); // no temporary file left
}

void tst_Cli::valuesReadAreNeverLost()
{
    // A message holding a line break cannot be saved in a profile: the save fails after
    // the transfer, and the values read are printed instead.
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("0401234567"));
    // The memory starts as a valid image holding call1; a message containing CRLF is then placed
    // at offset 3072.
    QByteArray memory = imageOf(fields);
    memory.replace(3072, 11, "Help\r\nme!\0");
    unit.protocol().setMemory(memory);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("read-back.sf"));
    const Run run = runTool({"upload", "--port", unit.devicePath(), "--profile", target});
    // Here the failure comes after the transfer, still with exit code 5.
    QCOMPARE(run.exitCode, 5);
    QVERIFY2(run.err.contains("Profile Not Saved: ") && run.err.contains("line break"),
             run.err.constData());
    // The values read are printed to standard output instead, including call1 and mm.
    QVERIFY2(listsSetting(QString::fromUtf8(run.out), "call1", "\"0401234567\""),
             run.out.constData());
    QVERIFY(listsSetting(QString::fromUtf8(run.out), "mm", "\"8062\""));
    // No partial profile is left at the target.
    QVERIFY(!QFile::exists(target));
}

void tst_Cli::everyWrittenFileIsChecked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<int>("exitCode");

    // /dev/full fails every write with "no space", so output, help text and a command's help are
    // each checked; /dev/null accepts writes and must succeed.
    QTest::newRow("--output to a full device")
        << QStringList{"image", "--output", "/dev/full"} << QString() << 8;
    QTest::newRow("--output into a missing folder")
        << QStringList{"image", "--output", "/nonexistent/image.bin"} << QString() << 8;
    QTest::newRow("standard output to a full device") << QStringList{"image"} << "/dev/full" << 8;
    QTest::newRow("help to a full device") << QStringList{"--help"} << "/dev/full" << 8;
    QTest::newRow("a command's help to a full device")
        << QStringList{"image", "--help"} << "/dev/full" << 8;
    QTest::newRow("--output to /dev/null")
        << QStringList{"image", "--output", "/dev/null"} << QString() << 0;
}

void tst_Cli::everyWrittenFileIsChecked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, standardOutput);
    QFETCH(int, exitCode);

    // The second argument says where the tool's standard output goes, so a full device can stand
    // in for a full pipe.
    const Run run = runTool(arguments, standardOutput);
    QCOMPARE(run.exitCode, exitCode);
    // Standard error is empty exactly when the run succeeds.
    QCOMPARE(run.err.isEmpty(), exitCode == 0);
    // The devices stay devices: nothing is ever renamed over them.
    for (const char *device : {"/dev/full", "/dev/null"}) {
        // A writer that wrote a temporary file and renamed it over the target would replace the
        // device node; each must still be a character device.
        struct stat info = {};
        QCOMPARE(::stat(device, &info), 0);
        QVERIFY(S_ISCHR(info.st_mode));
    }
}

void tst_Cli::outputsAreCheckedBeforeThePortOpens_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("trace");

    // Each row gives a command and a trace destination that cannot be written.
    QTest::newRow("download, a full device") << QStringList{"download"} << "/dev/full";
    QTest::newRow("download, a missing folder")
        << QStringList{"download"} << "/nonexistent-folder/x.trace";
    QTest::newRow("download --backup-first, a full device")
        << QStringList{"download", "--backup-first"} << "/dev/full";
    QTest::newRow("upload, a full device") << QStringList{"upload"} << "/dev/full";
    QTest::newRow("batch, a full device") << QStringList{"batch"} << "/dev/full";
}

void tst_Cli::outputsAreCheckedBeforeThePortOpens()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, trace);

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    // The batch command also needs a template and a units list before it gets to the trace.
    if (arguments.first() == u"batch") {
        const QString templ = dir.filePath(QStringLiteral("template.sf"));
        const QString units = dir.filePath(QStringLiteral("units.csv"));
        QVERIFY(writeBytes(templ, kBatchTemplate) && writeBytes(units, kThreeUnits));
        arguments << "--template" << templ << "--units" << units;
    }
    // The port and trace options are appended to the fetched copy of the row's arguments.
    const Run run = runTool(arguments << "--port" << unit.devicePath() << "--trace" << trace);
    // An unwritable trace is found before the port opens: exit code 8 and "Nothing was sent."
    QCOMPARE(run.exitCode, 8);
    QVERIFY2(run.err.contains("Cannot write the trace to " + trace.toUtf8()) &&
                 run.err.contains("Nothing was sent."),
             run.err.constData());
    QCOMPARE(unit.received(), QByteArray()); // not even a connect command
}

void tst_Cli::traceNotKeptIsSaidOnce_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QByteArray>("reason");

    // The two ways a trace can fail: its folder cannot be made, or its file hits the size limit.
    QTest::newRow("no cache folder can be made") << "blocked" << QByteArray("is not a folder");
    QTest::newRow("the disk fills at 8 kB") << "full" << QByteArray("File too large");
}

void tst_Cli::traceNotKeptIsSaidOnce()
{
    QFETCH(QString, trouble);
    QFETCH(QByteArray, reason);

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    // A regular file where a folder is expected, so no folder can be made beneath it.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeBytes(blocker, "a file where a folder would be"));
    // Two sessions, the download and the verify's read: the trouble is said once.
    const QStringList arguments{"download", "--verify", "--port", unit.devicePath()};
    Run run;
    if (trouble == u"blocked") {
        // The variable is set only inside this block, so the environment is restored before the
        // assertions run.
        const ScopedVariable cache("TALVIMO_CACHE_DIR", QFile::encodeName(blocker) + "/cache");
        run = runTool(arguments);
    } else {
        // Every file the tool writes is limited to 8192 bytes, so the trace fails partway.
        run = runToolWithFilesUpTo(8192, arguments);
    }
    // A lost trace does not fail the job; exit code stays 0.
    QVERIFY2(run.exitCode == 0, run.err.constData()); // a trace is a help, not the job
    // --verify makes two sessions, yet the failure is reported once.
    QCOMPARE(run.err.count("The trace was not kept"), 1);
    QVERIFY2(run.err.contains(reason), run.err.constData());
}

void tst_Cli::partlyWrittenUnitIsSaid_data()
{
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("the unit stops answering") << false;
    QTest::newRow("the adapter is unplugged") << true;
}

void tst_Cli::partlyWrittenUnitIsSaid()
{
    QFETCH(bool, unplugged);

    unitsim::UnitFaults faults;
    (unplugged ? faults.vanishAfter : faults.silentAfter) = 8; // after a few chunks
    unitsim::PtyUnit unit(faults);
    QVERIFY(unit.open());
    const Run run = runTool({"download", "--port", unit.devicePath()});
    // Both faults end in exit code 3 and the warning that the unit holds mixed settings.
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("Command Over Time\n"), run.err.constData());
    QVERIFY2(run.err.contains("It now holds part of the new settings and part of the old: write "
                              "it again."),
             run.err.constData());
    // Only the unplugged case mentions the lost port.
    QCOMPARE(run.err.contains("and the port was lost"), unplugged);
}

void tst_Cli::noDataFolderSaysWhy()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeBytes(blocker, "a file where a folder would be"));
    // The data folder is placed under a regular file, so it cannot be made.
    const ScopedVariable data("TALVIMO_DATA_DIR", QFile::encodeName(blocker) + "/data");
    const Run run = runTool({"upload", "--port", unit.devicePath()});
    // The upload itself still succeeds, exit code 0.
    QCOMPARE(run.exitCode, 0);
    // The message names the blocking path and the variable it came from; the journal failure is
    // reported too.
    QVERIFY2(run.err.contains("The backup was not saved: there is no data folder (" +
                              QFile::encodeName(blocker) +
                              " is not a folder (from TALVIMO_DATA_DIR))."),
             run.err.constData());
    QVERIFY(run.err.contains("The journal was not written: there is no data folder ("));
}

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
