// Two settings images compared field by field through the memory map, and how settings
// and differences are written out for show and diff.
#include "SettingLines.h"
#include "records/Comparison.h"
#include "records/FieldNames.h"
#include "records/ImageBytes.h"
#include "records/SettingsText.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QtTest>
#include <set>

using namespace talvimo;

namespace {

// The byte count of every image built here; everyByteBelongsToOneDifference changes each address
// below it in turn, and the truncation row relies on an image shorter than this.
constexpr int kImageSize = 3584;

// Every byte 0xFF. The "a shorter image is erased past its end" row expects the bytes past a short
// image's end to compare as such bytes.
QByteArray erased()
{
    return QByteArray(kImageSize, char(0xFF));
}

// The image of a default FieldModel. The rows below expect its defaults in it, such as the
// password "8062" and the self-check message "Talvimo is working well.".
QByteArray freshWindowImage()
{
    return downloadImage(FieldModel());
}

// Byte i is (i * 13 + 7) & 0xFF. For example, i = 0 gives 7, and i = 20 gives 267 & 0xFF = 11.
// Since 13 is odd, each run of 256 bytes holds every byte value once, so no field sits on an
// erased or zero-filled area.
QByteArray patterned()
{
    QByteArray bytes(kImageSize, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 13 + 7) & 0xFF);
    return bytes;
}

// `image` with `bytes` written from `address` on.
QByteArray with(QByteArray image, int address, const QByteArray &bytes)
{
    // The same number of bytes are replaced as are inserted, so the image keeps its length as long
    // as the run fits inside it.
    image.replace(address, bytes.size(), bytes);
    return image;
}

// One difference as compareImages should report it. The key stays empty for bytes that no field
// holds.
struct Expected
{
    QString label;
    QString key;
    QString first;
    QString second;
};

} // namespace

// This is needed so that a list of these can be a QTest data column.
Q_DECLARE_METATYPE(QList<Expected>)

class tst_Comparison : public QObject
{
    Q_OBJECT

private slots:
    void equalImagesCompareEqual_data();
    void equalImagesCompareEqual();
    void differences_data();
    void differences();
    void everyByteBelongsToOneDifference();
    void everyFieldHasALabelAndAKey();
    void listingHasEverySettingInMapOrder();
    void differenceListingNamesLabelKeyAndBothValues();
};

void tst_Comparison::equalImagesCompareEqual_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("erased") << erased();
    QTest::newRow("all zero") << QByteArray(kImageSize, '\0');
    QTest::newRow("a fresh window") << freshWindowImage();
    QTest::newRow("every byte different") << patterned();
}

// Comparing an image with itself, whatever its bytes, must give no differences.
void tst_Comparison::equalImagesCompareEqual()
{
    QFETCH(QByteArray, image);
    QCOMPARE(compareImages(image, image).size(), 0);
    QCOMPARE(compareImages(image, QByteArray(image)).size(), 0);
}

