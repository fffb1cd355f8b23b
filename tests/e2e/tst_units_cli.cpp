// The unit register through the command-line tool and the simulated unit on a
// pseudo-terminal: transfers of the tool and of a batch land in it, its searches find the
// unit, and a unit table exported from it programs the unit again through talvimo batch.
#include "PdfText.h"
#include "PtyUnit.h"
#include "TestHome.h"
#include "ToolRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace talvimo;

namespace {

// A profile in the tool's sectioned text form with CRLF line ends: the own number and call1 in
// national form, and a text that the "search text" rows look for in a different case ("berg has").
const QByteArray kProfile("[TEL]\r\nown=0401234567\r\ncall1=0407654321\r\n"
                          "[WDT]\r\nwdt1=Mrs Berg has not got up\r\n");

// Returns the path only when the whole of `bytes` was written and an empty string otherwise, so
// callers can check the write and get the path in one step.
QString write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Runs `talvimo units <arguments> --json` and reads its standard output as a JSON array; output
// that is not an array gives an empty array, so a failed run counts as zero units found.
QJsonArray unitsJson(const QStringList &arguments)
{
    const Run run = runTool(QStringList{"units"} + arguments + QStringList{"--json"});
    return QJsonDocument::fromJson(run.out).array();
}

// talvimo batch, with the unit switched on when the tool asks for it and off after.
Run runBatch(unitsim::PtyUnit &unit, const QStringList &arguments)
{
    // Standard error arrives in pieces, so `pending` holds a partial line until its newline comes;
    // each whole line is copied to `result.err` and may switch the unit's power.
    QProcess process;
    QByteArray pending;
    Run result;
    QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&] {
        pending += process.readAllStandardError();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.first(end);
            pending.remove(0, end + 1);
            result.err += line + '\n';
            if (line.endsWith("switch the unit on"))
                unit.setPowered(true);
            else if (line.startsWith("Switch the unit off"))
                unit.setPowered(false);
        }
    });
    // The unit starts switched off, so the batch can only reach it after prompting for power.
    unit.setPowered(false);
    process.start(QStringLiteral(TALVIMO_CLI), QStringList{"batch"} + arguments);
    // If the tool never starts, the default `Run` is returned; tests then fail on its exit code.
    if (!process.waitForStarted(5000))
        return result;
    QSignalSpy finished(&process, &QProcess::finished);
    // A batch that is still running after 90 seconds is killed, and the partial result is
    // returned.
    if (!finished.wait(90000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A last line with no newline is still in `pending`, along with any error output the handler
    // has not yet read.
    result.err += pending + process.readAllStandardError();
    result.out = process.readAllStandardOutput();
    // A crash is reported as exit code -1, so it cannot pass as a success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

} // namespace

class tst_UnitsCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void searchForms_data();
    void searchForms();
    void exportedTableProgramsTheUnitAgain();
    void importListsAndAddsNothingTwice();
    void aUnitOfTheRegisterIsASource();

private:
    std::unique_ptr<TestHome> m_home;
};

void tst_UnitsCli::init()
{
    m_home = std::make_unique<TestHome>();
    // Numbers are read in the Finnish region, so the national "0401234567" becomes "+358401234567"
    // in the register.
    qputenv("TALVIMO_REGION", "FI");
}

void tst_UnitsCli::searchForms_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("found");

    QTest::newRow("every unit") << QStringList{} << 1;
    QTest::newRow("search text") << QStringList{"search", "berg has"} << 1;
    QTest::newRow("search finds nothing") << QStringList{"search", "Lind"} << 0;
    // The number is given with spaces and a country code but must match call1, which was stored as
    // "0407654321".
    QTest::newRow("number, international") << QStringList{"--number", "+358 40 765 4321"} << 1;
    QTest::newRow("number with 00") << QStringList{"--number", "00358407654321"} << 1;
    QTest::newRow("field") << QStringList{"--field", "call1=+358407654321"} << 1;
    QTest::newRow("field of another value") << QStringList{"--field", "call1=112"} << 0;
    QTest::newRow("factory password") << QStringList{"--factory-password"} << 1;
    QTest::newRow("half-written") << QStringList{"--half-written"} << 0;
    // The unit was verified after this date, so it counts as not verified since then.
    QTest::newRow("not verified since") << QStringList{"--not-verified-since", "2000-01-01"} << 1;
    // Text shaped like an SQL statement must match nothing, and the check at the end of the test
    // still expects the register to hold its one unit.
    QTest::newRow("a statement as search text")
        << QStringList{"search", "'); DROP TABLE units; --"} << 0;
    QTest::newRow("a statement as a field value")
        << QStringList{"--field", "own='); DROP TABLE units; --"} << 0;
}

