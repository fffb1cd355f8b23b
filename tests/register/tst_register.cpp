// The unit register: what a transfer adds, the searches, a unit's history, the import of
// backups and journal, and transfers that go on whatever becomes of the register.
#include "SimulatedLine.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "records/SettingsSource.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"
#include "register/ClientLabel.h"
#include "register/Import.h"
#include "register/Register.h"
#include "register/RegisterKeeper.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

// Declared so that a UnitQuery can be a column of searches_data.
Q_DECLARE_METATYPE(talvimo::UnitQuery)

namespace {

// Every Rig's Engine runs with these same three durations.
const Timing kTiming{20ms, 5ms, 60ms};
// Text shaped like an SQL statement, used as search text and as a field value to show the register
// treats it only as data.
const QString kInjection = QStringLiteral("'); DROP TABLE units; --");

QByteArray imageOf(const QMap<QString, QString> &values)
{
    // Starts from a plain FieldModel, not from a profile's load defaults. Each key must name a
    // field, and the assert stops a debug build at a name that does not.
    FieldModel fields;
    for (auto it = values.begin(); it != values.end(); ++it) {
        Q_ASSERT(fieldIndex(it.key()) >= 0);
        fields.setText(fieldIndex(it.key()), it.value());
    }
    return downloadImage(fields);
}

QString sha256Of(const QByteArray &bytes)
{
    // Lower-case hex, the same form makeEvent stores and the tests pass to Register::image.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

UnitQuery textQuery(const QString &text)
{
    UnitQuery query;
    query.text = text;
    return query;
}

// An event as a transfer of `image` would add it.
RegisterEvent makeEvent(const QString &key, const QByteArray &image, const QDateTime &time,
                        const QString &direction = QStringLiteral("download"),
                        Outcome outcome = Outcome::Success)
{
    // The SIM number and the digest both come from the image, so events made from one image agree
    // with each other. halfWritten is set only for a download that did not succeed: a download
    // that GaveUp is half-written, an upload that GaveUp is not.
    RegisterEvent e;
    e.key = key;
    e.time = time;
    e.direction = direction;
    e.outcome = outcome;
    e.image = image;
    e.imageSha256 = sha256Of(image);
    e.sim = simNumberOf(image);
    e.halfWritten = direction == u"download" && outcome != Outcome::Success;
    return e;
}

// The simulated unit on a line in this process, and a recorder whose transfers the
// register keeps.
struct Rig
{
    // Members are built in the order they are declared, which is also the order of these
    // initialisers: the unit before the line that wraps it, the line and host before the engine,
    // and the engine before the recorder and verifier. The keeper watches the recorder, so each
    // recorded transfer reaches the register; records and said collect what the two emit.
    explicit Rig(const QString &root, RegisterKeeper::Options options = {})
        : line(unit), engine(host, line, kTiming), recorder(engine, recorderOptions(root)),
          verifier(engine), keeper(withPaths(options, root))
    {
        recorder.watch(verifier);
        keeper.watch(recorder);
        QObject::connect(&recorder, &TransferRecorder::recorded,
                         [this](const TransferRecord &r) { records.append(r); });
        QObject::connect(&keeper, &RegisterKeeper::notUpdated,
                         [this](const QString &why) { said.append(why); });
    }
    static TransferRecorder::Options recorderOptions(const QString &root)
    {
        TransferRecorder::Options o;
        // The recorder and the keeper are given the same backups folder, so the keeper finds the
        // backups the recorder writes.
        o.folder = root + QStringLiteral("/backups");
        return o;
    }
    static RegisterKeeper::Options withPaths(RegisterKeeper::Options o, const QString &root)
    {
        o.path = root + QStringLiteral("/register.sqlite");
        o.folder = root + QStringLiteral("/backups");
        return o;
    }
    void set(const char *field, const QString &text)
    {
        // Writes into the engine's own field model, which the next download sends.
        engine.fields().setText(fieldIndex(QLatin1StringView(field)), text);
    }
    bool run(SessionReport::Direction direction)
    {
        // Counting the records before the start lets the wait notice only the record this run
        // adds. qWaitFor keeps the event loop turning for up to 20 seconds.
        const qsizetype before = records.size();
        if (direction == SessionReport::Download)
            engine.session().startDownload();
        else
            engine.session().startUpload();
        // Returns false both when no record arrives in time and when the newest record did not
        // succeed.
        return QTest::qWaitFor([&] { return records.size() > before; }, 20000) &&
               records.last().report.outcome == Outcome::Success;
    }

    UnitProtocol unit;
    SimulatedLine line;
    HeadlessHost host;
    Engine engine;
    TransferRecorder recorder;
    Verifier verifier;
    RegisterKeeper keeper;
    QList<TransferRecord> records;
    QStringList said;
};

} // namespace

class tst_Register : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void historyOfAUnitWrittenByWindowToolAndBatch();
    void searches_data();
    void searches();
    void aStatementInASimSlotIsOnlyAValue();
    void aUnitWithoutANumberIsKeyedByItsFirstImage();
    void importTwiceAddsNothing();
    void importListsWhatItCannotRead();
    void importTakesOnlyLinesAsTheJournalWritesThem_data();
    void importTakesOnlyLinesAsTheJournalWritesThem();
    void importKeepsEveryBackupAndEveryLine();
    void aNewerRegisterIsReadAndNeverWritten();
    void theTransferGoesOnWhenTheRegisterFails_data();
    void theTransferGoesOnWhenTheRegisterFails();
    void theRegisterIsPrivate();
    void anOlderRegisterGetsUuidsAndAnOutbox();
    void erasedEventsAreNeverTakenAgain();
    void aBatchRowsEventsWithoutTheNumberGoWithTheUnit();
    void anErasureFromTheTeamKeepsWhatItDoesNotName();

private:
    // Held by pointer so that init, which QTest calls before each test function, can give each
    // function a new, empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString root() const { return m_dir->path(); }
    QString registerPath() const { return root() + QStringLiteral("/register.sqlite"); }
};

