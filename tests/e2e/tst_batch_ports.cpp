// talvimo batch over several ports at once, each a simulated unit behind a pseudo-terminal
// of its own, switched on and off as the tool asks on that port: the rows spread over the
// ports, a port lost or not opening stops that port only, Ctrl+C and --resume across ports,
// and --only-blank leaving a programmed unit alone.
#include "BatchSamples.h"
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "batch/BatchInput.h"
#include "batch/UnitSettings.h"
#include "link/DeviceFrame.h"
#include "records/Journal.h"

#include <QRegularExpression>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

using namespace talvimo;
using unitsim::PtyUnit;

namespace {

// A table of `count` units, each with a SIM number and a label of its own.
QByteArray unitTable(int count)
{
    QByteArray table("label;own;r2\n");
    for (int i = 1; i <= count; ++i)
        table +=
            QStringLiteral("Unit %1;+49170%2;Unit %1 is well.\n").arg(i).arg(1000000 + i).toUtf8();
    return table;
}

// One run of talvimo batch over the simulated units, one per port, each switched as the
// tool asks on its port: on with a blank memory (or the one `memoryFor` gives) when it is
// polled for, off when it is asked to go.
struct PortsSession
{
    explicit PortsSession(std::vector<std::unique_ptr<PtyUnit>> &u) : units(u) {}

    std::vector<std::unique_ptr<PtyUnit>> &units;
    QHash<int, QByteArray> written;                // spreadsheet row -> the memory its unit got
    QHash<QByteArray, int> current;                // device -> the row under way on it
    QList<QPair<QByteArray, int>> polled;          // (device, row) as the tool called them
    std::function<QByteArray(int unit)> memoryFor; // the memory of the next unit on a port
    std::function<void(QProcess &, const QByteArray &)> onLine;
    Run result;

    int unitOf(const QByteArray &device) const
    {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (QFile::encodeName(units[i]->devicePath()) == device)
                return int(i);
        return -1;
    }

    void take(QProcess &process, const QByteArray &line)
    {
        static const QRegularExpression polledLine(
            QStringLiteral("^(\\S+): Unit \\d+ of \\d+ \\(.*row (\\d+)\\): switch the unit on$"));
        const QString text = QString::fromUtf8(line);
        const QRegularExpressionMatch m = polledLine.match(text);
        const QByteArray device = line.left(qMax(0, int(line.indexOf(": "))));
        const int unit = unitOf(device);
        if (m.hasMatch() && unit >= 0) {
            const int row = m.captured(2).toInt();
            PtyUnit &u = *units[std::size_t(unit)];
            u.protocol().setMemory(memoryFor ? memoryFor(unit) : QByteArray(3584, char(0xFF)));
            current[device] = row;
            written.remove(row); // a row called again: its earlier unit was left alone
            polled.append({device, row});
            u.setPowered(true);
        } else if (unit >= 0 && line.startsWith(device + ": Switch the unit off")) {
            PtyUnit &u = *units[std::size_t(unit)];
            written[current.value(device)] = u.protocol().memory();
            u.setPowered(false);
        }
        if (onLine)
            onLine(process, line);
    }

