// The register is one SQLite file that several programs use at once (the window, a batch
// on several ports, a sync): SQLite keeps them apart with POSIX locks on the file and its
// WAL index, which a process loses all of when it closes any descriptor of those files.
// Opening the register, once or several times in one process, and keeping its files
// private leave those locks held.
#include "TestHome.h"
#include "ToolRun.h"
#include "core/PrivateFiles.h"
#include "records/Journal.h"
#include "register/Import.h"
#include "register/Register.h"
#include "register/RegisterEvent.h"

#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

using namespace talvimo;

namespace {

// The POSIX locks this process holds on the file `path` (those from byte `from` on when
// given), as /proc/locks lists them.
int locksHeldOn(const QString &path, qint64 from = -1)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return -1;
    // "1: POSIX  ADVISORY  READ 1234 08:01:5678 128 128"
    const QByteArray pid = QByteArray::number(::getpid());
    const QByteArray file = QString::asprintf("%02x:%02x:%llu", major(info.st_dev),
                                              minor(info.st_dev), qulonglong(info.st_ino))
                                .toLatin1();
    // A lock is one line whatever its number: the list, read while other programs lock and
    // unlock, can show a line twice.
    QSet<QByteArray> held;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 7 && fields[1] == "POSIX" && fields[4] == pid && fields[5] == file &&
            (from < 0 || fields[6].toLongLong() == from))
            held.insert(fields.mid(1).join(' '));
    }
    return int(held.size());
}

int modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

RegisterEvent eventNumber(int n)
{
    RegisterEvent e;
    e.key = QStringLiteral("locks-%1").arg(n);
    e.time = QDateTime::fromString(QStringLiteral("2026-05-04T08:00:00Z"), Qt::ISODate).addSecs(n);
    e.direction = QStringLiteral("download");
    e.outcome = Outcome::Success;
    e.host = QStringLiteral("laptop");
    return e;
}

} // namespace

class tst_RegisterLocks : public QObject
{
    Q_OBJECT

private slots:
    void anOpenRegisterKeepsSqlitesLocks_data();
    void anOpenRegisterKeepsSqlitesLocks();
    void aFileMadePrivateKeepsItsLocks();
    void whatOneProgramRecordsAnotherSees();
    void aTransferRecordedWhileAnotherProgramImports();
};

void tst_RegisterLocks::anOpenRegisterKeepsSqlitesLocks_data()
{
    QTest::addColumn<int>("registers");
    QTest::newRow("one register") << 1;
    QTest::newRow("a second beside it, as each port of a batch has") << 2;
    QTest::newRow("eight") << 8;
}

// While a connection is open SQLite holds a read lock on the WAL index (the -shm file):
// another program that finds no such lock takes itself for the register's only user, and
// empties the log under this one's feet.
void tst_RegisterLocks::anOpenRegisterKeepsSqlitesLocks()
{
    QFETCH(int, registers);
    const TestHome home;
    const QString path = Register::defaultPath();
    std::vector<std::unique_ptr<Register>> open;
    for (int i = 0; i < registers; ++i) {
        open.push_back(std::make_unique<Register>(path));
        QString why;
        QVERIFY2(open.back()->open(&why), qPrintable(why));
        QCOMPARE(open.back()->record(eventNumber(i), &why), Register::Added::New);
    }
    QVERIFY(QFile::exists(path + QStringLiteral("-shm")));
    QVERIFY2(locksHeldOn(path + QStringLiteral("-shm")) > 0,
             "this process holds no lock on the register's WAL index");
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QCOMPARE(modeOf(path + suffix), 0600);
}

void tst_RegisterLocks::aFileMadePrivateKeepsItsLocks()
{
    const TestHome home;
    const QString path = home.path() + QStringLiteral("/locked");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    file.write("some bytes");
    file.flush();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                QFile::ReadOther));
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 4242;
    lock.l_len = 1;
    QCOMPARE(::fcntl(file.handle(), F_SETLK, &lock), 0);
    QCOMPARE(locksHeldOn(path, 4242), 1);

    QVERIFY(keepPathPrivate(path));
    QCOMPARE(modeOf(path), 0600);
    QCOMPARE(locksHeldOn(path, 4242), 1);
}

// The window keeps the register open while the tool, in another process, opens and closes
// it: a program that took itself for the register's last user would empty its log as it
// closed, and what the window recorded next would go into a log no one else reads.
void tst_RegisterLocks::whatOneProgramRecordsAnotherSees()
{
    const TestHome home;
    Register reg(Register::defaultPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QCOMPARE(reg.record(eventNumber(1), &why), Register::Added::New);
    Run status = runTool({QStringLiteral("register"), QStringLiteral("status")});
    QVERIFY2(status.out.contains("waiting to be sent: 1 events"), status.out.constData());

    QCOMPARE(reg.record(eventNumber(2), &why), Register::Added::New);
    status = runTool({QStringLiteral("register"), QStringLiteral("status")});
    QVERIFY2(status.out.contains("waiting to be sent: 2 events"), status.out.constData());
}

// A transfer is kept as its backup, then its journal line, then its event. A sync in another
// program that imports between the backup and the line takes the backup for one no line
// names: an event of its own ("backup:" and its name), sent to the team's server. The
// line's event, naming the same backup, takes its place.
void tst_RegisterLocks::aTransferRecordedWhileAnotherProgramImports()
{
    const TestHome home;
    const QString folder = home.backupsDir();
    QVERIFY(QDir().mkpath(folder));
    const QString backup = QStringLiteral("2026-05-04_08-00-00.000_download_+491701000001.bin");
    QFile image(folder + u'/' + backup);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(QByteArray(3584, char(0xFF)));
    image.close();

    Register reg(Register::defaultPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QVERIFY(importRecords(reg, folder).ok); // the other program's sync, just then
    QCOMPARE(reg.count("events"), 1);

    JournalEntry entry;
    entry.time = QDateTime::fromString(QStringLiteral("2026-05-04T08:00:00Z"), Qt::ISODate);
    entry.direction = QStringLiteral("download");
    entry.port = QStringLiteral("/dev/ttyUSB0");
    entry.outcome = Outcome::Success;
    entry.version = QStringLiteral("1.0.0");
    entry.backup = backup;
    QVERIFY(Journal(home.journal()).append(entry, &why));
    const RegisterEvent line = eventFromJournal(entry, QByteArray(3584, char(0xFF)));
    QCOMPARE(reg.record(line, &why), Register::Added::New);
    // The line's event in the stand-in's place, which is erased, on the team's server too.
    QCOMPARE(reg.count("events"), 1);
    QVERIFY(reg.hasEvent(line.key));
    QCOMPARE(reg.pendingErasureCount(), 1);
    // Caught up again, nothing is added.
    QCOMPARE(importRecords(reg, folder).added, 0);
    QCOMPARE(reg.count("events"), 1);
}

QTEST_GUILESS_MAIN(tst_RegisterLocks)
#include "tst_registerlocks.moc"