void tst_Register::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // With region FI, national writings such as "040 123 4567" normalise to "+358401234567" in
    // every test below.
    qputenv("TALVIMO_REGION", "FI");
}

void tst_Register::historyOfAUnitWrittenByWindowToolAndBatch()
{
    Rig rig(root());
    // The window sends a profile, the tool reads the unit, a batch writes it again.
    rig.set("edt_own", QStringLiteral("040 123 4567"));
    rig.set("edt_call1", QStringLiteral("+358 40 111 1111"));
    // Only the first download records the profile file. It is cleared before the upload, so
    // history[1] names none.
    rig.recorder.setProfileFile(QStringLiteral("/home/installer/berg.sf"));
    QVERIFY(rig.run(SessionReport::Download));
    rig.recorder.setProfileFile(QString());
    QVERIFY(rig.run(SessionReport::Upload));
    rig.set("edt_own", QStringLiteral("+358401234567"));
    rig.set("edt_call1", QStringLiteral("040 222 2222"));
    // Recorded with the next download; history[0] expects row 3 and the label given here.
    rig.recorder.setBatchUnit(QString(64, u'a'), 3, QStringLiteral("Mrs Berg"));
    QVERIFY(rig.run(SessionReport::Download));
    // The keeper reported nothing, so the register was updated after each transfer.
    QVERIFY2(rig.said.isEmpty(), qPrintable(rig.said.join(u'\n')));

    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    const QList<UnitSummary> units = reg.units({}, &why);
    QCOMPARE(units.size(), 1); // "040 123 4567" and "+358401234567" are one unit
    // The unit's key is the normal form of its SIM number, whichever writing the transfers used.
    QCOMPARE(units[0].simKey, QStringLiteral("+358401234567"));
    QCOMPARE(units[0].events, 3);
    QCOMPARE(units[0].label, QStringLiteral("Mrs Berg"));
    QCOMPARE(units[0].lastDirection, QStringLiteral("download"));
    QCOMPARE(units[0].lastOutcome, Outcome::Success);

    const QList<HistoryEntry> history = reg.history(units[0].id, &why);
    QCOMPARE(history.size(), 3);
    // Newest first: the batch changed the SIM number's writing and the first number.
    QCOMPARE(history[0].event.batchRow, 3);
    QCOMPARE(history[0].event.batchLabel, QStringLiteral("Mrs Berg"));
    QStringList changed;
    for (const Difference &d : history[0].changes)
        changed << QStringLiteral("%1 %2 -> %3").arg(d.key, d.first, d.second);
    QCOMPARE(changed,
             QStringList({QStringLiteral("own \"040 123 4567\" -> \"+358401234567\""),
                          QStringLiteral("call1 \"+358 40 111 1111\" -> \"040 222 2222\"")}));
    QCOMPARE(history[1].event.direction, QStringLiteral("upload"));
    // The upload read back the state the first download wrote: it has a state, changes nothing and
    // is not the unit's first event.
    QVERIFY(history[1].state && history[1].changes.isEmpty() && !history[1].first);
    QCOMPARE(history[2].event.profile, QStringLiteral("/home/installer/berg.sf"));
    QVERIFY(history[2].first);
    QCOMPARE(history[2].event.operatorName, operatorName());
    QVERIFY(!history[2].event.backupImage.isEmpty());
    QVERIFY(history[2].event.backupProfile.endsWith(u".sf"));
    // The event keeps the offset from UTC that the transfer's report ended with.
    QCOMPARE(history[2].event.time.offsetFromUtc(),
             rig.records.first().report.ended.offsetFromUtc());

    // A sheet of the unit names the client its batch row named, by any writing of its
    // number; a lookup never makes a register where there is none.
    QCOMPARE(registeredClientLabel(QStringLiteral("040 123 4567"), registerPath()),
             QStringLiteral("Mrs Berg"));
    QVERIFY(registeredClientLabel(QStringLiteral("040 999 9999"), registerPath()).isEmpty());
    // A "#" key gives no label here, although the unit's own number does.
    QVERIFY(
        registeredClientLabel(QStringLiteral("#%1").arg(units[0].id), registerPath()).isEmpty());
    const QString none = root() + QStringLiteral("/none.sqlite");
    // A lookup on a path with no register returns an empty label and creates no file there.
    QVERIFY(registeredClientLabel(QStringLiteral("040 123 4567"), none).isEmpty());
    QVERIFY(!QFileInfo::exists(none));
}

