/*
 * Tests the two-way conversion between a FieldModel of field texts and flags and the SettingsImage
 * byte image held by the unit. FormToImage encodes the fields into an image, and ImageToForm
 * decodes the bytes back into texts and check states. The expected bytes come from the unit's
 * address layout, not from the field table, so a wrong table entry shows up as a wrong address.
 * The encoding tests clear the image first, so every byte left unwritten reads 0xFF. The last test
 * runs a full round trip to show that the two directions agree.
 */
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/SettingsImage.h"

#include <QtTest>

using namespace talvimo;

namespace {

// Copies length bytes starting at address out of the image into a QByteArray, so that QCOMPARE and
// toHex can work on them directly.
QByteArray slotAt(const SettingsImage &image, int address, int length)
{
    return image.bytes(address, length).toByteArray();
}

// Pads text with 0xFF bytes, the value of an unwritten byte, up to length. For example, "+4930"
// padded to 20 gives 5 characters followed by 15 bytes of 0xFF. Expects text to be no longer than
// length.
QByteArray padded(const QByteArray &text, int length)
{
    return text + QByteArray(length - int(text.size()), '\xFF');
}

int field(const char *name)
{
    return fieldIndex(name);
}

} // namespace

class tst_Conversion : public QObject
{
    Q_OBJECT

private slots:
    void freshFieldsEncodeToTheUnitsDefaults();
    void encodesEdgeTexts_data();
    void encodesEdgeTexts();
    void decodesUniformImages_data();
    void decodesUniformImages();
    void decodesOutOfRangeBytesAtTheirBounds();
    void flagByteTwoReadsOffAndIsWrittenZero();
    void fieldsSurviveARoundTrip();
};

// Encoding an untouched FieldModel must reproduce the unit's factory contents. That means the
// password "8062" at 0, zeroed times at 4..27, an interval of 24 at 28, sirens off at 29..31, and
// the default messages in their 64-byte slots. Every other byte below 3584 must be 0xFF.
void tst_Conversion::freshFieldsEncodeToTheUnitsDefaults()
{
    FieldModel fields;
    SettingsImage image;
    image.ClearImage();
    QVERIFY(FormToImage(fields, image));

    // The expected image, built from the unit's layout rather than from the field table.
    QByteArray expected(3584, '\xFF');
    expected.replace(0, 4, "8062");
    expected.replace(4, 24, QByteArray(24, '\0'));
    expected[28] = char(24);
    expected.replace(29, 3, QByteArray(3, '\0'));
    const QList<QPair<int, QByteArray>> messages = {
        {1024, "Mum has not got up till now."},
        {1088, "Mum has not gone to kitchen till now."},
        {1152, "Mum has not gone to dining room till now."},
        {1216, "Mum has not gone to bathroom till now."},
        {1536, "Gas Leakage Detector Alarm"},
        {1600, "Smoke Detector Alarm"},
        {1664, "Water Flood Detector Alarm"},
        {2048, "Panic Button 1 asking for help!"},
        {2112, "Panic Button 2 asking for help!"},
        {2176, "Panic Button 3 asking for help!"},
        {2560, "AC Power Goes off for 30minutes."},
        {2624, "AC Power Goes on now."},
        {2688, "Backup battery with low battery now!"},
        {3072, "Panic Button asking for help!"},
        {3136, "Talvimo is working well."},
    };
    // Each message overwrites only as many bytes as it has, so the rest of its 64-byte slot keeps
    // 0xFF, which the unit takes as the end of the text.
    for (const auto &[address, text] : messages)
        expected.replace(address, text.size(), text);

    const QByteArray actual = slotAt(image, 0, 3584);
    // Compares one byte at a time, so a failure names the first address that differs instead of
    // printing 3584 bytes.
    for (int a = 0; a < 3584; ++a)
        QVERIFY2(actual[a] == expected[a], qPrintable(QStringLiteral("address %1").arg(a)));
    // Checks the 16 bytes just past the transfer to show that FormToImage writes nothing beyond
    // address 3583.
    QCOMPARE(slotAt(image, 3584, 16), QByteArray(16, '\xFF')); // never written
}

