// The erasure of one client's unit as a property of any records: many units drawn at
// random from a seed, each visited a few times through the simulated unit in this process
// (backups first, downloads, verifies, uploads, now and then in a batch or from a profile),
// so that the backups, the journal, the register and the serial traces are those the
// program keeps; telephone numbers shared between units, a unit's own number typed in
// several ways, its own numbers changed between visits. Then `talvimo erase --unit` of one
// unit drawn at random must leave none of its own numbers and texts in any file under the
// data and cache folders, as text or as the hex a trace writes, nor in any file's name;
// every file that held nothing of it stays as it was; the journal keeps every other line's
// columns and verifies; the register lists every other unit as before, and a register made
// again from the backups and the journal lists them too, and never the unit erased.
//
// TALVIMO_ERASE_VERBOSE=1 says every visit and which unit is erased.
// TALVIMO_ERASE_SEED: the first seed (1 unless told; "random" draws one); each run takes
// the next. TALVIMO_ERASE_RUNS: how many runs (3 unless told). The seed of a run that fails
// is in its message: TALVIMO_ERASE_SEED=<seed> TALVIMO_ERASE_RUNS=1 runs it again.
#include "SimulatedLine.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "records/BackupFirst.h"
#include "records/Backups.h"
#include "records/Journal.h"
#include "records/TransferRecorder.h"
#include "records/Verifier.h"
#include "register/RegisterKeeper.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

using namespace talvimo;
using namespace talvimo::unitsim;
using namespace std::chrono_literals;

namespace {

const Timing kTiming{20ms, 5ms, 60ms};
const char *const kPhoneSlots[] = {"edt_key1",  "edt_key2",  "edt_key3",  "edt_gsms1",
                                   "edt_gsms2", "edt_gsms3", "edt_call1", "edt_call2",
                                   "edt_call3", "edt_call4", "edt_call5"};
const char *const kVisits[] = {"a backup first and a download", "a download",
                               "a download and its verify",     "a download and a failed verify",
                               "a download given up",           "an upload"};
const char *const kSyllables[] = {"ka",  "lo",  "mi",  "nu",  "ra",  "se",  "ti",
                                  "vo",  "hel", "jar", "kor", "lin", "mak", "nie",
                                  "pel", "sal", "tuo", "vir", "aus", "eno"};

// One client's unit as drawn.
struct Client
{
    QString sim;               // its SIM number, national digits: "0401112223"
    QStringList simTyped;      // the ways it was typed
    QStringList ownNumbers;    // numbers no other unit holds, every one it ever held
    QStringList current;       // its own numbers now
    QStringList sharedNumbers; // numbers other units hold as well
    QString name;              // its client's names: texts no other unit holds
    QString surname;
    QByteArray memory; // the physical unit's, between visits
};

struct Draw
{
    QRandomGenerator random;
    QSet<QString> used;

    int below(int n) { return int(random.bounded(n)); }
    QString digits(const QString &prefix, int count)
    {
        for (;;) {
            QString number = prefix;
            while (number.size() < prefix.size() + count)
                number += QChar(u'0' + below(10));
            if (!used.contains(number)) {
                used.insert(number);
                return number;
            }
        }
    }
    QString word()
    {
        for (;;) {
            QString w;
            for (int n = 3 + below(2); n > 0; --n)
                w += QLatin1StringView(kSyllables[below(std::size(kSyllables))]);
            w[0] = w[0].toUpper();
            if (!used.contains(w)) {
                used.insert(w);
                return w;
            }
        }
    }
};

// The ways an installer types a unit's own number.
QString typed(const QString &national, int way)
{
    const QString rest = national.mid(1); // without the trunk prefix
    switch (way % 5) {
    case 0:
        return national;
    case 1:
        return national.left(3) + u' ' + national.mid(3, 3) + u' ' + national.mid(6);
    case 2:
        return QStringLiteral("+358 ") + rest.left(2) + u' ' + rest.mid(2, 3) + u' ' + rest.mid(5);
    case 3:
        return QStringLiteral("+358") + rest;
    default:
        return national.left(3) + u'-' + national.mid(3);
    }
}

// The transfers of every visit, through one engine and its records, as the window keeps them.
struct Rig
{
    UnitProtocol unit;
    SimulatedLine line{unit};
    HeadlessHost host;
    Engine engine{host, line, kTiming};
    TransferRecorder recorder{engine};
    BackupFirst backupFirst{engine, recorder};
    Verifier verifier{engine};
    RegisterKeeper keeper;
    SerialTrace trace{engine};
    int records = 0;
    bool allWell = true;
    Outcome last = Outcome::Stopped;