// A download followed by an upload to the same simulated unit gives one unit with two events, and
// the upload is the newest.
void tst_UnitsCli::searchForms()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, found);

    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    const QString profile = write(m_home->path() + QStringLiteral("/berg.sf"), kProfile);
    const Run download = runTool({"download", "--port", unit.devicePath(), "--profile", profile});
    QCOMPARE(download.exitCode, 0);
    // The download's error output must not mention the register, so a problem with recording the
    // transfer fails here.
    QVERIFY2(!download.err.contains("register"), download.err.constData());
    QCOMPARE(runTool({"upload", "--port", unit.devicePath()}).exitCode, 0);

    const QJsonArray units = unitsJson(arguments);
    QCOMPARE(units.size(), found);
    if (found == 1) {
        const QJsonObject u = units[0].toObject();
        QCOMPARE(u["sim"].toString(), QStringLiteral("0401234567"));
        QCOMPARE(u["number"].toString(), QStringLiteral("+358401234567"));
        QCOMPARE(u["events"].toInt(), 2);
        QCOMPARE(u["direction"].toString(), QStringLiteral("upload"));
        QCOMPARE(u["outcome"].toString(), QStringLiteral("success"));
    }
    // Whatever was searched for, the register is whole.
    QCOMPARE(unitsJson({}).size(), 1);
}

void tst_UnitsCli::exportedTableProgramsTheUnitAgain()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    const QString profile = write(m_home->path() + QStringLiteral("/berg.sf"), kProfile);
    QCOMPARE(runTool({"download", "--port", unit.devicePath(), "--profile", profile}).exitCode, 0);

    // Search, export, change one column, batch.
    const QString table = m_home->path() + QStringLiteral("/units.csv");
    // Only units whose numbers match 0407654321 are exported; that is call1 of the one unit.
    const Run exported = runTool({"units", "export", "--csv", table, "--number", "0407654321"});
    QVERIFY2(exported.exitCode == 0, exported.err.constData());
    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // Splitting on '\n' leaves an empty element after the final newline, so one unit gives three
    // elements.
    QCOMPARE(lines.size(), 3); // the header, the unit, the end of the last line
    const QList<QByteArray> header = lines[0].split(',');
    QList<QByteArray> cells = lines[1].split(',');
    const qsizetype call1 = header.indexOf("call1");
    // Column 0 holds something else, so `indexOf` returning 0 or -1 fails the check.
    QVERIFY(call1 > 0);
    QCOMPARE(cells[call1], QByteArray("0407654321"));
    cells[call1] = "0402222222";
    lines[1] = cells.join(',');
    QVERIFY(!write(table, lines.join('\n')).isEmpty());

    const Run batch =
        runBatch(unit, {"--template", profile, "--units", table, "--port", unit.devicePath()});
    QVERIFY2(batch.exitCode == 0, batch.err.constData());
    // The ten bytes at offset 652 of the unit's memory must now hold the changed call1.
    QCOMPARE(unit.protocol().memory().mid(652, 10), QByteArray("0402222222"));

    const Run show = runTool({"units", "show", "+358 40 123 4567"});
    QVERIFY2(show.exitCode == 0, show.err.constData());
    QVERIFY(show.out.contains("\"0402222222\""));
    // History is listed newest first, so the batch row must appear before the first settings
    // recorded.
    const qsizetype history = show.out.indexOf("History, newest first:");
    QVERIFY(history > 0);
    const QByteArray events = show.out.mid(history);
    QVERIFY2(events.contains("batch row 2 (0401234567)"), events.constData());
    QVERIFY2(events.contains("\"0407654321\" -> \"0402222222\""), events.constData());
    QVERIFY(events.contains("the first settings known of the unit"));
    QVERIFY(events.indexOf("batch row") < events.indexOf("the first settings"));
}

