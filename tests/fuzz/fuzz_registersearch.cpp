// The register's searches fed any text: a text, a number, a setting named and its value,
// the other conditions now and then, and a unit looked up by the text; against a register
// of five units made once (numbers in several writings, one unit without a number, labels,
// values with quotes, '%', '_', '\', a statement, a line break, letters of both cases
// beyond ASCII, a unit whose settings changed, one half-written, verifies old and new).
// Invariants: nothing crashes and no query fails (the one refusal: a setting no field is
// called by); the units found are exactly those that match by the search's rule, told here
// from what each unit's settings were made of, not from the register: a text case folded
// within one setting's value (each value as the window shows it, the sirens "on" or
// "off"), a number equal as a number to one of the unit's telephone fields, a setting's
// value equal (a telephone field's as a number), the factory password, half-written, not
// verified since; in the register's order, each once; a unit looked up by its number or
// "#ID" is the one so called.
// The input: a byte of flags (1 a number, 2 a setting and its value, 4 the factory
// password, 8 half-written, 16 not verified since, 32 the texts as UTF-16 rather than
// UTF-8, 64 the text also looked up as a unit, 128 the setting named by the next byte),
// then the text, the number, the setting's name and its value, 0xFF between them.

#include "FuzzApp.h"
#include "records/Backups.h"
#include "records/FieldNames.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "register/UnitValues.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace talvimo;

namespace {

const QString kRegion = QStringLiteral("FI");
const QDateTime kSince(QDate(2024, 3, 15), QTime(0, 0), Qt::UTC);

// A writing of a telephone field, and the number it is (the text trimmed when none).
struct Phone
{
    const char *field;
    QString writing;
    QString number;
};

// One transfer of a unit.
struct Step
{
    QDateTime time;
    QString direction;
    Outcome outcome;
    bool state; // its settings are the unit's from now on (the last step that is one wins)
};

// A unit as this target makes it: its settings typed, its numbers, its label, its transfers.
struct Unit
{
    QString simKey;
    QList<Phone> phones;
    QList<std::pair<const char *, QString>> texts;
    QList<const char *> sirensOn;
    QString label;
    QList<Step> steps;
    QString oldWords; // held by its settings before the last: a search never finds them
};

// A unit once in the register, with what a search may find of it.
struct Made : Unit
{
    qint64 id = 0;
    QStringList values; // as the window shows them
    QStringList folded; // each case folded
    bool halfWritten = false;
    QDateTime lastVerified;
};

QDateTime at(int month, int day)
{
    return QDateTime(QDate(2024, month, day), QTime(10, 0), Qt::UTC);
}

QList<Unit> unitsToMake()
{
    const Outcome ok = Outcome::Success;
    return {
        {"+358401234567",
         {{"edt_own", "+358 40 123 4567", "+358401234567"},
          {"edt_call1", "040 765 4321", "+358407654321"},
          {"edt_gsms1", "(040) 765-4321", "+358407654321"}},
         {{"edt_wdt1", "Mrs Berg has not got up"}, {"edt_mm", "1234"}},
         {},
         "Mrs Berg",
         {{at(2, 1), "download", ok, true}, {at(4, 1), "verify", ok, true}},
         "Old words of Berg"},
        {"+4930123456",
         {{"edt_own", "0049 30 123456", "+4930123456"},
          {"edt_call5", "+49 30 5556677", "+49305556677"}},
         {{"edt_wdt2", QString::fromUtf8("Str\u00f6m's 100% _done_ \\ -- ; \u00df \u00b5 "
                                         "\u0178 \u0152\u0160\u017d \u20ac")},
          {"edt_gkh1", "07"},
          {"edt_gkf1", "30"}},
         {"CheckBox1"},
         QString::fromUtf8("Herr M\u00fcller; DROP"),
         {{at(2, 1), "download", ok, true},
          {at(4, 2), "download", Outcome::GaveUp, false},
          {at(3, 1), "verify", Outcome::VerifyFailed, false}},
         {}},
        {{},
         {{"edt_call2", "+358407654321", "+358407654321"}},
         {{"edt_h1", "line one\nline two"}, {"edt_xjsj", "12"}},
         {"CheckBox2", "CheckBox3"},
         "O'Brien %_",
         {{at(2, 3), "download", ok, true}},
         {}},
        {"+358509990001",
         {{"edt_own", "+358 50 999 0001", "+358509990001"},
          {"edt_call1", "abc", "abc"},
          {"edt_call2", " 040 765 4321", "+358407654321"}},
         {{"edt_m1", "'); DROP TABLE units; --"}, {"edt_m2", "%_\\%"}, {"edt_d1", ""}},
         {},
         {},
         {{at(3, 3), "backup", ok, true}},
         {}},
        {"+442079460958",
         {{"edt_own", "+44 20 7946 0958", "+442079460958"}},
         {{"edt_r1", QString::fromUtf8("\u00c5\u00c4\u00d6 \u00e5\u00e4\u00f6 \u00c6\u00d8 "
                                       "\u0178\u00b5")}},
         {},
         "Mrs Berg",
         {{at(1, 5), "download", ok, true},
          {at(1, 6), "verify", ok, true},
          {at(5, 1), "upload", ok, true}},
         "Summer cottage"},
    };
}

QByteArray imageOf(const Unit &u, bool old, QStringList *values)
{
    FieldModel fields;
    for (const Phone &p : u.phones)
        fields.setText(fieldIndex(QLatin1StringView(p.field)), p.writing);
    for (const auto &[field, text] : u.texts)
        fields.setText(fieldIndex(QLatin1StringView(field)), text);
    for (const char *siren : u.sirensOn)
        fields.setChecked(fieldIndex(QLatin1StringView(siren)), true);
    if (old)
        fields.setText(fieldIndex(u"edt_wdt3"), u.oldWords);
    // As a window that read the unit shows them: a number without leading zeros.
    values->clear();
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldKind kind = memoryMap()[std::size_t(i)].kind();
        *values << (kind == FieldKind::Flag ? QString::fromLatin1(fields.checked(i) ? "on" : "off")
                    : kind == FieldKind::Number ? QString::number(fields.text(i).toInt())
                                                : fields.text(i));
    }
    return downloadImage(fields);
}