void tst_Comparison::differences_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QList<Expected>>("expected");

    const QByteArray base = freshWindowImage();
    QTest::newRow("a telephone number")
        << base << with(base, 652, "+4930123")
        << QList<Expected>{{"Alarm Dial No.1", "call1", R"("")", R"("+4930123")"}};
    // Only the bytes up to the 0xFF stop the text, so the shortened number reads "0401".
    QTest::newRow("the unit's SIM number shortened")
        << with(base, 512, "0401234567") << with(base, 512, QByteArray("0401\xFF", 5))
        << QList<Expected>{{"SIMCard No.", "own", R"("0401234567")", R"("0401")"}};
    QTest::newRow("a message") << base << with(base, 3136, "OK.\xFF")
                               << QList<Expected>{{"SMS text Self-Checking Report", "r2",
                                                   R"("Talvimo is working well.")", R"("OK.")"}};
    QTest::newRow("the password") << base << with(base, 0, "1234")
                                  << QList<Expected>{{"Password", "mm", R"("8062")", R"("1234")"}};
    QTest::newRow("an hour, as its byte")
        << base << with(base, 4, "\x1E")
        << QList<Expected>{{"Watchdog zone 1, start hour", "gkh1", "0", "30"}};
    QTest::newRow("the interval") << base << with(base, 28, "\xFF")
                                  << QList<Expected>{
                                         {"Self-Checking Time Gap, hours", "xjsj", "24", "255"}};
    QTest::newRow("a siren switched on")
        << base << with(base, 29, "\x01")
        << QList<Expected>{{"Siren on any Watchdog Zone", "sirenWatchdogZone", "off", "on"}};
    // Only byte 1 reads as "on". Any other byte reads as off, and its value is added so that the
    // two sides still differ.
    QTest::newRow("a siren byte the unit reads as off")
        << base << with(base, 31, "\x02")
        << QList<Expected>{
               {"Siren on any Panic Button", "sirenPanicButton", "off", "off (byte 2)"}};
    // Both slots read "12" because the text ends at the first 0xFF or 0x00. The bytes past the
    // text are then listed by address: 532 is 0x0214, and the text's two characters put the rest
    // at 0x0216 and 0x0217.
    QTest::newRow("texts that read the same, slots that do not")
        << with(base, 532, "12\xFF\xFF") << with(base, 532, QByteArray("12\x00\x41", 4))
        << QList<Expected>{{"Familiarity No. 1", "key1", R"("12" (0x0216: FF, 0x0217: FF))",
                            R"("12" (0x0216: 00, 0x0217: 41))"}};
    QTest::newRow("quotes, backslashes and control characters escaped")
        << base << with(base, 1024, "a\"b\\c\x1B[2J\xFF")
        << QList<Expected>{{"SMS text 1st Watchdog Zone", "wdt1",
                            R"("Mum has not got up till now.")", R"("a\"b\\c\x1B[2J")"}};
    // Text bytes are read as Windows-1252, so 0xE9 becomes é and 0x80 becomes the euro sign.
    QTest::newRow("Windows-1252 text")
        << base << with(base, 1088, "Caf\xE9 \x80\xFF")
        << QList<Expected>{{"SMS text 2nd Watchdog Zone", "wdt2",
                            R"("Mum has not gone to kitchen till now.")",
                            QString::fromUtf8("\"Caf\xC3\xA9 \xE2\x82\xAC\"")}};
    QTest::newRow("one byte outside every field")
        << base << with(base, 0x20, QByteArray(1, '\0'))
        << QList<Expected>{{"Byte 0x0020", "", "FF", "00"}};
    QTest::newRow("a run outside every field")
        << base << with(base, 0x300, "\x01\x02\x03")
        << QList<Expected>{{"Bytes 0x0300-0x0302", "", "FF FF FF", "01 02 03"}};
    // 0x800 + 192 is 0x08C0, and 20 bytes end at 0x08D3. Only the first 16 bytes of each side are
    // shown, followed by "...".
    QTest::newRow("a long run is shown in part")
        << base << with(base, 0x800 + 192, QByteArray(20, '\0'))
        << QList<Expected>{{"Bytes 0x08C0-0x08D3", "",
                            "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF ...",
                            "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ..."}};
    // The run 508-515 is 0x01FC-0x0203. The part from 0x0200 on is in the own field, which lists
    // three slot bytes and "and 1 more". The four bytes before it belong to no field and form a
    // run of their own, listed after the fields.
    QTest::newRow("runs split by a field are two")
        << base << with(base, 508, QByteArray(8, '\0'))
        << QList<Expected>{{"SIMCard No.", "own",
                            R"("" (0x0200: FF, 0x0201: FF, 0x0202: FF, and 1 more))",
                            R"("" (0x0200: 00, 0x0201: 00, 0x0202: 00, and 1 more))"},
                           {"Bytes 0x01FC-0x01FF", "", "FF FF FF FF", "00 00 00 00"}};
    // call1 comes before gkf1 even though gkf1 sits at address 5, so the order is the memory
    // map's, not the addresses'.
    QTest::newRow("fields in map order, then bytes by address")
        << base << with(with(with(base, 0x20, QByteArray(1, '\0')), 5, "\x07"), 652, "1")
        << QList<Expected>{{"Alarm Dial No.1", "call1", R"("")", R"("1")"},
                           {"Watchdog zone 1, start minute", "gkf1", "0", "7"},
                           {"Byte 0x0020", "", "FF", "00"}};
    // The first image is cut at 3136, where r2 starts, so r2 reads as erased, that is, "".
    QTest::newRow("a shorter image is erased past its end")
        << base.first(3136) << base
        << QList<Expected>{
               {"SMS text Self-Checking Report", "r2", R"("")", R"("Talvimo is working well.")"}};
}

void tst_Comparison::differences()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QList<Expected>, expected);
    // Each difference and each expectation is joined into one string, so a failure prints both
    // lists whole.
    const QList<Difference> found = compareImages(first, second);
    QStringList got;
    for (const Difference &d : found)
        got << QStringList{d.label, d.key, d.first, d.second}.join(u'|');
    QStringList wanted;
    for (const Expected &e : expected)
        wanted << QStringList{e.label, e.key, e.first, e.second}.join(u'|');
    QCOMPARE(got, wanted);

    // Swapped, the same places with the values swapped.
    const QList<Difference> swapped = compareImages(second, first);
    QCOMPARE(swapped.size(), found.size());
    for (qsizetype i = 0; i < found.size(); ++i) {
        QCOMPARE(swapped[i].label, found[i].label);
        QCOMPARE(swapped[i].first, found[i].second);
    }
}

