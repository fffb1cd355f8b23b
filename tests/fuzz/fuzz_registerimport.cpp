// The register's import fed a journal of any lines and a backup pair of any bytes and
// name; now and then a line as the program writes it naming the backup (with the image's
// SHA-256, or another), and a line naming an image outside the backups folder.
// Invariants: nothing crashes and no exception escapes; the register can always be
// written; every line of the journal that is no header ends as an event, a tombstone, or
// a problem naming its line, and an event only of a line that reads as the journal
// writes one (a known direction, a SHA-256 or none, a backup's file name without a
// folder, UTF-8 without control characters); a backup with a backup's name ends with its
// image in the register, or a problem naming it; no file outside the folder is read; the
// events added are the register's new rows; importing again adds nothing.
// The input: a byte of flags (1 a backup pair, 2 its name drawn rather than taken whole,
// 4 its image laid over a unit's whole one, 8 the journal's header first, 16 a line naming
// the backup, 64 with its image's SHA-256 (else another) or the outside image by its whole
// path, 128 a line naming the image outside), a byte choosing the backup's kind and where
// its bytes go, then the journal, the .bin, the .sf and the name, 0xFF between them.
// Each execution imports into a register of its own, a copy of an empty one made once, so
// that every count is this input's; in a folder in memory where there is one (/dev/shm).

#include "FuzzApp.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "records/Journal.h"
#include "records/JournalErasure.h"
#include "register/Import.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

using namespace talvimo;