void tst_Register::searches_data()
{
    QTest::addColumn<UnitQuery>("query");
    QTest::addColumn<QStringList>("units"); // the SIM numbers found, in order

    UnitQuery q;
    // With no condition every unit is found; the unit without a SIM number has an empty key and
    // comes last in these lists.
    QTest::newRow("every unit") << q << QStringList{"+358401234567", "+4930123456", ""};
    q = {};
    q.text = QStringLiteral("BERG");
    // "BERG" matches the first unit's wdt1 text regardless of case.
    QTest::newRow("text in a message, any case") << q << QStringList{"+358401234567"};
    q.text = QStringLiteral("0407654321");
    // Text search compares text as written. The first unit's call1 is "040 765 4321", with blanks,
    // so these bare digits match nothing.
    QTest::newRow("text is not a number search") << q << QStringList{};
    // Each value on its own: a text with a line break in it spans no two of them.
    q.text = QStringLiteral("got up\nMum has not gone");
    QTest::newRow("text across two settings") << q << QStringList{};
    q.text = QStringLiteral("\n");
    // A line break alone matches only the nameless unit, whose h1 value contains one.
    QTest::newRow("a line break") << q << QStringList{""};
    q.text = QStringLiteral("GAS\nleak");
    // "GAS\nleak" matches inside that one h1 value, regardless of case.
    QTest::newRow("a line break within a setting") << q << QStringList{""};
    q = {};
    q.number = QStringLiteral("00358 40 765 4321");
    // The number is normalised first: "00358 40 765 4321" is +358407654321, which is both the
    // first unit's call1 "040 765 4321" and the nameless unit's call2.
    QTest::newRow("number as a number") << q << QStringList{"+358401234567", ""};
    q.number = QStringLiteral("0049 30 5556677");
    // Matched in call5, not in own: "0049 30 5556677" is +49305556677.
    QTest::newRow("number in the fifth alarm field") << q << QStringList{"+4930123456"};
    q = {};
    q.fieldKey = QStringLiteral("call1");
    q.fieldValue = QStringLiteral("+358407654321");
    // A telephone field compares as a number, so "+358407654321" finds call1 stored as "040 765
    // 4321".
    QTest::newRow("field, telephone as a number") << q << QStringList{"+358401234567"};
    q.fieldKey = QStringLiteral("edt_mm");
    q.fieldValue = QStringLiteral("1234");
    // A field may be named by its control name "edt_mm" as well as by the key "mm" used below.
    QTest::newRow("field by control name") << q << QStringList{"+4930123456"};
    q.fieldKey = QStringLiteral("call3");
    q.fieldValue = QStringLiteral("");
    // call3 is empty in all three images, and an empty value and a null value both mean "empty".
    QTest::newRow("field empty") << q << QStringList{"+358401234567", "+4930123456", ""};
    q.fieldValue = QString();
    QTest::newRow("field empty, no value given")
        << q << QStringList{"+358401234567", "+4930123456", ""};
    q = {};
    q.factoryPassword = true;
    // The second unit, the only image with edt_mm set, is the one not found.
    QTest::newRow("factory password") << q << QStringList{"+358401234567", ""};
    q = {};
    q.halfWritten = true;
    // Only b2, the second unit's download that GaveUp, is half-written.
    QTest::newRow("half-written") << q << QStringList{"+4930123456"};
    q = {};
    q.notVerifiedSince = QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    // The first unit has a verify on 1 April, after the date given; the other two have no verify
    // at all.
    QTest::newRow("not verified since") << q << QStringList{"+4930123456", ""};
    q.factoryPassword = true;
    // Conditions combine: of the two units not verified since March, only the nameless one also
    // matches factoryPassword.
    QTest::newRow("two conditions") << q << QStringList{""};
    q = {};
    q.text = kInjection;
    // The statement text matches nothing and, as the count below shows, drops nothing.
    QTest::newRow("a statement as text") << q << QStringList{};
    q = {};
    q.fieldKey = QStringLiteral("mm");
    q.fieldValue = kInjection;
    QTest::newRow("a statement as a value") << q << QStringList{};
}

void tst_Register::searches()
{
    QFETCH(UnitQuery, query);
    QFETCH(QStringList, units);

    Register reg(registerPath(), PhoneNumber(QStringLiteral("FI")));
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    const QDateTime feb(QDate(2024, 2, 1), QTime(10, 0));
    const QDateTime apr(QDate(2024, 4, 1), QTime(10, 0));
    const QByteArray berg = imageOf({{"edt_own", "+358 40 123 4567"},
                                     {"edt_call1", "040 765 4321"},
                                     {"edt_wdt1", "Mrs Berg has not got up"}});
    const QByteArray second = imageOf(
        {{"edt_own", "+49 30 123456"}, {"edt_call5", "+49 30 5556677"}, {"edt_mm", "1234"}});
    const QByteArray nameless =
        imageOf({{"edt_call2", "+358407654321"}, {"edt_h1", "Gas\nleak in the kitchen"}});
    // Five events of three units: the first unit is downloaded and then verified, the second is
    // downloaded twice with the later download giving up, and the third has no SIM number.
    for (const RegisterEvent &e :
         {makeEvent("a1", berg, feb), makeEvent("a2", berg, apr, QStringLiteral("verify")),
          makeEvent("b1", second, feb),
          makeEvent("b2", second, apr, QStringLiteral("download"), Outcome::GaveUp),
          makeEvent("c1", nameless, feb)}) {
        QVERIFY2(reg.record(e, &why) == Register::Added::New, qPrintable(why));
    }
    QStringList found;
    for (const UnitSummary &u : reg.units(query, &why))
        found << u.simKey;
    // why stays empty when the search worked.
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(found, units);
    QCOMPARE(reg.count("units"), 3); // nothing was dropped
}

void tst_Register::aStatementInASimSlotIsOnlyAValue()
{
    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    const QString sim = QStringLiteral("');DROP TABLE units"); // the slot holds 20 bytes
    const QByteArray image = imageOf({{"edt_own", sim}});
    // The 19 characters fit the slot whole, so the image gives them back unchanged.
    QCOMPARE(simNumberOf(image), sim);
    QCOMPARE(reg.record(makeEvent("x", image, QDateTime::currentDateTime()), &why),
             Register::Added::New);
    // The unit is found with the statement as its key.
    const auto unit = reg.unit(sim, &why);
    QVERIFY2(unit, qPrintable(why));
    QCOMPARE(unit->sim, sim);
    UnitQuery q;
    q.text = QStringLiteral("drop table");
    // The stored text is found by a lower-case search.
    QCOMPARE(reg.units(q, &why).size(), 1);
    QCOMPARE(reg.count("units"), 1);
}