void tst_Comparison::everyByteBelongsToOneDifference()
{
    // Whatever byte of the 3,584 changes, exactly one difference names it: its field, or
    // its address when no field holds it.
    const QByteArray base = patterned();
    std::set<int> fieldsSeen;
    for (int address = 0; address < kImageSize; ++address) {
        // Flipping every bit changes the byte whatever its value, including 0x00 and 0xFF.
        QByteArray changed = base;
        changed[address] = char(~changed[address]);
        const QList<Difference> found = compareImages(base, changed);
        QCOMPARE(found.size(), 1);
        const Difference &d = found.first();
        // The reported span must cover the changed address. For a field, the span's start is the
        // field's address in the map.
        QVERIFY(d.address <= address && address < d.address + d.length);
        if (d.field >= 0) {
            QCOMPARE(memoryMap()[std::size_t(d.field)].address, d.address);
            fieldsSeen.insert(d.field);
        } else {
            // Outside every field, the one changed byte forms a run of its own.
            QCOMPARE(d.length, 1);
            QVERIFY(d.key.isEmpty());
        }
    }
    // Every field was reported for at least one address, so no field is hidden behind another one.
    QCOMPARE(int(fieldsSeen.size()), kFieldCount);
}

void tst_Comparison::everyFieldHasALabelAndAKey()
{
    std::set<QString> labels;
    std::set<QString> keys;
    for (int i = 0; i < kFieldCount; ++i) {
        QVERIFY2(!fieldLabel(i).isEmpty(), memoryMap()[std::size_t(i)].name);
        QVERIFY2(!fieldKey(i).isEmpty(), memoryMap()[std::size_t(i)].name);
        labels.insert(fieldLabel(i));
        keys.insert(fieldKey(i));
    }
    // Since the sets drop repeats, equal sizes mean that every label and every key is unique.
    QCOMPARE(int(labels.size()), kFieldCount);
    QCOMPARE(int(keys.size()), kFieldCount);
    // Every key a profile has is the profile's own spelling.
    for (const ProfileEntry &entry : profileTable()) {
        const int field = fieldIndex(QLatin1StringView(entry.control));
        if (field >= 0)
            QCOMPARE(fieldKey(field), QLatin1StringView(entry.key));
    }
    // Indices outside 0 to kFieldCount - 1 give an empty label and an empty key.
    QCOMPARE(fieldLabel(-1), QString());
    QCOMPARE(fieldKey(kFieldCount), QString());
}

void tst_Comparison::listingHasEverySettingInMapOrder()
{
    // There is one line per field, in map order, each starting with the label followed by a space
    // and holding the key between spaces.
    const QStringList lines = settingsListing(freshWindowImage());
    QCOMPARE(lines.size(), kFieldCount);
    for (int i = 0; i < kFieldCount; ++i) {
        QVERIFY2(lines[i].startsWith(fieldLabel(i) + u' '), qPrintable(lines[i]));
        QVERIFY(lines[i].contains(u' ' + fieldKey(i) + u' '));
    }
    QVERIFY(listsSetting(lines.first(), QStringLiteral("own"), QStringLiteral("\"\"")));
    QVERIFY(listsSetting(lines.last(), QStringLiteral("sirenPanicButton"), QStringLiteral("off")));
    // The key column starts in the same place on every line a label fits.
    const qsizetype column = lines[0].indexOf(QStringLiteral(" own "));
    QCOMPARE(lines[fieldIndex(u"edt_xjsj")].indexOf(QStringLiteral(" xjsj ")), column);
}

void tst_Comparison::differenceListingNamesLabelKeyAndBothValues()
{
    const QByteArray base = freshWindowImage();
    // call1 changes, and byte 0x21, which no field holds, changes too, giving two lines. The byte
    // line shows "-" where a key would be.
    const QStringList lines = differenceListing(
        compareImages(base, with(with(base, 652, "5"), 0x21, QByteArray(1, '\0'))));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith(QStringLiteral("Alarm Dial No.1 ")), qPrintable(lines[0]));
    QVERIFY(listsSetting(lines[0], QStringLiteral("call1"), QStringLiteral("\"\" -> \"5\"")));
    QVERIFY2(listsSetting(lines[1], QStringLiteral("-"), QStringLiteral("FF -> 00")),
             qPrintable(lines[1]));
}

// The test runs without a GUI application. The moc include is needed because this Q_OBJECT class
// is defined in the .cpp file.
QTEST_GUILESS_MAIN(tst_Comparison)
#include "tst_comparison.moc"
