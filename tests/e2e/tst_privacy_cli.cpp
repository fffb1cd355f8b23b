// Personal data through the command-line tool against the simulated unit: the folders and
// files a download and an upload leave are private whatever the umask, the unit's password
// is nowhere but in the backups and the register's images (unless --trace-secrets asked
// for it), a linked or foreign data folder is refused with its reason, and journal verify
// finds a journal changed by hand.
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QRegularExpression>
#include <QtTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvimo;

namespace {

// Runs the tool as a child process against a simulated serial unit, then inspects what it leaves
// in a throwaway home: file modes, file contents, the journal and the register. Each test gets a
// fresh TestHome from init, so files from one test never reach the next. The profile from
// grandma() carries kPassword in edt_mm, and holdsPassword scans raw bytes for it, so any file the
// tool writes can be checked for it. runToolWithUmask and modeOf work as a pair: the first sets
// the child's umask, and the second reads back the permission bits the tool actually gave.
const QString kPassword = QStringLiteral("7351");

// Builds a fresh model on each call, so the saved profile and the image compared against come from
// identical values; edt_own is the number that also appears in the backup names the allowed
// pattern accepts.
std::unique_ptr<FieldModel> grandma()
{
    auto fields = std::make_unique<FieldModel>();
    fields->setText(fieldIndex(u"edt_own"), QStringLiteral("+4917012345"));
    fields->setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123456"));
    fields->setText(fieldIndex(u"edt_wdt1"), QStringLiteral("Oma ist nicht aufgestanden."));
    fields->setText(fieldIndex(u"edt_mm"), kPassword);
    return fields;
}

// The tool run under `mask`.
Run runToolWithUmask(mode_t mask, const QStringList &arguments)
{
    QProcess process;
    // The modifier runs in the child between fork and exec, so only the tool gets the mask and the
    // test process keeps its own.
    process.setChildProcessModifier([mask] { ::umask(mask); });
    return runProcess(process, QStringLiteral(TALVIMO_CLI), arguments);
}

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    // lstat reports a link itself rather than its target. Masking with 07777 drops the file-type
    // bits so the result compares directly with 0700 or 0600. A failed lstat yields mode_t(-1),
    // which equals neither.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
}

// Whether `bytes` hold the password as text (not inside a longer number or hex digits, as a
// trace's times and the journal's hashes may by chance) or as the hex of its bytes.
bool holdsPassword(const QByteArray &bytes)
{
    // The look-behind and look-ahead reject a match with a hex digit on either side, so 17351 or
    // 7351a do not count, while 7351 between spaces, commas or quotes does.
    static const QRegularExpression text(QStringLiteral("(?<![0-9A-Fa-f])7351(?![0-9A-Fa-f])"));
    // Matches the hex codes of the password's four characters, with or without single spaces
    // between them, as a byte dump prints them.
    static const QRegularExpression hex(QStringLiteral("37 ?33 ?35 ?31"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps every byte to one character, so binary files such as the SQLite register or the
    // .bin backups can be searched without decoding errors.
    const QString latin = QString::fromLatin1(bytes);
    return text.match(latin).hasMatch() || hex.match(latin).hasMatch();
}

} // namespace

class tst_PrivacyCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aDownloadAndUploadKeepPrivateFilesAndThePasswordOnlyWhereItMust_data();
    void aDownloadAndUploadKeepPrivateFilesAndThePasswordOnlyWhereItMust();
    void traceSecretsKeepThePasswordAndSaySo();
    void aDataFolderThatIsALinkOrAnotherUsersIsRefused_data();
    void aDataFolderThatIsALinkOrAnotherUsersIsRefused();
    void journalVerifyFindsAChangedLine();

private:
    // Replaced in init before every test function and data row, so each run starts from an empty
    // home and the previous TestHome is released then.
    std::unique_ptr<TestHome> m_home;
};

void tst_PrivacyCli::init()
{
    m_home = std::make_unique<TestHome>();
}

