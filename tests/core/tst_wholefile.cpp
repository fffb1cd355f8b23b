// A file written whole or not at all: a new file or a regular one is replaced by a file
// renamed over it only once complete, keeping the old one's permissions; a device at the
// name is written directly and stays a device; a folder that cannot hold the file is an
// error that names why.
#include "TestFiles.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

class tst_WholeFile : public QObject
{
    Q_OBJECT

private slots:
    void aNewFileHoldsTheBytes();
    void anOldFileIsReplacedWholeAndKeepsItsPermissions();
    void aDeviceIsWrittenDirectly();
    void aFolderThatCannotHoldItIsAnError();
};

void tst_WholeFile::aNewFileHoldsTheBytes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.pdf"));
    QString why;
    QVERIFY2(writeWholeFile(path, QByteArray(100000, 'x'), &why), qPrintable(why));
    QCOMPARE(readBytes(path), QByteArray(100000, 'x'));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("settings.pdf")});
}

void tst_WholeFile::anOldFileIsReplacedWholeAndKeepsItsPermissions()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("image.bin"));
    QVERIFY(writeBytes(path, QByteArray(5000, 'o')));
    const QFileDevice::Permissions before = QFileInfo(path).permissions();
    QString why;
    QVERIFY2(writeWholeFile(path, "new", &why), qPrintable(why));
    QCOMPARE(readBytes(path), QByteArray("new"));
    QCOMPARE(QFileInfo(path).permissions(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("image.bin")});
}

void tst_WholeFile::aDeviceIsWrittenDirectly()
{
#ifdef Q_OS_WIN
    // A device's name stands for it in every folder; nothing of that name is made there.
    QTemporaryDir dir;
    const QStringList devices = {QStringLiteral("NUL"), QStringLiteral("\\\\.\\NUL"),
                                 dir.filePath(QStringLiteral("nul"))};
#else
    const QStringList devices = {QStringLiteral("/dev/null")};
#endif
    for (const QString &device : devices) {
        QString why;
        QVERIFY2(writeWholeFile(device, "nothing", &why), qPrintable(device + u' ' + why));
    }
#ifdef Q_OS_WIN
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
#else
    QVERIFY(!QFileInfo(devices.first()).isFile());
#endif
}

void tst_WholeFile::aFolderThatCannotHoldItIsAnError()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    QVERIFY(writeBytes(blocker, "a file, not a folder"));
    QString why;
    QVERIFY(!writeWholeFile(blocker + QStringLiteral("/sheet.pdf"), "x", &why));
    QVERIFY(why.startsWith(QStringLiteral("The file cannot be written: ")));
    QCOMPARE(readBytes(blocker), QByteArray("a file, not a folder"));
}

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_wholefile.moc"
