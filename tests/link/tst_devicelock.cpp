// The lock on the device itself: one port to a device at a time, whatever name it was
// opened by, in this process or another, root included.

#include "PtyUnit.h"
#include "link/DeviceLock.h"
#include "link/SerialLink.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace talvimo;
using namespace talvimo::unitsim;

namespace {

// The file as the kernel's table of locks names it: major:minor of its file system (hex)
// and its inode.
QByteArray fileId(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':' +
           QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':' +
           QByteArray::number(qulonglong(info.st_ino));
}

// Whether this process holds a flock() lock on the file `id` names.
bool lockedHere(const QByteArray &id)
{
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields.at(1) == "FLOCK" && fields.at(4) == pid &&
            fields.at(5) == id)
            return true;
    }
    return false;
}

} // namespace

class tst_DeviceLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void secondPortToTheSameDeviceIsRefused_data();
    void secondPortToTheSameDeviceIsRefused();
    void lockIsNotInheritedByAChildProcess();
    void lockIsReleasedWhenThePortIsLost();
    void lockIsReleasedWhenTheOpenFails();
    void deviceOpenInAnotherProgramIsRefused_data();
    void deviceOpenInAnotherProgramIsRefused();
    void noOtherProgramOpensThePortOnceOpen();

private:
    QString name(const QString &which) const;

    std::unique_ptr<PtyUnit> unit;
    QTemporaryDir dir;
};

void tst_DeviceLock::init()
{
    unit = std::make_unique<PtyUnit>();
    QString why;
    QVERIFY2(unit->open(&why), qPrintable(why));
    QVERIFY(dir.isValid());
    for (const char *link : {"unit", "unit-again"}) {
        const QString path = dir.filePath(QLatin1String(link));
        QFile::remove(path);
        QVERIFY(QFile::link(unit->devicePath(), path));
    }
}

// "device": the pseudo-terminal's own path; "link", "link2": two symbolic links to it;
// "relative": the device by the name without /dev/ that the port itself resolves.
QString tst_DeviceLock::name(const QString &which) const
{
    if (which == u"link")
        return dir.filePath(QStringLiteral("unit"));
    if (which == u"link2")
        return dir.filePath(QStringLiteral("unit-again"));
    if (which == u"relative")
        return unit->devicePath().mid(5); // "pts/7"
    return unit->devicePath();
}

void tst_DeviceLock::secondPortToTheSameDeviceIsRefused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("device, then a link to it") << "device"
                                               << "link";
    QTest::newRow("a link, then the device") << "link"
                                             << "device";
    QTest::newRow("two links") << "link"
                               << "link2";
    QTest::newRow("a name without /dev/, then a link") << "relative"
                                                       << "link";
    QTest::newRow("the same name twice") << "device"
                                         << "device";
}

void tst_DeviceLock::secondPortToTheSameDeviceIsRefused()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    SerialLink holder;
    SerialLink intruder;
    QSignalSpy opened(&holder, &Link::opened);
    QString why;
    QVERIFY2(holder.open(name(first), &why), qPrintable(why));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), unit->devicePath()); // the device itself

    // Refused before the port is touched: the holder's line stays as it was.
    QVERIFY(!intruder.open(name(second), &why));
    QVERIFY(!intruder.isOpen());
    QVERIFY2(why.startsWith(QLatin1String("in use")), qPrintable(why));
    QVERIFY2(why.contains(unit->devicePath()), qPrintable(why));
    QVERIFY(holder.isOpen());
    QVERIFY(holder.write(QByteArray::fromHex("0b0701000000 0d")));
    QTRY_COMPARE_WITH_TIMEOUT(unit->received(), QByteArray::fromHex("0b07010000000d"), 5000);

    // The lock shows in the kernel's table against this process.
    QVERIFY(lockedHere(fileId(unit->devicePath())));

    // Once the holder lets go, the other name opens.
    holder.close();
    QVERIFY2(intruder.open(name(second), &why), qPrintable(why));
}

void tst_DeviceLock::lockIsNotInheritedByAChildProcess()
{
    // A program started while the port is open must not keep the device locked after the
    // port closes.
    SerialLink holder;
    QVERIFY(holder.open(unit->devicePath()));
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    holder.close();

    SerialLink next;
    QString why;
    const bool opened = next.open(name("link"), &why);
    child.kill();
    child.waitForFinished();
    QVERIFY2(opened, qPrintable(why));
}

