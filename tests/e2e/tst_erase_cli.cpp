// The erasure of one client's records through the command-line tool: two units programmed
// through the simulated unit on pseudo-terminals, both calling one relative's number; one
// is erased, and then no file of the data and cache folders holds its SIM number, its own
// numbers or its texts, as text or as the hex a trace writes, while the other unit's
// records, the shared number among them, stay and the journal still verifies.
#include "PtyUnit.h"
#include "TestHome.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <pty.h>
#include <unistd.h>

using namespace talvimo;

namespace {

const QByteArray kErasedSim("0401112223");
const QByteArray kErasedOwnNumber("0401230001");
const QByteArray kErasedText("Mrs Berg has not got up");
const QByteArray kKeptSim("0402223334");
const QByteArray kKeptText("Mr Lind fell");
const QByteArray kSharedNumber("0509998887");

QByteArray profileOf(const QByteArray &own, const QByteArray &call2, const QByteArray &text)
{
    return "[TEL]\r\nown=" + own + "\r\ncall1=" + kSharedNumber + "\r\ncall2=" + call2 +
           "\r\n[WDT]\r\nwdt1=" + text + "\r\n";
}

QString write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// "30 34 30": the bytes as a trace writes them.
QByteArray traceHex(const QByteArray &text)
{
    return text.toHex(' ');
}

// The files of the data and cache folders that hold `text`, as it is or as a trace's hex.
QStringList filesHolding(const TestHome &home, const QByteArray &text)
{
    QStringList found;
    for (const QString &path : home.keptPaths()) {
        QFile file(path);
        if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(text) || bytes.contains(traceHex(text)) ||
            bytes.contains(traceHex(text).toUpper()))
            found << path;
    }
    return found;
}

QJsonArray units()
{
    return QJsonDocument::fromJson(runTool({"units", "--json"}).out).array();
}

} // namespace

class tst_EraseCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void erasureLeavesNothingOfTheUnit();
    void refusedWithoutYesAndWithoutATerminal();
    void anUnknownUnitIsRefused();
    void onATerminalItAsksByTheUnitsName();
    void theReceiptSaysWhatTheTeamServerHolds_data();
    void theReceiptSaysWhatTheTeamServerHolds();

private:
    // Programs a unit with `profile` (a download, then an upload) on a unit of its own.
    void program(const QByteArray &own, const QByteArray &call2, const QByteArray &text);

    std::unique_ptr<TestHome> m_home;
    QString m_erasedProfile;
};

void tst_EraseCli::init()
{
    m_home = std::make_unique<TestHome>();
    qputenv("TALVIMO_REGION", "FI");
    qunsetenv("TALVIMO_REGISTER_URL");
}

void tst_EraseCli::program(const QByteArray &own, const QByteArray &call2, const QByteArray &text)
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    const QString profile = write(m_home->path() + u'/' + QString::fromLatin1(own) + ".sf",
                                  profileOf(own, call2, text));
    if (own == kErasedSim)
        m_erasedProfile = profile;
    const Run download = runTool({"download", "--port", unit.devicePath(), "--profile", profile});
    QVERIFY2(download.exitCode == 0, download.err.constData());
    const Run upload = runTool({"upload", "--port", unit.devicePath()});
    QVERIFY2(upload.exitCode == 0, upload.err.constData());
}

void tst_EraseCli::erasureLeavesNothingOfTheUnit()
{
    program(kErasedSim, kErasedOwnNumber, kErasedText);
    program(kKeptSim, "0402220002", kKeptText);
    // Before: the folders hold both units, the traces as hex among them.
    QVERIFY(!filesHolding(*m_home, kErasedSim).isEmpty());
    QVERIFY(!filesHolding(*m_home, kErasedText).isEmpty());
    QDir traces(m_home->path() + QStringLiteral("/cache/traces"));
    QCOMPARE(traces.entryList({"*.trace"}).size(), 4);
    QCOMPARE(units().size(), 2);

    const Run erase = runTool({"erase", "--unit", "+358 40 111 2223", "--yes"});
    QVERIFY2(erase.exitCode == 0, erase.out + erase.err);
    // The receipt: each file, the tombstones, the register's rows, the profile kept.
    QVERIFY2(erase.out.contains("Erased the records of unit 0401112223"), erase.out.constData());
    QCOMPARE(erase.out.count("removed "), 4 + 2); // two backups of two files, two traces
    QVERIFY2(erase.out.contains("journal: 2 line(s) made tombstones, its chain linked again "
                                "from line 2"),
             erase.out.constData());
    QVERIFY2(erase.out.contains("register: 2 event(s)"), erase.out.constData());
    QVERIFY2(erase.out.contains("Profiles saved elsewhere, not deleted: " +
                                QFile::encodeName(m_erasedProfile)),
             erase.out.constData());
    QVERIFY(QFile::exists(m_erasedProfile));

    // Nothing of the erased unit, in any form, in any file the program keeps.
    for (const QByteArray &gone : {kErasedSim, QByteArray("+358401112223"), kErasedOwnNumber,
                                   QByteArray("+358401230001"), kErasedText}) {
        const QStringList holding = filesHolding(*m_home, gone);
        QVERIFY2(holding.isEmpty(), qPrintable(gone + " in " + holding.join(u' ').toUtf8()));
    }
    // The other unit's records stay, the number both units call among them.
    for (const QByteArray &kept : {kKeptSim, kKeptText, kSharedNumber})
        QVERIFY2(!filesHolding(*m_home, kept).isEmpty(), kept.constData());
    QVERIFY(filesHolding(*m_home, kKeptSim).contains(m_home->journal()));
    QCOMPARE(traces.entryList({"*.trace"}).size(), 2);
    QCOMPARE(QDir(m_home->backupsDir()).entryList({"*.bin"}).size(), 2);

    // The journal keeps a tombstone of each of its lines, and its chain holds.
    QFile journal(m_home->journal());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = journal.readAll().split('\n');
    QCOMPARE(std::count_if(lines.begin(), lines.end(),
                           [](const QByteArray &line) { return line.contains(",erased:"); }),
             2);
    const Run verify = runTool({"journal", "verify"});
    QVERIFY2(verify.exitCode == 0, verify.out + verify.err);

    // The register, made up to date from the backups and the journal again, lists the
    // other unit alone.
    const QJsonArray left = units();
    QCOMPARE(left.size(), 1);
    QCOMPARE(left[0].toObject()["sim"].toString(), QString::fromLatin1(kKeptSim));
    QCOMPARE(left[0].toObject()["events"].toInt(), 2);
    const Run import = runTool({"register", "import", "--json"});
    QCOMPARE(import.exitCode, 0);
    QCOMPARE(QJsonDocument::fromJson(import.out).object()["added"].toInt(), 0);
    QVERIFY2(!import.err.contains("journal.csv"), import.err.constData());

    // A second erasure finds nothing left.
    const Run again = runTool({"erase", "--unit", QString::fromLatin1(kErasedSim), "--yes"});
    QCOMPARE(again.exitCode, 8);
    QVERIFY2(again.err.contains("nothing is left of unit 0401112223"), again.err.constData());
    QCOMPARE(units().size(), 1);
}

