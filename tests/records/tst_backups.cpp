// Backups of the unit's settings: both files, their names, whole or not at all, and what
// each unit keeps: its first backup and its newest ones.
#include "TestFiles.h"
#include "core/AppPaths.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

// Backups of units with these SIM numbers, as a store writes them, a minute apart from
// `when` on, put into `folder` without the pruning each write does (which would read the
// folder again for each one). Their image files' paths; an empty one for any not written.
QStringList backupsOf(const QString &folder, const QStringList &sims, const QDateTime &when)
{
    QTemporaryDir staging;
    BackupStore writer(staging.path());
    QStringList paths;
    for (qsizetype i = 0; i < sims.size(); ++i) {
        QString why;
        const QString image = writer.write(imageWith(sims[i], QString::number(i)),
                                           when.addSecs(i * 60), "download", "com1", &why);
        const QString name = QFileInfo(image).fileName();
        const QString profile = name.chopped(4) + QStringLiteral(".sf");
        if (image.isEmpty() || !QFile::rename(image, QDir(folder).filePath(name)) ||
            !QFile::rename(staging.filePath(profile), QDir(folder).filePath(profile)))
            return {};
        paths << QDir(folder).filePath(name);
    }
    return paths;
}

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
    void eachUnitKeepsItsFirstAndNewest_data();
    void eachUnitKeepsItsFirstAndNewest();
    void manyUnitsNoLimitOnTheirCount();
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
#ifdef Q_OS_WIN
        << "2024-05-01_14-03-22.123_verify_12_34_56_#"; // no '*' in a Windows file name
#else
        << "2024-05-01_14-03-22.123_verify_12_34_56*#";
#endif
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
        written << store.write(imageWith("+4930123456", QString::number(i)), kWhen.addDays(i),
                               "download", "com1", &why);
    QCOMPARE(store.backups(), QStringList{written[0]} + written.mid(2)); // the first stays
    const QString removed = written[1];
    QVERIFY(!QFile::exists(removed));
    QVERIFY(!QFile::exists(removed.chopped(4) + QStringLiteral(".sf")));
    for (const QString &name : foreign)
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), foreign.size() + 4 * 2);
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
    const QString now = QStringLiteral("2024-05-01_14-03-22.123_download"); // spared
    const QString ahead1 = QStringLiteral("2099-01-01_00-00-00.000_upload");
    const QString ahead2 = QStringLiteral("2099-02-01_00-00-00.000_upload");

    // All of one unit (the files hold no number, nor do their names): its first backup, the
    // one written longest ago, stays besides the newest `keep`.
    QTest::newRow("written in the order of their names")
        << QStringList{jan, feb, mar, now} << QList<int>{120, 90, 60, 0} << 2 << QStringList{feb}
        << QStringList{};
    QTest::newRow("named ahead of today, written before it")
        << QStringList{ahead1, ahead2, now} << QList<int>{30, 20, 0} << 1 << QStringList{ahead2}
        << QStringList{ahead2};
    QTest::newRow("written while the clock was set ahead: they go first")
        << QStringList{feb, ahead1, ahead2, now} << QList<int>{90, -27000, -27030, 0} << 1
        << QStringList{ahead1, ahead2} << QStringList{ahead1, ahead2};
    QTest::newRow("the one just written stays, even as the oldest written but the first")
        << QStringList{jan, mar, now} << QList<int>{200, 1, 100} << 1 << QStringList{mar}
        << QStringList{};
    QTest::newRow("names and times disagree: the time written counts")
        << QStringList{jan, feb, mar, now} << QList<int>{100, 5, 50, 0} << 2 << QStringList{mar}
        << QStringList{mar};
    QTest::newRow("the first written stays, whatever its name")
        << QStringList{jan, feb, mar, now} << QList<int>{5, 50, 1, 0} << 1 << QStringList{jan, mar}
        << QStringList{};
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