    bool run(const QStringList &arguments)
    {
        QProcess process;
        QByteArray pending;
        QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&] {
            pending += process.readAllStandardError();
            qsizetype end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.first(end);
                pending.remove(0, end + 1);
                result.err += line + '\n';
                take(process, line);
            }
        });
        for (auto &u : units)
            u->setPowered(false);
        process.start(QStringLiteral(TALVIMO_CLI), QStringList{"batch"} + arguments);
        if (!process.waitForStarted(5000))
            return false;
        QSignalSpy finished(&process, &QProcess::finished);
        if (!finished.wait(90000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        result.err += pending + process.readAllStandardError();
        result.out = process.readAllStandardOutput();
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        // The last unit on each port is not asked to go: its memory is the unit's now.
        for (auto it = current.cbegin(); it != current.cend(); ++it)
            if (!written.contains(it.value()))
                written[it.value()] = units[std::size_t(unitOf(it.key()))]->protocol().memory();
        return true;
    }

    // The summary's lines for the rows: row -> (port, outcome).
    QHash<int, QPair<QByteArray, QByteArray>> rows() const
    {
        QHash<int, QPair<QByteArray, QByteArray>> shown;
        static const QRegularExpression line(
            QStringLiteral("^(\\d+)\\s+Unit \\d+\\s+\\+\\d+\\s+(\\S*)\\s+(.*)$"));
        for (const QByteArray &l : result.lines()) {
            const QRegularExpressionMatch m = line.match(QString::fromUtf8(l));
            if (m.hasMatch())
                shown[m.captured(1).toInt()] = {m.captured(2).toUtf8(), m.captured(3).toUtf8()};
        }
        return shown;
    }

    // The per-port lines of the summary: port -> "done failed [why stopped]".
    QByteArray portLine(const QString &port) const
    {
        for (const QByteArray &l : result.lines())
            if (l.startsWith(QFile::encodeName(port) + ' '))
                return l.mid(port.size()).simplified();
        return {};
    }
};

} // namespace

class tst_BatchPorts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void tenRowsOverFourPorts();
    void aPortLostMidWriteStopsThatPortOnly();
    void aPortThatDoesNotOpen();
    void interruptedOnThreePortsThenResumed();
    void onlyBlankLeavesAProgrammedUnit();
    void refusedWithSeveralPorts_data();
    void refusedWithSeveralPorts();

private:
    void addUnits(int count);
    QStringList files(const QByteArray &table, int ports);

    std::unique_ptr<TestHome> m_home;
    std::vector<std::unique_ptr<PtyUnit>> m_units;
};

void tst_BatchPorts::init()
{
    m_home = std::make_unique<TestHome>();
    m_units.clear();
}

void tst_BatchPorts::addUnits(int count)
{
    for (int i = 0; i < count; ++i) {
        m_units.push_back(std::make_unique<PtyUnit>());
        QVERIFY(m_units.back()->open());
    }
}

QStringList tst_BatchPorts::files(const QByteArray &table, int ports)
{
    const QString templ = m_home->path() + QStringLiteral("/template.sf");
    const QString units = m_home->path() + QStringLiteral("/units.csv");
    if (!writeBytes(templ, kBatchTemplate) || !writeBytes(units, table))
        return {};
    QStringList arguments{"--template", templ, "--units", units};
    for (int i = 0; i < ports; ++i)
        arguments << "--port" << m_units[std::size_t(i)]->devicePath();
    return arguments;
}