void tst_PrivacyCli::aDownloadAndUploadKeepPrivateFilesAndThePasswordOnlyWhereItMust_data()
{
    QTest::addColumn<int>("mask");
    // With umask 000 nothing is masked, so a 0600 result can only come from the tool setting the
    // mode itself; 022 is the common default.
    QTest::newRow("umask 000") << 0;
    QTest::newRow("umask 022") << 022;
}

void tst_PrivacyCli::aDownloadAndUploadKeepPrivateFilesAndThePasswordOnlyWhereItMust()
{
    QFETCH(int, mask);
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    const QString profile = m_home->path() + QStringLiteral("/grandma.sf");
    // The download sends this profile to the unit and the upload reads the unit back, so the two
    // runs together leave a backup, a trace and a journal line each.
    QVERIFY(SaveProfile(*grandma(), profile));
    const Run download = runToolWithUmask(
        mode_t(mask), {"download", "--port", unit.devicePath(), "--profile", profile});
    QVERIFY2(download.exitCode == 0, download.err.constData());
    const Run upload = runToolWithUmask(mode_t(mask), {"upload", "--port", unit.devicePath()});
    QVERIFY2(upload.exitCode == 0, upload.err.constData());
    // The unit's memory must equal the image built from the same fields, which shows the download
    // reached the unit before the files are judged.
    QCOMPARE(unit.protocol().memory(), downloadImage(*grandma()));

    // Private whatever the umask: each folder 0700, each file 0600.
    const QStringList paths = m_home->keptPaths();
    // One trace per run; the joined list is printed if the count is off.
    QVERIFY2(paths.filter(QStringLiteral(".trace")).size() == 2, qPrintable(paths.join(u' ')));
    QVERIFY(paths.contains(m_home->dataDir() + QStringLiteral("/register.sqlite")));
    for (const QString &path : paths) {
        // Every kept path is judged, the register and its folders included; under umask 022 a file
        // created without an explicit mode would read 0644 and fail here.
        const mode_t expected = QFileInfo(path).isDir() ? 0700 : 0600;
        QVERIFY2(modeOf(path) == expected,
                 qPrintable(QStringLiteral("%1: %2").arg(path).arg(modeOf(path), 0, 8)));
    }

    // The password only in the backups and in the register's images.
    QStringList holding;
    for (const QString &path : paths) {
        if (QFileInfo(path).isFile() && holdsPassword(readBytes(path)))
            holding << QFileInfo(path).fileName();
    }
    // Without this, a run that wrote the password nowhere, or a holdsPassword that never matched,
    // would pass the check below vacuously.
    QVERIFY(!holding.isEmpty());
    // Accepts only backups named with a direction and the own number, as .bin or .sf, and the
    // register's database with its write-ahead log; a trace, the journal or any other file holding
    // the password fails.
    static const QRegularExpression allowed(QStringLiteral(
        "^(.*_(download|upload)_\\+4917012345\\.(bin|sf)|register\\.sqlite(-wal)?)$"));
    for (const QString &name : std::as_const(holding))
        QVERIFY2(allowed.match(name).hasMatch(), qPrintable(name + " holds the password"));
    // Both the download's and the upload's image backup must hold it, since each is the unit's
    // real memory.
    QVERIFY(holding.filter(QStringLiteral(".bin")).size() == 2);

    // The register keeps the unit's real image, the password included.
    const QList<JournalEntry> journal = Journal(m_home->journal()).read();
    // One line for the download and one for the upload.
    QCOMPARE(journal.size(), 2);
    Register reg(m_home->dataDir() + QStringLiteral("/register.sqlite"));
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    // The register is looked up by the SHA-256 each journal line records; both resolve to the same
    // image because the upload read back exactly what the download wrote.
    QCOMPARE(reg.image(journal[0].sha256), downloadImage(*grandma()));
    QCOMPARE(reg.image(journal[1].sha256), downloadImage(*grandma()));
}