void tst_Register::aUnitWithoutANumberIsKeyedByItsFirstImage()
{
    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    const QByteArray first = imageOf({{"edt_call1", "0401"}});
    const QByteArray other = imageOf({{"edt_call1", "0402"}});
    const QDateTime t = QDateTime::currentDateTime();
    // The same image uploaded later joins the unit it began; a different image without a number
    // makes a unit of its own.
    QCOMPARE(reg.record(makeEvent("1", first, t), &why), Register::Added::New);
    QCOMPARE(reg.record(makeEvent("2", first, t.addSecs(1), QStringLiteral("upload")), &why),
             Register::Added::New);
    QCOMPARE(reg.record(makeEvent("3", other, t.addSecs(2)), &why), Register::Added::New);
    const QList<UnitSummary> units = reg.units({}, &why);
    QCOMPARE(units.size(), 2);
    QCOMPARE(units[0].events, 2);
    QVERIFY(units[0].sim.isEmpty());
    QVERIFY(units[0].name().startsWith(u"(no number) #"));
    // A unit without a number is reached by "#" followed by its id.
    QVERIFY(reg.unit(QStringLiteral("#%1").arg(units[1].id), &why));
}

void tst_Register::importTwiceAddsNothing()
{
    {
        // The rig is destroyed at the end of this block, so it no longer holds the register when
        // the file is removed.
        Rig rig(root());
        rig.set("edt_own", QStringLiteral("0401234567"));
        QVERIFY(rig.run(SessionReport::Download));
        QVERIFY(rig.run(SessionReport::Upload));
        UnitFaults faults;
        faults.silentAfter = 4; // two chunks, then nothing: half-written
        rig.unit.setFaults(faults);
        // With the unit silent after its fourth answer, this download fails.
        QVERIFY(!rig.run(SessionReport::Download));
    }
    // Records made with no register at all: the register is made from them.
    QVERIFY(QFile::remove(registerPath()));
    const QString folder = root() + QStringLiteral("/backups");
    const QStringList backups = BackupStore(folder).backups();
    // The three transfers left two backups.
    QCOMPARE(backups.size(), 2);
    // A backup no journal line names (the journal was off) is an event of its own.
    QFile stray(folder + QStringLiteral("/2024-01-02_03-04-05.678_upload_0409999999.bin"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.write(imageOf({{"edt_own", "0409999999"}}));
    stray.close();

    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    const ImportResult first = importRecords(reg, folder);
    QVERIFY2(first.problems.isEmpty(), qPrintable(first.problems.join(u'\n')));
    // The three journal lines and the stray backup make four events.
    QCOMPARE(first.added, 4);
    QCOMPARE(first.orphans, 0);
    const ImportResult second = importRecords(reg, folder);
    QCOMPARE(second.added, 0);
    QCOMPARE(second.known, 6); // three lines, three backups
    QCOMPARE(reg.count("events"), 4);
    for (const QString &path : BackupStore(folder).backups())
        QVERIFY2(reg.hasBackup(QFileInfo(path).fileName()), qPrintable(path));
    const QList<UnitSummary> units = reg.units({}, &why);
    QCOMPARE(units.size(), 2);
    const auto unit = reg.unit(QStringLiteral("+358401234567"), &why);
    QVERIFY2(unit, qPrintable(why));
    // The three transfers of "0401234567" form one unit, marked half-written because of the failed
    // download.
    QCOMPARE(unit->events, 3);
    QVERIFY(unit->halfWritten);
    const auto stray2 = reg.unit(QStringLiteral("040 999 9999"), &why);
    QVERIFY2(stray2, qPrintable(why));
    // The stray's last event has the time its file name gave.
    QCOMPARE(stray2->last, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 678)));
}

void tst_Register::importListsWhatItCannotRead()
{
    const QString folder = root() + QStringLiteral("/backups");
    QVERIFY(QDir().mkpath(folder));
    JournalEntry entry;
    entry.time = QDateTime::currentDateTime();
    entry.direction = QStringLiteral("upload");
    entry.port = QStringLiteral("com1");
    entry.outcome = Outcome::PortError;
    entry.version = QStringLiteral("1.0.0");
    QString why;
    QVERIFY(Journal(folder + QStringLiteral("/journal.csv")).append(entry, &why));
    QFile journal(folder + QStringLiteral("/journal.csv"));
    QVERIFY(journal.open(QIODevice::Append));
    journal.write("this is no journal line\n2024-05-01T10:00:00.000+02:00,downl");
    journal.close();
    QFile shortBackup(folder + QStringLiteral("/2024-05-01_10-00-00.000_upload.bin"));
    QVERIFY(shortBackup.open(QIODevice::WriteOnly));
    // 16 bytes, far short of an image.
    shortBackup.write("only a few bytes");
    shortBackup.close();

    Register reg(registerPath());
    QVERIFY2(reg.open(&why), qPrintable(why));
    const ImportResult result = importRecords(reg, folder);
    // Only the journal entry is added. The short backup is the one orphan: no line names it, and
    // it is refused for its size.
    QCOMPARE(result.added, 1);
    QCOMPARE(result.orphans, 1);
    QCOMPARE(result.problems.size(), 3);
    // problems holds the unreadable line, the cut-off line and the short backup, in that order.
    QVERIFY(result.problems[0].startsWith(u"journal.csv, line 3: not a whole journal line"));
    QVERIFY(result.problems[1].contains(u"cut short at the end"));
    QVERIFY(result.problems[2].contains(u"16 bytes, not the 3,584"));
    // A port that did not open reached no unit: an event of no unit.
    QCOMPARE(reg.count("events"), 1);
    QCOMPARE(reg.count("units"), 0);
}

namespace {

// A journal line as the journal writes it, its fields as given.
QByteArray journalLine(const QString &port, const QString &direction, const QString &sha256,
                       const QString &backup)
{
    JournalEntry e;
    // A fixed time 7200 s (two hours) ahead of UTC, so the lines this function gives differ only
    // in the fields passed in.
    e.time = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22), Qt::OffsetFromUTC, 7200);
    e.direction = direction;
    e.port = port;
    e.outcome = Outcome::Success;
    e.sim = QStringLiteral("+358401234567");
    e.sha256 = sha256;
    e.version = QStringLiteral("1.0.0");
    e.backup = backup;
    return Journal::line(e);
}

} // namespace

