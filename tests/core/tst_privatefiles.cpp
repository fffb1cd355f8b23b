// What the program keeps is personal data: its folders are the user's alone (0700) and so is
// every file it writes there (0600), whatever the umask; an earlier version's open folders
// and files are tightened when it next writes there; a folder that is a symbolic link or
// another user's is refused, never written through. A profile the user saves is the user's
// own file and keeps the umask.
#include "TestFiles.h"
#include "TestHome.h"
#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "diagnose/TraceFolder.h"
#include "records/Backups.h"
#include "records/Journal.h"
#include "register/Register.h"
#include "register/RegisterEvent.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QSettings>
#include <QtTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvimo;

namespace {

// The umask for the life of the object.
class Umask
{
public:
    // umask returns the mask it replaces. The destructor puts that mask back, so the mask a row
    // sets reaches no later row or test.
    explicit Umask(mode_t mask) : m_before(::umask(mask)) {}
    ~Umask() { ::umask(m_before); }

private:
    mode_t m_before;
};

// lstat reads a symbolic link's own mode rather than its target's. The mask 07777 keeps the
// permission, setuid, setgid and sticky bits and drops the file type. A path that cannot be read
// gives mode_t(-1), which equals neither 0700 nor 0600, so a missing file fails the check.
mode_t modeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                    : mode_t(-1);
}

// chmod follows a link, and the function is true only when the change succeeded.
bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A successful upload entry stamped now, used both as a journal line and as the source of a
// register event.
JournalEntry anEntry()
{
    JournalEntry e;
    e.time = QDateTime::currentDateTime();
    e.direction = QStringLiteral("upload");
    e.port = QStringLiteral("com1");
    e.outcome = Outcome::Success;
    return e;
}

// Every record the program keeps: a backup (image and profile), a journal line, the
// register (open, with its log files), the traces folder and the window's settings.
void writeEveryRecord(const TestHome &home, std::unique_ptr<Register> &reg)
{
    // why collects the reason of whichever call fails, and each check prints it. A failed QVERIFY
    // here returns from this helper only, so each caller asks currentTestFailed afterwards.
    QString why;
    const QString backups = backupsDirectory(&why);
    QVERIFY2(!backups.isEmpty(), qPrintable(why));
    // The image is 3584 bytes of 0xFF. write returns the path it wrote, or an empty string when it
    // failed.
    QVERIFY2(!BackupStore(backups)
                  .write(QByteArray(3584, char(0xFF)), QDateTime::currentDateTime(),
                         QStringLiteral("upload"), QStringLiteral("com1"), &why)
                  .isEmpty(),
             qPrintable(why));
    // A write that succeeds but still leaves a reason behind fails here.
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(Journal(journalPath()).append(anEntry(), &why), qPrintable(why));
    // The register goes back to the caller and stays open there, so its -wal and -shm files still
    // exist when their modes are checked.
    reg = std::make_unique<Register>(Register::defaultPath());
    QVERIFY2(reg->open(&why), qPrintable(why));
    // A fresh register takes the event as new. Any other answer means something was already
    // recorded.
    QVERIFY(reg->record(eventFromJournal(anEntry(), QByteArray(3584, char(0x20))), &why) ==
            Register::Added::New);
    QVERIFY(QFile::exists(reg->path() + QStringLiteral("-wal")));
    QVERIFY(QFile::exists(reg->path() + QStringLiteral("-shm")));
    const QString traces = traceDirectory(&why);
    QVERIFY2(!traces.isEmpty(), qPrintable(why));
    pruneTraces(traces, 20); // as each new trace does
    // The settings file lies under the talvimo folder of the config folder, and syncPrivately
    // writes it there. That puts it among the paths checked.
    QSettings settings(home.configDir() + QStringLiteral("/talvimo/configurator.conf"),
                       QSettings::IniFormat);
    settings.setValue(QStringLiteral("recent/files"), QStringLiteral("/home/a/grandma.sf"));
    syncPrivately(settings);
}

// The program's folders under `home`, and everything in them.
QStringList programPaths(const TestHome &home)
{
    // Only the talvimo folder of the config folder is taken, so other files there are not held to
    // the program's modes.
    return TestHome::pathsUnder(
        {home.dataDir(), home.cacheDir(), home.configDir() + QStringLiteral("/talvimo")});
}

