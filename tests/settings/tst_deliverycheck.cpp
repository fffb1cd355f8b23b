// Whether a value reaches the unit as written, and what the unit gets instead.
#include "settings/DeliveryCheck.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QtTest>

using namespace talvimo;

class tst_DeliveryCheck : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void freshWindowHasNoIssue();
    void unitLength_data();
    void unitLength();
};

// Each row gives a field, a typed value, what the unit would receive and the message expected. A
// received value of "-" means no issue is expected, and an empty one means the value is not sent
// at all. Phones over 20 characters and messages over 64 are dropped. A 64-character message is
// sent but has no end mark. The password is cut to four characters, and numbers are clamped to
// their bound or wrapped into a byte.
void tst_DeliveryCheck::values_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("received"); // empty list of issues when "-"
    QTest::addColumn<QString>("message");

    const QString none = QStringLiteral("-");
    QTest::newRow("phone fits") << "edt_call1" << QString(20, u'1') << none << "";
    QTest::newRow("phone too long") << "edt_call1" << QString(21, u'1') << ""
                                    << "longer than 20 characters: not sent";
    // Sixty-three characters leave room for one 0xFF end mark in the 64-byte slot.
    QTest::newRow("message of 63") << "edt_r2" << QString(63, u'x') << none << "";
    // It fills the slot: the unit finds no end mark before the next text's slot.
    QTest::newRow("message of 64") << "edt_r2" << QString(64, u'x') << QString(64, u'x')
                                   << "longer than 63 characters: the unit finds no end to it";
    // The letter ü is one byte in the single-byte set, so the limit counts encoded bytes.
    // Sixty-four of them run into the same missing end mark as 64 ASCII letters.
    QTest::newRow("63 letters of one byte each")
        << "edt_wdt1" << QString(63, u'\u00FC') << none << "";
    QTest::newRow("64 letters of one byte each")
        << "edt_wdt1" << QString(64, u'\u00FC') << QString(64, u'\u00FC')
        << "longer than 63 characters: the unit finds no end to it";
    QTest::newRow("message of 65") << "edt_r2" << QString(65, u'x') << ""
                                   << "longer than 64 characters: not sent";
    QTest::newRow("Windows-1252 letters") << "edt_r2"
                                          << "Grüße, €5 – ok" << none << "";
    // Each character outside the set is sent as "?", and the message counts them: three here.
    QTest::newRow("outside the set") << "edt_r2"
                                     << "Ωmega ≠ 3 ✓"
                                     << "?mega ? 3 ?"
                                     << "3 characters will be sent as ?";
    QTest::newRow("one outside the set") << "edt_r2"
                                         << "a\u0142b"
                                         << "a?b"
                                         << "1 character will be sent as ?";
    // A character beyond 16 bits takes two UTF-16 units but is sent as one "?" and counted once.
    QTest::newRow("beyond 16 bits is one ?") << "edt_r2"
                                             << "ok \U0001F600"
                                             << "ok ?"
                                             << "1 character will be sent as ?";
    // A "?" the user really typed is not counted as a replaced character.
    QTest::newRow("a question mark is no issue") << "edt_r2"
                                                 << "Are you up?" << none << "";
    // U+00FF encodes to the byte 0xFF, which the unit reads as the end of the text. Only the part
    // before it survives, and the message gives that position counted from 1.
    QTest::newRow("erased byte ends the text") << "edt_r2"
                                               << "abc\u00FFdef"
                                               << "abc"
                                               << "the unit ends the text at character 4: "
                                                  "only \"abc\" is kept";
    // Telephone numbers and the password: digits and a leading "+", as the window types
    // them; anything else reaches the unit as written and does not work there.
    QTest::newRow("number with letters") << "edt_gsms1"
                                         << "+49abc"
                                         << "+49abc"
                                         << "only digits and a leading \"+\" can be entered here";
    QTest::newRow("number spelt in words") << "edt_call1"
                                           << "0800 FLOWERS"
                                           << "0800 FLOWERS"
                                           << "only digits and a leading \"+\" can be entered here";
    QTest::newRow("a plus inside a number")
        << "edt_key2"
        << "1+2"
        << "1+2"
        << "only digits and a leading \"+\" can be entered here";
    QTest::newRow("password with a letter")
        << "edt_mm"
        << "12a4"
        << "12a4"
        << "only digits and a leading \"+\" can be entered here";
    // Length is judged first and only one issue is reported per value. Twenty-one letters
    // therefore get the "not sent" issue and not the digits one.
    QTest::newRow("number too long: not sent at all") << "edt_call1" << QString(21, u'a') << ""
                                                      << "longer than 20 characters: not sent";
    QTest::newRow("an empty number") << "edt_own"
                                     << "" << none << "";
    // The leading "+" counts towards the password's four characters.
    QTest::newRow("password of 4") << "edt_mm"
                                   << "+123" << none << "";
    QTest::newRow("password of 5") << "edt_mm"
                                   << "12345"
                                   << "1234"
                                   << "longer than 4 characters: only \"1234\" is sent";
    QTest::newRow("hour in range") << "edt_gkh1"
                                   << "08" << none << "";
    QTest::newRow("hour with plus") << "edt_gkh1"
                                    << "+7" << none << "";
    QTest::newRow("hour above 24") << "edt_gkh1"
                                   << "30"
                                   << "24"
                                   << "out of range: sent as 24";
    // The byte is shown as an unsigned value, so -1 wraps to 255.
    QTest::newRow("minute -1") << "edt_gjf1"
                               << "-1"
                               << "255"
                               << "-1 is sent as 255";
    QTest::newRow("minute letters") << "edt_gjf1"
                                    << "ab"
                                    << "0"
                                    << "not a number: sent as 0";
    QTest::newRow("interval 240") << "edt_xjsj"
                                  << "240" << none << "";
    QTest::newRow("interval 999") << "edt_xjsj"
                                  << "999"
                                  << "240"
                                  << "out of range: sent as 240";
}

