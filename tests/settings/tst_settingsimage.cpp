/*
 * Exercises SettingsImage, a fixed-size byte image, and the one-byte charset. The image starts all
 * zero, and ClearImage sets every byte to 0xFF. Text goes in with PutText and comes back with
 * GetText, which stops at 0x00, at 0xFF or at the slot length. Any access outside addresses
 * 0..65535 is refused or reads empty. Each `_data` table feeds its rows, through QFETCH, to the
 * test of the same name.
 */
#include "settings/Charset.h"
#include "settings/SettingsImage.h"

#include <QtTest>

using namespace talvimo;

class tst_SettingsImage : public QObject
{
    Q_OBJECT

private slots:
    void startsZeroAndClearsToErased();
    void readsTextUpToTerminatorOrSlot_data();
    void readsTextUpToTerminatorOrSlot();
    void neverTouchesOutsideTheImage_data();
    void neverTouchesOutsideTheImage();
    void rawAccessKeepsInsideTheImage();
    void charsetMapsOneBytePerCharacter_data();
    void charsetMapsOneBytePerCharacter();
};

void tst_SettingsImage::startsZeroAndClearsToErased()
{
    SettingsImage image;
    const QByteArrayView all = image.bytes(0, SettingsImage::kSize);
    QCOMPARE(all.size(), SettingsImage::kSize);
    QVERIFY(std::all_of(all.begin(), all.end(), [](char b) { return b == '\0'; }));
    image.ClearImage();
    // `all` was taken before ClearImage, so this check passes only if the view sees the image's
    // own storage rather than a copy.
    QVERIFY(std::all_of(all.begin(), all.end(), [](char b) { return b == '\xFF'; }));
    // An erased first byte is 0xFF, which ends the text at once, so the slot reads empty.
    QCOMPARE(image.GetText(512, 20), QByteArray());
    QCOMPARE(image.GetByte(4), std::uint8_t(255));
}

void tst_SettingsImage::readsTextUpToTerminatorOrSlot_data()
{
    QTest::addColumn<QByteArray>("written"); // at address 512, on an erased image
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QByteArray>("read");

    const QByteArray twenty = "+4912345678901234567";
    // Twenty-two bytes are written, but a limit of 20 stops the read before the "99" that lies in
    // the next slot.
    QTest::newRow("full 20-byte slot, next slot untouched") << twenty + "99" << 20 << twenty;
    // 63 characters leave the erased 0xFF at 512 + 63 = 575 to end the text before the limit of
    // 64. With 65 written, the limit cuts at 64 instead.
    QTest::newRow("63 characters end at the 0xFF behind")
        << QByteArray(63, 'm') << 64 << QByteArray(63, 'm');
    QTest::newRow("64 characters fill the slot")
        << QByteArray(65, 'm') << 64 << QByteArray(64, 'm');
    QTest::newRow("0x00 first reads empty") << QByteArray("\0abc", 4) << 20 << QByteArray();
    QTest::newRow("0x00 inside cuts") << QByteArray("ab\0cd", 5) << 20 << QByteArray("ab");
    QTest::newRow("0xFF inside cuts") << QByteArray("ab\xFF"
                                                    "cd")
                                      << 20 << QByteArray("ab");
    QTest::newRow("short password keeps its length") << QByteArray("12") << 4 << QByteArray("12");
    QTest::newRow("empty text writes nothing") << QByteArray() << 20 << QByteArray();
}

void tst_SettingsImage::readsTextUpToTerminatorOrSlot()
{
    QFETCH(QByteArray, written);
    QFETCH(int, maxLength);
    QFETCH(QByteArray, read);
    SettingsImage image;
    image.ClearImage();
    QVERIFY(image.PutText(written, 512));
    QCOMPARE(image.GetText(512, maxLength), read);
    // PutText writes no terminator, so the byte just behind the text is still erased.
    QCOMPARE(image.GetByte(512 + int(written.size())), std::uint8_t(0xFF)); // no end mark
}

