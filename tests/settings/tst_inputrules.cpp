/*
 * Tests the input rules for the settings edits. These are a key filter that takes digits and one
 * leading "+", change rules that clamp hours, minutes and the interval, the decimal parser's low
 * byte, and a cap on typed length. The rules are free functions that take text and return a
 * verdict or a new text, so they are called without widgets. The last test checks that FieldModel
 * runs a change rule only when a field's text really changes.
 */
#include "settings/FieldModel.h"
#include "settings/InputRules.h"

#include <QtTest>

using namespace talvimo;

// QTest data columns need a metatype for ChangeRule.
Q_DECLARE_METATYPE(talvimo::ChangeRule)

class tst_InputRules : public QObject
{
    Q_OBJECT

private slots:
    void keyFilter_data();
    void keyFilter();
    void changeRules_data();
    void changeRules();
    void lowByteOfDecimals_data();
    void lowByteOfDecimals();
    void typingLimit_data();
    void typingLimit();
    void modelRunsRuleOnChangeOnly();
};

// Backspace always passes, so deleting works even on a text that breaks the rules. A "+" is taken
// only when the text is empty, so it can only lead. Letters, blanks, minus, control characters and
// digits from other scripts are refused.
void tst_InputRules::keyFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("digit") << "12" << QChar('7') << true;
    QTest::newRow("backspace") << "12" << QChar('\b') << true;
    QTest::newRow("plus into empty") << "" << QChar('+') << true;
    QTest::newRow("plus before digits") << "12" << QChar('+') << false;
    QTest::newRow("second plus") << "+" << QChar('+') << false;
    QTest::newRow("letter") << "" << QChar('a') << false;
    QTest::newRow("space") << "" << QChar(' ') << false;
    QTest::newRow("minus") << "" << QChar('-') << false;
    QTest::newRow("full stop") << "1" << QChar('.') << false;
    QTest::newRow("Ctrl+V") << "1" << QChar(0x16) << false;
    QTest::newRow("Ctrl+A") << "1" << QChar(0x01) << false;
    QTest::newRow("Enter") << "1" << QChar('\r') << false;
    QTest::newRow("Arabic-Indic digit") << "" << QChar(0x0663) << false;
}

void tst_InputRules::keyFilter()
{
    QFETCH(QString, text);
    QFETCH(QChar, typed);
    QFETCH(bool, accepted);
    QCOMPARE(edt_key1KeyPress(text, typed), accepted);
}

// Text that is not a plain decimal becomes "0": an empty text, a lone sign, letters or a leading
// blank. Values above the bound become the bound, while text in range keeps its exact form,
// leading zeros and "+" included. Negatives stay as typed. A 20-digit value, larger than any
// 64-bit integer, still clamps to 24 instead of wrapping.
void tst_InputRules::changeRules_data()
{
    QTest::addColumn<ChangeRule>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    const auto H = ChangeRule::Hour;
    const auto M = ChangeRule::Minute;
    const auto I = ChangeRule::Interval;
    QTest::newRow("hour empty") << H << ""
                                << "0";
    QTest::newRow("hour lone plus") << H << "+"
                                    << "0";
    QTest::newRow("hour lone minus") << H << "-"
                                     << "0";
    QTest::newRow("hour letters") << H << "ab"
                                  << "0";
    QTest::newRow("hour blank before digits") << H << " 5"
                                              << "0";
    QTest::newRow("hour 24 stays") << H << "24"
                                   << "24";
    QTest::newRow("hour 25") << H << "25"
                             << "24";
    QTest::newRow("hour 255") << H << "255"
                              << "24";
    QTest::newRow("hour leading zeros stay") << H << "007"
                                             << "007";
    QTest::newRow("hour plus seven stays") << H << "+7"
                                           << "+7";
    QTest::newRow("hour negative stays") << H << "-5"
                                         << "-5";
    QTest::newRow("hour huge") << H << "99999999999999999999"
                               << "24";
    QTest::newRow("hour huge negative stays") << H << "-99999999999999999999"
                                              << "-99999999999999999999";
    QTest::newRow("minute 59 stays") << M << "59"
                                     << "59";
    QTest::newRow("minute 60") << M << "60"
                               << "59";
    // "0024" is 24, within the minute range, so it stays as typed.
    QTest::newRow("minute 0024 is 24") << M << "0024"
                                       << "0024";
    QTest::newRow("interval 240 stays") << I << "240"
                                        << "240";
    QTest::newRow("interval 241") << I << "241"
                                  << "240";
    QTest::newRow("interval 999") << I << "999"
                                  << "240";
    // "0250" is 250, above 240, so the leading zero does not save it from clamping.
    QTest::newRow("interval 0250") << I << "0250"
                                   << "240";
    QTest::newRow("no rule") << ChangeRule::None << ""
                             << "";
}