QString sha256Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

struct Place
{
    QTemporaryDir root{QDir("/dev/shm").exists()
                           ? QStringLiteral("/dev/shm/talvimo-search-fuzz-XXXXXX")
                           : QDir::tempPath() + "/talvimo-search-fuzz-XXXXXX"};
    std::unique_ptr<Register> reg;
    QList<Made> units;
};

bool make(Place &p)
{
    p.reg = std::make_unique<Register>(p.root.filePath(QStringLiteral("register.sqlite")),
                                       PhoneNumber(kRegion));
    QString why;
    if (!p.reg->open(&why))
        return false;
    const PhoneNumber numbers(kRegion);
    for (const Unit &u : unitsToMake()) {
        Made made;
        static_cast<Unit &>(made) = u;
        p.units.append(made);
    }
    int key = 0;
    for (Made &u : p.units) {
        for (const Phone &phone : u.phones) {
            if (numbers.normalised(phone.writing) != phone.number)
                return false; // the table above is wrong, not the register
        }
        QStringList oldValues;
        const QByteArray oldImage = imageOf(u, true, &oldValues);
        const QByteArray image = imageOf(u, false, &u.values);
        // The image keeps every value whole.
        if (unitValuesOf(image, numbers).values != u.values)
            return false;
        for (const QString &value : std::as_const(u.values))
            u.folded << value.toCaseFolded();
        // The last step that tells settings holds the unit's; the others, its old ones.
        qsizetype last = -1;
        for (qsizetype i = 0; i < u.steps.size(); ++i) {
            if (u.steps[i].state && (last < 0 || u.steps[i].time > u.steps[last].time))
                last = i;
        }
        QDateTime lastDownload;
        QDateTime lastHalf;
        for (qsizetype i = 0; i < u.steps.size(); ++i) {
            const Step &s = u.steps[i];
            RegisterEvent e;
            e.key = QStringLiteral("event-%1").arg(++key);
            e.time = s.time;
            e.direction = s.direction;
            e.outcome = s.outcome;
            e.verifyFailed = s.outcome == Outcome::VerifyFailed;
            e.image = i == last || u.oldWords.isEmpty() ? image : oldImage;
            e.imageSha256 = sha256Of(e.image);
            e.sim = simNumberOf(e.image);
            e.halfWritten = s.direction == u"download" && s.outcome != Outcome::Success;
            if (!u.label.isEmpty()) {
                e.batchLabel = u.label;
                e.batchRow = int(i) + 1;
                e.batchRun = QString(64, QChar(u'a' + key % 26));
            }
            if (p.reg->record(e, &why) != Register::Added::New)
                return false;
            if (e.direction == u"download" && s.outcome == Outcome::Success &&
                (!lastDownload.isValid() || s.time > lastDownload))
                lastDownload = s.time;
            if (e.halfWritten && (!lastHalf.isValid() || s.time > lastHalf))
                lastHalf = s.time;
            if (e.direction == u"verify" && s.outcome == Outcome::Success &&
                (!u.lastVerified.isValid() || s.time > u.lastVerified))
                u.lastVerified = s.time;
        }
        u.halfWritten = lastHalf.isValid() && (!lastDownload.isValid() || lastHalf > lastDownload);
    }
    // Each unit by its number; the one without by its first image.
    const QList<UnitSummary> all = p.reg->units({}, &why);
    if (all.size() != p.units.size() || !why.isEmpty())
        return false;
    for (Made &u : p.units) {
        for (const UnitSummary &s : all) {
            if (s.simKey == u.simKey)
                u.id = s.id;
        }
        if (u.id == 0)
            return false;
    }
    return true;
}

