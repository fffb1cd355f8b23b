// How long the records are kept, through the command-line tool: `talvimo prune` and its
// --dry-run, the retention settings it shares with the window, and the same policy applied
// after a transfer against the simulated unit.
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "diagnose/TraceFolder.h"
#include "records/ImageBytes.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QtTest>

using namespace talvimo;

namespace {

QByteArray imageOf(const QString &sim)
{
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), sim);
    return downloadImage(fields);
}

void setRetention(const QString &key, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("talvimo"),
                       QStringLiteral("configurator"));
    settings.setValue(QStringLiteral("retention/") + key, value);
}

bool setWritten(const QString &path, const QDateTime &when)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(when, QFileDevice::FileModificationTime);
}

} // namespace

class tst_RetentionCli : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pruneRemovesWhatIsNoLongerKept_data();
    void pruneRemovesWhatIsNoLongerKept();
    void pruneTakesNoArguments();
    void aTransferAppliesTheSettings();

private:
    // A backup's image in the backups folder, of the unit with `sim`, written `daysAgo`.
    QString backup(const QString &sim, int index, int daysAgo);
    // A trace in the traces folder written `daysAgo`.
    QString trace(int daysAgo);

    std::unique_ptr<TestHome> m_home;
    QDateTime m_now;
};

void tst_RetentionCli::init()
{
    m_home = std::make_unique<TestHome>(); // fresh folders and settings for each test
    m_now = QDateTime::currentDateTime();
    QVERIFY(QDir().mkpath(m_home->backupsDir()));
    QVERIFY(QDir().mkpath(m_home->path() + QStringLiteral("/cache/traces")));
}

QString tst_RetentionCli::backup(const QString &sim, int index, int daysAgo)
{
    const QDateTime when = m_now.addDays(-daysAgo).addSecs(index);
    // Named as the store names it: a blank in the number as "_".
    const QString path =
        QStringLiteral("%1/%2_download%3.bin")
            .arg(m_home->backupsDir(), when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss.zzz")),
                 sim.isEmpty() ? QString() : u'_' + QString(sim).replace(u' ', u'_'));
    if (!writeBytes(path, imageOf(sim)) || !setWritten(path, when))
        return {};
    return path;
}

QString tst_RetentionCli::trace(int daysAgo)
{
    const QDateTime when = m_now.addDays(-daysAgo);
    const QString path =
        newTracePath(m_home->path() + QStringLiteral("/cache/traces"), when, daysAgo % 2 == 0);
    if (!writeBytes(path, "# a session\n") || !setWritten(path, when))
        return {};
    return path;
}

// Two units and the backups without a number, fourteen, three and twelve backups a day
// apart, and traces of 40, 31, 10 and 1 days ago; prune removes what the settings no
// longer keep and names each file, or with --dry-run only names them.
void tst_RetentionCli::pruneRemovesWhatIsNoLongerKept_data()
{
    QTest::addColumn<QString>("backups");   // the setting; empty: not set
    QTest::addColumn<QString>("traceDays"); // the setting; empty: not set
    QTest::addColumn<bool>("dryRun");
    QTest::addColumn<int>("keep");         // each unit's newest backups kept
    QTest::addColumn<int>("tracesKept");   // the newest
    QTest::addColumn<QStringList>("said"); // on standard error

    QTest::newRow("the defaults") << QString() << QString() << false << 10 << 2
                                  << QStringList{"Keeping each unit's first backup and its "
                                                 "newest 10, and the traces of the last 30 "
                                                 "days."};
    QTest::newRow("the defaults, a dry run")
        << QString() << QString() << true << 10 << 2 << QStringList{"Keeping each unit's first"};
    QTest::newRow("two backups, a week")
        << "2"
        << "7" << false << 2 << 1
        << QStringList{"Keeping each unit's first backup and its newest 2, and the traces of "
                       "the last 7 days."};
    QTest::newRow("the newest backup, a day, a dry run")
        << "1"
        << "1" << true << 1 << 0
        << QStringList{"Keeping each unit's first and newest backup, and the traces of the "
                       "last day."};
    QTest::newRow("settings that are no numbers count as their defaults")
        << "ten"
        << "-3" << false << 10 << 2
        << QStringList{"The setting retention/backups=ten in ",
                       "/talvimo/configurator.conf is no whole number from 1 to 1000000; 10 "
                       "counts.",
                       "The setting retention/traceDays=-3 in ",
                       "is no whole number from 1 to 3650; 30 counts.",
                       "Keeping each unit's first backup and its newest 10, and the traces of "
                       "the last 30 days."};
}