    Rig()
    {
        recorder.watch(verifier);
        keeper.watch(recorder);
        trace.setFolder(traceDirectory());
        engine.fields().setPortName(QStringLiteral("/dev/ttyUSB0"));
        QObject::connect(&recorder, &TransferRecorder::recorded, [this](const TransferRecord &r) {
            ++records;
            last = r.outcome;
            allWell = allWell && r.problem.isEmpty();
        });
    }
    // The next `more` records, the last of them ending as `outcome`.
    bool waitFor(int more, Outcome outcome = Outcome::Success)
    {
        const int until = records + more;
        return QTest::qWaitFor([&] { return records >= until; }, 20000) && allWell &&
               last == outcome;
    }
};

QByteArray hexOf(const QByteArray &text)
{
    return text.toHex(' ');
}

bool holds(const QByteArray &bytes, const QList<QByteArray> &forms)
{
    return std::any_of(forms.begin(), forms.end(), [&](const QByteArray &f) {
        return bytes.contains(f) || bytes.contains(hexOf(f)) || bytes.contains(hexOf(f).toUpper());
    });
}

// For a failure's message: the first form `bytes` holds, with the line around it.
QByteArray whereHeld(const QByteArray &bytes, const QList<QByteArray> &forms)
{
    for (const QByteArray &f : forms) {
        for (const QByteArray &written : {f, hexOf(f), hexOf(f).toUpper()}) {
            const qsizetype at = bytes.indexOf(written);
            if (at < 0)
                continue;
            const qsizetype start = bytes.lastIndexOf('\n', at) + 1;
            const qsizetype end = bytes.indexOf('\n', at);
            return " holds " + f + ": " + bytes.mid(start, end < 0 ? -1 : end - start).left(400);
        }
    }
    return {};
}

// A file's name holds a form as it is, or as a backup's name carries a number ("_" for
// what a name cannot carry).
bool nameHolds(const QString &path, const QList<QByteArray> &forms)
{
    const QString name = QFileInfo(path).fileName();
    return std::any_of(forms.begin(), forms.end(), [&](const QByteArray &f) {
        QString carried = QString::fromUtf8(f);
        for (QChar &c : carried) {
            if (!c.isLetterOrNumber() && c != u'+' && c != u'*' && c != u'#')
                c = u'_';
        }
        return name.contains(QString::fromUtf8(f)) || name.contains(carried);
    });
}

QMap<QString, QByteArray> filesUnder(const TestHome &home)
{
    QMap<QString, QByteArray> files;
    for (const QString &path : home.keptPaths()) {
        QFile file(path);
        if (!QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly))
            files.insert(path, file.readAll());
    }
    return files;
}

// The journal's lines without the chain's column, which an erasure links again.
QList<QByteArray> linesWithoutChain(const QByteArray &journal)
{
    QList<QByteArray> lines;
    for (const QByteArray &line : journal.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        lines << (fields.size() >= 15 ? line.left(line.lastIndexOf(',')) : line);
    }
    return lines;
}

QJsonArray unitsListed()
{
    return QJsonDocument::fromJson(runTool({"units", "--json"}).out).array();
}

// The units but the one of `number` (E.164).
QJsonArray without(QJsonArray units, const QString &number)
{
    for (qsizetype i = units.size() - 1; i >= 0; --i) {
        if (units[i].toObject()["number"].toString() == number)
            units.removeAt(i);
    }
    return units;
}

// The units without the labels of those that `before` showed with `label` (what an
// erasure of that label's client leaves of them is judged apart).
QJsonArray withoutLabel(QJsonArray units, const QJsonArray &before, const QString &label)
{
    QSet<qint64> labelled;
    for (const QJsonValue &unit : before) {
        if (unit.toObject()["label"].toString() == label)
            labelled.insert(unit.toObject()["id"].toInteger());
    }
    for (qsizetype i = 0; i < units.size(); ++i) {
        QJsonObject unit = units[i].toObject();
        if (labelled.contains(unit["id"].toInteger())) {
            unit.remove(QStringLiteral("label"));
            units[i] = unit;
        }
    }
    return units;
}