// When an issue is expected, exactly one must come back, carrying the field index, the value as
// typed, what the unit receives and the message.
void tst_DeliveryCheck::values()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, received);
    QFETCH(QString, message);
    const QList<DeliveryIssue> issues = checkDelivery(fieldIndex(field), value);
    if (received == u"-") {
        // On failure, prints the message of the first issue that was not expected.
        QVERIFY2(issues.isEmpty(), qPrintable(issues.value(0).message));
        return;
    }
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.first().field, fieldIndex(field));
    QCOMPARE(issues.first().value, value);
    QCOMPARE(issues.first().received, received);
    QCOMPARE(issues.first().message, message);
}

// A default FieldModel must give no issue at all when checked as a whole.
void tst_DeliveryCheck::freshWindowHasNoIssue()
{
    FieldModel fields;
    QVERIFY(checkDelivery(fields).isEmpty());
    // Because the change rule leaves negative text in the field, "-5" reaches the check and is
    // reported as its low byte, 251.
    fields.setText(fieldIndex(u"edt_dsf3"), QStringLiteral("-5")); // a rule keeps negatives
    const QList<DeliveryIssue> issues = checkDelivery(fields);
    QCOMPARE(issues.size(), 1);
    QCOMPARE(issues.first().received, QStringLiteral("251"));
}

// Counts the bytes a text takes on the unit. Each character in the set takes one, each character
// outside it takes one "?", and a character beyond 16 bits also takes one.
void tst_DeliveryCheck::unitLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("ASCII") << "Mum has not got up till now." << 28;
    QTest::newRow("Windows-1252 letters") << "Grüße €5" << 8;
    QTest::newRow("outside the set") << "Ωmega" << 5;
    QTest::newRow("beyond 16 bits") << "SOS \U0001F198" << 5; // one "?" for two UTF-16 units
}

// Qualifies the call because this slot has the same name as the function and would hide it.
void tst_DeliveryCheck::unitLength()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(talvimo::unitLength(text), length);
}

QTEST_GUILESS_MAIN(tst_DeliveryCheck)
#include "tst_deliverycheck.moc"
