// Backups of the unit's settings: both files, their names, whole or not at all, pruning.
#include "TestFiles.h"
#include "core/AppPaths.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace talvimo;

namespace {

QByteArray imageWith(const QString &sim, const QString &call1)
{
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), sim);
    fields.setText(fieldIndex(u"edt_call1"), call1);
    fields.setText(fieldIndex(u"edt_dsh2"), QStringLiteral("17"));
    return downloadImage(fields);
}

const QDateTime kWhen(QDate(2024, 5, 1), QTime(14, 3, 22, 123));

} // namespace

class tst_Backups : public QObject
{
    Q_OBJECT

private slots:
    void writesTheImageAndAProfileOfIt_data();
    void writesTheImageAndAProfileOfIt();
    void twoAtTheSameMomentKeepBoth();
    void anImageNoProfileCanHoldIsKeptAlone();
    void keepsTheNewestAndOnlyItsOwnFiles();
    void pruningGoesByTheTimeWritten_data();
    void pruningGoesByTheTimeWritten();
    void clockSetAheadOnceKeepsTodaysBackup();
    void aFolderThatCannotBeMadeIsReported();
    void theDataFolderCanBeMoved();
    void aRelativeDataFolderStaysWhereItWasNamed();
};

void tst_Backups::writesTheImageAndAProfileOfIt_data()
{
    QTest::addColumn<QString>("sim");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::newRow("a download") << "+4930123456"
                                << "download"
                                << "2024-05-01_14-03-22.123_download_+4930123456";
    QTest::newRow("an upload of a unit without a SIM number") << ""
                                                              << "upload"
                                                              << "2024-05-01_14-03-22.123_upload";
    QTest::newRow("a SIM number a file name cannot hold as it stands")
        << "12 34/56*#"
        << "verify"
        << "2024-05-01_14-03-22.123_verify_12_34_56*#";
}

void tst_Backups::writesTheImageAndAProfileOfIt()
{
    QFETCH(QString, sim);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QTemporaryDir dir;
    BackupStore store(dir.filePath(QStringLiteral("backups")));
    const QByteArray image = imageWith(sim, QStringLiteral("+4930999"));
    QString why;
    const QString path = store.write(image, kWhen, kind, QStringLiteral("com3"), &why);
    QVERIFY2(!path.isEmpty(), qPrintable(why));
    QCOMPARE(QFileInfo(path).fileName(), name + QStringLiteral(".bin"));
    QCOMPARE(readBytes(path), image);
    QCOMPARE(store.backups(), QStringList{path});
    QCOMPARE(simNumberOf(image), sim);

    // The profile loads what the image holds, and the port the transfer used.
    FieldModel loaded;
    LoadProfile(loaded, store.folder() + u'/' + name + QStringLiteral(".sf"));
    QCOMPARE(loaded.text(u"edt_own"), sim);
    QCOMPARE(loaded.text(u"edt_call1"), QStringLiteral("+4930999"));
    QCOMPARE(loaded.text(u"edt_dsh2"), QStringLiteral("17"));
    QCOMPARE(loaded.portName(), QStringLiteral("com3"));
}

void tst_Backups::twoAtTheSameMomentKeepBoth()
{
    QTemporaryDir dir;
    BackupStore store(dir.path());
    QString why;
    const QString first = store.write(imageWith("1", "2"), kWhen, "upload", "com1", &why);
    const QString second = store.write(imageWith("1", "3"), kWhen, "upload", "com1", &why);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(first != second);
    QCOMPARE(store.backups().size(), 2);
    QCOMPARE(readBytes(first), imageWith("1", "2"));
    QCOMPARE(readBytes(second), imageWith("1", "3"));
}

void tst_Backups::anImageNoProfileCanHoldIsKeptAlone()
{
    QTemporaryDir dir;
    BackupStore store(dir.path());
    QByteArray image = imageWith("1", "2");
    image.replace(1024, 6, "two\nl\xFF"); // a message holding a line break
    QString why;
    const QString path = store.write(image, kWhen, "upload", "com1", &why);
    QVERIFY(!path.isEmpty());
    QCOMPARE(readBytes(path), image);
    QVERIFY(why.contains(QStringLiteral("line break")));
    QVERIFY(!QFile::exists(path.chopped(4) + QStringLiteral(".sf")));
    QCOMPARE(store.backups(), QStringList{path});
}