void tst_BatchPorts::tenRowsOverFourPorts()
{
    addUnits(4);
    const QByteArray table = unitTable(10);
    PortsSession batch(m_units);
    QVERIFY(batch.run(files(table, 4) << "--verify"));
    QVERIFY2(batch.result.exitCode == 0, batch.result.err.constData());

    // Every row once, in table order, each port taking the next row when it is free.
    QList<int> rows;
    QSet<QByteArray> ports;
    for (const auto &[device, row] : batch.polled) {
        rows << row;
        ports.insert(device);
    }
    QCOMPARE(rows, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    QCOMPARE(ports.size(), 4);

    // Each unit holds its own row.
    const BatchInput input = checkBatchInput(kBatchTemplate, table);
    for (const UnitRow &row : input.table.rows)
        QCOMPARE(batch.written.value(row.row), unitImage(input.templ, row));

    // The summary names each row's port; each port's count of done units adds up.
    const auto shown = batch.rows();
    QCOMPARE(shown.size(), 10);
    int done = 0;
    for (const auto &[device, row] : batch.polled) {
        QCOMPARE(shown.value(row).first, device);
        QCOMPARE(shown.value(row).second, QByteArray("done"));
    }
    for (auto &u : m_units)
        done += batch.portLine(u->devicePath()).split(' ').value(0).toInt();
    QCOMPARE(done, 10);

    // Each journal line names the port its unit was on.
    const QList<JournalEntry> journal = Journal(m_home->journal()).read();
    QCOMPARE(journal.size(), 20); // a download and a verify each
    for (const JournalEntry &e : journal) {
        QCOMPARE(outcomeText(e.outcome), QStringLiteral("success"));
        QCOMPARE(e.port.toUtf8(), shown.value(e.batchRow).first);
    }
}

void tst_BatchPorts::aPortLostMidWriteStopsThatPortOnly()
{
    addUnits(3);
    const QByteArray table = unitTable(5);
    PortsSession batch(m_units);
    // The second port's adapter is unplugged with its first unit, while it is written.
    PtyUnit &lost = *m_units[1];
    int writes = 0;
    bool unplugged = false;
    connect(&lost, &PtyUnit::commandReceived, this, [&](const DeviceFrame &command) {
        if (!unplugged && command.command == WriteChunk && ++writes == 3) {
            unplugged = true;
            QTimer::singleShot(0, &lost, &PtyUnit::unplug);
        }
    });
    const QString lostPath = lost.devicePath();
    QVERIFY(batch.run(files(table, 3)));
    QVERIFY(unplugged);
    QCOMPARE(batch.result.exitCode, 7);

    const auto shown = batch.rows();
    QCOMPARE(shown.size(), 5);
    int lostRow = 0;
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.value().first == QFile::encodeName(lostPath)) {
            QVERIFY2(lostRow == 0, "the lost port took no row after its unit");
            lostRow = it.key();
            QCOMPARE(it.value().second,
                     QByteArray("interrupted: the port went away (half-written: write it again)"));
        } else {
            QCOMPARE(it.value().second, QByteArray("done"));
        }
    }
    QCOMPARE(lostRow, 3); // the second port took the second row
    QVERIFY2(batch.portLine(lostPath).startsWith("0 1 the port went away"),
             batch.result.out.constData());
    QVERIFY(batch.result.err.contains("4 of 5 units programmed."));

    const BatchInput input = checkBatchInput(kBatchTemplate, table);
    for (const UnitRow &row : input.table.rows)
        if (row.row != lostRow)
            QCOMPARE(batch.written.value(row.row), unitImage(input.templ, row));
    int halfWritten = 0;
    for (const JournalEntry &e : Journal(m_home->journal()).read())
        halfWritten += e.halfWritten && e.batchRow == lostRow && e.port == lostPath ? 1 : 0;
    QCOMPARE(halfWritten, 1);
}

void tst_BatchPorts::aPortThatDoesNotOpen()
{
    addUnits(2);
    const QByteArray table = unitTable(3);
    const QString missing = m_home->path() + QStringLiteral("/ttyUSB7");
    PortsSession batch(m_units);
    QStringList arguments = files(table, 1);
    arguments << "--port" << missing << "--port" << m_units[1]->devicePath();
    QVERIFY(batch.run(arguments));
    QVERIFY2(batch.result.exitCode == 0, batch.result.err.constData());
    QVERIFY2(batch.result.err.contains(QFile::encodeName(missing) + ": The port "),
             batch.result.err.constData());
    const auto shown = batch.rows();
    QCOMPARE(shown.size(), 3);
    for (const auto &row : shown) {
        QVERIFY(row.first != QFile::encodeName(missing));
        QCOMPARE(row.second, QByteArray("done"));
    }
    QVERIFY(batch.portLine(missing).startsWith("0 0 "));
    const BatchInput input = checkBatchInput(kBatchTemplate, table);
    for (const UnitRow &row : input.table.rows)
        QCOMPARE(batch.written.value(row.row), unitImage(input.templ, row));
}

