/*
 * End-to-end tests of the transfer engine, run over the serial link against a simulated unit on a
 * pseudo-terminal. Each test builds a Bench, starts a download or upload through the engine's
 * session, and waits for the information box the headless host opens. It then checks the unit's
 * memory, the commands the unit received in order, the link, the lamps and the status text. Fault
 * rows expect the same result as a clean transfer, and further tests cover a silent unit, a stop
 * while connecting, a restart mid-transfer and a port that will not open.
 */
#include "PtyUnit.h"
#include "link/SerialLink.h"
#include "settings/Conversion.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QtTest>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

// Registers UnitFaults with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(talvimo::unitsim::UnitFaults)

namespace {

// The configurator's engine on the serial link, against a simulated unit on a
// pseudo-terminal. Timers are shortened where a fault would otherwise cost seconds.
struct Bench
{
    // Members start in their declared order (why, unit, link, host, engine), so host and link
    // already exist when the engine is built on them.
    explicit Bench(const UnitFaults &faults = {}, Timing timing = Timing{50ms, 20ms, 400ms})
        : unit(faults), engine(host, link, timing)
    {
        QVERIFY2(unit.open(&why), qPrintable(why));
        // The engine opens the unit's pseudo-terminal as its port.
        engine.fields().setPortName(unit.devicePath());
    }

    // Waits for the box that ends a transfer and returns its text.
    QString outcome(int timeoutMs = 30000)
    {
        // The spy starts recording only when it is made, so only boxes opened while wait() runs
        // the event loop count; the result is the first argument of the first box.
        QSignalSpy boxes(&host, &HeadlessHost::informationOpened);
        if (boxes.isEmpty() && !boxes.wait(timeoutMs))
            return QStringLiteral("(no box)");
        return boxes.first().first().toString();
    }

    // The commands the unit received, connect polls left out, as "prepare 512" etc.
    QStringList commands() const
    {
        QStringList out;
        // Connect polls and any other command kinds fall through every branch and are left out.
        for (const DeviceFrame &f : unit.protocol().commands()) {
            if (f.command == WriteChunk)
                out << QStringLiteral("write %1").arg(f.address);
            else if (f.command == PrepareBlock)
                out << QStringLiteral("prepare %1").arg(f.address);
            else if (f.command == ReadRequest)
                out << QStringLiteral("read %1").arg(f.address);
        }
        return out;
    }

    // A cleared image with the current fields written over it gives the bytes a correct download
    // leaves in the unit's first 3584 bytes.
    QByteArray expectedMemory()
    {
        SettingsImage image;
        image.ClearImage();
        FormToImage(engine.fields(), image);
        return image.bytes(0, 3584).toByteArray();
    }

    QString why;
    PtyUnit unit;
    SerialLink link;
    HeadlessHost host;
    Engine engine;
};

// Seven blocks, each a prepare followed by four 128-byte writes, giving 35 entries; for example,
// block 1 gives prepare 512, then write 512, 640, 768 and 896.
QStringList downloadOrder()
{
    QStringList order;
    for (int block = 0; block < 7; ++block) {
        order << QStringLiteral("prepare %1").arg(block * 512);
        for (int chunk = 0; chunk < 4; ++chunk)
            order << QStringLiteral("write %1").arg(block * 512 + chunk * 128);
    }
    return order;
}

// The upload reads the same 3584 bytes in 28 chunks of 128, from read 0 to read 3456.
QStringList uploadOrder()
{
    QStringList order;
    for (int a = 0; a < 3584; a += 128)
        order << QStringLiteral("read %1").arg(a);
    return order;
}

// A unit memory with every field at an awkward value.
QByteArray patternedMemory()
{
    // 0xFF stands for every byte not set below, so slots left untouched read back empty.
    QByteArray memory(3584, '\xFF');
    memory.replace(0, 4, "+123"); // password of full length
    // Bytes 4 to 27 hold twelve hour and minute pairs: the pairs at 4, 6, 8 and 10 get 30:200, and
    // those from 12 to 26 get 24:0.
    for (int a = 4; a < 28; a += 2) {
        memory[a] = char(a < 12 ? 30 : 24);     // hours: out of range, and at the bound
        memory[a + 1] = char(a < 12 ? 200 : 0); // minutes: out of range, and 0
    }
    memory[28] = char(241); // interval out of range
    memory[29] = 2;         // a flag byte that is not 1
    memory[30] = 1;
    memory[31] = 0;
    memory.replace(512, 20, "+4912345678901234567"); // numbers fill their slots
    memory.replace(532, 20, "00000000000000000001");
    // 63 lower-case letters and a final capital show whether the slot's last byte survives the
    // round trip.
    memory.replace(3136, 64, QByteArray(63, 'r') + 'R'); // a message fills its slot
    return memory;
}

} // namespace