void tst_PrivacyCli::traceSecretsKeepThePasswordAndSaySo()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    // The unit already holds the profile's image, so the upload reads the password back from it.
    unit.protocol().setMemory(downloadImage(*grandma()));
    const QString asked = m_home->path() + QStringLiteral("/support.trace");
    const Run run =
        runTool({"upload", "--port", unit.devicePath(), "--trace", asked, "--trace-secrets"});
    QCOMPARE(run.exitCode, 0);
    // The warning goes to standard error, so a user who asked for secrets is told the files hold
    // them.
    QVERIFY(run.err.contains("hold the unit's password in clear (--trace-secrets)"));
    const QStringList traces =
        m_home->keptPaths().filter(QRegularExpression(QStringLiteral("\\.trace$")));
    // Exactly one .trace among the kept paths; the loop checks it and the asked file alike.
    QCOMPARE(traces.size(), 1);
    for (const QString &path : {traces.first(), asked}) {
        const QByteArray trace = readBytes(path);
        QVERIFY2(holdsPassword(trace), qPrintable(path));
        QVERIFY(trace.startsWith("# Talvimo Configurator "));
        // The warning must stand on the first line, the header, so it is seen before any frame.
        QVERIFY(trace.first(trace.indexOf('\n')).contains("WITH THE UNIT'S PASSWORD IN CLEAR"));
    }

    // Without it, the same upload's trace masks the password and says how.
    const Run plain = runTool({"upload", "--port", unit.devicePath(), "--trace", asked});
    QCOMPARE(plain.exitCode, 0);
    const QByteArray trace = readBytes(asked);
    QVERIFY(!holdsPassword(trace));
    QVERIFY(!trace.contains("PASSWORD IN CLEAR"));
    // In the received frame four bytes show as asterisks, while the bytes before them stay
    // readable.
    QVERIFY(trace.contains("rx        0b 04 80 00 00 ** ** ** **"));
    // The checksum verdict is still given, with a note that the password was masked in the bytes
    // shown.
    QVERIFY(trace.contains("checksum right (the password masked)"));
}

void tst_PrivacyCli::aDataFolderThatIsALinkOrAnotherUsersIsRefused_data()
{
    QTest::addColumn<bool>("link"); // else a folder of nobody's
    QTest::newRow("a symbolic link") << true;
    QTest::newRow("nobody's folder") << false;
}