void verifyAllPrivate(const TestHome &home)
{
    const QStringList paths = programPaths(home);
    // A floor on the count keeps the check from passing when the records land somewhere else. On
    // failure, the paths found are printed.
    QVERIFY2(paths.size() >= 12, qPrintable(paths.join(u' ')));
    for (const QString &path : paths) {
        // The modes must match exactly, so any extra bit, such as group read or sticky, fails. On
        // failure, the mode is printed in base 8.
        const mode_t expected = QFileInfo(path).isDir() ? 0700 : 0600;
        QVERIFY2(modeOf(path) == expected,
                 qPrintable(QStringLiteral("%1: %2").arg(path).arg(modeOf(path), 0, 8)));
    }
}

} // namespace

class tst_PrivateFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyFolderAndFileIsPrivateWhateverTheUmask_data();
    void everyFolderAndFileIsPrivateWhateverTheUmask();
    void anEarlierVersionsFoldersAndFilesAreTightened();
    void aFolderThatIsALinkOrAnotherUsersIsRefused_data();
    void aFolderThatIsALinkOrAnotherUsersIsRefused();
    void aProfileTheUserSavesKeepsTheUmask_data();
    void aProfileTheUserSavesKeepsTheUmask();
};

void tst_PrivateFiles::everyFolderAndFileIsPrivateWhateverTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("umask 000") << 0;
    QTest::newRow("umask 022") << 022;
    QTest::newRow("umask 077") << 077;
}

void tst_PrivateFiles::everyFolderAndFileIsPrivateWhateverTheUmask()
{
    // With umask 000 files would come out open to all, with 022 readable by others, and with 077
    // already private. The modes checked must not depend on which.
    QFETCH(int, mask);
    const TestHome home;
    const Umask umask{mode_t(mask)};
    std::unique_ptr<Register> reg;
    writeEveryRecord(home, reg);
    // Once writing has failed, checking the modes would only add failures on top of the first.
    if (QTest::currentTestFailed())
        return;
    verifyAllPrivate(home);
}

void tst_PrivateFiles::anEarlierVersionsFoldersAndFilesAreTightened()
{
    const TestHome home;
    // Under 022, mkpath and writeBytes leave the open modes that the loop below then sets on every
    // path in any case.
    const Umask umask{022};
    // As an earlier version left them: open to everyone's reading.
    const QString backups = home.backupsDir();
    const QString traces = home.path() + QStringLiteral("/cache/traces");
    const QString settings = home.configDir() + QStringLiteral("/talvimo");
    // The folders are made first, because writeBytes writes into them.
    for (const QString &folder : {backups, traces, settings})
        QVERIFY(QDir().mkpath(folder));
    const QStringList files = {
        home.journal(),
        backups + QStringLiteral("/2024-05-01_14-03-22.123_upload_+4930123456.bin"),
        backups + QStringLiteral("/2024-05-01_14-03-22.123_upload_+4930123456.sf"),
        home.dataDir() + QStringLiteral("/register.sqlite-wal"),
        traces + QStringLiteral("/20240501-140322-123-1-upload.trace"),
        settings + QStringLiteral("/configurator.conf"),
    };
    for (const QString &file : files)
        QVERIFY(writeBytes(file, "x\n"));
    // The journal is overwritten with its header, so it reads as a journal that the program
    // appends to rather than replaces.
    QVERIFY(writeBytes(home.journal(), Journal::header()));
    // Each folder gets 0755 and each file 0644, as an earlier version left them.
    for (const QString &path : programPaths(home))
        QVERIFY(setMode(path, QFileInfo(path).isDir() ? 0755 : 0644));
    // The leftover -wal file is removed before the register opens.
    QVERIFY(QFile::remove(home.dataDir() + QStringLiteral("/register.sqlite-wal")));

    std::unique_ptr<Register> reg;
    writeEveryRecord(home, reg);
    if (QTest::currentTestFailed())
        return;
    // The earlier trace is still there after pruneTraces with a limit of 20. That shows tightening
    // changes modes and removes nothing.
    verifyAllPrivate(home);
    QCOMPARE(programPaths(home).filter(QStringLiteral(".trace")).size(), 1); // nothing removed
}

