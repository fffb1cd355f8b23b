// Standard input read in the event loop as it comes, by the command-line tool's Enter
// presses: from a pipe piece by piece as it is written and until it is closed, from a file
// to its end at once; neither is a terminal.
#include "TestFiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The lines the reader has printed so far, without their line ends.
QStringList linesOf(QProcess &reader, QStringList &seen)
{
    while (reader.canReadLine())
        seen << QString::fromLatin1(reader.readLine()).trimmed();
    return seen;
}

} // namespace

class tst_StandardInput : public QObject
{
    Q_OBJECT

private slots:
    void aPipeIsReadAsItIsWrittenUntilItCloses();
    void aFileIsReadToItsEnd();
};

void tst_StandardInput::aPipeIsReadAsItIsWrittenUntilItCloses()
{
    QProcess reader;
    reader.start(QStringLiteral(TALVIMO_INPUT_READER));
    QVERIFY(reader.waitForStarted(10000));
    QStringList seen;
    QTRY_COMPARE_WITH_TIMEOUT(linesOf(reader, seen), QStringList{QStringLiteral("terminal no")},
                              10000);
    reader.write("first\n\n");
    QTRY_COMPARE_WITH_TIMEOUT(linesOf(reader, seen).last(), QStringLiteral("2"), 10000);
    reader.write("x"); // no line end: nothing counted
    reader.write("\n");
    QTRY_COMPARE_WITH_TIMEOUT(linesOf(reader, seen).last(), QStringLiteral("3"), 10000);
    reader.closeWriteChannel();
    QTRY_COMPARE_WITH_TIMEOUT(linesOf(reader, seen).last(), QStringLiteral("end"), 10000);
    QVERIFY(reader.state() == QProcess::NotRunning || reader.waitForFinished(10000));
    QCOMPARE(reader.exitCode(), 0);
}

void tst_StandardInput::aFileIsReadToItsEnd()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("enters.txt"));
    QVERIFY(writeBytes(file, QByteArray(1000, '\n')));
    QProcess reader;
    reader.setStandardInputFile(file);
    reader.start(QStringLiteral(TALVIMO_INPUT_READER));
    QVERIFY(reader.waitForFinished(10000));
    const QList<QByteArray> lines = reader.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.first().trimmed(), QByteArray("terminal no"));
    QCOMPARE(lines.at(lines.size() - 2).trimmed(), QByteArray("1000"));
    QCOMPARE(lines.last().trimmed(), QByteArray("end"));
}

QTEST_GUILESS_MAIN(tst_StandardInput)
#include "tst_standardinput.moc"