QJsonArray numberedOnly(const QJsonArray &units)
{
    QJsonArray out;
    for (const QJsonValue &unit : units) {
        if (!unit.toObject()["number"].toString().isEmpty())
            out.append(unit);
    }
    return out;
}

// The units as listed, but for their rows' numbers, which a register made again gives anew.
QList<QJsonObject> withoutIds(const QJsonArray &units)
{
    QList<QJsonObject> out;
    for (const QJsonValue &unit : units) {
        QJsonObject o = unit.toObject();
        o.remove(QStringLiteral("id"));
        out << o;
    }
    std::sort(out.begin(), out.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a["number"].toString() < b["number"].toString();
    });
    return out;
}

} // namespace

class tst_EraseProperty : public QObject
{
    Q_OBJECT

private slots:
    void aBatchRowsLinesWithoutTheNumberGoWithTheUnit();
    void anotherClientsUnitReadInTheRowLosesOnlyTheLabel();
    void erasingOneUnitLeavesNothingOfItAndTakesNothingElse();

private:
    void runOnce(quint64 seed);
};

void tst_EraseProperty::aBatchRowsLinesWithoutTheNumberGoWithTheUnit()
{
    // A batch reads its row's unit, fresh from the factory, before writing it: the read's
    // line has the row's label but no number yet.
    TestHome home;
    qputenv("TALVIMO_REGION", "FI");
    qunsetenv("TALVIMO_REGISTER_URL");
    {
        Rig rig;
        rig.engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0401112223"));
        rig.recorder.setBatchUnit(QString(64, u'a'), 2, QStringLiteral("Aino Berg"));
        rig.backupFirst.start();
        QVERIFY(rig.waitFor(2));
    }
    QFile journal(home.journal());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    QCOMPARE(journal.readAll().count("Aino Berg"), 2);
    journal.close();

    const Run erase = runTool({"erase", "--unit", "040 111 2223", "--yes"});
    QVERIFY2(erase.exitCode == 0, erase.out + erase.err);
    QVERIFY2(erase.out.contains("journal: 2 line(s) made tombstones"), erase.out.constData());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QByteArray left = journal.readAll();
    QVERIFY2(!left.contains("Aino") && !left.contains("Berg"), left.constData());
    const Run verify = runTool({"journal", "verify"});
    QVERIFY2(verify.exitCode == 0, verify.out + verify.err);
}

void tst_EraseProperty::anotherClientsUnitReadInTheRowLosesOnlyTheLabel()
{
    // A unit that was Eino's is read before a batch row programs it for Aino: the read's
    // line and its backup are Eino's unit's, under Aino's label.
    TestHome home;
    qputenv("TALVIMO_REGION", "FI");
    qunsetenv("TALVIMO_REGISTER_URL");
    {
        Rig rig;
        rig.engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0405550001"));
        rig.engine.session().startDownload();
        QVERIFY(rig.waitFor(1));
        rig.engine.fields().setText(fieldIndex(u"edt_own"), QStringLiteral("0401112223"));
        rig.recorder.setBatchUnit(QString(64, u'a'), 2, QStringLiteral("Aino Berg"));
        rig.backupFirst.start();
        QVERIFY(rig.waitFor(2));
    }
    const auto einosUnit = [] {
        for (const QJsonValue &unit : unitsListed()) {
            if (unit.toObject()["number"].toString() == u"+358405550001")
                return unit.toObject();
        }
        return QJsonObject();
    };
    QCOMPARE(einosUnit()["label"].toString(), QStringLiteral("Aino Berg"));
    const int events = einosUnit()["events"].toInt();
    QCOMPARE(events, 2);
    const QStringList backups = QDir(home.backupsDir()).entryList({"*.bin"}, QDir::Files);

    const Run erase = runTool({"erase", "--unit", "040 111 2223", "--yes"});
    QVERIFY2(erase.exitCode == 0, erase.out + erase.err);
    QFile journal(home.journal());
    QVERIFY(journal.open(QIODevice::ReadOnly));
    const QByteArray left = journal.readAll();
    QVERIFY2(!left.contains("Aino") && !left.contains("Berg"), left.constData());
    QCOMPARE(left.count(",0405550001,"), 2); // Eino's download and the read, as they were
    const Run verify = runTool({"journal", "verify"});
    QVERIFY2(verify.exitCode == 0, verify.out + verify.err);
    // The read's backup holds Eino's settings: it stays.
    const QStringList kept = QDir(home.backupsDir()).entryList({"*.bin"}, QDir::Files);
    QCOMPARE(kept.size(), backups.size() - 1);
    QCOMPARE(kept.filter(QStringLiteral("0405550001")).size(), 2);

    // Eino's unit keeps both events, without the label, and catching up from the
    // journal line as it is now adds none again; nor does a register made again.
    QVERIFY(einosUnit()["label"].toString().isEmpty());
    QCOMPARE(einosUnit()["events"].toInt(), events);
    QCOMPARE(einosUnit()["events"].toInt(), events);
    for (const QString &suffix : QStringList{"", "-wal", "-shm"})
        QFile::remove(home.dataDir() + QStringLiteral("/register.sqlite") + suffix);
    QVERIFY(einosUnit()["label"].toString().isEmpty());
    QCOMPARE(einosUnit()["events"].toInt(), events);
}