// A clock once set ahead left a unit's backups named 2099-...: the backup a transfer writes
// today is kept, and what went instead is named.
void tst_Backups::clockSetAheadOnceKeepsTodaysBackup()
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTime();
    const int count = RetentionPolicy::kDefaultBackups + 2;
    QStringList future;
    for (int i = 0; i < count; ++i) {
        const QString stem = QStringLiteral("2099-01-01_00-00-%1.000_download_+4930123456")
                                 .arg(i, 2, 10, QLatin1Char('0'));
        QFile file(dir.filePath(stem + QStringLiteral(".bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(now.addDays(i - count), QFileDevice::FileModificationTime));
        future << stem;
    }
    BackupStore store(dir.path());
    QString why;
    const QString path =
        store.write(imageWith("+49 30 123456", "112"), now, "download", "com1", &why);
    QVERIFY2(QFile::exists(path), qPrintable(why));
    QCOMPARE(readBytes(path), imageWith("+49 30 123456", "112"));
    const QStringList backups = store.backups();
    QCOMPARE(backups.size(), RetentionPolicy::kDefaultBackups + 1);
    QCOMPARE(backups.first(), path); // the oldest by its name
    QVERIFY(QFile::exists(dir.filePath(future[0] + QStringLiteral(".bin")))); // the first
    for (const int gone : {1, 2}) {
        QVERIFY(!QFile::exists(dir.filePath(future[gone] + QStringLiteral(".bin"))));
        QVERIFY2(store.pruneNote().contains(future[gone]), qPrintable(store.pruneNote()));
    }
    QVERIFY(store.pruneNote().contains(QStringLiteral("clock set ahead")));
    QVERIFY2(store.pruneNote().startsWith(QStringLiteral(
                 "The backups folder keeps each unit's first backup and its newest 10, and "
                 "removed 2 backups, ")),
             qPrintable(store.pruneNote()));
}

// Many units' backups in one folder, written in turns: each unit keeps its first backup and
// its newest `keep`, whatever the others have; the backups without a number count as one
// unit's. A unit is known by the number its image holds, else its profile, else its name.
void tst_Backups::eachUnitKeepsItsFirstAndNewest_data()
{
    QTest::addColumn<QStringList>("sims");       // each backup's SIM number, as written
    QTest::addColumn<int>("keep");               // each unit's newest kept
    QTest::addColumn<QList<int>>("removed");     // the backups that go
    QTest::addColumn<QList<int>>("profileOnly"); // backups whose image is gone
    QTest::addColumn<QList<int>>("unreadable");  // backups whose files hold nothing

    const auto times = [](int n, const QString &sim) { return QStringList(n, sim); };
    QTest::newRow("one unit: its first and its newest")
        << times(15, "+358401234567") << 10 << QList<int>{1, 2, 3, 4} << QList<int>{}
        << QList<int>{};
    QTest::newRow("one unit, the newest one")
        << times(5, "+358401234567") << 1 << QList<int>{1, 2, 3} << QList<int>{} << QList<int>{};
    QTest::newRow("as many as kept: none goes")
        << times(11, "+358401234567") << 10 << QList<int>{} << QList<int>{} << QList<int>{};

    // A, B and C in turns; A has 6 backups, B 2 and C 5: with 3 kept, A loses its second and
    // third, C its second, B nothing.
    QStringList turns;
    for (int round = 0; round < 6; ++round) {
        turns << QStringLiteral("+4930111");
        if (round < 2)
            turns << QStringLiteral("+4930222");
        if (round < 5)
            turns << QStringLiteral("+4930333");
    }
    // A: 0 3 6 8 10 12; B: 1 4; C: 2 5 7 9 11.
    QTest::newRow("units in turns")
        << turns << 3 << QList<int>{3, 5, 6} << QList<int>{} << QList<int>{};

    QTest::newRow("one number written in other ways")
        << QStringList{"+49 30 1234", "+4930-1234", "+49 (30) 1234", "+4930 1234", "+49301234"} << 2
        << QList<int>{1, 2} << QList<int>{} << QList<int>{};
    QTest::newRow("with and without the country code: two units")
        << QStringList{"+4930 1234", "030 1234", "+49301234", "0301234", "+49 30 1234"} << 1
        << QList<int>{2} << QList<int>{} << QList<int>{};
    QTest::newRow("units without a number: one group")
        << QStringList{"", "+4930111", "", "unknown", "", "", "+4930111", "--"} << 2
        << QList<int>{2, 3, 4} << QList<int>{} << QList<int>{};

    // Backup 1 has lost its image, backup 3 both files' contents; the profile and the name
    // still tell their units (the name as the file system can hold it: "+49_30_111").
    QTest::newRow("a profile alone, or a name alone, tells the unit")
        << QStringList{"+49 30 111", "+4930111", "+4930222", "+49 30 111", "+4930111"} << 2
        << QList<int>{1} << QList<int>{1} << QList<int>{3};

    // Forty units with fourteen backups each, in turns, and fourteen without a number.
    QStringList many;
    QList<int> manyRemoved;
    for (int round = 0; round < 14; ++round) {
        for (int unit = 0; unit < 41; ++unit) {
            if (round >= 1 && round <= 3)
                manyRemoved << int(many.size());
            many << (unit == 40 ? QString() : QStringLiteral("+35840%1").arg(1000 + unit));
        }
    }
    QTest::newRow("forty units and the numberless, fourteen backups each")
        << many << 10 << manyRemoved << QList<int>{} << QList<int>{};
}

void tst_Backups::eachUnitKeepsItsFirstAndNewest()
{
    QFETCH(QStringList, sims);
    QFETCH(int, keep);
    QFETCH(QList<int>, removed);
    QFETCH(QList<int>, profileOnly);
    QFETCH(QList<int>, unreadable);
    QTemporaryDir dir;
    // Written first, unpruned; then given the times at which they were written, a minute
    // apart, the first longest ago.
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList written = backupsOf(dir.path(), sims, kWhen);
    QCOMPARE(written.size(), sims.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QString profile = written[i].chopped(4) + QStringLiteral(".sf");
        if (profileOnly.contains(i))
            QVERIFY(QFile::remove(written[i]));
        if (unreadable.contains(i)) {
            QVERIFY(writeBytes(written[i], {}));
            QVERIFY(writeBytes(profile, {}));
        }
        for (const QString &path : {written[i], profile}) {
            QFile file(path);
            if (file.exists()) {
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(now.addSecs((i - sims.size()) * 60),
                                         QFileDevice::FileModificationTime));
            }
        }
    }

    BackupStore store(dir.path(), keep);
    const Removal planned = store.removal();
    QCOMPARE(store.prune(), QString()); // every name sorts as its backup was written

    QStringList expectedGone;
    for (const int i : removed) {
        for (const QString &path : {written[i], written[i].chopped(4) + QStringLiteral(".sf")}) {
            if (!profileOnly.contains(i) || path.endsWith(QLatin1String(".sf")))
                expectedGone << path;
        }
    }
    QStringList plannedSorted = planned.files;
    plannedSorted.sort();
    expectedGone.sort();
    QCOMPARE(plannedSorted, expectedGone);
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QString profile = written[i].chopped(4) + QStringLiteral(".sf");
        const bool stays = !removed.contains(i);
        QVERIFY2(QFile::exists(profile) == stays, qPrintable(profile));
        if (!profileOnly.contains(i))
            QVERIFY2(QFile::exists(written[i]) == stays, qPrintable(written[i]));
    }
}