void tst_Backups::keepsTheNewestAndOnlyItsOwnFiles()
{
    QTemporaryDir dir;
    const QStringList foreign = {"journal.csv", "notes.txt", "grandma.sf",
                                 "2024-05-01_14-03-22.123_download.bin.old"};
    for (const QString &name : foreign) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    BackupStore store(dir.path(), 3);
    QString why;
    QStringList written;
    for (int i = 0; i < 5; ++i)
        written << store.write(imageWith(QString::number(i), "1"), kWhen.addDays(i), "download",
                               "com1", &why);
    QCOMPARE(store.backups(), written.mid(2));
    for (const QString &path : written.mid(0, 2)) {
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path.chopped(4) + QStringLiteral(".sf")));
    }
    for (const QString &name : foreign)
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), foreign.size() + 3 * 2);
}

// Pruning goes by the time a backup was written, never removes the one just written, and
// says what it removed when the names call that newer than something kept.
void tst_Backups::pruningGoesByTheTimeWritten_data()
{
    QTest::addColumn<QStringList>("stems"); // the backups in the folder; the last just written
    QTest::addColumn<QList<int>>("age");    // of each, in days; negative: ahead of the clock
    QTest::addColumn<int>("keep");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("named"); // in what pruning says; empty: it says nothing

    const QString jan = QStringLiteral("2024-01-01_10-00-00.000_download");
    const QString feb = QStringLiteral("2024-02-01_10-00-00.000_download");
    const QString mar = QStringLiteral("2024-03-01_10-00-00.000_download");
    const QString now = QStringLiteral("2024-05-01_14-03-22.123_download_+4930123456"); // spared
    const QString ahead1 = QStringLiteral("2099-01-01_00-00-00.000_upload");
    const QString ahead2 = QStringLiteral("2099-02-01_00-00-00.000_upload");

    QTest::newRow("written in the order of their names")
        << QStringList{jan, feb, mar, now} << QList<int>{120, 90, 60, 0} << 3 << QStringList{jan}
        << QStringList{};
    QTest::newRow("named ahead of today, written before it")
        << QStringList{ahead1, ahead2, now} << QList<int>{30, 20, 0} << 2 << QStringList{ahead1}
        << QStringList{ahead1};
    QTest::newRow("written while the clock was set ahead: they go first")
        << QStringList{feb, ahead1, ahead2, now} << QList<int>{90, -27000, -27030, 0} << 2
        << QStringList{ahead1, ahead2} << QStringList{ahead1, ahead2};
    QTest::newRow("the one just written stays, even as the oldest written")
        << QStringList{mar, now} << QList<int>{1, 100} << 1 << QStringList{mar} << QStringList{};
    QTest::newRow("names and times disagree: the time written counts")
        << QStringList{jan, feb, mar, now} << QList<int>{5, 50, 1, 0} << 3 << QStringList{feb}
        << QStringList{feb};
    QTest::newRow("the limit reached by the one just written alone")
        << QStringList{jan, now} << QList<int>{10, 0} << 0 << QStringList{jan} << QStringList{};
}

void tst_Backups::pruningGoesByTheTimeWritten()
{
    QFETCH(QStringList, stems);
    QFETCH(QList<int>, age);
    QFETCH(int, keep);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, named);
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTime();
    for (qsizetype i = 0; i < stems.size(); ++i) {
        for (const char *suffix : {".bin", ".sf"}) {
            QFile file(dir.filePath(stems[i] + QLatin1String(suffix)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(now.addDays(-age[i]), QFileDevice::FileModificationTime));
        }
    }
    BackupStore store(dir.path(), keep);
    const QString spare = dir.filePath(stems.last() + QStringLiteral(".bin"));
    const QString note = store.prune(spare);

    QStringList left = stems;
    for (const QString &stem : removed)
        left.removeOne(stem);
    left.sort();
    QStringList kept;
    for (const QString &path : store.backups())
        kept << QFileInfo(path).completeBaseName();
    QCOMPARE(kept, left);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), left.size() * 2); // .sf too
    QCOMPARE(note.isEmpty(), named.isEmpty());
    for (const QString &stem : named)
        QVERIFY2(note.contains(stem), qPrintable(note));
    for (const QString &stem : left)
        QVERIFY2(!note.contains(stem), qPrintable(note));
}