class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void downloadFromFreshFields();
    void uploadShowsWhatTheUnitHolds();
    void recoversFromFaults_data();
    void recoversFromFaults();
    void silentUnitGivesUpAfterEightSeconds();
    void stopWhileConnecting();
    void secondSaveRestartsWithTheFieldsAsTheyAreThen();
    void portThatWillNotOpen();
};

void tst_EndToEnd::downloadFromFreshFields()
{
    Bench bench;
    bench.engine.session().startDownload();
    QCOMPARE(bench.outcome(), QStringLiteral("DownLoad Success"));
    // Comparing as hex makes a mismatch print readable bytes.
    QCOMPARE(bench.unit.protocol().memory().toHex(), bench.expectedMemory().toHex());
    QCOMPARE(bench.commands(), downloadOrder());
    // The link closes a little after the box opens, so this polls for up to two seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!bench.link.isOpen(), 2000); // closed soon after the box
    QCOMPARE(bench.host.lampColor(Lamp::Port), kLampRed);
    QCOMPARE(bench.host.lampColor(Lamp::Activity), kLampRed);
    QCOMPARE(bench.host.status(), QString());
}

void tst_EndToEnd::uploadShowsWhatTheUnitHolds()
{
    Bench bench;
    bench.unit.protocol().setMemory(patternedMemory());
    bench.engine.session().startUpload();
    QCOMPARE(bench.outcome(), QStringLiteral("UpLoad Success"));
    QCOMPARE(bench.commands(), uploadOrder());

    const FieldModel &fields = bench.engine.fields();
    QCOMPARE(fields.text(u"edt_mm"), QStringLiteral("+123"));
    // Out-of-range values come back clamped: hour 30 shows as 24, minute 200 as 59 and interval
    // 241 as 240.
    QCOMPARE(fields.text(u"edt_gkh1"), QStringLiteral("24")); // 30
    QCOMPARE(fields.text(u"edt_gkf1"), QStringLiteral("59")); // 200
    QCOMPARE(fields.text(u"edt_gjh1"), QStringLiteral("24")); // 24 itself
    QCOMPARE(fields.text(u"edt_dsf4"), QStringLiteral("0"));
    QCOMPARE(fields.text(u"edt_xjsj"), QStringLiteral("240"));
    QVERIFY(!fields.checked(fieldIndex(u"CheckBox1")));
    QVERIFY(fields.checked(fieldIndex(u"CheckBox2")));
    QCOMPARE(fields.text(u"edt_own"), QStringLiteral("+4912345678901234567"));
    QCOMPARE(fields.text(u"edt_key1"), QStringLiteral("00000000000000000001"));
    QCOMPARE(fields.text(u"edt_key2"), QString());
    QCOMPARE(fields.text(u"edt_r2"), QString(63, QLatin1Char('r')) + QLatin1Char('R'));
    QCOMPARE(fields.text(u"edt_wdt1"), QString()); // erased
}

void tst_EndToEnd::recoversFromFaults_data()
{
    QTest::addColumn<UnitFaults>("faults");
    QTest::addColumn<bool>("download");
    // Each fault gives two rows, one download and one upload, so the seven faults make 14 rows.
    const auto row = [](const char *name, auto setFault) {
        for (bool download : {true, false}) {
            UnitFaults faults;
            setFault(faults);
            QTest::addRow("%s, %s", name, download ? "download" : "upload") << faults << download;
        }
    };
    row("every 5th reply dropped", [](UnitFaults &f) { f.dropEvery = 5; });
    row("every 4th reply corrupted", [](UnitFaults &f) { f.corruptEvery = 4; });
    row("every 3rd write or prepare refused", [](UnitFaults &f) { f.refuseEvery = 3; });
    row("every 2nd reply split by a pause", [](UnitFaults &f) { f.splitEvery = 2; });
    row("first 3 connects ignored", [](UnitFaults &f) { f.ignoreConnects = 3; });
    row("every 6th reply duplicated", [](UnitFaults &f) { f.duplicateEvery = 6; });
    row("slow unit", [](UnitFaults &f) { f.latency = 60ms; });
}

void tst_EndToEnd::recoversFromFaults()
{
    QFETCH(UnitFaults, faults);
    QFETCH(bool, download);
    Bench bench(faults);
    const QByteArray patterned = patternedMemory();
    // An upload starts from the patterned memory; a download sends the fresh fields.
    if (!download)
        bench.unit.protocol().setMemory(patterned);
    download ? bench.engine.session().startDownload() : bench.engine.session().startUpload();
    QCOMPARE(bench.outcome(),
             download ? QStringLiteral("DownLoad Success") : QStringLiteral("UpLoad Success"));
    if (download) {
        QCOMPARE(bench.unit.protocol().memory().toHex(), bench.expectedMemory().toHex());
    } else {
        // What the fields show is what a clean upload of the same memory shows.
        FieldModel expected;
        // The same memory converted straight into a second field model, with no serial link, is
        // the reference. A fault that leaks into the fields then shows as a mismatch at its field
        // index.
        SettingsImage image;
        image.ClearImage();
        image.store(0, patterned);
        ImageToForm(image, expected);
        for (int i = 0; i < kFieldCount; ++i) {
            QCOMPARE(bench.engine.fields().text(i), expected.text(i));
            QCOMPARE(bench.engine.fields().checked(i), expected.checked(i));
        }
    }
}

