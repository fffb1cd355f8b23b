// How the engine reports each session: the outcome, whether a download left the unit
// half-written, how far the unit acknowledged it, and the image of a success.
#include "SimulatedLine.h"
#include "settings/Conversion.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QtTest>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

// Makes SessionReport known to Qt's metatype system, which QVariant-based test machinery needs
// before it can hold the type.
Q_DECLARE_METATYPE(talvimo::SessionReport)

namespace {

// Every Rig builds its Engine with these same millisecond timings, so each session stays short
// next to the 15-second limit in waitForReports.
const Timing kTiming{20ms, 5ms, 60ms};

// Wires a simulated unit, the line to it, a headless host and an engine together, and records in
// order every report and progress value the engine emits.
struct Rig
{
    // Members are built in declaration order, not initialiser order: unit, then line on top of it,
    // then host by default, and only then engine, which needs both host and line already built.
    explicit Rig(const UnitFaults &faults = {})
        : unit(faults), line(unit), engine(host, line, kTiming)
    {
        // The lambdas capture this, so the lists they append to are this Rig's own; each report is
        // kept in the order sessionEnded fires.
        QObject::connect(&engine, &Engine::sessionEnded,
                         [this](const SessionReport &report) { reports.append(report); });
        // Only the first argument, the byte count, is kept; the second is ignored.
        QObject::connect(&engine, &Engine::progressChanged,
                         [this](int bytes, int) { progress.append(bytes); });
    }
    // Spins the event loop until at least count reports have arrived or 15000 ms pass; it returns
    // false on timeout, so a QVERIFY on it fails instead of hanging.
    bool waitForReports(int count)
    {
        return QTest::qWaitFor([&] { return reports.size() >= count; }, 15000);
    }

    UnitProtocol unit;
    SimulatedLine line;
    HeadlessHost host;
    Engine engine;
    QList<SessionReport> reports;
    QList<int> progress;
};

} // namespace

class tst_SessionReport : public QObject
{
    Q_OBJECT

private slots:
    void endings_data();
    void endings();
    void successCarriesTheImageAndFullProgress_data();
    void successCarriesTheImageAndFullProgress();
    void portThatWillNotOpenEndsAtOnce();
    void stopAndRestartEndTheSessionBefore();
    void checkReadFillsTheImageOnly_data();
    void checkReadFillsTheImageOnly();
    void downloadCarriesTheImageItSendsWhateverTheOutcome();
};

void tst_SessionReport::endings_data()
{
    QTest::addColumn<bool>("download");
    // A value of 0 in this column is used for the complete sessions, in which the unit never falls
    // silent.
    QTest::addColumn<int>("silentAfter"); // replies before the unit falls silent
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("halfWritten");

    // Replies: connect, prepare 0, then one per chunk.
    QTest::newRow("download complete") << true << 0 << int(Outcome::Success) << false;
    // One reply only answers connect, so the unit stops before any chunk is written and the
    // download gives up without leaving it half-written.
    QTest::newRow("silent before any chunk") << true << 1 << int(Outcome::GaveUp) << false;
    // Four replies are connect, prepare and two chunks, so part of the new image is in the unit
    // when it falls silent: half-written.
    QTest::newRow("silent after two chunks") << true << 4 << int(Outcome::GaveUp) << true;
    QTest::newRow("upload complete") << false << 0 << int(Outcome::Success) << false;
    // An upload only reads the unit, so one cut short is expected to leave it not half-written.
    QTest::newRow("upload cut short") << false << 5 << int(Outcome::GaveUp) << false;
}