// The folder once kept the newest 1000 backups whoever they were of: now a unit's first
// backup stays however many other units there are.
void tst_Backups::manyUnitsNoLimitOnTheirCount()
{
    QTemporaryDir dir;
    QStringList sims;
    for (int unit = 0; unit < 1050; ++unit)
        sims << QStringLiteral("+35840%1").arg(100000 + unit);
    QStringList written = backupsOf(dir.path(), sims, kWhen);
    QCOMPARE(written.size(), sims.size());
    BackupStore store(dir.path());
    QString why;
    written << store.write(imageWith("+358401234567", "112"), kWhen.addDays(1), "download", "com1",
                           &why);
    QVERIFY2(!written.last().isEmpty(), qPrintable(why));
    QCOMPARE(store.pruneNote(), QString());
    QCOMPARE(store.backups(), written);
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

#ifdef Q_OS_UNIX // Windows' read-only flag on a folder does not keep files out of it
    if (::geteuid() == 0)
        return; // a superuser writes into a read-only folder
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    QFile(dir.filePath(QStringLiteral("locked")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    BackupStore locked(dir.filePath(QStringLiteral("locked")));
    QVERIFY(locked.write(imageWith("1", "2"), kWhen, "upload", "com1", &why).isEmpty());
    QVERIFY(QDir(dir.filePath(QStringLiteral("locked"))).isEmpty());
#endif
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