void tst_EndToEnd::silentUnitGivesUpAfterEightSeconds()
{
    UnitFaults faults;
    faults.silentAfter = 3;        // connect, prepare 0, write 0 answered; write 128 never
    // Timing{} keeps the real intervals, because this test measures them.
    Bench bench(faults, Timing{}); // the window's own intervals
    QElapsedTimer sinceUnanswered;
    // The clock starts at the first write 128, which is the first command left unanswered.
    connect(&bench.unit, &PtyUnit::commandReceived, this, [&](const DeviceFrame &f) {
        if (f.command == WriteChunk && f.address == 128 && !sinceUnanswered.isValid())
            sinceUnanswered.start();
    });
    bench.engine.session().startDownload();
    QCOMPARE(bench.outcome(20000), QStringLiteral("Command Over Time"));
    const qint64 elapsed = sinceUnanswered.elapsed();
    // The give-up must come between 7.9 and 9 seconds after that write.
    QVERIFY2(elapsed >= 7900 && elapsed < 9000, qPrintable(QString::number(elapsed)));
    QVERIFY(!bench.link.isOpen());
    QCOMPARE(bench.host.lampColor(Lamp::Port), kLampRed);
    // write 128 goes out four times in all before the engine gives up.
    QCOMPARE(bench.commands().count(QStringLiteral("write 128")), 4);
}

void tst_EndToEnd::stopWhileConnecting()
{
    UnitFaults faults;
    // With this many connects ignored, the engine is still polling when stop() comes.
    faults.ignoreConnects = 1000;
    Bench bench(faults);
    bench.engine.session().startDownload();
    QSignalSpy polled(&bench.unit, &PtyUnit::commandReceived);
    // Waiting for the first poll to reach the unit makes the stop land mid-connect.
    QVERIFY(polled.wait(2000));
    bench.engine.session().stop();
    // These checks run straight after stop() with no waiting, so the stop has to take effect
    // before it returns.
    QVERIFY(!bench.link.isOpen());
    QVERIFY(!bench.engine.session().polling());
    QCOMPARE(bench.host.status(), QStringLiteral("Com Is Close"));
    QCOMPARE(bench.host.lampColor(Lamp::Port), kLampRed);
    QCOMPARE(bench.host.lampColor(Lamp::Activity), kLampRed);
}

void tst_EndToEnd::secondSaveRestartsWithTheFieldsAsTheyAreThen()
{
    UnitFaults faults;
    faults.latency = 5ms;
    Bench bench(faults);
    int commands = 0;
    connect(&bench.unit, &PtyUnit::commandReceived, this, [&](const DeviceFrame &f) {
        // Blocks 0 to 2 take 15 commands, so the 20th is the last write of block 3 (write 1920).
        if (f.command != Connect && ++commands == 20) {
            // Half-way through block 3 the installer corrects a number and saves again.
            bench.engine.fields().setText(fieldIndex(u"edt_call1"), QStringLiteral("112"));
            // The zero-delay timer runs the second download after this slot returns, not from
            // inside the handler.
            QTimer::singleShot(0, &bench.engine, [&] { bench.engine.session().startDownload(); });
        }
    });
    bench.engine.session().startDownload();
    QCOMPARE(bench.outcome(), QStringLiteral("DownLoad Success"));
    // The new number lands in its slot at 652, with 0xFF padding after it.
    QCOMPARE(bench.unit.protocol().memory().mid(652, 4), QByteArray("112\xFF"));
    QCOMPARE(bench.unit.protocol().memory().toHex(), bench.expectedMemory().toHex());
    // After the restart the transfer ran from block 0, every block announced once.
    const QStringList after = bench.commands().mid(20);
    // The last 35 commands must be one whole download order, which shows the restart began again
    // at block 0.
    QCOMPARE(after.mid(after.size() - 35), downloadOrder());
}

void tst_EndToEnd::portThatWillNotOpen()
{
    Bench bench;
    // No device exists at this path, so opening the port fails.
    bench.engine.fields().setPortName(QStringLiteral("/dev/talvimo-no-such-port"));
    bench.engine.session().startDownload();
    // Read straight after the start: the failure to open is reported without a wait.
    QCOMPARE(bench.host.status(), QStringLiteral("Com Is Error"));
    QCOMPARE(bench.host.lampColor(Lamp::Port), kLampRed);
    QCOMPARE(bench.host.lampColor(Lamp::Activity), kLampRed);
    QVERIFY(!bench.engine.session().polling());
    QVERIFY(!bench.link.isOpen());
}

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