Place &place()
{
    static Place *p = new Place;
    static const bool made = [] {
        const bool ok = make(*p);
        // Gone before Qt's list of database connections, which the register's end needs.
        std::atexit([] { delete p; });
        return ok;
    }();
    FUZZ_CHECK(made);
    return *p;
}

QString textOf(const QByteArray &bytes, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(bytes);
    // Any code units: lone surrogates and NULs as well.
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes[i]) | uchar(bytes[i + 1]) << 8));
    return text;
}

// The field a setting's name names: its profile key or its control name; -1 for none.
int fieldNamed(const QString &name)
{
    static const QHash<QString, int> fields = [] {
        QHash<QString, int> names;
        for (int i = 0; i < kFieldCount; ++i) {
            names.insert(fieldKey(i), i);
            names.insert(QString::fromLatin1(memoryMap()[std::size_t(i)].name), i);
        }
        return names;
    }();
    return fields.value(name, -1);
}

QString numberOf(const Unit &u, int field)
{
    for (const Phone &p : u.phones) {
        if (fieldIndex(QLatin1StringView(p.field)) == field)
            return p.number;
    }
    return {};
}

bool hasNumber(const Unit &u, const QString &number)
{
    return std::any_of(u.phones.begin(), u.phones.end(),
                       [&](const Phone &p) { return p.number == number; });
}

bool matches(const Made &u, const UnitQuery &q, const PhoneNumber &numbers)
{
    if (!q.text.isEmpty()) {
        const QString folded = q.text.toCaseFolded();
        if (std::none_of(u.folded.begin(), u.folded.end(),
                         [&](const QString &v) { return v.contains(folded); }))
            return false;
    }
    if (!q.number.isEmpty() && !hasNumber(u, numbers.normalised(q.number)))
        return false;
    if (!q.fieldKey.isEmpty()) {
        const int field = fieldNamed(q.fieldKey);
        if (memoryMap()[std::size_t(field)].group == FieldGroup::Phone &&
            !q.fieldValue.trimmed().isEmpty()) {
            const QString number = numberOf(u, field);
            if (number.isEmpty() || number != numbers.normalised(q.fieldValue))
                return false;
        } else if (u.values[field] != q.fieldValue) {
            return false;
        }
    }
    if (q.factoryPassword && u.values[fieldIndex(u"edt_mm")] != QLatin1StringView("8062"))
        return false;
    if (q.halfWritten && !u.halfWritten)
        return false;
    if (q.notVerifiedSince.isValid() && u.lastVerified.isValid() &&
        u.lastVerified >= q.notVerifiedSince)
        return false;
    return true;
}