void tst_InputRules::changeRules()
{
    QFETCH(ChangeRule, rule);
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(applyChangeRule(rule, text), result);
    // The rule's own change must trigger no further change, so applying it to its result returns
    // that result unchanged.
    QCOMPARE(applyChangeRule(rule, result), result); // the nested change sets nothing
}

// The byte is the value modulo 256 in two's complement: 300 gives 44, -1 gives 255, -257 gives 255
// and -256 gives 0. Since 10^20 is a multiple of 256, 10^20 - 1 gives 255.
void tst_InputRules::lowByteOfDecimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("byte");
    QTest::newRow("00") << "00" << 0;
    QTest::newRow("+7") << "+7" << 7;
    QTest::newRow("-1") << "-1" << 255;
    QTest::newRow("-0") << "-0" << 0;
    QTest::newRow("256") << "256" << 0;
    QTest::newRow("300") << "300" << 44;
    QTest::newRow("-256") << "-256" << 0;
    QTest::newRow("-257") << "-257" << 255;
    QTest::newRow("10^20 - 1") << "99999999999999999999" << 255;
}

void tst_InputRules::lowByteOfDecimals()
{
    QFETCH(QString, text);
    QFETCH(int, byte);
    const auto value = parseDecimal(text);
    // Every row here is a valid decimal, so the optional must hold a value.
    QVERIFY(value.has_value());
    QCOMPARE(int(value->lowByte()), byte);
}

// The inserted characters are taken to be those ending at the cursor, as many as the text grew by.
// Only as many as keep the text within the limit are kept, and the cursor goes to the end of the
// kept part. For example, "abcd" to "abXYcd" with the cursor at 4 and a limit of 5 keeps "X",
// giving "abXcd" with the cursor at 3. A text already over the limit may shrink or be replaced in
// place but never grow.
void tst_InputRules::typingLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");
    QTest::newRow("within the limit") << "1"
                                      << "12" << 2 << 2 << "12" << 2;
    QTest::newRow("one too many at the end") << "12"
                                             << "123" << 3 << 2 << "12" << 2;
    QTest::newRow("one too many in front") << "12"
                                           << "312" << 1 << 2 << "12" << 0;
    QTest::newRow("replacing a selection") << "12"
                                           << "3" << 1 << 2 << "3" << 1;
    QTest::newRow("paste keeps what fits") << "ab"
                                           << "abXYZW" << 6 << 4 << "abXY" << 4;
    QTest::newRow("paste into the middle") << "abcd"
                                           << "abXYcd" << 4 << 5 << "abXcd" << 3;
    // Locating the insertion by the cursor matters here, because comparing "aa" with "aaaa" cannot
    // tell which characters were inserted.
    QTest::newRow("repeated characters") << "aa"
                                         << "aaaa" << 3 << 3 << "aaa" << 2;
    QTest::newRow("deleting from a text set too long") << "100"
                                                       << "10" << 2 << 2 << "10" << 2;
    QTest::newRow("no growth over a too-long text") << "1000"
                                                    << "10000" << 5 << 2 << "1000" << 4;
    QTest::newRow("replace inside a too-long text") << "1000"
                                                    << "1900" << 2 << 2 << "1900" << 2;
}

void tst_InputRules::typingLimit()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(int, limit);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    const TypedText result = limitTypedText(before, after, cursor, limit);
    QCOMPARE(result.text, kept);
    QCOMPARE(result.cursor, keptCursor);
}

// Fresh time fields hold "00", so setting "00" is no change, emits nothing and runs no rule.
// Setting "30" is clamped to "24" and emits textChanged once, not once for each text.
void tst_InputRules::modelRunsRuleOnChangeOnly()
{
    FieldModel fields;
    const int hour = fieldIndex(u"edt_gkh1");
    QSignalSpy changed(&fields, &FieldModel::textChanged);
    fields.setText(hour, QStringLiteral("00")); // equal: no change, no rule
    QCOMPARE(changed.size(), 0);
    QCOMPARE(fields.text(hour), QStringLiteral("00"));
    fields.setText(hour, QStringLiteral("30"));
    QCOMPARE(fields.text(hour), QStringLiteral("24"));
    QCOMPARE(changed.size(), 1);
    fields.setText(hour, QString());
    QCOMPARE(fields.text(hour), QStringLiteral("0"));
    // A phone or message field takes any text whole, whatever its length.
    const QString longText(100, QLatin1Char('x'));
    fields.setText(fieldIndex(u"edt_key1"), longText);
    QCOMPARE(fields.text(u"edt_key1"), longText);
}

QTEST_GUILESS_MAIN(tst_InputRules)
#include "tst_inputrules.moc"