namespace {

constexpr qsizetype kImageSize = 3584;

struct Place
{
    QTemporaryDir root{QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/talvimo-fuzz-XXXXXX")
                                                 : QDir::tempPath() + "/talvimo-fuzz-XXXXXX"};
    QString folder = root.filePath(QStringLiteral("backups"));
    QString empty = root.filePath(QStringLiteral("empty.sqlite"));
    QString path = root.filePath(QStringLiteral("register.sqlite"));
    QString outside = root.filePath(QStringLiteral("outside.bin"));
    QByteArray outsideImage;
};

QByteArray imageOf(const QString &sim)
{
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_own"), sim);
    return downloadImage(fields);
}

QString hexSha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

Place &place()
{
    static Place p;
    static const bool made = [] {
        QDir().mkpath(p.folder);
        p.outsideImage = imageOf(QStringLiteral("+358509990001"));
        write(p.outside, p.outsideImage);
        Register reg(p.empty, PhoneNumber(QStringLiteral("FI")));
        QString why;
        return reg.open(&why);
    }();
    FUZZ_CHECK(made);
    return p;
}

bool isHex64(const QString &text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

// A line as the journal writes it: UTF-8 without control characters, a direction the
// program records, a SHA-256 or none, a backup's file name without a folder.
bool readsAsWritten(const QByteArray &line, const JournalEntry &e)
{
    static const QStringList directions{"download", "upload", "verify", "backup"};
    // The reader takes a second carriage return off, as a line end.
    const QByteArrayView text = line.endsWith('\r') ? QByteArrayView(line).chopped(1) : line;
    return text.isValidUtf8() &&
           std::none_of(text.begin(), text.end(),
                        [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7F; }) &&
           e.time.isValid() && directions.contains(e.direction) &&
           (e.sha256.isEmpty() || isHex64(e.sha256)) &&
           (e.backup.isEmpty() ||
            (!e.backup.contains(u'/') && !e.backup.contains(u'\\') && !e.backup.startsWith(u':') &&
             e.backup != u"." && e.backup != u".."));
}

bool problemNamed(const ImportResult &result, const QString &start)
{
    return std::any_of(result.problems.begin(), result.problems.end(),
                       [&](const QString &p) { return p.startsWith(start); });
}

// The journal's lines as the import reads them: every line, headers and empty ones aside.
void checkLines(const Register &reg, const ImportResult &result, const QByteArray &journal)
{
    const QList<QByteArray> lines = journal.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        if (line.isEmpty() || Journal::isHeader(line))
            continue;
        if (problemNamed(result, QStringLiteral("journal.csv, line %1:").arg(i + 1)))
            continue;
        const std::optional<JournalEntry> entry = Journal::parseLine(line);
        FUZZ_CHECK(entry); // else dropped without a word
        if (isTombstone(*entry))
            continue;
        FUZZ_CHECK(readsAsWritten(line, *entry));
        FUZZ_CHECK(reg.hasEvent(hexSha256(Journal::line(*entry))));
    }
}

// A line naming `backup`, as the program writes one, after `previous`.
QByteArray lineNaming(const QString &backup, const QString &sha256, const QByteArray &previous,
                      int second)
{
    JournalEntry e;
    e.time = QDateTime(QDate(2024, 5, 1), QTime(14, 3, second), Qt::OffsetFromUTC, 7200);
    e.direction = QStringLiteral("download");
    e.port = QStringLiteral("/dev/ttyUSB0");
    e.outcome = Outcome::Success;
    e.sim = QStringLiteral("+358401234567");
    e.sha256 = sha256;
    e.version = QStringLiteral("1.0.0");
    e.backup = backup;
    return Journal::chainedLine(e, previous);
}

QString backupName(const QByteArray &part, std::uint8_t how, std::uint8_t kind)
{
    if (how & 2) {
        static const char *const kinds[] = {"download", "upload", "verify", "backup", "prune"};
        QString sim;
#ifdef Q_OS_WIN
        const char *const characters = "0123456789+_#_ab"; // Windows takes no '*' in a name
#else
        const char *const characters = "0123456789+*#_ab";
#endif
        for (const char c : part.left(20))
            sim += QChar(QLatin1Char(characters[uchar(c) % 16]));
        return QStringLiteral("2024-05-01_14-03-22.%1_%2")
                   .arg(int(part.size()) % 1000, 3, 10, QLatin1Char('0'))
                   .arg(QLatin1StringView(kinds[kind % 5])) +
               (sim.isEmpty() ? QString() : u'_' + sim);
    }
    // Any name a file can have.
    QString name = QString::fromUtf8(part.left(60));
    name.replace(u'/', u'_').replace(QChar(0), u'_');
    return name.isEmpty() || name == u"." || name == u".." ? QStringLiteral("x") : name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    if (size < 2)
        return 0;
    Place &p = place();
    const std::uint8_t how = data[0];
    const std::uint8_t kind = data[1];
    // The parts of the input, 0xFF between them (never a byte of UTF-8).
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2)).split('\xFF');
    auto part = [&](qsizetype i) { return i < parts.size() ? parts[i] : QByteArray(); };

    QDir folder(p.folder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(p.folder + u'/' + name); // not QDir's: a leading ':' is no resource here
    QFile::remove(p.path);
    QFile::remove(p.path + "-wal");
    QFile::remove(p.path + "-shm");
    FUZZ_CHECK(QFile::copy(p.empty, p.path));

    // The backup pair: its image raw, or laid over a unit's whole image.
    QByteArray image = part(1);
    const QString name = backupName(part(3), how, kind);
    if (how & 1) {
        if (how & 4) {
            QByteArray whole = imageOf(QStringLiteral("+358401234567"));
            const qsizetype at = (kind >> 3) * 112;
            whole.replace(at, std::min(image.size(), kImageSize - at), image);
            image = whole.left(kImageSize);
        }
        // Joined by hand: QDir takes a name starting with ':' for one of Qt's resources.
        const bool written = write(p.folder + u'/' + name + ".bin", image) &&
                             write(p.folder + u'/' + name + ".sf", part(2));
#ifdef Q_OS_WIN
        if (!written)
            return 0; // a name Windows refuses (a '?', a device's): no such backup can be
#else
        FUZZ_CHECK(written);
#endif
    }

    QByteArray journal = how & 8 ? Journal::header() + part(0) : part(0);
    if (how & 16) {
        const qsizetype last = journal.lastIndexOf('\n', journal.size() - 2);
        const QByteArray previous = journal.mid(last + 1).trimmed();
        if (!journal.isEmpty() && !journal.endsWith('\n'))
            journal += '\n';
        journal += lineNaming(name + ".bin", how & 64 ? hexSha256(image) : hexSha256(part(2)),
                              previous, 10);
    }
    if (how & 128) {
        if (!journal.isEmpty() && !journal.endsWith('\n'))
            journal += '\n';
        const QString outside = how & 64 ? p.outside : QStringLiteral("../outside.bin");
        journal += lineNaming(outside, hexSha256(p.outsideImage), QByteArray(), 20);
    }
    FUZZ_CHECK(write(folder.filePath(QStringLiteral("journal.csv")), journal));

    Register reg(p.path, PhoneNumber(QStringLiteral("FI")));
    QString why;
    FUZZ_CHECK(reg.open(&why));
    try {
        const ImportResult first = importRecords(reg, p.folder);
        FUZZ_CHECK(first.ok);
        FUZZ_CHECK(reg.count("events") == first.added);
        checkLines(reg, first, journal);

        if (BackupStore(p.folder).backups().contains(p.folder + u'/' + name + ".bin") &&
            !problemNamed(first, name + ".bin:"))
            FUZZ_CHECK(image.size() == kImageSize && !reg.image(hexSha256(image)).isEmpty());
        FUZZ_CHECK(reg.image(hexSha256(p.outsideImage)).isEmpty());

        const qint64 events = reg.count("events");
        const qint64 units = reg.count("units");
        const ImportResult second = importRecords(reg, p.folder);
        FUZZ_CHECK(second.ok && second.added == 0);
        FUZZ_CHECK(reg.count("events") == events && reg.count("units") == units);
    } catch (...) {
        FUZZ_CHECK(false);
    }
    return 0;
}