void tst_Register::importTakesOnlyLinesAsTheJournalWritesThem_data()
{
    // Each replaces, in a line as the journal writes it, what the journal never writes. A
    // line naming a backup gives the SHA-256 of an image kept outside the backups folder.
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("a direction never recorded")
        << QByteArray(",download,") << QByteArray(",format,");
    QTest::newRow("a SHA-256 that is none") << QByteArray(",SHA,") << QByteArray(",not a digest,");
    QTest::newRow("a control character")
        << QByteArray("/dev/ttyUSB0") << QByteArray("/dev/tty\tUSB0");
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("/dev/ttyUSB0") << QByteArray("/dev/tty\xC3\x28");
    QTest::newRow("a backup in the folder above")
        << QByteArray(",SHA,1.0.0,,") << QByteArray(",SHA,1.0.0,../outside.bin,");
    QTest::newRow("a backup by its whole path")
        << QByteArray(",SHA,1.0.0,,") << QByteArray(",SHA,1.0.0,OUTSIDE,");
    // QDir reads a name starting with ':' as one of Qt's resources.
    QTest::newRow("a backup among Qt's resources")
        << QByteArray(",SHA,1.0.0,,") << QByteArray(",SHA,1.0.0,:outside.bin,");
}

void tst_Register::importTakesOnlyLinesAsTheJournalWritesThem()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    const QString folder = root() + QStringLiteral("/backups");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray outside = imageOf({{"edt_own", "0509990001"}});
    const QString outsidePath = root() + QStringLiteral("/outside.bin");
    QFile outsideFile(outsidePath);
    QVERIFY(outsideFile.open(QIODevice::WriteOnly));
    outsideFile.write(outside);
    outsideFile.close();
    // The text SHA is later replaced with the outside image's digest and OUTSIDE with its full
    // path, so the rows can refer to both.
    QByteArray damaged = journalLine(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("download"),
                                     QStringLiteral("SHA"), QString());
    // Checked so that a row whose from-text is not in the line fails instead of testing nothing.
    QVERIFY(damaged.contains(from));
    damaged.replace(from, to);
    damaged.replace("SHA", sha256Of(outside).toLatin1());
    damaged.replace("OUTSIDE", QFile::encodeName(outsidePath));
    QFile journal(folder + QStringLiteral("/journal.csv"));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write(
        Journal::header() +
        journalLine(QStringLiteral("COM3"), QStringLiteral("upload"), QString(), QString()) +
        damaged);
    journal.close();

    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    const ImportResult result = importRecords(reg, folder);
    // The import as a whole still succeeds, and only the good line becomes an event.
    QVERIFY(result.ok);
    QCOMPARE(result.added, 1);
    QCOMPARE(result.problems,
             QStringList{"journal.csv, line 3: not a whole journal line (unreadable fields)"});
    QCOMPARE(reg.count("events"), 1);
    // Nothing outside the backups folder was read.
    QVERIFY(reg.image(sha256Of(outside)).isEmpty());
}

