// The serial trace of a session: everything that went over the line, and every event of a
// faulty transfer, readable afterwards; one file per session, kept for the days the
// retention settings say.

#include "PtyUnit.h"
#include "TestHome.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "link/Link.h"
#include "link/SerialLink.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QtTest>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(talvimo::unitsim::UnitFaults)

namespace {

// A trace read back: its event lines by kind, and its comment lines.
struct TraceLines
{
    QList<qint64> times;
    QStringList kinds;
    QStringList details;
    QStringList comments;

    explicit TraceLines(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.startsWith(u'#')) {
                comments << line;
                continue;
            }
            const QStringList fields = line.simplified().split(u' ');
            if (fields.size() < 2)
                continue;
            times << fields.at(0).toLongLong();
            kinds << fields.at(1);
            details << fields.mid(2).join(u' ');
        }
    }
    int count(const char *kind) const { return int(kinds.count(QLatin1String(kind))); }
    QStringList of(const char *kind) const
    {
        QStringList out;
        for (qsizetype i = 0; i < kinds.size(); ++i) {
            if (kinds.at(i) == QLatin1String(kind))
                out << details.at(i);
        }
        return out;
    }
    // The bytes of every tx or rx line, one after another.
    QByteArray bytes(const char *kind) const
    {
        QByteArray out;
        for (const QString &hex : of(kind))
            out += QByteArray::fromHex(hex.toLatin1());
        return out;
    }
    // The same as the trace writes them: two hex digits each, or "**" for a masked one.
    QStringList tokens(const char *kind) const
    {
        QStringList out;
        for (const QString &hex : of(kind))
            out += hex.split(u' ', Qt::SkipEmptyParts);
        return out;
    }
};

// Where the password stands in a stream: the four data bytes and the checksum of each
// frame that writes or returns the memory from address 0 (a block of 128 bytes).
QList<qsizetype> passwordPositions(const QByteArray &stream)
{
    QList<qsizetype> at;
    for (const char *head : {"\x0b\x01\x80\x00\x00", "\x0b\x04\x80\x00\x00"}) {
        const QByteArray pattern(head, 5);
        for (qsizetype i = stream.indexOf(pattern); i >= 0; i = stream.indexOf(pattern, i + 1)) {
            if (i + 5 + 128 < stream.size())
                at << i + 5 << i + 6 << i + 7 << i + 8 << i + 5 + 128;
        }
    }
    std::sort(at.begin(), at.end());
    return at;
}

// The trace's tokens are `stream`, byte for byte, but for the password's, which are "**".
void verifyMasked(const QStringList &tokens, const QByteArray &stream)
{
    QCOMPARE(tokens.size(), stream.size());
    const QList<qsizetype> secret = passwordPositions(stream);
    QList<qsizetype> masked;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        if (tokens[i] == u"**")
            masked << i;
        else
            QCOMPARE(tokens[i], QString::fromLatin1(stream.mid(i, 1).toHex()));
    }
    QCOMPARE(masked, secret);
}

// The engine on the serial link against the simulated unit, traced into a folder.
struct Rig
{
    explicit Rig(const UnitFaults &faults = {}, Timing timing = Timing{50ms, 20ms, 150ms})
        : unit(faults), engine(host, link, timing), trace(engine)
    {
        QVERIFY2(unit.open(&why), qPrintable(why));
        QVERIFY(folder.isValid());
        trace.setFolder(folder.path());
        engine.fields().setPortName(unit.devicePath());
        QObject::connect(&unit, &PtyUnit::sent, &unit,
                         [this](const QByteArray &bytes) { unitSent += bytes; });
    }

    // Runs one session to its end and waits for the port to close after it.
    SessionReport run(bool download)
    {
        QSignalSpy ended(&engine, &Engine::sessionEnded);
        download ? engine.session().startDownload() : engine.session().startUpload();
        if (ended.isEmpty() && !ended.wait(60000)) // a port that does not open ends at once
            return {};
        if (!QTest::qWaitFor([this] { return !link.isOpen(); }, 5000))
            return {};
        return ended.first().first().value<SessionReport>();
    }