// For each row, exactly one report must come, with the expected outcome and direction, with no
// session left active afterwards and with a start time no later than its end.
void tst_SessionReport::endings()
{
    QFETCH(bool, download);
    QFETCH(int, silentAfter);
    QFETCH(int, outcome);
    QFETCH(bool, halfWritten);
    UnitFaults faults;
    faults.silentAfter = silentAfter;
    Rig rig(faults);
    download ? rig.engine.session().startDownload() : rig.engine.session().startUpload();
    QVERIFY(rig.waitForReports(1));
    // Exactly one report: a session that ends must not report twice.
    QCOMPARE(rig.reports.size(), 1);
    const SessionReport &report = rig.reports.first();
    QCOMPARE(int(report.outcome), outcome);
    QCOMPARE(report.isDownload(), download);
    QCOMPARE(report.leftUnitHalfWritten(), halfWritten);
    QVERIFY(!rig.engine.activeSession());
    QVERIFY(report.started <= report.ended);
}

void tst_SessionReport::successCarriesTheImageAndFullProgress_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("download") << true;
    QTest::newRow("upload") << false;
}

void tst_SessionReport::successCarriesTheImageAndFullProgress()
{
    QFETCH(bool, download);
    Rig rig;
    // The pattern i * 7 gives neighbouring bytes different values, so a chunk that is shifted or
    // repeated makes the image comparison fail.
    QByteArray memory(3584, '\0');
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(i * 7);
    rig.unit.setMemory(memory);
    rig.engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0401234567"));
    download ? rig.engine.session().startDownload() : rig.engine.session().startUpload();
    QVERIFY(rig.waitForReports(1));
    const SessionReport &report = rig.reports.first();
    QCOMPARE(int(report.outcome), int(Outcome::Success));
    QCOMPARE(report.image.size(), 3584);
    // For a download the unit's memory afterwards is what was sent; for an upload it is what was
    // read.
    QCOMPARE(report.image, rig.unit.memory()); // what was sent, or what was read
    QCOMPARE(report.bytesAcknowledged, 3584);
    // Every chunk acknowledged once, in order, to the end.
    QList<int> expected;
    // 3584 bytes in 128-byte chunks is 28 chunks, so the expected list is 128, 256, ..., 3584 and
    // has 28 entries.
    for (int bytes = 128; bytes <= 3584; bytes += 128)
        expected.append(bytes);
    QCOMPARE(rig.progress, expected);
}

void tst_SessionReport::portThatWillNotOpenEndsAtOnce()
{
    UnitFaults faults;
    // The unit answers once and then vanishes, so the upload ends after the connect reply.
    faults.vanishAfter = 1;
    Rig rig(faults);
    rig.engine.session().startUpload(); // connect answered, then the device goes
    QVERIFY(rig.waitForReports(1));
    // No wait here: the next line checks the count right away, so a port that fails to open must
    // be reported inside startDownload itself.
    rig.engine.session().startDownload(); // the device is gone: the port will not open
    QCOMPARE(rig.reports.size(), 2);
    QCOMPARE(int(rig.reports.last().outcome), int(Outcome::PortError));
    QVERIFY(!rig.reports.last().detail.isEmpty());
    QVERIFY(!rig.engine.activeSession());
}

void tst_SessionReport::stopAndRestartEndTheSessionBefore()
{
    UnitFaults faults;
    // The added latency slows the chunks down enough that the download can be interrupted after
    // three progress updates.
    faults.latency = 5ms;
    Rig rig(faults);
    rig.engine.session().startDownload();
    QVERIFY(QTest::qWaitFor([&] { return rig.progress.size() >= 3; }, 5000));
    // Starting a session while another runs must end the old one at once with Stopped; three
    // chunks were acknowledged, so the unit is half-written.
    rig.engine.session().startUpload(); // a new session over the download under way
    QCOMPARE(rig.reports.size(), 1);
    QCOMPARE(int(rig.reports[0].outcome), int(Outcome::Stopped));
    QVERIFY(rig.reports[0].leftUnitHalfWritten());
    QVERIFY(rig.engine.activeSession());
    // stop reports synchronously too, so the count is checked straight after the call.
    rig.engine.session().stop();
    QCOMPARE(rig.reports.size(), 2);
    QCOMPARE(int(rig.reports[1].outcome), int(Outcome::Stopped));
    QVERIFY(!rig.reports[1].isDownload());
    // Neither a second stop nor shutdown may add a report when no session runs, so the count stays
    // at two.
    rig.engine.session().stop(); // Stop with nothing under way reports nothing
    rig.engine.shutdown();
    QCOMPARE(rig.reports.size(), 2);
}

