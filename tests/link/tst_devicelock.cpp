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
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

QTEST_GUILESS_MAIN(tst_DeviceLock)
#include "tst_devicelock.moc"