void tst_PrivateFiles::aFolderThatIsALinkOrAnotherUsersIsRefused_data()
{
    QTest::addColumn<QString>("folder");   // under the test's home: what is made odd
    QTest::addColumn<QString>("kind");     // what the refusal calls it
    QTest::addColumn<QString>("how");      // link, nobody or shared
    QTest::addColumn<QString>("variable"); // named in the refusal, when it names the folder

    // Three ways crossed with four folders give twelve rows. Only the data and cache rows name a
    // variable.
    for (const char *how : {"link", "nobody", "shared"}) {
        QTest::addRow("data folder, %s", how) << "data"
                                              << "the data folder" << how << "TALVIMO_DATA_DIR";
        QTest::addRow("cache folder, %s", how) << "cache"
                                               << "the cache folder" << how << "TALVIMO_CACHE_DIR";
        QTest::addRow("backups folder, %s", how) << "data/backups"
                                                 << "the backups folder" << how << QString();
        QTest::addRow("traces folder, %s", how) << "cache/traces"
                                                << "the traces folder" << how << QString();
    }
}

void tst_PrivateFiles::aFolderThatIsALinkOrAnotherUsersIsRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, kind);
    QFETCH(QString, how);
    QFETCH(QString, variable);
    const TestHome home;
    // Only the parent is made here, for example the data folder under a backups row. The folder
    // itself is then made odd by the branch below.
    const QString path = home.path() + u'/' + folder;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QString target = home.path() + QStringLiteral("/elsewhere");
    QString expected;
    if (how == u"link") {
        QVERIFY(QDir().mkpath(target));
        // QFile::link(target, path) makes path a symbolic link to target.
        QVERIFY(QFile::link(target, path));
        expected = QStringLiteral("%1 %2 is a symbolic link, which personal data is never "
                                  "written through")
                       .arg(kind, path);
    } else if (how == u"nobody") {
        // Only the superuser may chown a folder to another user, so the row is skipped for anyone
        // else.
        if (::geteuid() != 0)
            QSKIP("Only the superuser can give a folder to another user.");
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        QVERIFY(QDir().mkpath(path));
        QVERIFY(::chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        expected = QStringLiteral("%1 %2 belongs to user %3, not to you")
                       .arg(kind, path, QString::fromLocal8Bit(nobody->pw_name));
    } else {
        QVERIFY(QDir().mkpath(path));
        // 01777 makes the folder writable by all, with the sticky bit set, as a shared temporary
        // folder is.
        QVERIFY(setMode(path, 01777));
        expected = QStringLiteral("%1 %2 is a folder everyone keeps files in").arg(kind, path);
    }

    QString why;
    // Folders starting with "data" are reached through backupsDirectory, the others through
    // traceDirectory. On refusal, either one returns an empty path and sets why.
    const bool data = folder.startsWith(u"data");
    const QString found = data ? backupsDirectory(&why) : traceDirectory(&why);
    QVERIFY(found.isEmpty());
    // The check is startsWith because the reason may go on. For the data and cache rows it ends
    // with the variable the folder came from.
    QVERIFY2(why.startsWith(expected), qPrintable(why));
    if (!variable.isEmpty())
        QVERIFY2(why.endsWith(QStringLiteral("(from %1)").arg(variable)), qPrintable(why));

    // Nothing is written through it, by any record, and it is left as it was.
    if (data) {
        QString reason;
        // The journal lives under the data folder too, so appending must fail when the data folder
        // is refused.
        QVERIFY(!Journal(journalPath()).append(anEntry(), &reason));
    }
    // Through a link, anything written would land in the target, so the target is what must stay
    // empty. Otherwise the folder itself must.
    const QString written = how == u"link" ? target : path;
    QCOMPARE(QDir(written).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    if (how == u"shared")
        QCOMPARE(int(modeOf(path)), 01777);
}

void tst_PrivateFiles::aProfileTheUserSavesKeepsTheUmask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    // A saved profile gets 0666 less the umask. For 022 that is 0666 & ~022 = 0644, for 000 it
    // stays 0666, and for 077 it is 0600.
    QTest::newRow("umask 022") << 022 << 0644;
    QTest::newRow("umask 000") << 0 << 0666;
    QTest::newRow("umask 077") << 077 << 0600;
}

void tst_PrivateFiles::aProfileTheUserSavesKeepsTheUmask()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    const TestHome home;
    const Umask umask{mode_t(mask)};
    const QString path = home.path() + QStringLiteral("/grandma.sf");
    FieldModel fields;
    // An empty FieldModel is enough here, because only the mode of the file written is checked.
    QVERIFY(SaveProfile(fields, path));
    QCOMPARE(int(modeOf(path)), mode);
}

QTEST_GUILESS_MAIN(tst_PrivateFiles)
#include "tst_privatefiles.moc"