void tst_BatchPorts::interruptedOnThreePortsThenResumed()
{
    addUnits(3);
    const QByteArray table = unitTable(6);
    PortsSession first(m_units);
    // Ctrl+C once each port is writing its second unit.
    QSet<QByteArray> writing;
    bool sent = false;
    first.onLine = [&](QProcess &process, const QByteArray &line) {
        if (first.polled.size() < 6 || !line.endsWith(": Writing 25 %"))
            return;
        const QByteArray device = line.left(line.indexOf(": "));
        if (first.current.value(device) >= 5)
            writing.insert(device);
        if (writing.size() == 3 && !sent) {
            sent = true;
            ::kill(pid_t(process.processId()), SIGINT);
        }
    };
    QVERIFY(first.run(files(table, 3)));
    QCOMPARE(first.result.exitCode, 130);
    const auto shown = first.rows();
    for (int row = 2; row <= 4; ++row)
        QCOMPARE(shown.value(row).second, QByteArray("done"));
    for (int row = 5; row <= 7; ++row)
        QVERIFY2(shown.value(row).second.startsWith("interrupted"), shown.value(row).second);
    int stopped = 0;
    for (const JournalEntry &e : Journal(m_home->journal()).read())
        stopped += outcomeText(e.outcome) == u"stopped" && e.batchRow >= 5 ? 1 : 0;
    QCOMPARE(stopped, 3);

    PortsSession second(m_units);
    QVERIFY(second.run(files(table, 3) << "--resume"));
    QVERIFY2(second.result.exitCode == 0, second.result.err.constData());
    QVERIFY(second.result.err.contains("Resuming: 3 of 6 units were programmed before."));
    QList<int> rows;
    for (const auto &[device, row] : second.polled)
        rows << row;
    QCOMPARE(rows, (QList<int>{5, 6, 7}));
    const BatchInput input = checkBatchInput(kBatchTemplate, table);
    for (int i = 3; i < 6; ++i)
        QCOMPARE(second.written.value(input.table.rows[i].row),
                 unitImage(input.templ, input.table.rows[i]));
}

void tst_BatchPorts::onlyBlankLeavesAProgrammedUnit()
{
    addUnits(2);
    const QByteArray table = unitTable(2);
    const BatchInput input = checkBatchInput(kBatchTemplate, table);
    // The first unit put on the first port was programmed before, with another number.
    const QByteArray programmed =
        unitImage(input.templ, input.table.rows[0]).replace("+491701000001", "+491709999999");
    int handedOut = 0;
    PortsSession batch(m_units);
    batch.memoryFor = [&](int unit) {
        return unit == 0 && handedOut++ == 0 ? programmed : QByteArray(3584, char(0xFF));
    };
    QByteArray leftAlone;
    batch.onLine = [&](QProcess &, const QByteArray &line) {
        if (line.contains("holds the SIM number +491709999999"))
            leftAlone = m_units[0]->protocol().memory();
    };
    QVERIFY(batch.run(files(table, 2) << "--only-blank"));
    QVERIFY2(batch.result.exitCode == 0, batch.result.err.constData());
    QCOMPARE(leftAlone, programmed); // read, and not written
    QVERIFY(batch.result.err.contains(
        "it was programmed before, and is not written. Unit 1, row 2 waits for the next unit."));
    const auto shown = batch.rows();
    QCOMPARE(shown.value(2).second, QByteArray("done"));
    QCOMPARE(shown.value(3).second, QByteArray("done"));
    // Row 2 was called a second time, for a blank unit.
    QCOMPARE(batch.polled.size(), 3);
    for (const UnitRow &row : input.table.rows)
        QCOMPARE(batch.written.value(row.row), unitImage(input.templ, row));
}

// What goes with one port only, and --ports with anything but "auto": refused before
// anything is sent.
void tst_BatchPorts::refusedWithSeveralPorts_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QByteArray>("said");
    QTest::newRow("--pause") << QStringList{"--pause"} << QByteArray("--pause goes with one port");
    QTest::newRow("--trace") << QStringList{"--trace", "t.trace"}
                             << QByteArray("--trace goes with one port");
    QTest::newRow("--ports beside --port")
        << QStringList{"--ports", "auto"}
        << QByteArray("--ports takes \"auto\", in place of --port");
}

void tst_BatchPorts::refusedWithSeveralPorts()
{
    QFETCH(QStringList, extra);
    QFETCH(QByteArray, said);
    addUnits(2);
    for (auto &u : m_units)
        u->setPowered(true);
    const Run run = runTool(QStringList{"batch"} + files(unitTable(2), 2) + extra);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(said), run.err.constData());
    for (auto &u : m_units)
        QVERIFY(u->received().isEmpty());
    QVERIFY(!QFile::exists(m_home->journal()));
}

QTEST_GUILESS_MAIN(tst_BatchPorts)
#include "tst_batch_ports.moc"