// Each row sets one field's text and gives the address and bytes expected there. A text too long
// for its slot is left out entirely, so the slot stays 0xFF. A password is cut to four characters
// instead. A number field stores the low byte of its decimal value, so "-1" becomes 0xFF and "+7"
// becomes 7.
void tst_Conversion::encodesEdgeTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("bytes");
    // Twenty digits fill a 20-byte phone slot exactly, with no 0xFF after them. Twenty-one digits
    // are not written at all.
    const QByteArray twenty = "12345678901234567890";
    QTest::newRow("20-digit number whole") << "edt_call5" << QString(twenty) << 732 << twenty;
    QTest::newRow("21-digit number left out")
        << "edt_call5" << QString(twenty + "1") << 732 << QByteArray(20, '\xFF');
    QTest::newRow("empty number") << "edt_own"
                                  << "" << 512 << QByteArray(20, '\xFF');
    QTest::newRow("number with plus") << "edt_own"
                                      << "+4930" << 512 << padded("+4930", 20);
    const QByteArray sixtyFour(64, 'm');
    // The 65th byte checked, 3200, lies past the last message slot and must stay 0xFF, which shows
    // that a full 64-character message does not spill over.
    QTest::newRow("64-character message whole")
        << "edt_r2" << QString(sixtyFour) << 3136 << sixtyFour + '\xFF';
    QTest::newRow("65-character message left out")
        << "edt_r2" << QString(sixtyFour + "m") << 3136 << QByteArray(65, '\xFF');
    QTest::newRow("empty message") << "edt_h1"
                                   << "" << 1536 << QByteArray(64, '\xFF');
    // Messages are encoded in a single-byte set, as Windows-1252 does it: é becomes 0xE9 and €
    // becomes 0x80.
    QTest::newRow("message in the single-byte set")
        << "edt_h1" << QString::fromUtf8("Gaz détecté €") << 1536
        << padded("Gaz d\xE9tect\xE9 \x80", 64);
    QTest::newRow("five-character password cut") << "edt_mm"
                                                 << "12345" << 0 << QByteArray("1234");
    QTest::newRow("short password") << "edt_mm"
                                    << "+1" << 0 << QByteArray("+1\xFF\xFF");
    // The text "00" is stored as the number 0. Decoding gives "0", which the round-trip test
    // allows for.
    QTest::newRow("00 as 0") << "edt_gkh1"
                             << "00" << 4 << QByteArray(1, '\0');
    QTest::newRow("plus seven") << "edt_gkf1"
                                << "+7" << 5 << QByteArray(1, '\x07');
    QTest::newRow("minus one") << "edt_dsf4"
                               << "-1" << 27 << QByteArray(1, '\xFF');
    QTest::newRow("interval 240") << "edt_xjsj"
                                  << "240" << 28 << QByteArray(1, '\xF0');
}

// Each row starts from a fresh FieldModel, so only the named slot differs from the defaults. Bytes
// are compared as space-separated hex so that a mismatch shows each value.
void tst_Conversion::encodesEdgeTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, address);
    QFETCH(QByteArray, bytes);
    FieldModel fields;
    fields.setText(fieldIndex(name), text);
    SettingsImage image;
    image.ClearImage();
    QVERIFY(FormToImage(fields, image));
    QCOMPARE(slotAt(image, address, int(bytes.size())).toHex(' '), bytes.toHex(' '));
}

// Covers two uniform images: one erased to 0xFF and one zeroed. A 0xFF byte is above every numeric
// bound, so it decodes to the bound: 24 for hours, 59 for minutes and 240 for the interval. A zero
// byte decodes to "0".
void tst_Conversion::decodesUniformImages_data()
{
    QTest::addColumn<char>("fill");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("interval");
    QTest::newRow("erased unit") << '\xFF' << "24"
                                 << "59"
                                 << "240";
    QTest::newRow("zeroed unit") << '\0' << "0"
                                 << "0"
                                 << "0";
}