void tst_PrivacyCli::aDataFolderThatIsALinkOrAnotherUsersIsRefused()
{
    QFETCH(bool, link);
    const QString data = m_home->dataDir();
    const QString target = m_home->path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(target));
    QString reason;
    if (link) {
        // QFile::link makes data itself a symbolic link to target, so the real folder lies
        // elsewhere.
        QVERIFY(QFile::link(target, data));
        reason = QStringLiteral("the data folder %1 is a symbolic link").arg(data);
    } else {
        // Giving a folder to another user needs chown, which an ordinary user cannot do, so this
        // row is skipped unless the test runs as root.
        if (::geteuid() != 0)
            QSKIP("Only the superuser can give a folder to another user.");
        // getpwnam returns a pointer into static storage; its name and ids are read here before
        // any other lookup could overwrite them.
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        QVERIFY(QDir().mkpath(data));
        QVERIFY(::chown(QFile::encodeName(data).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        reason = QStringLiteral("the data folder %1 belongs to user %2")
                     .arg(data, QString::fromLocal8Bit(nobody->pw_name));
    }
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    const Run run = runTool({"upload", "--port", unit.devicePath()});
    QCOMPARE(run.exitCode, 0); // a record that cannot be kept never fails the transfer
    // The reason sits inside the message about the missing data folder, so the tool names the
    // exact cause and not only that saving failed.
    QVERIFY2(
        run.err.contains("The backup was not saved: there is no data folder (" + reason.toUtf8()),
        run.err.constData());
    // The message also says where the folder's path came from, here TALVIMO_DATA_DIR.
    QVERIFY(run.err.contains("(from TALVIMO_DATA_DIR)"));
    QVERIFY(run.err.contains("The journal was not written"));
    // Nothing may appear in the folder the link points to, nor in the folder owned by nobody: a
    // refusal writes no file at all.
    QCOMPARE(QDir(link ? target : data).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());

    const Run verify = runTool({"journal", "verify"});
    // journal verify cannot reach the journal either and exits 8 with the same reason, the code
    // these tests use for a file that cannot be read.
    QCOMPARE(verify.exitCode, 8);
    QVERIFY2(verify.err.contains(reason.toUtf8()), verify.err.constData());
}

void tst_PrivacyCli::journalVerifyFindsAChangedLine()
{
    // With no transfer yet there is no journal, and verify treats that as success, not as an
    // error.
    const Run none = runTool({"journal", "verify"});
    QCOMPARE(none.exitCode, 0);
    QVERIFY(none.out.contains("no journal yet"));

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(runTool({"upload", "--port", unit.devicePath()}).exitCode, 0);
    const Run whole = runTool({"journal", "verify"});
    QCOMPARE(whole.exitCode, 0);
    QVERIFY2(whole.out.contains("whole: 4 lines, the chain from line 2 on."),
             whole.out.constData());
    // Index 3 of the split is the fourth line, the newest entry; its hash is what a user notes to
    // detect a later change to the last line.
    const QByteArray last = readBytes(m_home->journal()).split('\n').at(3);
    QVERIFY(whole.out.contains("SHA-256 of the last line (4): " + Journal::hashOf(last)));
    const Run noted = runTool({"journal", "verify", "--noted", Journal::hashOf(last)});
    QCOMPARE(noted.exitCode, 0);
    QVERIFY(noted.out.contains("line 4 is the line noted, unchanged."));
    // A value that is no SHA-256 is refused as bad usage with exit 1, not reported as a changed
    // journal.
    QCOMPARE(runTool({"journal", "verify", "--noted", "abc"}).exitCode, 1);

    // The second transfer's line said it failed.
    const QByteArray original = readBytes(m_home->journal());
    QByteArray bytes = original;
    const qsizetype second = bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 1;
    bytes.replace(bytes.indexOf(",success,", second), 9, ",stopped,");
    QVERIFY(writeBytes(m_home->journal(), bytes));
    const Run changed = runTool({"journal", "verify"});
    QCOMPARE(changed.exitCode, 6);
    QVERIFY2(changed.out.contains("changed since it was written: line 4 does not carry the "
                                  "SHA-256 of line 3: line 3 was edited"),
             changed.out.constData());

    // The last line changed: only the SHA-256 noted before shows it.
    bytes = original;
    // No line after the last one carries its hash, so the chain alone cannot show this edit;
    // lastIndexOf picks the final entry.
    QVERIFY(writeBytes(m_home->journal(),
                       bytes.replace(bytes.lastIndexOf(",success,"), 9, ",stopped,")));
    const Run lastChanged = runTool({"journal", "verify", "--noted", Journal::hashOf(last)});
    QCOMPARE(lastChanged.exitCode, 6);
    // The noted hash was taken before the edit, so no line matches it and verify exits 6.
    QVERIFY(lastChanged.out.contains("no line has the SHA-256 noted"));

    // A copy elsewhere is checked the same; a file that is not there is no journal.
    const QString copy = m_home->path() + QStringLiteral("/copy.csv");
    QVERIFY(writeBytes(copy, original));
    QCOMPARE(runTool({"journal", "verify", "--file", copy}).exitCode, 0);
    // QByteArray::replace changes every occurrence, so each entry's direction differs and the copy
    // fails with exit 6.
    QVERIFY(writeBytes(copy, QByteArray(original).replace(",upload,", ",download,")));
    QCOMPARE(runTool({"journal", "verify", "--file", copy}).exitCode, 6);
    const Run missing =
        runTool({"journal", "verify", "--file", m_home->path() + QStringLiteral("/none.csv")});
    // A named file that is missing is a file error, exit 8, unlike the missing default journal,
    // which counts as none yet.
    QCOMPARE(missing.exitCode, 8);
    // An unknown journal subcommand is a usage error.
    QCOMPARE(runTool({"journal", "check"}).exitCode, 1);
}

QTEST_GUILESS_MAIN(tst_PrivacyCli)
#include "tst_privacy_cli.moc"