void tst_Register::importKeepsEveryBackupAndEveryLine()
{
    const QString folder = root() + QStringLiteral("/backups");
    QVERIFY(QDir().mkpath(folder));
    const QString other = QStringLiteral("2024-05-01_14-03-22.000_download_0401112223.bin");
    const QString shared = QStringLiteral("2024-05-01_14-05-22.000_upload_0402223334.bin");
    const QByteArray otherImage = imageOf({{"edt_own", "0401112223"}});
    const QByteArray sharedImage = imageOf({{"edt_own", "0402223334"}});
    // Each QFile closes when it leaves the loop body.
    for (const auto &[name, image] : {std::pair{other, otherImage}, {shared, sharedImage}}) {
        QFile file(folder + u'/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
    }
    // A line whose backup holds other settings than it says, and two lines naming one backup.
    QFile journal(folder + QStringLiteral("/journal.csv"));
    QVERIFY(journal.open(QIODevice::WriteOnly));
    // The first line names the other backup but gives the shared image's digest; the next two
    // lines both name the shared backup.
    journal.write(Journal::header() +
                  journalLine(QStringLiteral("COM3"), QStringLiteral("download"),
                              sha256Of(sharedImage), other) +
                  journalLine(QStringLiteral("COM3"), QStringLiteral("upload"),
                              sha256Of(sharedImage), shared) +
                  journalLine(QStringLiteral("COM4"), QStringLiteral("upload"),
                              sha256Of(sharedImage), shared));
    journal.close();

    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    const ImportResult first = importRecords(reg, folder);
    QVERIFY2(first.problems.isEmpty(), qPrintable(first.problems.join(u'\n')));
    // The three lines, and the backup no line truly names as an event of its own.
    QCOMPARE(first.added, 4);
    // Both images are kept, including the one whose digest no line gives.
    QVERIFY(!reg.image(sha256Of(otherImage)).isEmpty());
    QVERIFY(!reg.image(sha256Of(sharedImage)).isEmpty());
    QVERIFY(reg.hasBackup(other));
    const ImportResult second = importRecords(reg, folder);
    // A second import finds every line and every backup already known.
    QCOMPARE(second.added, 0);
    QCOMPARE(reg.count("events"), 4);
}

void tst_Register::aNewerRegisterIsReadAndNeverWritten()
{
    {
        Register reg(registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        QCOMPARE(
            reg.record(makeEvent("1", imageOf({{"edt_own", "0401"}}), QDateTime::currentDateTime()),
                       &why),
            Register::Added::New);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(registerPath());
        QVERIFY(db.open());
        // A separate connection marks the schema as newer than the register's own.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version=7"));
        // TRUNCATE moves everything written into the main file and empties the write-ahead log, so
        // the bytes read next hold the whole register.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        db.close();
    }
    // Removed only after the connection object has left its scope.
    QSqlDatabase::removeDatabase("newer");
    QFile file(registerPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    // The register opens, but read-only, with a reason that names the newer version.
    QVERIFY(reg.isReadOnly());
    QVERIFY(reg.readOnlyReason().contains(u"newer version"));
    QCOMPARE(reg.units({}, &why).size(), 1); // still read
    // Recording fails instead of writing anything.
    QCOMPARE(reg.record(makeEvent("2", imageOf({}), QDateTime::currentDateTime()), &why),
             Register::Added::Failed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file's bytes are the same as before the open.
    QCOMPARE(file.readAll(), before);
}

// Each way the register can fail while transfers go on; declared as a metatype so it can be a data
// column.
enum class Failure { Locked, Corrupt, FullDisk, Newer };
Q_DECLARE_METATYPE(Failure)

void tst_Register::theTransferGoesOnWhenTheRegisterFails_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("reason");
    QTest::newRow("locked by another program") << Failure::Locked << "locked";
    QTest::newRow("corrupt") << Failure::Corrupt << "not a database";
    QTest::newRow("full disk") << Failure::FullDisk << "full";
    QTest::newRow("of a newer version") << Failure::Newer << "newer version";
}

void tst_Register::theTransferGoesOnWhenTheRegisterFails()
{
    QFETCH(Failure, failure);
    QFETCH(QString, reason);

    // other keeps a second connection open throughout the rig's transfers in the locked and newer
    // cases.
    QSqlDatabase other;
    RegisterKeeper::Options options;
    switch (failure) {
    case Failure::Locked:
    // Both cases start from a valid register. A second connection then either holds an exclusive
    // lock or sets the schema version one past kSchemaVersion.
    case Failure::Newer: {
        {
            Register made(registerPath());
            QString why;
            QVERIFY2(made.open(&why), qPrintable(why));
        }
        other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(registerPath());
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(
            failure == Failure::Locked
                ? QStringLiteral("BEGIN EXCLUSIVE")
                : QStringLiteral("PRAGMA user_version=%1").arg(Register::kSchemaVersion + 1)));
        break;
    }
    case Failure::Corrupt: {
        QFile file(registerPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 8192 'x' bytes are no SQLite file, so opening it reports "not a database".
        file.write(QByteArray(8192, 'x'));
        break;
    }
    case Failure::FullDisk:
        // A one-page limit makes the register's writes fail as a full disk would.
        options.maxPages = 1;
        break;
    }

    {
        // The options reach only the keeper; the recorder writes its backups and journal as usual.
        Rig rig(root(), options);
        rig.set("edt_own", QStringLiteral("0401234567"));
        QVERIFY(rig.run(SessionReport::Download));
        QVERIFY(rig.run(SessionReport::Upload));
        // The transfers, their backups and journal lines went on; the register's failure
        // was said once, with its reason.
        QCOMPARE(rig.records.size(), 2);
        for (const TransferRecord &r : rig.records) {
            QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
            QVERIFY(!r.backup.isEmpty());
        }
        // Both transfers wrote a journal line.
        QCOMPARE(Journal(root() + QStringLiteral("/backups/journal.csv")).read().size(), 2);
        QCOMPARE(rig.said.size(), 1);
        // The failure is reported once across both transfers, and the reason is matched regardless
        // of case.
        QVERIFY2(rig.said[0].contains(reason, Qt::CaseInsensitive), qPrintable(rig.said[0]));
        // The message also names the command that imports the records later.
        QVERIFY(rig.said[0].contains(u"talvimo register import"));
    }

    // The other program lets go, the disk has room again; a corrupt register is set aside.
    if (other.isOpen()) {
        QSqlQuery(other).exec(
            failure == Failure::Locked
                ? QStringLiteral("ROLLBACK")
                : QStringLiteral("PRAGMA user_version=%1").arg(Register::kSchemaVersion));
        // The connection is closed and other emptied before removeDatabase, which expects no
        // object still using the connection.
        other.close();
        other = {};
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }
    if (failure == Failure::Corrupt) {
        QString aside, why;
        // The corrupt file is moved aside, and aside receives its new path.
        QVERIFY2(setRegisterAside(registerPath(), &aside, &why), qPrintable(why));
        QVERIFY(QFile::exists(aside));
    }
    // The next start catches up: the two transfers made meanwhile, and the new one.
    Rig next(root());
    next.set("edt_own", QStringLiteral("0401234567"));
    QVERIFY(next.run(SessionReport::Download));
    QVERIFY2(next.said.isEmpty(), qPrintable(next.said.join(u'\n')));
    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    // Two events come from the transfers made while the register was failing, and one from the new
    // download.
    QCOMPARE(reg.count("events"), 3);
    const auto unit = reg.unit(QStringLiteral("+358401234567"), &why);
    QVERIFY2(unit, qPrintable(why));
    QCOMPARE(unit->events, 3);
}

void tst_Register::theRegisterIsPrivate()
{
    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QCOMPARE(reg.record(makeEvent("1", imageOf({}), QDateTime::currentDateTime()), &why),
             Register::Added::New);
    // After a write in write-ahead mode the register has its main file and a -wal file, and both
    // are checked.
    for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
        const QFileInfo info(registerPath() + suffix);
        QVERIFY2(info.exists(), qPrintable(info.filePath()));
#ifdef Q_OS_UNIX // Windows keeps it private by the folder's access list (tst_privatefiles_win)
        // Neither group nor others may have read or write bits.
        QCOMPARE(info.permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
#endif
    }
    // The write-ahead log is on.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
    db.setDatabaseName(registerPath());
    QVERIFY(db.open());
    {
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        // The schema version set is kSchemaVersion.
        QCOMPARE(query.value(0).toInt(), Register::kSchemaVersion);
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("look"));
}

void tst_Register::anOlderRegisterGetsUuidsAndAnOutbox()
{
    const QDateTime t0 = QDateTime::currentDateTime();
    {
        Register reg(registerPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        // Three events from one image, so all belong to one unit.
        for (const char *key : {"a", "b", "c"})
            QCOMPARE(reg.record(makeEvent(key, imageOf({{"edt_own", "0401234567"}}), t0), &why),
                     Register::Added::New);
    }
    // The register as the version before UUIDs left it.
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(registerPath());
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Undoes what the later schema added, table by table, and sets version 1, so the next open
        // finds an older register.
        for (const char *statement :
             {"DROP TABLE erasures", "DROP TABLE erased", "DROP INDEX events_uuid",
              "DROP INDEX events_outbox", "ALTER TABLE events DROP COLUMN uuid",
              "ALTER TABLE events DROP COLUMN sent", "PRAGMA user_version=1"})
            QVERIFY2(query.exec(QLatin1StringView(statement)), statement);
        // The query is released before the connection closes.
        query = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));

    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    // Every event kept has the UUID its key gives, and waits to be sent.
    QCOMPARE(reg.pendingCount(), 3);
    const QList<PendingEvent> pending = reg.pending(10, &why);
    QCOMPARE(pending.size(), 3);
    for (const PendingEvent &p : pending) {
        QCOMPARE(p.event.uuid, eventUuid(p.event.key));
        // A pending event carries its whole image.
        QCOMPARE(p.event.image.size(), 3584);
    }
    // An event known by its UUID alone (another key) adds nothing; one from the team's
    // server does not wait to be sent.
    RegisterEvent same = makeEvent("other key", imageOf({}), t0);
    // The UUID of "a" under another key is still recognised as event a.
    same.uuid = eventUuid(QStringLiteral("a"));
    QCOMPARE(reg.record(same, &why), Register::Added::Known);
    // An event from the team is added but does not wait to be sent.
    QCOMPARE(reg.record(makeEvent("d", imageOf({}), t0), &why, Register::Origin::Team),
             Register::Added::New);
    QCOMPARE(reg.pendingCount(), 3);
    // Marking the first and third as sent leaves only the second pending.
    QVERIFY2(reg.markSent({pending[0].id, pending[2].id}, &why), qPrintable(why));
    QCOMPARE(reg.pendingCount(), 1);
    QCOMPARE(reg.pending(10, &why).value(0).event.key, pending[1].event.key);
}

void tst_Register::erasedEventsAreNeverTakenAgain()
{
    const QDateTime t0 = QDateTime::currentDateTime();
    const QByteArray berg = imageOf({{"edt_own", "0401234567"}});
    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QList<RegisterEvent> events;
    for (const char *key : {"a", "b"}) {
        events << makeEvent(QLatin1StringView(key), berg, t0);
        QCOMPARE(reg.record(events.last(), &why), Register::Added::New);
    }
    const auto unit = reg.unit(QStringLiteral("0401234567"), &why);
    QVERIFY2(unit, qPrintable(why));
    RegisterErasure removed;
    // Erasing the unit removes both of its events and queues one erasure.
    QVERIFY2(reg.erase(unit->id, &removed, &why), qPrintable(why));

    // One erasure waits to be sent, naming the events by UUID alone.
    const QList<PendingErasure> erasures = reg.pendingErasures(&why);
    QCOMPARE(erasures.size(), 1);
    // The erasure names the events by the UUIDs their keys give.
    QCOMPARE(erasures[0].events,
             QStringList({eventUuid(QStringLiteral("a")), eventUuid(QStringLiteral("b"))}));
    // The same events, from an import or the team, are not taken again, under any key.
    for (RegisterEvent e : std::as_const(events)) {
        // First as the team would send it, under its own key.
        QCOMPARE(reg.record(e, &why, Register::Origin::Team), Register::Added::Known);
        // Then under a new key that carries the same UUID; both times it is known and nothing is
        // stored.
        e.uuid = eventUuid(e.key);
        e.key += QStringLiteral("-elsewhere");
        QCOMPARE(reg.record(e, &why), Register::Added::Known);
    }
    // Nothing is stored again, not even an image.
    QVERIFY(reg.isEmpty());
    QCOMPARE(reg.count("images"), 0);
    QVERIFY(reg.markErasureSent(erasures[0].uuid, &why));
    QCOMPARE(reg.pendingErasureCount(), 0);
    // A new team server hears of the erasure as well.
    QVERIFY(reg.markAllUnsent(&why));
    QCOMPARE(reg.pendingErasureCount(), 1);
}

void tst_Register::aBatchRowsEventsWithoutTheNumberGoWithTheUnit()
{
    // A batch reads each row's unit fresh from the factory (no number yet) before it writes
    // it: that read carries the row's label, the client's name, and belongs to the units
    // without a number until the row's unit is erased.
    const QDateTime t0 = QDateTime::currentDateTime();
    const QByteArray blank = imageOf({});
    const QByteArray berg = imageOf({{"edt_own", "0401234567"}});
    // Takes the event by value and returns a copy placed in batch run1 at the given row; row 2
    // gets one label, every other row another.
    const auto inRow = [](RegisterEvent e, const QString &run, int row) {
        e.batchRun = run;
        e.batchRow = row;
        e.batchLabel = row == 2 ? QStringLiteral("Mrs Berg") : QStringLiteral("Mr Lind");
        return e;
    };
    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    // Row 2 reads a blank unit and then writes the numbered image; row 3 only reads a blank unit.
    for (const RegisterEvent &e :
         {inRow(makeEvent("read2", blank, t0, QStringLiteral("upload")), "run1", 2),
          inRow(makeEvent("write2", berg, t0.addSecs(1)), "run1", 2),
          inRow(makeEvent("read3", blank, t0.addSecs(2), QStringLiteral("upload")), "run1", 3)})
        QCOMPARE(reg.record(e, &why), Register::Added::New);
    const auto unit = reg.unit(QStringLiteral("0401234567"), &why);
    QVERIFY2(unit, qPrintable(why));
    RegisterErasure removed;
    QVERIFY2(reg.erase(unit->id, &removed, &why), qPrintable(why));
    // Two events go: the write, and row 2's read, which shares its run and row.
    QCOMPARE(removed.events, 2);

    // Only the other row's read is left, with the units without a number.
    QCOMPARE(reg.count("events"), 1);
    const QList<UnitSummary> left = reg.units({}, &why);
    QCOMPARE(left.size(), 1);
    QVERIFY(left[0].sim.isEmpty());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows"));
    db.setDatabaseName(registerPath());
    QVERIFY(db.open());
    {
        // The label is read straight from the events table to see which one is left.
        QSqlQuery labels(QStringLiteral("SELECT batch_label FROM events"), db);
        QVERIFY(labels.next());
        // The label left is row 3's.
        QCOMPARE(labels.value(0).toString(), QStringLiteral("Mr Lind"));
        QVERIFY(!labels.next());
    }
    db.close();
    db = {};
    QSqlDatabase::removeDatabase(QStringLiteral("rows"));
    // Both of the row's events are in the erasure the team hears of.
    const QList<PendingErasure> erasures = reg.pendingErasures(&why);
    QCOMPARE(erasures.size(), 1);
    // The erasure names both of row 2's events.
    QCOMPARE(erasures[0].events.size(), 2);
}

void tst_Register::anErasureFromTheTeamKeepsWhatItDoesNotName()
{
    const QDateTime t0 = QDateTime::currentDateTime();
    const QByteArray berg = imageOf({{"edt_own", "0401234567"}, {"edt_wdt1", "Mrs Berg"}});
    const QByteArray bergLater =
        imageOf({{"edt_own", "0401234567"}, {"edt_wdt1", "Mrs Berg, later"}});
    const QByteArray lind = imageOf({{"edt_own", "0402223334"}});
    Register reg(registerPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    QCOMPARE(reg.record(makeEvent(QStringLiteral("b1"), berg, t0), &why), Register::Added::New);
    QCOMPARE(reg.record(makeEvent(QStringLiteral("b2"), bergLater, t0.addSecs(60)), &why),
             Register::Added::New);
    QCOMPARE(reg.record(makeEvent(QStringLiteral("l1"), lind, t0), &why), Register::Added::New);

    // Another laptop erased Berg's later transfer only: the unit stays, told by the other.
    int removed = 0;
    const QString first = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Erases only b2's UUID; removed receives the number of events that went.
    QVERIFY2(reg.applyErasure(first, {eventUuid(QStringLiteral("b2"))}, &removed, &why),
             qPrintable(why));
    QCOMPARE(removed, 1);
    auto unit = reg.unit(QStringLiteral("0401234567"), &why);
    QVERIFY2(unit, qPrintable(why));
    QCOMPARE(unit->events, 1);
    // The unit's state falls back to the image of b1, its remaining event.
    QCOMPARE(unit->stateSha256, sha256Of(berg));
    // b2's image is dropped and its text is no longer found.
    QVERIFY(reg.image(sha256Of(bergLater)).isEmpty());
    QCOMPARE(reg.units(textQuery(QStringLiteral("later")), &why).size(), 0);
    // Applied again, it removes nothing; it is not this laptop's to send.
    QVERIFY(reg.applyErasure(first, {eventUuid(QStringLiteral("b2"))}, &removed, &why));
    // Applying the same erasure UUID again removes nothing.
    QCOMPARE(removed, 0);
    // An erasure received from elsewhere is not queued to be sent.
    QCOMPARE(reg.pendingErasureCount(), 0);

    // Then the rest of the unit: its row, its values and its image go; Lind stays whole.
    QVERIFY(reg.applyErasure(QUuid::createUuid().toString(QUuid::WithoutBraces),
                             {eventUuid(QStringLiteral("b1"))}, &removed, &why));
    QCOMPARE(removed, 1);
    // With b1 gone the unit has no events left and is removed; only the other unit's row and image
    // remain.
    QVERIFY(!reg.unit(QStringLiteral("0401234567"), &why));
    QCOMPARE(reg.count("units"), 1);
    QCOMPARE(reg.count("images"), 1);
    QCOMPARE(reg.units(textQuery(QStringLiteral("Berg")), &why).size(), 0);
    QVERIFY(reg.unit(QStringLiteral("0402223334"), &why));
    // An event erased here stays known, so recording it again adds nothing.
    QCOMPARE(reg.record(makeEvent(QStringLiteral("b1"), berg, t0), &why), Register::Added::Known);

    // A unit left with a transfer that stopped, its settings erased: it stays, and a search
    // no longer finds what those settings held.
    const QByteArray lindNote = imageOf({{"edt_own", "0402223334"}, {"edt_wdt2", "Mr Lind"}});
    QCOMPARE(reg.record(makeEvent(QStringLiteral("l2"), lindNote, t0.addSecs(60)), &why),
             Register::Added::New);
    RegisterEvent stopped = makeEvent(QStringLiteral("l3"), QByteArray(), t0.addSecs(120),
                                      QStringLiteral("download"), Outcome::Stopped);
    // Its image is empty, so the SIM number is set by hand to tie the stopped transfer to the
    // unit.
    stopped.sim = QStringLiteral("0402223334");
    QCOMPARE(reg.record(stopped, &why), Register::Added::New);
    // Before the erasure, the note's text is found.
    QCOMPARE(reg.units(textQuery(QStringLiteral("Lind")), &why).size(), 1);
    QVERIFY(reg.applyErasure(QUuid::createUuid().toString(QUuid::WithoutBraces),
                             {eventUuid(QStringLiteral("l1")), eventUuid(QStringLiteral("l2"))},
                             &removed, &why));
    QCOMPARE(removed, 2);
    // The stopped transfer keeps the unit, though the settings it held and their text are gone.
    QVERIFY(reg.unit(QStringLiteral("0402223334"), &why));
    QCOMPARE(reg.units(textQuery(QStringLiteral("Lind")), &why).size(), 0);
}

QTEST_GUILESS_MAIN(tst_Register)
#include "tst_register.moc"