void tst_EraseCli::refusedWithoutYesAndWithoutATerminal()
{
    program(kErasedSim, kErasedOwnNumber, kErasedText);
    const QStringList before = filesHolding(*m_home, kErasedSim);
    const Run erase = runTool({"erase", "--unit", QString::fromLatin1(kErasedSim)});
    QCOMPARE(erase.exitCode, 1);
    QVERIFY2(erase.err.contains("--yes is needed"), erase.err.constData());
    QCOMPARE(filesHolding(*m_home, kErasedSim), before);
    QCOMPARE(units().size(), 1);
}

void tst_EraseCli::anUnknownUnitIsRefused()
{
    program(kKeptSim, "0402220002", kKeptText);
    for (const QString &unit : {QStringLiteral("0409999999"), QStringLiteral("#42")}) {
        const Run erase = runTool({"erase", "--unit", unit, "--yes"});
        QCOMPARE(erase.exitCode, 8);
        QVERIFY(erase.out.isEmpty());
    }
    QCOMPARE(units().size(), 1);
}

void tst_EraseCli::onATerminalItAsksByTheUnitsName()
{
    program(kErasedSim, kErasedOwnNumber, kErasedText);
    for (const QByteArray &answer : {QByteArray("n\n"), QByteArray("y\n")}) {
        // The tool's standard input is a terminal, with the answer typed ahead.
        int master = -1;
        int slave = -1;
        QVERIFY(::openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        QCOMPARE(::write(master, answer.constData(), std::size_t(answer.size())),
                 ssize_t(answer.size()));
        QProcess process;
        process.setChildProcessModifier([slave] { ::dup2(slave, STDIN_FILENO); });
        const Run run = runProcess(process, QStringLiteral(TALVIMO_CLI),
                                   {"erase", "--unit", QString::fromLatin1(kErasedSim)});
        ::close(slave);
        ::close(master);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("Erase every record of unit 0401112223? [y/N]"),
                 run.err.constData());
        if (answer.startsWith('n')) {
            QVERIFY(run.err.contains("Nothing was erased."));
            QCOMPARE(units().size(), 1);
        } else {
            QVERIFY2(run.out.contains("Erased the records of unit 0401112223"),
                     run.out.constData());
            QCOMPARE(units().size(), 0);
        }
    }
}

void tst_EraseCli::theReceiptSaysWhatTheTeamServerHolds_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("no team register") << QByteArray();
    QTest::newRow("a team register") << QByteArray("postgresql://anna@team.example/care");
}

void tst_EraseCli::theReceiptSaysWhatTheTeamServerHolds()
{
    QFETCH(QByteArray, url);
    program(kErasedSim, kErasedOwnNumber, kErasedText);
    // Only the erasure runs with the team register set: the erasure itself never waits for
    // the server, which this one is not.
    if (!url.isEmpty())
        qputenv("TALVIMO_REGISTER_URL", url);
    const Run erase = runTool({"erase", "--unit", QString::fromLatin1(kErasedSim), "--yes"});
    qunsetenv("TALVIMO_REGISTER_URL");
    QVERIFY2(erase.exitCode == 0, erase.out + erase.err);
    QCOMPARE(units().size(), 0);
    const bool warned = erase.out.contains("The team register's server still holds this unit's "
                                           "events until the erasure reaches it");
    QVERIFY2(warned == !url.isEmpty(), erase.out.constData());
}

QTEST_GUILESS_MAIN(tst_EraseCli)
#include "tst_erase_cli.moc"