    QString why;
    QTemporaryDir folder;
    PtyUnit unit;
    SerialLink link;
    HeadlessHost host;
    Engine engine;
    SerialTrace trace;
    QByteArray unitSent; // every byte the unit put on the line
};

// The unit's replies as they went out, split into frames: whether each checksum holds is
// computed here from the bytes, not by the configurator's parser.
struct SentReplies
{
    int badChecksums = 0;
    int refusals = 0;

    explicit SentReplies(const QByteArray &bytes)
    {
        for (qsizetype at = 0; at + 6 <= bytes.size();) {
            const int length = std::uint8_t(bytes.at(at + 2));
            const qsizetype size = length + 6;
            const QByteArray frame = bytes.mid(at, size);
            at += size;
            if (frame.size() < size)
                break;
            if (xorChecksum(frame.constData(), int(size - 1)) != std::uint8_t(frame.back())) {
                ++badChecksums;
                continue;
            }
            const int command = frame.at(1);
            if ((command == WriteReply || command == PrepareReply) &&
                !(length > 0 && frame.at(5) == 1))
                ++refusals;
        }
    }
};

} // namespace

class tst_SerialTrace : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_home = std::make_unique<TestHome>(); } // the settings are the test's own
    void faultyTransferLeavesEveryEventReadable_data();
    void faultyTransferLeavesEveryEventReadable();
    void giveUpIsOnDiskWhenTheSessionEnds();
    void portThatDoesNotOpenIsTracedToo();
    void everyRecentSessionIsKept();
    void tracesOlderThanTheSettingGo_data();
    void tracesOlderThanTheSettingGo();
    void aClockSetAheadOnceKeepsTheNewTrace();
    void sessionsTheUnitNeverAnsweredKeepNoFile();

private:
    std::unique_ptr<TestHome> m_home;
};

void tst_SerialTrace::faultyTransferLeavesEveryEventReadable_data()
{
    QTest::addColumn<bool>("download");
    QTest::addColumn<UnitFaults>("faults");
    QTest::addColumn<bool>("secrets"); // the password's bytes in clear (--trace-secrets)
    UnitFaults faults;
    faults.dropEvery = 5;
    faults.corruptEvery = 7;
    faults.refuseEvery = 4;
    faults.splitEvery = 3;
    QTest::newRow("download") << true << faults << false;
    QTest::newRow("upload") << false << faults << false;
    QTest::newRow("download, secrets kept") << true << faults << true;
    QTest::newRow("upload, secrets kept") << false << faults << true;
}