// A clock once set ahead left 1000 backups named 2099-...: the backup a transfer writes
// today is kept, and what went instead is named.
void tst_Backups::clockSetAheadOnceKeepsTodaysBackup()
{
    QTemporaryDir dir;
    QStringList future;
    for (int i = 0; i < BackupStore::kDefaultKeep; ++i) {
        const QString stem = QStringLiteral("2099-01-01_00-%1-%2.000_download")
                                 .arg(i / 60, 2, 10, QLatin1Char('0'))
                                 .arg(i % 60, 2, 10, QLatin1Char('0'));
        QFile file(dir.filePath(stem + QStringLiteral(".bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        future << stem;
    }
    BackupStore store(dir.path());
    QString why;
    const QString path = store.write(imageWith("+4930123456", "112"), QDateTime::currentDateTime(),
                                     "download", "com1", &why);
    QVERIFY2(QFile::exists(path), qPrintable(why));
    QCOMPARE(readBytes(path), imageWith("+4930123456", "112"));
    const QStringList backups = store.backups();
    QCOMPARE(backups.size(), BackupStore::kDefaultKeep);
    QCOMPARE(backups.first(), path); // the oldest by its name
    QVERIFY(!QFile::exists(dir.filePath(future.first() + QStringLiteral(".bin"))));
    QVERIFY2(store.pruneNote().contains(future.first()), qPrintable(store.pruneNote()));
    QVERIFY(store.pruneNote().contains(QStringLiteral("clock set ahead")));
}

void tst_Backups::aFolderThatCannotBeMadeIsReported()
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    BackupStore store(dir.filePath(QStringLiteral("file/backups")));
    QString why;
    QVERIFY(store.write(imageWith("1", "2"), kWhen, "upload", "com1", &why).isEmpty());
    QVERIFY(why.contains(QStringLiteral("file/backups")));

    if (::geteuid() == 0)
        return; // a superuser writes into a read-only folder
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    QFile(dir.filePath(QStringLiteral("locked")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    BackupStore locked(dir.filePath(QStringLiteral("locked")));
    QVERIFY(locked.write(imageWith("1", "2"), kWhen, "upload", "com1", &why).isEmpty());
    QVERIFY(QDir(dir.filePath(QStringLiteral("locked"))).isEmpty());
}

void tst_Backups::theDataFolderCanBeMoved()
{
    QTemporaryDir dir;
    qputenv("TALVIMO_DATA_DIR", QFile::encodeName(dir.path()));
    QCOMPARE(backupsDirectory(), dir.filePath(QStringLiteral("backups")));
    QVERIFY(QFileInfo(backupsDirectory()).isDir());
    qunsetenv("TALVIMO_DATA_DIR");
}

void tst_Backups::aRelativeDataFolderStaysWhereItWasNamed()
{
    QTemporaryDir start;
    QTemporaryDir later;
    const QString before = QDir::currentPath();
    const QByteArray cacheBefore = qgetenv("TALVIMO_CACHE_DIR");
    QVERIFY(QDir::setCurrent(start.path()));
    qputenv("TALVIMO_DATA_DIR", "records");
    qputenv("TALVIMO_CACHE_DIR", "cache");
    anchorFolderVariables(); // as the programs do first thing
    QVERIFY(QDir::setCurrent(later.path()));
    const QString data = QDir(start.path()).filePath(QStringLiteral("records"));
    QCOMPARE(qEnvironmentVariable("TALVIMO_DATA_DIR"), data);
    QCOMPARE(backupsDirectory(), data + QStringLiteral("/backups"));
    QCOMPARE(cacheDirectory(), QDir(start.path()).filePath(QStringLiteral("cache")));
    QVERIFY(QDir(later.path()).isEmpty());
    QVERIFY(QDir::setCurrent(before));
    qunsetenv("TALVIMO_DATA_DIR");
    qputenv("TALVIMO_CACHE_DIR", cacheBefore);
}

QTEST_GUILESS_MAIN(tst_Backups)
#include "tst_backups.moc"
