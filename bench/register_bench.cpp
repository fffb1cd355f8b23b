// talvimo-register-bench: the unit register at the size of a large provider's fleet.
// Makes a register of 10,000 units with 5 events each in a temporary folder, then times
// the searches (by telephone number and by text), `units show` (the unit and its history),
// recording one more event, and an import of 10,000 backups with their journal lines;
// and prints the register file's size.
//
//   talvimo-register-bench [UNITS]     (default 10000)

#include "Stats.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "register/Import.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace talvimo;

namespace {

// Appends 1000000 + i to prefix, so number('+35840', 7) gives '+358401000007', and the lookups
// below can rebuild a unit's numbers from i.
QString number(const char *prefix, int i)
{
    return QStringLiteral("%1%2").arg(QLatin1StringView(prefix)).arg(1000000 + i);
}

// The settings of unit `i` at its `version`th visit: a SIM number, two telephone numbers
// and a message of its own, one number changed at each visit.
QByteArray imageOf(int i, int version)
{
    // A fresh model with only these four fields set, turned into image bytes by downloadImage.
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), number("+35840", i));
    // Depends on the visit, so successive visits of a unit differ in this number.
    fields.setText(fieldIndex(u"edt_call1"), number("+35850", i + version));
    fields.setText(fieldIndex(u"edt_call2"), QStringLiteral("+358401110000"));
    fields.setText(fieldIndex(u"edt_wdt1"), QStringLiteral("Resident %1 has not got up").arg(i));
    return downloadImage(fields);
}

RegisterEvent eventOf(int i, int version, const QDateTime &base)
{
    RegisterEvent e;
    // version % 3 gives each unit only three distinct images over its five visits, so some of its
    // events share an image hash.
    e.image = imageOf(i, version % 3);
    e.imageSha256 =
        QString::fromLatin1(QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
    // Unique for each unit and version.
    e.key = QStringLiteral("bench-%1-%2").arg(i).arg(version);
    // Visits are a day apart and units a second apart: unit 42 at version 3 falls three days and
    // 42 seconds after base.
    e.time = base.addSecs(qint64(version) * 86400 + i);
    // Odd versions are uploads and even ones are downloads.
    e.direction = version % 2 ? QStringLiteral("upload") : QStringLiteral("download");
    e.outcome = Outcome::Success;
    e.port = QStringLiteral("/dev/ttyUSB0");
    e.operatorName = QStringLiteral("installer");
    e.host = QStringLiteral("laptop");
    e.sim = number("+35840", i);
    e.version = QStringLiteral("1.0.0");
    return e;
}

// Calls f with the run number r, so each run can pick different input, and records each run's time
// in ms.
template<typename F> bench::Samples timed(int runs, F &&f)
{
    bench::Samples ms;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        f(r);
        ms.add(double(t.nsecsElapsed()) / 1e6);
    }
    return ms;
}

void report(const char *what, const bench::Samples &s, double goal)
{
    std::printf("%-20s median %8.2f ms  max %8.2f ms  (goal < %g ms)\n", what, s.median(), s.max(),
                goal);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The unit count comes from the first argument, or is 10000 without one.
    const int units = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("register.sqlite"));
    Register reg(path, PhoneNumber(QStringLiteral("FI")));
    QString why;
    if (!reg.open(&why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    const QDateTime base(QDate(2024, 1, 1), QTime(8, 0));
    QElapsedTimer fill;
    fill.start();
    // All units × 5 events go in between one begin and one commit.
    reg.begin(&why);
    for (int i = 0; i < units; ++i)
        for (int v = 0; v < 5; ++v)
            reg.record(eventOf(i, v, base), &why);
    reg.commit(&why);
    std::printf("%d units x 5 events made in %.1f s\n", units, double(fill.elapsed()) / 1000);

    UnitQuery byNumber;
    report("search by number",
           timed(50,
                 [&](int r) {
                     // Steps through the units by 197 per run: run 3 of 10000 units looks up '050
                     // 1000592', a call number in local form, while the events store call numbers
                     // starting with +35850.
                     byNumber.number = number("050 ", (r * 197) % units + 1);
                     reg.units(byNumber, &why);
                 }),
           50);
    UnitQuery byText;
    report("search by text",
           timed(50,
                 [&](int r) {
                     // Lower case, while the stored messages begin with 'Resident', so the text
                     // search gets a case other than the stored one.
                     byText.text = QStringLiteral("resident %1 has").arg((r * 197) % units);
                     reg.units(byText, &why);
                 }),
           50);
    report("units show",
           timed(50,
                 [&](int r) {
                     // The unit whose own number is built from (r*197) % units, given in local
                     // form; when it is found, its history and the image of its current state are
                     // read too.
                     const auto unit = reg.unit(number("040 ", (r * 197) % units), &why);
                     if (unit) {
                         reg.history(unit->id, &why);
                         reg.image(unit->stateSha256);
                     }
                 }),
           20);
    // The keys bench-r-(10+r) differ from every key made above, so each run records a new event.
    report("record one event",
           timed(50, [&](int r) { reg.record(eventOf(r, 10 + r, base), &why); }), 5);
    // Adds the write-ahead log file, which can hold pages not yet written back to the main file.
    std::printf("register file: %.1f MB (goal < 200 MB)\n",
                double(QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size()) /
                    1e6);

    // An import of `units` backups with their journal lines into a new register.
    const QString folder = dir.filePath(QStringLiteral("backups"));
    QDir().mkpath(folder);
    Journal journal(QDir(folder).filePath(QStringLiteral("journal.csv")));
    BackupStore store(folder, units + 1);
    for (int i = 0; i < units; ++i) {
        const RegisterEvent e = eventOf(i, 0, base);
        QString reason;
        // One backup of each unit's first-visit image, plus one journal line that names it.
        const QString backup = store.write(e.image, e.time, e.direction, e.port, &reason);
        JournalEntry entry;
        entry.time = e.time;
        entry.direction = e.direction;
        entry.port = e.port;
        entry.outcome = Outcome::Success;
        entry.sim = e.sim;
        entry.sha256 = e.imageSha256;
        entry.version = e.version;
        // The journal refers to the backup by its file name only.
        entry.backup = QFileInfo(backup).fileName();
        journal.append(entry, &reason);
    }
    // A separate, newly made register, so the import's time and added count belong to the import
    // alone.
    Register fresh(dir.filePath(QStringLiteral("imported.sqlite")));
    fresh.open(&why);
    QElapsedTimer imported;
    imported.start();
    const ImportResult result = importRecords(fresh, folder);
    std::printf("import of %d backup pairs: %.1f s, %d events, %d problems (goal < 60 s)\n", units,
                double(imported.elapsed()) / 1000, result.added, int(result.problems.size()));
    QElapsedTimer again;
    again.start();
    // The same folder imported again into the same register; its added count shows what a repeat
    // adds.
    const ImportResult second = importRecords(fresh, folder);
    std::printf("the same import again: %.2f s, %d added\n", double(again.elapsed()) / 1000,
                second.added);
    return 0;
}