void tst_SerialTrace::faultyTransferLeavesEveryEventReadable()
{
    QFETCH(bool, download);
    QFETCH(UnitFaults, faults);
    QFETCH(bool, secrets);
    Rig rig(faults);
    rig.trace.setShowSecrets(secrets);
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("asked-for.trace"));
    QVERIFY(rig.trace.setFile(copy));
    const SessionReport report = rig.run(download);
    QCOMPARE(report.outcome, Outcome::Success);
    QVERIFY(rig.trace.closeFile());

    const QStringList files = traceFiles(rig.folder.path());
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first(), rig.trace.lastFolderFile());
    QVERIFY(files.first().endsWith(download ? u"-download.trace" : u"-upload.trace"));
    const TraceLines trace(files.first());

    // Every byte, both ways, in order; the password's as "**" unless it was asked for, and
    // then the first line says so.
    if (secrets) {
        QCOMPARE(trace.bytes("tx").toHex(), rig.unit.received().toHex());
        QCOMPARE(trace.bytes("rx").toHex(), rig.unitSent.toHex());
    } else {
        verifyMasked(trace.tokens("tx"), rig.unit.received());
        if (QTest::currentTestFailed())
            return;
        verifyMasked(trace.tokens("rx"), rig.unitSent);
        if (QTest::currentTestFailed())
            return;
        // A download sends the password, an upload reads it: each at least once.
        QVERIFY(trace.tokens(download ? "tx" : "rx").count(QStringLiteral("**")) >= 5);
        QVERIFY(!trace.details.join(u' ').contains(QLatin1String("38 30 36 32")));
    }
    QCOMPARE(trace.comments.first().contains(QLatin1String("PASSWORD IN CLEAR")), secrets);

    // Every checksum failure and refusal that came over the line.
    const SentReplies sent(rig.unitSent);
    QVERIFY(sent.badChecksums > 0);
    QCOMPARE(trace.count("checksum"), sent.badChecksums);
    for (const QString &failure : trace.of("checksum"))
        QVERIFY2(failure.contains(QLatin1String(
                     secrets || !failure.contains(QLatin1String("address 0x0000, 128"))
                         ? "expected"
                         : "checksum wrong (its values hidden")),
                 qPrintable(failure));
    QCOMPARE(trace.count("refusal"), sent.refusals);
    if (download)
        QVERIFY(sent.refusals > 0);

    // Every resend: the unit heard each command once, again for each refusal, and once
    // more for each resend; each resend carries its number, counting from 1 per command.
    int commands = 0;
    for (const DeviceFrame &frame : rig.unit.protocol().commands())
        commands += frame.command != Connect;
    const int resends = commands - (download ? 35 : 28) - sent.refusals;
    QVERIFY(resends > 0);
    QCOMPARE(trace.count("resend"), resends);
    for (const QString &resend : trace.of("resend"))
        QVERIFY2(QRegularExpression(QStringLiteral("^[1-3] of 3: ")).match(resend).hasMatch(),
                 qPrintable(resend));

    // Chunks: the split replies paused longer than the silence that ends a chunk.
    QVERIFY(trace.of("chunk").filter(QStringLiteral("ended by silence")).size() > commands);

    // The session from the port opening to its closing, in time order.
    QCOMPARE(trace.kinds.first(), QStringLiteral("open"));
    QCOMPARE(trace.details.first(), QStringLiteral("port opened: ") + rig.unit.devicePath());
    QCOMPARE(trace.kinds.last(), QStringLiteral("closed"));
    QVERIFY(std::is_sorted(trace.times.begin(), trace.times.end()));
    QVERIFY(trace.comments.join(u'\n').contains(QLatin1String("# ended: success")));

    // The file asked for holds the same.
    QFile folderFile(files.first());
    QFile askedFor(copy);
    QVERIFY(folderFile.open(QIODevice::ReadOnly) && askedFor.open(QIODevice::ReadOnly));
    QCOMPARE(askedFor.readAll(), folderFile.readAll());
}

void tst_SerialTrace::giveUpIsOnDiskWhenTheSessionEnds()
{
    UnitFaults faults;
    faults.silentAfter = 3; // connect, prepare 0 and write 0 answered; write 128 never
    Rig rig(faults, Timing{50ms, 20ms, 100ms});
    QString onDisk;
    // Connected after the trace: runs once the trace has handled the end of the session.
    connect(&rig.engine, &Engine::sessionEnded, this, [&] {
        QFile file(rig.trace.lastFolderFile());
        if (file.open(QIODevice::ReadOnly))
            onDisk = QString::fromUtf8(file.readAll());
    });
    const SessionReport report = rig.run(true);
    QCOMPARE(report.outcome, Outcome::GaveUp);
    QVERIFY2(onDisk.contains(QLatin1String("give-up")), qPrintable(onDisk));
    QVERIFY(onDisk.contains(QLatin1String("# ended: Command Over Time")));
    QVERIFY(onDisk.contains(QLatin1String("the unit holds part of the new settings")));

    const TraceLines trace(rig.trace.lastFolderFile());
    QCOMPARE(
        trace.of("resend"),
        QStringList({QStringLiteral("1 of 3: write chunk (01), address 0x0080, 128 data bytes"),
                     QStringLiteral("2 of 3: write chunk (01), address 0x0080, 128 data bytes"),
                     QStringLiteral("3 of 3: write chunk (01), address 0x0080, 128 data bytes")}));
}