void tst_Conversion::decodesUniformImages()
{
    QFETCH(char, fill);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, interval);
    SettingsImage image;
    // Fills addresses 0..3583 with one byte value, without clearing the image first.
    image.store(0, QByteArray(3584, fill));
    FieldModel fields;
    // Sets a flag before decoding. The later check that every flag reads off then shows that
    // ImageToForm overwrites flags rather than leaving them as they were.
    fields.setChecked(field("CheckBox2"), true);
    QVERIFY(ImageToForm(image, fields));
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDescriptor &f = memoryMap()[std::size_t(i)];
        switch (f.kind()) {
        case FieldKind::Text:
            QCOMPARE(fields.text(i), QString());
            break;
        case FieldKind::Flag:
            QVERIFY(!fields.checked(i));
            break;
        case FieldKind::Number:
            // Number fields are told apart by group for the interval and by change rule for hours.
            // Any other number field is expected to decode like a minute.
            QCOMPARE(fields.text(i), f.group == FieldGroup::Interval ? interval
                                     : f.rule == ChangeRule::Hour    ? hour
                                                                     : minute);
            break;
        }
    }
}

// Bytes above a field's range decode to its bound: 100 as an hour gives "24", 60 as a minute gives
// "59" and 241 as the interval gives "240". Values in range decode as plain decimals with no zero
// padding.
void tst_Conversion::decodesOutOfRangeBytesAtTheirBounds()
{
    SettingsImage image;
    image.ClearImage();
    image.PutByte(100, 4);                         // an hour
    image.PutByte(60, 5);                          // a minute
    image.PutByte(24, 12);                         // an hour at its bound
    image.PutByte(9, 13);                          // a minute, "9" not "09"
    image.PutByte(241, 28);                        // the interval
    // The 21-byte text at 512 puts its last byte, "8", at 532, the first byte of edt_key1. Each
    // slot is decoded on its own, so edt_own keeps 20 sevens and edt_key1 reads "8".
    image.PutText(QByteArray(20, '7') + "8", 512); // runs into the next slot: cut at 20
    FieldModel fields;
    ImageToForm(image, fields);
    QCOMPARE(fields.text(u"edt_gkh1"), QStringLiteral("24"));
    QCOMPARE(fields.text(u"edt_gkf1"), QStringLiteral("59"));
    QCOMPARE(fields.text(u"edt_gjh1"), QStringLiteral("24"));
    QCOMPARE(fields.text(u"edt_gjf1"), QStringLiteral("9"));
    QCOMPARE(fields.text(u"edt_xjsj"), QStringLiteral("240"));
    QCOMPARE(fields.text(u"edt_own"), QString(20, QLatin1Char('7')));
    QCOMPARE(fields.text(u"edt_key1"), QStringLiteral("8"));
}

// Of the three siren bytes tried, only 1 decodes as checked: 2 at 29 and 0xFF at 31 both read as
// off. Encoding writes 0 for off and 1 for on, so the 2 comes back as 0.
void tst_Conversion::flagByteTwoReadsOffAndIsWrittenZero()
{
    SettingsImage image;
    image.ClearImage();
    image.PutByte(2, 29);
    image.PutByte(1, 30);
    FieldModel fields;
    ImageToForm(image, fields);
    QVERIFY(!fields.checked(field("CheckBox1")));
    QVERIFY(fields.checked(field("CheckBox2")));
    QVERIFY(!fields.checked(field("CheckBox3")));
    image.ClearImage();
    FormToImage(fields, image);
    QCOMPARE(slotAt(image, 29, 3), QByteArray("\0\1\0", 3));
}

// Sets a phone number, a message with non-ASCII letters, the password, a timer hour and minute,
// and a flag. Every field must come back the same after encoding and decoding.
void tst_Conversion::fieldsSurviveARoundTrip()
{
    FieldModel written;
    written.setText(field("edt_key2"), QStringLiteral("+358401234567"));
    written.setText(field("edt_m2"), QString::fromUtf8("Hälp! Taste 2 – bitte"));
    written.setText(field("edt_mm"), QStringLiteral("4711"));
    written.setText(field("edt_dsh3"), QStringLiteral("7"));
    written.setText(field("edt_dsf3"), QStringLiteral("30"));
    written.setChecked(field("CheckBox3"), true);
    SettingsImage image;
    image.ClearImage();
    FormToImage(written, image);
    FieldModel read;
    ImageToForm(image, read);
    for (int i = 0; i < kFieldCount; ++i) {
        // Fresh time fields hold "00", which is stored as 0 and read back as "0".
        const QString expected = written.text(i) == u"00" ? QStringLiteral("0") : written.text(i);
        QCOMPARE(read.text(i), expected);
        QCOMPARE(read.checked(i), written.checked(i));
    }
}

// Needs no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Conversion)
#include "tst_conversion.moc"