void tst_UnitsCli::importListsAndAddsNothingTwice()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QCOMPARE(runTool({"upload", "--port", unit.devicePath()}).exitCode, 0);
    // A register lost: the backups and the journal make it again.
    QVERIFY(QFile::remove(m_home->dataDir() + QStringLiteral("/register.sqlite")));
    QFile::remove(m_home->dataDir() + QStringLiteral("/register.sqlite-wal"));
    QFile::remove(m_home->dataDir() + QStringLiteral("/register.sqlite-shm"));
    // A file named like a backup without a number but too short to be an image; the first import
    // is expected to report one problem.
    QVERIFY(!write(m_home->backupsDir() + QStringLiteral("/2024-01-01_00-00-00.000_upload.bin"),
                   "short")
                 .isEmpty());
    const Run first = runTool({"register", "import", "--json"});
    QCOMPARE(first.exitCode, 0);
    const QJsonObject a = QJsonDocument::fromJson(first.out).object();
    QCOMPARE(a["added"].toInt(), 1);
    QCOMPARE(a["orphans"].toInt(), 1);
    QCOMPARE(a["problems"].toArray().size(), 1);
    // A second import finds both events already known and adds none.
    const QJsonObject b =
        QJsonDocument::fromJson(runTool({"register", "import", "--json"}).out).object();
    QCOMPARE(b["added"].toInt(), 0);
    QCOMPARE(b["known"].toInt(), 2);

    // A register that is no database is moved aside and made again.
    QVERIFY(!write(m_home->dataDir() + QStringLiteral("/register.sqlite"), QByteArray(4096, 'x'))
                 .isEmpty());
    const Run rebuilt = runTool({"register", "import"});
    QCOMPARE(rebuilt.exitCode, 0);
    QVERIFY2(rebuilt.err.contains("moved to"), rebuilt.err.constData());
    QVERIFY(rebuilt.out.startsWith("1 events added"));
}

QTEST_GUILESS_MAIN(tst_UnitsCli)
#include "tst_units_cli.moc"

void tst_UnitsCli::aUnitOfTheRegisterIsASource()
{
    // The batch writes the table's call2 to the unit, and the row's label is expected to become
    // the client named on the unit's sheet.
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    const QString profile = write(m_home->path() + QStringLiteral("/berg.sf"), kProfile);
    const QString table = write(m_home->path() + QStringLiteral("/units.csv"),
                                "label,own,call2\nMrs Berg,0401234567,0403333333\n");
    const Run batch =
        runBatch(unit, {"--template", profile, "--units", table, "--port", unit.devicePath()});
    QVERIFY2(batch.exitCode == 0, batch.err.constData());

    // The register's last state of the unit is what the unit holds, by any form of its number.
    const QString image = m_home->path() + QStringLiteral("/unit.bin");
    // The unit's memory is dumped to a file, so `show` of the file and `show unit:` with the
    // number in international form can be compared byte for byte.
    QVERIFY(!write(image, unit.protocol().memory()).isEmpty());
    const Run held = runTool({"show", image});
    QCOMPARE(held.exitCode, 0);
    const Run known = runTool({"show", "unit:+358 40 123 4567"});
    QVERIFY2(known.exitCode == 0, known.err.constData());
    QCOMPARE(known.out, held.out);
    QVERIFY(known.out.contains("\"0403333333\""));

    // Its sheet names the client the batch row named.
    const QString pdf = m_home->path() + QStringLiteral("/berg.pdf");
    const Run sheet = runTool({"sheet", "unit:0401234567", "--output", pdf});
    QVERIFY2(sheet.exitCode == 0, sheet.err.constData());
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Client Mrs Berg")), qPrintable(text.left(600)));
    QVERIFY(text.contains(QStringLiteral("Source unit:0401234567")));
    // A sheet of the same settings from a file names the client too: the register knows the
    // unit by the number it holds.
    const QString filePdf = m_home->path() + QStringLiteral("/file.pdf");
    // The sheet is taken from a file, not from `unit:`, and the client is still named because the
    // register is found through the number held in the image.
    QCOMPARE(runTool({"sheet", image, "--output", filePdf}).exitCode, 0);
    QVERIFY(pdfText(filePdf).contains(QStringLiteral("Client Mrs Berg")));

    const Run unknown = runTool({"show", "unit:+358 40 999 9999"});
    // An unknown unit ends with exit code 8 and names the number in the form given.
    QCOMPARE(unknown.exitCode, 8);
    QVERIFY2(unknown.err.contains("knows no unit +358 40 999 9999"), unknown.err.constData());
}
