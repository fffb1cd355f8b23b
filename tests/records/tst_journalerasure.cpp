// One unit's journal lines made tombstones: the unit's number, profile, backup and label
// leave the journal, every other line reads as before, and the chain is whole again from
// the first line that changed, whatever lines of earlier versions or of killed programs
// the journal holds.
#include "records/Journal.h"
#include "records/JournalChain.h"
#include "records/JournalErasure.h"
#ifdef Q_OS_WIN
#include "AccessList.h"
#endif

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

namespace {

const QString kErased = QStringLiteral("+358401112223");
const QString kKept = QStringLiteral("+358402223334");

JournalEntry entry(int n, const QString &sim)
{
    JournalEntry e;
    e.time = QDateTime(QDate(2024, 5, 1), QTime(14, 3, n), QTimeZone(7200));
    e.direction = n % 3 == 0 ? QStringLiteral("upload") : QStringLiteral("download");
    e.port = QStringLiteral("/dev/ttyUSB0");
    e.outcome = n % 4 == 0 ? Outcome::GaveUp : Outcome::Success;
    e.sim = sim;
    e.profile = QStringLiteral("/home/anna/clients/%1.sf").arg(sim);
    e.sha256 = QString(64, u'c');
    e.version = QStringLiteral("1.0.0");
    e.backup = QStringLiteral("2024-05-01_14-03-%1.000_download_%2.bin").arg(n).arg(sim);
    e.detail = QStringLiteral("call1 differs: %1").arg(sim);
    if (n % 2 == 0) {
        e.batchLabel = QStringLiteral("Mrs Berg, ward %1").arg(n);
        e.batchRow = n + 1;
        e.batchRun = QString(64, u'e');
    }
    return e;
}

bool isErasedUnit(const JournalEntry &e)
{
    return e.sim == kErased;
}

// A journal: `plain` lines of a version before the chain, then `chained` lines appended
// as this version does, the units taking turns; `partial`: a killed program's line in the
// middle, closed by the next append.
QByteArray journal(const QString &path, int plain, int chained, bool partial)
{
    QByteArray bytes;
    if (plain > 0) {
        bytes = QByteArrayLiteral("time,direction,port,outcome,sim,profile,sha256,version,backup,"
                                  "detail,half_written\n");
        for (int n = 0; n < plain; ++n) // of no batch: that version had no such columns
            bytes += Journal::line(entry(2 * n + 1, n % 2 ? kKept : kErased));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    file.close();
    const Journal j(path);
    QString why;
    for (int n = 0; n < chained; ++n) {
        if (!j.append(entry(n + 10, n % 2 ? kKept : kErased), &why))
            return {};
        if (partial && n == chained / 2) {
            QFile cut(path);
            if (!cut.open(QIODevice::Append) || cut.write("2024-05-01T14:09:00.000+02:00,down") < 0)
                return {};
        }
    }
    QFile read(path);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

} // namespace

class tst_JournalErasure : public QObject
{
    Q_OBJECT

private slots:
    void tombstonesKeepTheChainWhole_data();
    void tombstonesKeepTheChainWhole();
    void eachErasureHasASaltOfItsOwn();
    void appendingGoesOnAfterTheFileWasReplaced();
    void noLineOfAnotherProgramIsLostToAnErasure();
    void aJournalHeldOpenByAReaderIsErasedWholeOrNotAtAll();
};

void tst_JournalErasure::tombstonesKeepTheChainWhole_data()
{
    QTest::addColumn<int>("plain");
    QTest::addColumn<int>("chained");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<int>("tombstones");

    QTest::newRow("chained lines") << 0 << 6 << false << 3;
    QTest::newRow("an earlier version's lines first") << 4 << 4 << false << 4;
    QTest::newRow("a killed program's line among them") << 0 << 6 << true << 3;
    QTest::newRow("an earlier version's lines alone") << 3 << 0 << false << 2;
}

void tst_JournalErasure::tombstonesKeepTheChainWhole()
{
    QFETCH(int, plain);
    QFETCH(int, chained);
    QFETCH(bool, partial);
    QFETCH(int, tombstones);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    const QByteArray before = journal(path, plain, chained, partial);
    QVERIFY(!before.isEmpty());
    QVERIFY(checkJournalBytes(before).whole());
    const QList<JournalEntry> entriesBefore = Journal(path).read();

    JournalTombstones result;
    QString why;
    QVERIFY2(tombstoneJournalFile(path, isErasedUnit, &result, &why), qPrintable(why));
    QCOMPARE(result.tombstoned, tombstones);
    QCOMPARE(result.sims, QStringList{kErased});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    QCOMPARE(after, result.bytes);
#ifdef Q_OS_WIN
    const AccessList access = AccessList::of(path);
    QVERIFY2(AccessList::madeUp() || access.onlyUserAndSystem(), qPrintable(access.shown()));
#else
    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
#endif

    // Nothing personal of the unit is left; the lines before the first change are as
    // they were.
    for (const QString &gone :
         {kErased, QStringLiteral("Mrs Berg, ward 10"), QStringLiteral("Mrs Berg, ward 12")})
        QVERIFY2(!after.contains(gone.toUtf8()), qPrintable(gone));
    const qsizetype unchanged =
        before.split('\n').mid(0, result.relinkedFrom - 1).join('\n').size();
    QCOMPARE(after.first(unchanged), before.first(unchanged));

    const JournalChain chain = checkJournalBytes(after);
    QVERIFY2(chain.whole(), qPrintable(chain.problem));
    QCOMPARE(chain.firstChained, checkJournalBytes(before).firstChained);

    // Every line reads; the other unit's as before, the unit's as tombstones that keep the
    // time, direction, port and outcome.
    const QList<JournalEntry> entries = Journal(path).read();
    QCOMPARE(entries.size(), entriesBefore.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const JournalEntry &was = entriesBefore[i];
        const JournalEntry &is = entries[i];
        QCOMPARE(is.time, was.time);
        QCOMPARE(is.direction, was.direction);
        QCOMPARE(is.port, was.port);
        QCOMPARE(is.outcome, was.outcome);
        if (was.sim == kKept) {
            QCOMPARE(Journal::line(is), Journal::line(was));
            QVERIFY(!isTombstone(is));
            continue;
        }
        QVERIFY(isTombstone(is));
        QVERIFY(is.sim.startsWith(u"erased:"));
        QCOMPARE(is.sim.size(), 7 + 64);
        QVERIFY(is.profile.startsWith(u"erased:"));
        QVERIFY(is.backup.startsWith(u"erased:"));
        QVERIFY(is.sha256.isEmpty());
        QVERIFY(is.detail.isEmpty());
        QCOMPARE(is.inBatch(), was.inBatch());
    }

    // Erasing again changes nothing.
    QVERIFY(tombstoneJournalFile(path, isErasedUnit, &result, &why));
    QCOMPARE(result.tombstoned, 0);
    QCOMPARE(result.relinkedFrom, 0);
}

void tst_JournalErasure::eachErasureHasASaltOfItsOwn()
{
    QTemporaryDir dir;
    const QByteArray bytes = journal(dir.filePath(QStringLiteral("journal.csv")), 0, 4, false);
    const auto tombOf = [&](const QByteArray &salt) {
        const JournalTombstones t = tombstoneJournal(bytes, isErasedUnit, salt);
        return Journal::parseLine(t.bytes.split('\n')[1])->sim;
    };
    // One erasure: the unit's lines carry one hash; another salt, another hash.
    const JournalTombstones once = tombstoneJournal(bytes, isErasedUnit, "salt one");
    const QList<QByteArray> lines = once.bytes.split('\n');
    QCOMPARE(Journal::parseLine(lines[1])->sim, Journal::parseLine(lines[3])->sim);
    QCOMPARE(tombOf("salt one"), tombOf("salt one"));
    QVERIFY(tombOf("salt one") != tombOf("salt two"));
}

void tst_JournalErasure::appendingGoesOnAfterTheFileWasReplaced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    QVERIFY(!journal(path, 0, 3, false).isEmpty());
    JournalTombstones result;
    QString why;
    QVERIFY(tombstoneJournalFile(path, isErasedUnit, &result, &why));
    QVERIFY(Journal(path).append(entry(30, kKept), &why));
    QCOMPARE(Journal(path).read().size(), 4);
    QVERIFY(checkJournalChain(path).whole());
}

void tst_JournalErasure::noLineOfAnotherProgramIsLostToAnErasure()
{
    // Another program appends while the journal is erased from again and again: each of
    // its lines is in the file after, and the chain holds.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    const Journal j(path);
    QString why;
    QVERIFY(j.append(entry(1, kErased), &why));
    constexpr int kLines = 400;
    QProcess appender;
    appender.start(QStringLiteral(TALVIMO_JOURNAL_APPENDER),
                   {path, QStringLiteral("other"), QString::number(kLines)});
    QVERIFY(appender.waitForStarted(5000));
    QVERIFY(appender.waitForReadyRead(10000));
    const auto others = [](const JournalEntry &e) { return e.sim == u"+4930123456"; };
    for (int n = 0; n < 40 && appender.state() == QProcess::Running; ++n) {
        QVERIFY(j.append(entry(n % 50, kErased), &why));
        JournalTombstones result;
        QVERIFY2(tombstoneJournalFile(path, isErasedUnit, &result, &why), qPrintable(why));
        QVERIFY(result.tombstoned >= 1);
    }
    QSignalSpy finished(&appender, &QProcess::finished);
    QVERIFY(appender.state() == QProcess::NotRunning || finished.wait(30000));
    QVERIFY2(appender.exitCode() == 0, appender.readAllStandardError().constData());

    const QList<JournalEntry> entries = Journal(path).read();
    QCOMPARE(std::count_if(entries.begin(), entries.end(), others), qsizetype(kLines));
    QVERIFY(std::none_of(entries.begin(), entries.end(), isErasedUnit));
    const JournalChain chain = checkJournalChain(path);
    QVERIFY2(chain.whole(), qPrintable(chain.problem));
}

void tst_JournalErasure::aJournalHeldOpenByAReaderIsErasedWholeOrNotAtAll()
{
    // On Windows a file open elsewhere without leave to delete it (as Qt opens a file to read
    // it) cannot be renamed over: the erasure then says so and leaves the journal as it was,
    // and goes through once the reader is done. Elsewhere it goes through at once.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    const QByteArray before = journal(path, 0, 4, false);
    QVERIFY(!before.isEmpty());
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    JournalTombstones result;
    QString why;
    const bool erased = tombstoneJournalFile(path, isErasedUnit, &result, &why);
    reader.close();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    file.close();
    if (erased) {
        qInfo("erased while a reader held the journal");
        QCOMPARE(after, result.bytes);
    } else {
        qInfo("refused while a reader held the journal: %s", qPrintable(why));
        QVERIFY2(why.contains(path), qPrintable(why));
        QCOMPARE(after, before);
        QVERIFY2(tombstoneJournalFile(path, isErasedUnit, &result, &why), qPrintable(why));
    }
    QVERIFY(checkJournalChain(path).whole());
    const QList<JournalEntry> entries = Journal(path).read();
    QCOMPARE(entries.size(), 4);
    QVERIFY(std::none_of(entries.cbegin(), entries.cend(), isErasedUnit));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).filter(QStringLiteral("journal.csv.")).size(),
             qsizetype(QFileInfo::exists(path + QStringLiteral(".lock")) ? 1 : 0)); // no leftover
}

QTEST_GUILESS_MAIN(tst_JournalErasure)
#include "tst_journalerasure.moc"
