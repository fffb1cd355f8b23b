// The program's folders and files on Windows are the user's alone by their access lists:
// each folder's list is protected, lets in this user (full control, passed on to what is
// made inside) and SYSTEM and no one else, and every file made there takes it; a folder or
// file open to others is tightened; a folder that is a junction or a symbolic link, or
// another user's, is refused and never written through; the settings in the registry make
// no folder of their name.
#include "AccessList.h"
#include "TestHome.h"
#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "core/StandardFolders.h"
#include "records/AtomicFile.h"
#include "records/Backups.h"
#include "records/Journal.h"

#include <QProcess>
#include <QSettings>
#include <QtTest>

using namespace talvimo;

namespace {

JournalEntry anEntry()
{
    JournalEntry e;
    e.time = QDateTime::currentDateTime();
    e.direction = QStringLiteral("upload");
    e.port = QStringLiteral("COM3");
    e.outcome = Outcome::Success;
    return e;
}

bool isReparsePoint(const QString &path)
{
    const DWORD attributes =
        ::GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// Makes `link` a link to the folder `target` in the first way this system has: a symbolic
// link (developer mode or an administrator), else a junction (anyone), else, under wine, a
// link of the file system below it, which wine shows as a reparse point.
bool makeFolderLink(const QString &link, const QString &target)
{
    const std::wstring from = QDir::toNativeSeparators(link).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
    if (::CreateSymbolicLinkW(from.c_str(), to.c_str(),
                              SYMBOLIC_LINK_FLAG_DIRECTORY |
                                  SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        isReparsePoint(link))
        return true;
    QProcess::execute(QStringLiteral("cmd.exe"),
                      {QStringLiteral("/c"), QStringLiteral("mklink"), QStringLiteral("/J"),
                       QDir::toNativeSeparators(link), QDir::toNativeSeparators(target)});
    if (isReparsePoint(link))
        return true;
    if (!AccessList::underWine())
        return false;
    // wine starts a program of the system below it by its path on drive Z:, and cannot wait
    // for it to end: the link is waited for instead.
    using UnixName = char *(__cdecl *)(const wchar_t *);
    const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void *>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    const auto unixPath = [unixName](const QString &path) {
        const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
        char *name = unixName != nullptr ? unixName(native.c_str()) : nullptr;
        if (name == nullptr)
            return QString();
        const QString unix = QString::fromUtf8(name);
        ::HeapFree(::GetProcessHeap(), 0, name);
        return unix;
    };
    QProcess::startDetached(QStringLiteral("Z:\\bin\\ln"),
                            {QStringLiteral("-s"), unixPath(target), unixPath(link)});
    return QTest::qWaitFor([&] { return isReparsePoint(link); }, 10000);
}

// Lets everyone read `path`, as a folder or file made by something else could.
bool openToEveryone(const QString &path)
{
    PSID everyone = nullptr;
    if (!::ConvertStringSidToSidW(L"S-1-1-0", &everyone))
        return false;
    EXPLICIT_ACCESS_W access = {};
    access.grfAccessPermissions = GENERIC_READ;
    access.grfAccessMode = GRANT_ACCESS;
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.ptstrName = static_cast<LPWSTR>(everyone);
    PACL acl = nullptr;
    const bool made = ::SetEntriesInAclW(1, &access, nullptr, &acl) == ERROR_SUCCESS;
    std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const bool set = made && ::SetNamedSecurityInfoW(
                                 name.data(), SE_FILE_OBJECT,
                                 DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                                 nullptr, nullptr, acl, nullptr) == ERROR_SUCCESS;
    ::LocalFree(acl);
    ::LocalFree(everyone);
    return set;
}

void verifyPrivateFolder(const QString &path)
{
    const AccessList list = AccessList::of(path);
    QVERIFY2(list.onlyUserAndSystem() && list.protectedList && list.passedOn,
             qPrintable(QStringLiteral("%1: %2").arg(path, list.shown())));
}

void verifyPrivateFile(const QString &path)
{
    const AccessList list = AccessList::of(path);
    QVERIFY2(list.onlyUserAndSystem(),
             qPrintable(QStringLiteral("%1: %2").arg(path, list.shown())));
}

} // namespace

class tst_PrivateFilesWin : public QObject
{
    Q_OBJECT

private slots:
    void theFoldersAreInTheUsersLocalApplicationData();
    void everyFolderAndFileIsTheUsersAlone();
    void aFolderOrFileOpenToOthersIsTightened();
    void aFolderThatIsALinkIsRefused_data();
    void aFolderThatIsALinkIsRefused();
    void anotherUsersFolderIsRefused();
    void theRegistrysSettingsMakeNoFolder();
};

void tst_PrivateFilesWin::theFoldersAreInTheUsersLocalApplicationData()
{
    // Looked up, never made: in Qt's test mode, as the user's own would be.
    QStandardPaths::setTestModeEnabled(true);
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) +
                          QStringLiteral("/qttest");
    QCOMPARE(standardDataFolder(), local + QStringLiteral("/Talvimo/Configurator"));
    QCOMPARE(standardCacheFolder(), local + QStringLiteral("/Talvimo/Configurator/cache"));
    QStandardPaths::setTestModeEnabled(false);
}

void tst_PrivateFilesWin::everyFolderAndFileIsTheUsersAlone()
{
    if (AccessList::madeUp())
        QSKIP("wine makes access lists up from the files' modes.");
    const TestHome home;
    QString why;
    const QString backups = backupsDirectory(&why);
    QVERIFY2(!backups.isEmpty(), qPrintable(why));
    const QString image =
        BackupStore(backups).write(QByteArray(3584, char(0xFF)), QDateTime::currentDateTime(),
                                   QStringLiteral("upload"), QStringLiteral("COM3"), &why);
    QVERIFY2(!image.isEmpty(), qPrintable(why));
    QVERIFY2(Journal(journalPath()).append(anEntry(), &why), qPrintable(why));
    const QString cache = cacheDirectory(&why);
    QVERIFY2(!cache.isEmpty(), qPrintable(why));
    const QString traces = cache + QStringLiteral("/traces");
    QVERIFY2(makePrivateFolder(traces, QStringLiteral("the traces folder"), &why), qPrintable(why));
    const QString trace = traces + QStringLiteral("/20240501-140322-123-1-upload.trace");
    QVERIFY2(writeFileAtomically(trace, "open\n", &why, FileAccess::Private), qPrintable(why));

    for (const QString &folder : {home.dataDir(), backups, cache, traces})
        verifyPrivateFolder(folder);
    const QStringList files = QDir(backups).entryList(QDir::Files);
    QVERIFY2(files.size() >= 4, qPrintable(files.join(u' '))); // image, profile, journal, lock
    for (const QString &file : files)
        verifyPrivateFile(QDir(backups).filePath(file));
    verifyPrivateFile(trace);
}

void tst_PrivateFilesWin::aFolderOrFileOpenToOthersIsTightened()
{
    if (AccessList::madeUp())
        QSKIP("wine makes access lists up from the files' modes.");
    const TestHome home;
    // As something else made them: everyone may read.
    QVERIFY(QDir().mkpath(home.backupsDir()));
    QVERIFY(openToEveryone(home.dataDir()));
    const QString kept = home.journal(); // as an earlier copy left it
    QVERIFY(QFile(kept).open(QIODevice::WriteOnly));
    QVERIFY(openToEveryone(kept));
    const QString own = home.path() + QStringLiteral("/own.bin"); // outside the program's folders
    QVERIFY(QFile(own).open(QIODevice::WriteOnly));
    QVERIFY(openToEveryone(own));
    QVERIFY(AccessList::of(home.backupsDir()).allowed.contains(QStringLiteral("S-1-1-0")));
    QVERIFY(AccessList::of(own).allowed.contains(QStringLiteral("S-1-1-0")));

    QString why;
    QVERIFY2(!backupsDirectory(&why).isEmpty(), qPrintable(why));
    QVERIFY2(Journal(journalPath()).append(anEntry(), &why), qPrintable(why));
    verifyPrivateFolder(home.dataDir());
    verifyPrivateFolder(home.backupsDir());
    verifyPrivateFile(kept);
    QVERIFY(keepPathPrivate(own));
    verifyPrivateFile(own);
    QFile open(own);
    QVERIFY(openToEveryone(own));
    QVERIFY(open.open(QIODevice::ReadWrite));
    QVERIFY(keepFilePrivate(open, &why));
    verifyPrivateFile(own);
}

void tst_PrivateFilesWin::aFolderThatIsALinkIsRefused_data()
{
    QTest::addColumn<QString>("folder");   // under the test's home: what is made a link
    QTest::addColumn<QString>("kind");     // what the refusal calls it
    QTest::addColumn<QString>("variable"); // named in the refusal, when it names the folder
    QTest::newRow("data folder") << "data"
                                 << "the data folder"
                                 << "TALVIMO_DATA_DIR";
    QTest::newRow("cache folder") << "cache"
                                  << "the cache folder"
                                  << "TALVIMO_CACHE_DIR";
    QTest::newRow("backups folder") << "data/backups"
                                    << "the backups folder" << QString();
    QTest::newRow("traces folder") << "cache/traces"
                                   << "the traces folder" << QString();
}

void tst_PrivateFilesWin::aFolderThatIsALinkIsRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, kind);
    QFETCH(QString, variable);
    const TestHome home;
    const QString path = home.path() + u'/' + folder;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QString target = home.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(target));
    if (!makeFolderLink(path, target))
        QSKIP("This system makes neither a symbolic link nor a junction here.");
    // The link itself goes, never what it points to.
    const auto unlink = qScopeGuard([&] {
        const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        if (!::RemoveDirectoryW(name.c_str()))
            ::DeleteFileW(name.c_str()); // wine's link of the file system below
    });

    QString why;
    const bool data = folder.startsWith(u"data");
    QString found;
    if (data) {
        found = backupsDirectory(&why);
    } else {
        const QString cache = cacheDirectory(&why);
        if (!cache.isEmpty()) {
            const QString traces = cache + QStringLiteral("/traces");
            found = makePrivateFolder(traces, QStringLiteral("the traces folder"), &why)
                        ? traces
                        : QString();
        }
    }
    QVERIFY(found.isEmpty());
    const QString expected = QStringLiteral("%1 %2 is a symbolic link, which personal data is "
                                            "never written through")
                                 .arg(kind, QDir::toNativeSeparators(path));
    QVERIFY2(why.startsWith(expected), qPrintable(why));
    if (!variable.isEmpty())
        QVERIFY2(why.endsWith(QStringLiteral("(from %1)").arg(variable)), qPrintable(why));
    if (data) {
        QString reason;
        QVERIFY(!Journal(journalPath()).append(anEntry(), &reason));
    }
    QCOMPARE(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_PrivateFilesWin::anotherUsersFolderIsRefused()
{
    const TestHome home;
    QVERIFY(QDir().mkpath(home.dataDir()));
    // A user that is not this one, as a folder copied from another account keeps it.
    PSID other = nullptr;
    QVERIFY(::ConvertStringSidToSidW(L"S-1-5-21-1004336348-1177238915-682003330-1001", &other));
    std::wstring name = QDir::toNativeSeparators(home.dataDir()).toStdWString();
    const DWORD set = ::SetNamedSecurityInfoW(
        name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, other, nullptr, nullptr, nullptr);
    ::LocalFree(other);
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    QCOMPARE(::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                     &owner, nullptr, nullptr, nullptr, &descriptor),
             DWORD(ERROR_SUCCESS));
    const QString ownerSid = AccessList::sidText(owner);
    ::LocalFree(descriptor);
    if (set != ERROR_SUCCESS || ownerSid == AccessList::currentUser())
        QSKIP("Only a user who may restore files (an administrator) can give a folder to "
              "another user, and wine keeps no owner but its own.");

    QString why;
    QVERIFY(backupsDirectory(&why).isEmpty());
    const QString expected = QStringLiteral("the data folder %1 belongs to user ")
                                 .arg(QDir::toNativeSeparators(home.dataDir()));
    QVERIFY2(why.startsWith(expected) && why.contains(QStringLiteral("not to you")),
             qPrintable(why));
    QCOMPARE(QDir(home.dataDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

void tst_PrivateFilesWin::theRegistrysSettingsMakeNoFolder()
{
    // Native settings are a key of the registry, whose name starts with a backslash as an
    // absolute path on the current drive would.
    QSettings settings(QStringLiteral("talvimo-tests"), QStringLiteral("privatefiles"));
    QVERIFY(settings.fileName().startsWith(QStringLiteral("\\HKEY_CURRENT_USER")));
    settings.setValue(QStringLiteral("recent/files"), QStringLiteral("C:/Users/a/grandma.sf"));
    syncPrivately(settings);
    QCOMPARE(settings.status(), QSettings::NoError);
    QVERIFY(!QFileInfo::exists(QDir::rootPath() + QStringLiteral("HKEY_CURRENT_USER")));
    settings.clear();
    settings.sync();
}

QTEST_GUILESS_MAIN(tst_PrivateFilesWin)
#include "tst_privatefiles_win.moc"