void tst_SerialTrace::portThatDoesNotOpenIsTracedToo()
{
    Rig rig;
    rig.engine.fields().setPortName(rig.folder.filePath(QStringLiteral("no-such-port")));
    const SessionReport report = rig.run(true);
    QCOMPARE(report.outcome, Outcome::PortError);
    const TraceLines trace(rig.trace.lastFolderFile());
    QCOMPARE(trace.kinds, QStringList{QStringLiteral("open")});
    QVERIFY2(trace.details.first().startsWith(QLatin1String("the port did not open: ")),
             qPrintable(trace.details.first()));
    QVERIFY(trace.comments.last().contains(QLatin1String("ended: port error")));
}

// However many sessions there were, the traces of the days kept stay: there is no count.
void tst_SerialTrace::everyRecentSessionIsKept()
{
    Rig rig;
    const QString folder = rig.folder.path();
    // What else lies in the folder is never touched.
    for (const char *name : {"notes.txt", "old.trace"}) {
        QFile file(QDir(folder).filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    rig.engine.fields().setPortName(QDir(folder).filePath(QStringLiteral("no-such-port")));
    QStringList written;
    for (int session = 0; session < 23; ++session) { // the folder once kept 20
        QCOMPARE(rig.run(session % 2 == 0).outcome, Outcome::PortError);
        written << rig.trace.lastFolderFile();
    }
    QCOMPARE(QSet<QString>(written.begin(), written.end()).size(), written.size()); // each its own
    QCOMPARE(traceFiles(folder), written);
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("notes.txt"))));
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("old.trace"))));
}

// As a session's trace begins, the traces written more than the days the settings keep
// (30 unless [retention] traceDays says otherwise) go, and those written while the clock
// was set ahead, whose age cannot be told; the newer stay.
void tst_SerialTrace::tracesOlderThanTheSettingGo_data()
{
    QTest::addColumn<QString>("traceDays"); // in the settings; empty: not set
    QTest::addColumn<QList<int>>("hours");  // how long ago each trace was written
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<bool>("noted"); // what went is said: its name sorts after one kept

    QTest::newRow("thirty days unless set")
        << QString() << QList<int>{745, 722, 718, 1} << QList<int>{0, 1} << false;
    QTest::newRow("seven days") << QStringLiteral("7") << QList<int>{24 * 40, 170, 166, 0}
                                << QList<int>{0, 1} << false;
    QTest::newRow("one day") << QStringLiteral("1") << QList<int>{26, 22} << QList<int>{0} << false;
    QTest::newRow("a year") << QStringLiteral("365") << QList<int>{24 * 366, 24 * 364}
                            << QList<int>{0} << false;
    QTest::newRow("no number: thirty days")
        << QStringLiteral("a week") << QList<int>{745, 200} << QList<int>{0} << false;
    QTest::newRow("zero: thirty days")
        << QStringLiteral("0") << QList<int>{745, 200} << QList<int>{0} << false;
    QTest::newRow("written while the clock was set ahead")
        << QString() << QList<int>{-48, 24 * 29, 1} << QList<int>{0} << true;
}