void tst_SettingsImage::neverTouchesOutsideTheImage_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("written");
    QTest::newRow("last byte") << 65535 << QByteArray("x") << true;
    // 65532 + 4 = 65536 is exactly the image's end, while 65533 + 4 would need one byte past it.
    QTest::newRow("ends exactly at the end") << 65532 << QByteArray("wxyz") << true;
    QTest::newRow("would run past the end") << 65533 << QByteArray("wxyz") << false;
    QTest::newRow("negative") << -1 << QByteArray("x") << false;
    QTest::newRow("past the end") << 65536 << QByteArray("x") << false;
}

void tst_SettingsImage::neverTouchesOutsideTheImage()
{
    QFETCH(int, address);
    QFETCH(QByteArray, text);
    QFETCH(bool, written);
    SettingsImage image;
    image.ClearImage();
    QCOMPARE(image.PutText(text, address), written);
    // The tail covers 65530..65535. Only the rows that succeed, at 65535 and 65532, write into it,
    // and a refused write leaves it erased.
    const QByteArrayView tail = image.bytes(65530, 6);
    const bool untouched =
        std::all_of(tail.begin(), tail.end(), [](char b) { return b == '\xFF'; });
    QCOMPARE(untouched, !written || address < 65530);
    // An out-of-range address makes PutByte fail and GetByte return 0.
    QCOMPARE(image.PutByte(7, address), address >= 0 && address < 65536);
    QCOMPARE(image.GetByte(address),
             address >= 0 && address < 65536 ? std::uint8_t(7) : std::uint8_t(0));
}

void tst_SettingsImage::rawAccessKeepsInsideTheImage()
{
    SettingsImage image;
    image.ClearImage();
    // A text that would need a byte past the end reads as empty; one that ends before it
    // reads normally.
    QVERIFY(image.PutText("abcd", 65532));
    // "abcd" fills 65532..65535 with no end mark, and reading on would leave the image, so the
    // text reads empty.
    QCOMPARE(image.GetText(65532, 20), QByteArray());
    QVERIFY(image.PutByte(0, 65535));
    // The 0 at 65535 replaces 'd' and ends the text inside the image.
    QCOMPARE(image.GetText(65532, 20), QByteArray("abc"));
    // A read reply near the end stores what fits and nothing more.
    QCOMPARE(image.store(65530, QByteArray(128, 'r')), 6);
    QCOMPARE(image.bytes(65530, 128).size(), 6);
    // A negative start stores nothing, and a start past the end gives an empty view.
    QCOMPARE(image.store(-5, QByteArray(8, 'r')), 0);
    QCOMPARE(image.bytes(70000, 1).size(), 0);
}

void tst_SettingsImage::charsetMapsOneBytePerCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("ascii") << QString("Mum is fine.") << QByteArray("Mum is fine.")
                           << QString("Mum is fine.");
    QTest::newRow("latin-1") << QString::fromUtf8("Jörg é") << QByteArray("J\xF6rg \xE9")
                             << QString::fromUtf8("Jörg é");
    QTest::newRow("windows-1252 extras")
        << QString::fromUtf8("€ “x” —") << QByteArray("\x80 \x93x\x94 \x97")
        << QString::fromUtf8("€ “x” —");
    // 0x81 has no windows-1252 character, yet it maps to U+0081 and back unchanged.
    QTest::newRow("undefined byte survives")
        << QString(QChar(0x81)) << QByteArray("\x81") << QString(QChar(0x81));
    QTest::newRow("outside the set")
        << QString::fromUtf8("Жx") << QByteArray("?x") << QString("?x");
    // The emoji is a surrogate pair in QString, but it becomes a single '?'.
    QTest::newRow("outside the BMP is one character")
        << QString::fromUtf8("a😀b") << QByteArray("a?b") << QString("a?b");
}

void tst_SettingsImage::charsetMapsOneBytePerCharacter()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, decoded);
    QCOMPARE(charset::encode(text), bytes);
    QCOMPARE(charset::decode(bytes), decoded);
}

// Runs the tests under a QCoreApplication. The moc include supplies the metadata for the Q_OBJECT
// class defined in this file.
QTEST_GUILESS_MAIN(tst_SettingsImage)
#include "tst_settingsimage.moc"