void tst_EraseProperty::erasingOneUnitLeavesNothingOfItAndTakesNothingElse()
{
    const QByteArray seedText = qgetenv("TALVIMO_ERASE_SEED");
    const quint64 first = seedText == "random" ? QRandomGenerator::system()->generate()
                          : seedText.isEmpty() ? 1
                                               : seedText.toULongLong();
    bool ok = false;
    int runs = qEnvironmentVariableIntValue("TALVIMO_ERASE_RUNS", &ok);
    if (!ok)
        runs = 3;
    for (int run = 0; run < runs; ++run) {
        runOnce(first + quint64(run));
        if (QTest::currentTestFailed())
            return;
    }
}

void tst_EraseProperty::runOnce(quint64 seed)
{
    const QByteArray about = "seed " + QByteArray::number(seed) + ": ";
    TestHome home;
    qputenv("TALVIMO_REGION", "FI");
    qunsetenv("TALVIMO_REGISTER_URL");
    Draw draw{QRandomGenerator(quint32(seed) ^ quint32(seed >> 32)), {}};
    const bool verbose = qEnvironmentVariableIsSet("TALVIMO_ERASE_VERBOSE");

    QStringList shared;
    for (int n = 3 + draw.below(4); n > 0; --n)
        shared << draw.digits(QStringLiteral("050"), 7);
    QList<Client> clients(4 + draw.below(7));
    for (Client &c : clients) {
        c.sim = draw.digits(QStringLiteral("040"), 7);
        for (int n = 1 + draw.below(3); n > 0; --n)
            c.current << draw.digits(QStringLiteral("09"), 8);
        c.ownNumbers = c.current;
        for (int n = 1 + draw.below(3); n > 0; --n) {
            const QString number = shared[draw.below(int(shared.size()))];
            if (!c.sharedNumbers.contains(number))
                c.sharedNumbers << number;
        }
        c.name = draw.word();
        c.surname = draw.word();
        c.memory = QByteArray(UnitProtocol::kMemorySize, char(0xFF));
    }
    QList<int> visits;
    for (qsizetype i = 0; i < clients.size(); ++i) {
        for (int n = 1 + draw.below(4); n > 0; --n)
            visits << int(i);
    }
    std::shuffle(visits.begin(), visits.end(), draw.random);
    const QString batchRun = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray::number(seed), QCryptographicHash::Sha256).toHex());

    {
        Rig rig;
        QSet<int> downloaded;
        for (const int i : std::as_const(visits)) {
            Client &c = clients[i];
            // Now and then one of its own numbers is another since the last visit.
            if (downloaded.contains(i) && draw.below(3) == 0) {
                c.current[draw.below(int(c.current.size()))] = draw.digits(QStringLiteral("09"), 8);
                c.ownNumbers << c.current.last();
            }
            FieldModel &fields = rig.engine.fields();
            const QString sim = typed(c.sim, draw.below(5));
            if (!c.simTyped.contains(sim))
                c.simTyped << sim;
            fields.setText(fieldIndex(u"edt_own"), sim);
            QList<const char *> places(std::begin(kPhoneSlots), std::end(kPhoneSlots));
            std::shuffle(places.begin(), places.end(), draw.random);
            for (qsizetype s = 0; s < places.size(); ++s) {
                const QStringList numbers = c.current + c.sharedNumbers;
                fields.setText(fieldIndex(QLatin1StringView(places[s])),
                               s < numbers.size() ? numbers[s] : QString());
            }
            fields.setText(fieldIndex(u"edt_wdt1"),
                           QStringLiteral("Mrs %1 has not got up").arg(c.surname));
            fields.setText(fieldIndex(u"edt_m1"),
                           QStringLiteral("%1 %2 asks for help").arg(c.name, c.surname));
            rig.recorder.setProfileFile(draw.below(2) ? home.path() + u'/' + c.surname + ".sf"
                                                      : QString());
            const bool inBatch = draw.below(3) == 0;
            if (inBatch)
                rig.recorder.setBatchUnit(batchRun, i + 2, c.name + u' ' + c.surname);
            else
                rig.recorder.setBatchUnit({}, 0, {});

            // Now and then the unit was another client's before: its backup first reads
            // that client's settings.
            if (!downloaded.contains(i) && !downloaded.isEmpty() && draw.below(4) == 0) {
                const QList<int> before = downloaded.values();
                c.memory = clients[before[draw.below(int(before.size()))]].memory;
            }
            rig.unit.setMemory(c.memory);
            const int kind = downloaded.contains(i) ? draw.below(6) : draw.below(5);
            if (verbose)
                qInfo("unit %lld (%s %s, %s): %s%s, holding %s", qlonglong(i), qPrintable(c.name),
                      qPrintable(c.surname), qPrintable(sim), kVisits[kind],
                      inBatch ? " in a batch" : "", qPrintable(simNumberOf(c.memory)));
            switch (kind) {
            case 0:
                rig.backupFirst.start();
                QVERIFY2(rig.waitFor(2), about + "a backup first and its download");
                break;
            case 1:
                rig.engine.session().startDownload();
                QVERIFY2(rig.waitFor(1), about + "a download");
                break;
            case 2:
                rig.engine.session().startDownload();
                QVERIFY2(rig.waitFor(1), about + "a download");
                rig.verifier.start(rig.unit.memory());
                QVERIFY2(rig.waitFor(1), about + "its verify");
                break;
            case 3: {
                // A verify that finds other settings: its detail names the fields.
                rig.engine.session().startDownload();
                QVERIFY2(rig.waitFor(1), about + "a download");
                QByteArray expected = rig.unit.memory();
                expected.replace(1024, 4, "Miss");
                rig.verifier.start(expected);
                QVERIFY2(rig.waitFor(1, Outcome::VerifyFailed), about + "its failed verify");
                break;
            }
            case 4: {
                // The unit falls silent partway: a download given up, the unit half-written.
                UnitFaults faults;
                faults.silentAfter = 1 + draw.below(16);
                rig.unit.setFaults(faults);
                rig.engine.session().startDownload();
                QVERIFY2(rig.waitFor(1, Outcome::GaveUp), about + "a download given up");
                rig.unit.setFaults({});
                break;
            }
            default:
                rig.engine.session().startUpload();
                QVERIFY2(rig.waitFor(1), about + "an upload");
                break;
            }
            downloaded.insert(i);
            c.memory = rig.unit.memory();
        }
    }

    const Client &gone = clients[draw.below(int(clients.size()))];
    if (verbose)
        qInfo("erasing %s %s (%s)", qPrintable(gone.name), qPrintable(gone.surname),
              qPrintable(gone.sim));
    QList<QByteArray> forms; // the erased unit's own numbers and texts, every way written
    for (const QString &number : QStringList{gone.sim} + gone.ownNumbers) {
        forms << number.toLatin1() << ("358" + number.mid(1)).toLatin1();
    }
    for (const QString &sim : gone.simTyped)
        forms << sim.toLatin1();
    forms << gone.name.toLatin1() << gone.surname.toLatin1();
    const QString goneNumber = QStringLiteral("+358") + gone.sim.mid(1);
    auto somewhere = [](const QMap<QString, QByteArray> &files, const QList<QByteArray> &what) {
        return std::any_of(files.begin(), files.end(),
                           [&](const QByteArray &bytes) { return holds(bytes, what); });
    };

    // Each client's unit, and the units without a number a backup first read from a unit
    // fresh from the factory.
    const QJsonArray before = unitsListed();
    const auto numbered = [](const QJsonArray &units) {
        return std::count_if(units.begin(), units.end(), [](const QJsonValue &u) {
            return !u.toObject()["number"].toString().isEmpty();
        });
    };
    QVERIFY2(numbered(before) == clients.size(), about + QJsonDocument(before).toJson());
    const QMap<QString, QByteArray> kept = filesUnder(home);
    const QString journalPath = home.journal();
    QVERIFY2(somewhere(kept, forms), about + "nothing of the unit was kept to begin with");

    const Run erase = runTool({"erase", "--unit", gone.simTyped.first(), "--yes"});
    QVERIFY2(erase.exitCode == 0, about + erase.out + erase.err);

    // Nothing of it anywhere, in any file or name.
    const QMap<QString, QByteArray> after = filesUnder(home);
    for (auto it = after.begin(); it != after.end(); ++it) {
        QVERIFY2(!holds(it.value(), forms),
                 about + QFile::encodeName(it.key()) + whereHeld(it.value(), forms));
        QVERIFY2(!nameHolds(it.key(), forms), about + QFile::encodeName(it.key()) + " names it");
    }
    // Every file that held nothing of it is as it was; the journal and the register are
    // rewritten, and judged below.
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it.key() == journalPath || it.key().contains(u"register.sqlite") ||
            holds(it.value(), forms) || nameHolds(it.key(), forms))
            continue;
        QVERIFY2(after.value(it.key()) == it.value(),
                 about + QFile::encodeName(it.key()) + " changed or went");
    }
    // What was kept of the other units stays.
    for (const Client &c : std::as_const(clients)) {
        if (&c == &gone)
            continue;
        QList<QByteArray> sims;
        for (const QString &sim : c.simTyped)
            sims << sim.toLatin1();
        QVERIFY2(somewhere(after, sims) || !somewhere(kept, sims),
                 about + c.sim.toLatin1() + " went with it");
        QVERIFY2(somewhere(after, {c.surname.toLatin1()}) ||
                     !somewhere(kept, {c.surname.toLatin1()}),
                 about + c.surname.toLatin1() + " went with it");
    }

    // The other lines keep their columns; the unit's are tombstones; the chain holds.
    const QList<QByteArray> linesBefore = linesWithoutChain(kept.value(journalPath));
    const QList<QByteArray> linesAfter = linesWithoutChain(after.value(journalPath));
    QCOMPARE(linesAfter.size(), linesBefore.size());
    for (qsizetype i = 0; i < linesBefore.size(); ++i) {
        if (holds(linesBefore[i], forms))
            QVERIFY2(linesAfter[i].contains(",erased:"), about + linesAfter[i]);
        else
            QVERIFY2(linesAfter[i] == linesBefore[i], about + linesAfter[i]);
    }
    const Run verify = runTool({"journal", "verify"});
    QVERIFY2(verify.exitCode == 0, about + verify.out + verify.err);

    // The register lists every other unit as before; one made again from the records too.
    // (A unit last read in a row of the unit erased, before it was programmed for that
    // client, was shown with that client's label: the label goes, the unit stays. A unit
    // without a number that was shown with it is made again of the backups alone.)
    const QJsonArray left = unitsListed();
    const QString goneLabel = gone.name + u' ' + gone.surname;
    QVERIFY2(withoutLabel(numberedOnly(left), before, goneLabel) ==
                 withoutLabel(numberedOnly(without(before, goneNumber)), before, goneLabel),
             about + QJsonDocument(before).toJson() + QJsonDocument(left).toJson());
    for (const QJsonValue &unit : before) {
        if (unit.toObject()["number"].toString().isEmpty() &&
            unit.toObject()["label"].toString() != goneLabel)
            QVERIFY2(left.contains(unit), about + QJsonDocument(unit.toObject()).toJson());
    }
    QCOMPARE(numbered(left), clients.size() - 1);
    for (const QString &suffix : QStringList{"", "-wal", "-shm"})
        QFile::remove(home.dataDir() + QStringLiteral("/register.sqlite") + suffix);
    // (Its units without a number are made of the backups of blank units alone: the journal's
    // reads of them in a batch row of the unit erased are tombstones now.)
    const QJsonArray remade = unitsListed();
    QVERIFY2(withoutIds(numberedOnly(remade)) == withoutIds(numberedOnly(left)),
             about + QJsonDocument(remade).toJson());
}

QTEST_GUILESS_MAIN(tst_EraseProperty)
#include "tst_erase_property.moc"