void tst_RetentionCli::pruneRemovesWhatIsNoLongerKept()
{
    QFETCH(QString, backups);
    QFETCH(QString, traceDays);
    QFETCH(bool, dryRun);
    QFETCH(int, keep);
    QFETCH(int, tracesKept);
    QFETCH(QStringList, said);
    if (!backups.isEmpty())
        setRetention(QStringLiteral("backups"), backups);
    if (!traceDays.isEmpty())
        setRetention(QStringLiteral("traceDays"), traceDays);

    QStringList unit, other, numberless, traces;
    for (int i = 0; i < 14; ++i)
        unit << backup(QStringLiteral("+4930111"), 0, 14 - i);
    for (int i = 0; i < 3; ++i)
        other << backup(QStringLiteral("+4930222"), 1, 3 - i);
    for (int i = 0; i < 12; ++i)
        numberless << backup(QString(), 2, 12 - i);
    for (const int daysAgo : {40, 31, 10, 1})
        traces << trace(daysAgo);
    const QStringList foreign = {m_home->backupsDir() + QStringLiteral("/notes.txt"),
                                 m_home->backupsDir() + QStringLiteral("/journal.csv")};
    for (const QString &path : foreign)
        QVERIFY(writeBytes(path, "kept\n"));

    // Each unit's first stays besides its newest.
    const auto beyond = [&](const QStringList &backups) {
        return backups.mid(1, std::max<qsizetype>(0, backups.size() - 1 - keep));
    };
    const QStringList gone = beyond(unit) + beyond(other) + beyond(numberless) +
                             traces.mid(0, traces.size() - tracesKept);
    QStringList args{QStringLiteral("prune")};
    if (dryRun)
        args << QStringLiteral("--dry-run");
    const Run run = runTool(args);
    QCOMPARE(run.exitCode, 0);
    for (const QString &text : said)
        QVERIFY2(run.err.contains(text.toUtf8()), run.err.constData());

    QStringList expected;
    for (const QString &path : std::as_const(gone))
        expected << (dryRun ? QStringLiteral("would remove ") : QStringLiteral("removed ")) + path;
    expected.sort();
    QStringList printed;
    for (const QByteArray &line : run.lines())
        printed << QString::fromUtf8(line);
    printed.sort();
    QCOMPARE(printed, expected);

    for (const QString &path : unit + other + numberless + traces + foreign)
        QVERIFY2(QFile::exists(path) == (dryRun || !gone.contains(path)), qPrintable(path));

    // What a dry run named is what prune then removes; after it, nothing is left to remove.
    if (dryRun) {
        const Run removing = runTool({QStringLiteral("prune")});
        QCOMPARE(removing.exitCode, 0);
        QCOMPARE(QString::fromUtf8(removing.out).replace(QStringLiteral("removed "), QString()),
                 QString::fromUtf8(run.out).replace(QStringLiteral("would remove "), QString()));
    }
    const Run again = runTool({QStringLiteral("prune"), QStringLiteral("--dry-run")});
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.out, QByteArray());
}

void tst_RetentionCli::pruneTakesNoArguments()
{
    const QString kept = backup(QStringLiteral("+4930111"), 0, 400);
    const Run run = runTool({QStringLiteral("prune"), QStringLiteral("everything")});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY(QFile::exists(kept));
    QCOMPARE(runTool({QStringLiteral("prune"), QStringLiteral("--all")}).exitCode, 1);
}

// A download keeps its backup and trace, and removes what the settings no longer keep:
// here the unit's first backup and the new one stay, and the trace of two days ago goes.
void tst_RetentionCli::aTransferAppliesTheSettings()
{
    setRetention(QStringLiteral("backups"), QStringLiteral("1"));
    setRetention(QStringLiteral("traceDays"), QStringLiteral("1"));
    QStringList before;
    for (int i = 0; i < 3; ++i)
        before << backup(QStringLiteral("+49 170 12345"), 0, 3 - i);
    const QString other = backup(QStringLiteral("+4930222"), 1, 5);
    const QString oldTrace = trace(2);
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), QStringLiteral("+4917012345"));
    const QString profile = m_home->path() + QStringLiteral("/unit.sf");
    QVERIFY(SaveProfile(fields, profile));

    const Run run = runTool({"download", "--port", unit.devicePath(), "--profile", profile});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QStringList left =
        QDir(m_home->backupsDir()).entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name);
    QCOMPARE(left.size(), 3); // the unit's first and today's, and the other unit's
    QVERIFY(left.contains(QFileInfo(before.first()).fileName()));
    QVERIFY(left.contains(QFileInfo(other).fileName()));
    QVERIFY(!QFile::exists(before[1]) && !QFile::exists(before[2]));
    QVERIFY(!QFile::exists(oldTrace));
    QCOMPARE(QDir(QFileInfo(oldTrace).path()).entryList({QStringLiteral("*.trace")}).size(), 1);
}

QTEST_GUILESS_MAIN(tst_RetentionCli)
#include "tst_retention_cli.moc"