void tst_DeviceLock::lockIsReleasedWhenThePortIsLost()
{
    SerialLink link;
    QVERIFY(link.open(unit->devicePath()));
    const QByteArray device = fileId(unit->devicePath());
    QVERIFY(lockedHere(device));
    QSignalSpy lost(&link, &Link::portLost);
    unit->vanish();
    QVERIFY(lost.wait(5000));
    QVERIFY(!lockedHere(device));
}

void tst_DeviceLock::lockIsReleasedWhenTheOpenFails()
{
    // A file can be locked but is no serial port: the open fails and leaves no lock.
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("not-a-port"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SerialLink link;
    QString why;
    QVERIFY(!link.open(path, &why));
    QVERIFY(!why.isEmpty());
    DeviceLock lock;
    QVERIFY2(lock.acquire(path, &why), qPrintable(why));
    QVERIFY(lock.held());
}

void tst_DeviceLock::deviceOpenInAnotherProgramIsRefused_data()
{
    QTest::addColumn<QString>("port");
    QTest::newRow("the device") << "device";
    QTest::newRow("a link to it") << "link";
}

void tst_DeviceLock::deviceOpenInAnotherProgramIsRefused()
{
    // A program that opens the device without any lock (a terminal program, a modem prober)
    // would read the unit's replies: the port is refused before it is touched, and the
    // reason names the program in full (the kernel keeps 15 characters of its name) and
    // its process.
    QFETCH(QString, port);
    QProcess holder;
    holder.start(QStringLiteral(TALVIMO_DEVICE_HOLDER), {"--open", unit->devicePath()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));
    const qint64 holderPid = holder.processId();

    SerialLink link;
    QSignalSpy opened(&link, &Link::opened);
    QString why;
    const bool refused = !link.open(name(port), &why);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(5000));
    QVERIFY(refused);
    QVERIFY(!link.isOpen());
    QCOMPARE(opened.size(), 0);
    QVERIFY2(why.startsWith(QStringLiteral("in use: %1 is open in another program, "
                                           "talvimo-test-device-holder (pid %2)")
                                .arg(unit->devicePath())
                                .arg(holderPid)),
             qPrintable(why));
    QVERIFY(!lockedHere(fileId(unit->devicePath()))); // nothing held after the refusal
    QCOMPARE(unit->received(), QByteArray());

    // Once it has closed the device, the port opens; the unit's own end, held in this
    // process, never counted.
    QVERIFY2(link.open(name(port), &why), qPrintable(why));
}

void tst_DeviceLock::noOtherProgramOpensThePortOnceOpen()
{
    // The terminal's exclusive mode: a later open fails while the port is open. Root opens
    // a terminal whatever that mode says (the device lock stops a second transfer of root's
    // all the same), so the other program runs as nobody, who may open this one.
    const QByteArray device = QFile::encodeName(unit->devicePath());
    if (::geteuid() == 0)
        QCOMPARE(::chmod(device.constData(), 0666), 0);
    const QStringList arguments{"--open", "--unprivileged", unit->devicePath()};

    SerialLink link;
    QString why;
    QVERIFY2(link.open(unit->devicePath(), &why), qPrintable(why));
    QProcess intruder;
    intruder.start(QStringLiteral(TALVIMO_DEVICE_HOLDER), arguments);
    QVERIFY(intruder.waitForFinished(10000));
    QCOMPARE(intruder.exitCode(), 1);
    QCOMPARE(intruder.readAllStandardError().trimmed(), QByteArray(std::strerror(EBUSY)));
    QVERIFY(link.isOpen());

    // Closed, the port leaves the device to whoever comes next.
    link.close();
    intruder.start(QStringLiteral(TALVIMO_DEVICE_HOLDER), arguments);
    QVERIFY(intruder.waitForReadyRead(10000));
    QCOMPARE(intruder.readAllStandardOutput(), QByteArray("held\n"));
    intruder.closeWriteChannel();
    QVERIFY(intruder.waitForFinished(5000));
    QCOMPARE(intruder.exitCode(), 0);
}

QTEST_GUILESS_MAIN(tst_DeviceLock)
#include "tst_devicelock.moc"