void tst_SessionReport::checkReadFillsTheImageOnly_data()
{
    QTest::addColumn<int>("purpose");
    QTest::newRow("verify") << int(Purpose::Verify);
    QTest::newRow("backup") << int(Purpose::Backup);
}

void tst_SessionReport::checkReadFillsTheImageOnly()
{
    QFETCH(int, purpose);
    Rig rig;
    QByteArray memory(3584, '\0');
    for (int i = 0; i < memory.size(); ++i)
        memory[i] = char(i * 11);
    rig.unit.setMemory(memory);
    FieldModel before;
    rig.engine.fields().setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123"));
    before.setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123"));
    // Counts every field edit, to tell a read into the fields apart from a check read that must
    // leave them alone.
    QSignalSpy changed(&rig.engine.fields(), &FieldModel::textChanged);

    rig.engine.session().startUpload(); // numbered 1
    QVERIFY(rig.waitForReports(1));
    // Session numbers are counted across kinds: the upload was 1, so this check read is 2.
    QCOMPARE(rig.engine.startCheckRead(Purpose(purpose)), std::uint64_t(2));
    QVERIFY(rig.waitForReports(2));
    const SessionReport &report = rig.reports.last();
    QCOMPARE(int(report.outcome), int(Outcome::Success));
    QCOMPARE(int(report.purpose), purpose);
    QCOMPARE(report.number, std::uint64_t(2));
    QCOMPARE(rig.reports.first().number, std::uint64_t(1));
    QCOMPARE(int(rig.reports.first().purpose), int(Purpose::Settings));
    QCOMPARE(report.image, memory);
    // The upload filled the fields; the check read left them as they were, and said
    // nothing of its success.
    const int changesByUpload = int(changed.size());
    QVERIFY(changesByUpload > 0);
    // The upload overwrote edt_call1 from the unit's memory, so the value is set back before
    // checking that a check read leaves it unchanged.
    rig.engine.fields().setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123"));
    changed.clear();
    QVERIFY(rig.engine.startCheckRead(Purpose(purpose)) == 3);
    QVERIFY(rig.waitForReports(3));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(rig.engine.fields().text(u"edt_call1"), QStringLiteral("+4930123"));
    // Only the upload's success message was shown; neither check read showed one.
    QCOMPARE(rig.host.informationShown(), QStringList{"UpLoad Success"});
    // Read Settings after a check read reads into the fields again.
    rig.engine.session().startUpload();
    QVERIFY(rig.waitForReports(4));
    QVERIFY(changed.size() > 0);
}

void tst_SessionReport::downloadCarriesTheImageItSendsWhateverTheOutcome()
{
    UnitFaults faults;
    // Replies for connect, prepare and two chunks, then silence.
    faults.silentAfter = 4; // two chunks written, then nothing
    Rig rig(faults);
    rig.engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0401234567"));
    rig.engine.session().startDownload();
    // Taken right after startDownload, before the event loop runs, so this is the image being
    // sent; the report must carry it even though the session gives up.
    const QByteArray sent = rig.engine.image().bytes(0, 3584).toByteArray();
    QVERIFY(rig.waitForReports(1));
    QCOMPARE(int(rig.reports[0].outcome), int(Outcome::GaveUp));
    QCOMPARE(rig.reports[0].image, sent);
    QVERIFY(rig.reports[0].leftUnitHalfWritten());
}

QTEST_GUILESS_MAIN(tst_SessionReport)
#include "tst_sessionreport.moc"