void tst_SerialTrace::tracesOlderThanTheSettingGo()
{
    QFETCH(QString, traceDays);
    QFETCH(QList<int>, hours);
    QFETCH(QList<int>, removed);
    QFETCH(bool, noted);
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("talvimo"),
                           QStringLiteral("configurator"));
        if (!traceDays.isEmpty())
            settings.setValue(QStringLiteral("retention/traceDays"), traceDays);
    }
    Rig rig;
    const QString folder = rig.folder.path();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList old;
    for (const int ago : hours) {
        // Named as the clock showed when each was written.
        const QDateTime written = now.addSecs(-3600LL * ago);
        const QString path = newTracePath(folder, written, true);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        old << path;
    }
    QSignalSpy noticed(&rig.trace, &SerialTrace::noticed);
    rig.engine.fields().setPortName(QDir(folder).filePath(QStringLiteral("no-such-port")));
    QCOMPARE(rig.run(true).outcome, Outcome::PortError);

    QStringList left;
    for (qsizetype i = 0; i < old.size(); ++i) {
        if (!removed.contains(int(i)))
            left << old[i];
    }
    left << rig.trace.lastFolderFile();
    left.sort();
    QCOMPARE(traceFiles(folder), left);
    QCOMPARE(noticed.size(), noted ? 1 : 0);
}

// Traces written while the clock was set ahead, named in a year to come: they go as a
// session's trace begins, whose own is kept, and what went is said.
void tst_SerialTrace::aClockSetAheadOnceKeepsTheNewTrace()
{
    Rig rig;
    const QString folder = rig.folder.path();
    QStringList future;
    for (int i = 1; i <= 20; ++i) {
        future
            << QStringLiteral("209901%1-000000-000-1-upload.trace").arg(i, 2, 10, QLatin1Char('0'));
        QFile file(QDir(folder).filePath(future.last()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(QDateTime(QDate(2099, 1, i), QTime(0, 0)),
                                 QFileDevice::FileModificationTime));
    }
    QSignalSpy noticed(&rig.trace, &SerialTrace::noticed);
    rig.engine.fields().setPortName(QDir(folder).filePath(QStringLiteral("no-such-port")));
    QCOMPARE(rig.run(true).outcome, Outcome::PortError);

    const QString written = rig.trace.lastFolderFile();
    QVERIFY(QFile::exists(written));
    QVERIFY(TraceLines(written).comments.last().contains(QLatin1String("ended: port error")));
    QCOMPARE(traceFiles(folder), QStringList{written});
    QCOMPARE(noticed.size(), 1);
    const QString note = noticed.first().first().toString();
    QVERIFY2(note.startsWith(QStringLiteral("The traces folder keeps the traces of the last 30 "
                                            "days, and removed 20 traces, ") +
                             future.first()),
             qPrintable(note));

    // The next session's trace removes nothing, least of all this one.
    QCOMPARE(rig.run(false).outcome, Outcome::PortError);
    QCOMPARE(noticed.size(), 1);
    QCOMPARE(traceFiles(folder).size(), 2);
    QVERIFY(traceFiles(folder).contains(written));
}

void tst_SerialTrace::sessionsTheUnitNeverAnsweredKeepNoFile()
{
    Rig rig;
    QTemporaryDir elsewhere;
    const QString copy = elsewhere.filePath(QStringLiteral("asked-for.trace"));
    QVERIFY(rig.trace.setFile(copy));
    QCOMPARE(rig.run(false).outcome, Outcome::Success);
    const QStringList real = traceFiles(rig.folder.path());
    QCOMPARE(real.size(), 1);

    // Save Settings pressed again and again with the unit off: each press starts a session
    // over the one before, and each sends its connect command into the silence.
    rig.unit.setPowered(false);
    QSignalSpy sent(&rig.link, &Link::bytesSent);
    const int presses = 25;
    for (int press = 0; press < presses; ++press) {
        rig.engine.session().startDownload();
        QVERIFY(sent.wait(5000));
    }
    rig.engine.session().stop();

    // None of them pushed the real trace out, nor left a file of its own.
    QCOMPARE(traceFiles(rig.folder.path()), real);
    QVERIFY(rig.trace.lastFolderFile().isEmpty());
    // The file asked for has every session all the same.
    QVERIFY(rig.trace.closeFile());
    const TraceLines asked(copy);
    QCOMPARE(asked.comments.filter(QStringLiteral("# ended: ")).size(), presses + 1);
}

QTEST_GUILESS_MAIN(tst_SerialTrace)
#include "tst_serialtrace.moc"