// A unit looked up by `text`: "#ID", or its number as a number.
void checkLookup(const Place &p, const QString &text, const PhoneNumber &numbers)
{
    QString why;
    const std::optional<UnitSummary> found = p.reg->unit(text, &why);
    const QString typed = text.trimmed();
    const Made *meant = nullptr;
    for (const Made &u : p.units) {
        if (typed.startsWith(u'#') ? typed == u'#' + QString::number(u.id)
                                   : !u.simKey.isEmpty() && numbers.normalised(typed) == u.simKey)
            meant = &u;
    }
    if (found) {
        FUZZ_CHECK(why.isEmpty());
        const auto it = std::find_if(p.units.begin(), p.units.end(),
                                     [&](const Made &u) { return u.id == found->id; });
        FUZZ_CHECK(it != p.units.end());
        FUZZ_CHECK(typed.startsWith(u'#') ? typed.mid(1).toLongLong() == it->id
                                          : numbers.normalised(typed) == it->simKey);
    } else {
        FUZZ_CHECK(!meant);
        FUZZ_CHECK(why.contains(QLatin1StringView("knows no unit")));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    if (size < 1)
        return 0;
    const Place &p = place();
    const PhoneNumber &numbers = p.reg->numbers();
    const std::uint8_t how = data[0];
    const bool utf16 = how & 32;
    QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    int named = -1;
    if (how & 128 && !rest.isEmpty()) {
        named = uchar(rest[0]) % (2 * kFieldCount);
        rest.remove(0, 1);
    }
    const QList<QByteArray> parts = rest.split('\xFF');
    auto part = [&](qsizetype i) {
        return textOf(i < parts.size() ? parts[i] : QByteArray(), utf16);
    };

    UnitQuery q;
    q.text = part(0);
    if (how & 1)
        q.number = part(1);
    if (how & 2) {
        // A field by its profile key or its control name, or any name.
        q.fieldKey = named < 0 ? part(2)
                     : named < kFieldCount
                         ? fieldKey(named)
                         : QString::fromLatin1(memoryMap()[std::size_t(named - kFieldCount)].name);
        q.fieldValue = part(3);
    }
    q.factoryPassword = how & 4;
    q.halfWritten = how & 8;
    if (how & 16)
        q.notVerifiedSince = kSince;

    QString why;
    const QList<UnitSummary> found = p.reg->units(q, &why);
    if (!q.fieldKey.isEmpty() && fieldNamed(q.fieldKey) < 0) {
        // The one refusal, and no unit with it.
        FUZZ_CHECK(found.isEmpty() && why.contains(QLatin1StringView("no setting is called")));
    } else {
        FUZZ_CHECK(why.isEmpty());
        QList<qint64> expected;
        for (const Made &u : p.units) {
            if (matches(u, q, numbers))
                expected << u.id;
        }
        QList<qint64> ids;
        for (const UnitSummary &s : found)
            ids << s.id;
        std::sort(expected.begin(), expected.end());
        QList<qint64> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        FUZZ_CHECK(sorted == expected); // none missing, none more, each once
        // By number, the unit without one last.
        for (qsizetype i = 1; i < found.size(); ++i) {
            const UnitSummary &a = found[i - 1];
            const UnitSummary &b = found[i];
            FUZZ_CHECK(b.simKey.isEmpty() ? a.simKey.isEmpty() ? a.id < b.id : true
                                          : !a.simKey.isEmpty() && a.simKey < b.simKey);
        }
    }
    if (how & 64)
        checkLookup(p, q.text, numbers);
    return 0;
}
