// The journal under stress, a long run kept out of the quick tests (ctest label "long"):
// one program appends all along while thousands of others are started beside it and
// killed at a random moment, most often in the middle of an append. Afterwards every
// line is whole, or is the cut last line of a killed program standing as a line of its
// own; no two lines are mixed or glued; each program's lines stand in the order it wrote
// them, the steady writer's without a gap.
//
//   TALVIMO_JOURNAL_STRESS_KILLS=5000 build/tests/records/tst_journalstress

#include "TestFiles.h"
#include "records/Journal.h"
#include "records/JournalChain.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

namespace {

// Appends until it is killed.
void startAppender(QProcess &process, const QString &path, const QString &tag)
{
    process.start(QStringLiteral(TALVIMO_JOURNAL_APPENDER), {path, tag});
}

bool killAndReap(QProcess &process)
{
    process.kill(); // SIGKILL, or TerminateProcess on Windows
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::CrashExit;
}

// The numbers of the lines a program tagged `tag` wrote, in the order they stand.
QList<int> numbersOf(const QList<JournalEntry> &entries, const QString &tag)
{
    QList<int> numbers;
    const QString prefix = tag + u'-';
    for (const JournalEntry &e : entries) {
        if (e.detail.startsWith(prefix))
            numbers.append(e.detail.mid(prefix.size()).toInt());
    }
    return numbers;
}

bool countsUpFromZero(const QList<int> &numbers)
{
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != i)
            return false;
    }
    return true;
}

} // namespace

class tst_JournalStress : public QObject
{
    Q_OBJECT

private slots:
    void killedAndConcurrentAppendersLeaveEveryLineWhole();
};

void tst_JournalStress::killedAndConcurrentAppendersLeaveEveryLineWhole()
{
    const int kills = qEnvironmentVariableIsSet("TALVIMO_JOURNAL_STRESS_KILLS")
                          ? qEnvironmentVariableIntValue("TALVIMO_JOURNAL_STRESS_KILLS")
                          : 2000;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("journal.csv"));
    QElapsedTimer clock;
    clock.start();

    QProcess steady;
    startAppender(steady, path, QStringLiteral("steady"));
    QVERIFY(steady.waitForReadyRead(10000));
    QRandomGenerator random(20261215);
    for (int k = 0; k < kills; ++k) {
        QProcess appender;
        startAppender(appender, path, QStringLiteral("k%1").arg(k));
        QVERIFY(appender.waitForReadyRead(10000)); // its first line is in
        // Then a moment later, anywhere in its loop: often in the middle of an append.
        for (quint32 spin = random.bounded(20000u); spin > 0; --spin)
            QVERIFY(appender.state() == QProcess::Running);
        QVERIFY(killAndReap(appender));
        QVERIFY2(steady.state() == QProcess::Running, steady.readAllStandardError().constData());
    }
    QVERIFY(killAndReap(steady));

    int skipped = -1;
    const QList<JournalEntry> entries = Journal(path).read(&skipped);
    const QByteArray bytes = readBytes(path);
    // A line cut by a kill is skipped as one line of its own: never more than one a kill,
    // and never with the next program's line glued to it.
    QVERIFY2(skipped <= kills + 1, qPrintable(QString::number(skipped)));
    const qsizetype longest = Journal::chainedLine(entries.last(), {}).size() + 16;
    qsizetype lines = 0;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        ++lines;
        QVERIFY2(line.size() <= longest, line.constData());
        QVERIFY2(line.startsWith("20") || line + '\n' == Journal::header(), line.constData());
    }
    QCOMPARE(lines, entries.size() + skipped + 1); // the header
    QCOMPARE(bytes.count(Journal::header()), 1);
    const JournalChain chain = checkJournalChain(path);
    QVERIFY2(chain.whole(), qPrintable(chain.problem));

    const QList<int> steadyLines = numbersOf(entries, QStringLiteral("steady"));
    QVERIFY(steadyLines.size() >= kills); // it wrote all along
    QVERIFY(countsUpFromZero(steadyLines));
    for (int k = 0; k < kills; ++k) {
        const QList<int> killed = numbersOf(entries, QStringLiteral("k%1").arg(k));
        QVERIFY2(!killed.isEmpty() && countsUpFromZero(killed), qPrintable(QString::number(k)));
    }
    qInfo("%d programs killed beside a steady one in %.0f s: %lld whole lines (%lld of the "
          "steady one), %d cut lines skipped",
          kills, clock.elapsed() / 1000.0, qlonglong(entries.size()), qlonglong(steadyLines.size()),
          skipped);
}

// Thousands of kills outlast Qt Test's five minutes per test function.
int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
    QCoreApplication app(argc, argv);
    tst_JournalStress test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_journalstress.moc"
