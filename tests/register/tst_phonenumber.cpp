// Telephone numbers compared as numbers, in several countries' ways of writing them.
#include "register/PhoneNumber.h"

#include <QtTest>

using namespace talvimo;

class tst_PhoneNumber : public QObject
{
    Q_OBJECT

private slots:
    void normalised_data();
    void normalised();
    void regionFromTheEnvironment();
    void aRegionIsTwoLettersOfTheAlphabet_data();
    void aRegionIsTwoLettersOfTheAlphabet();
};

void tst_PhoneNumber::normalised_data()
{
    // The region is the one in which a number written without its country code is read.
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normal");

    // One number, written three ways.
    QTest::newRow("FI international") << "FI"
                                      << "+358 40 123 4567"
                                      << "+358401234567";
    // "00" is Finland's prefix for calls abroad and is taken off together with the country code
    // that follows: "00358401234567" gives "+358401234567".
    QTest::newRow("FI with 00") << "FI"
                                << "00358401234567"
                                << "+358401234567";
    // The leading trunk 0 is dropped and the country code takes its place: "040 123 4567" gives
    // "+358" + "401234567".
    QTest::newRow("FI national") << "FI"
                                 << "040 123 4567"
                                 << "+358401234567";
    // Read in Finland, "0049…" is a German number, and its normal form is the same one Germany's
    // national writing gives below.
    QTest::newRow("FI number of Germany") << "FI"
                                          << "0049 30 123456"
                                          << "+4930123456";
    QTest::newRow("DE national") << "DE"
                                 << "030 123456"
                                 << "+4930123456";
    // Parentheses and blanks around the area code are dropped.
    QTest::newRow("DE international") << "DE"
                                      << "+49 (30) 123456"
                                      << "+4930123456";
    QTest::newRow("SE with dashes") << "SE"
                                    << "08-123 456 78"
                                    << "+46812345678";
    QTest::newRow("GB national") << "GB"
                                 << "020 7946 0018"
                                 << "+442079460018";
    QTest::newRow("US national") << "US"
                                 << "(202) 555-0143"
                                 << "+12025550143";
    // In the United States "011" begins a call abroad, the way "00" does in Finland.
    QTest::newRow("US calling abroad with 011") << "US"
                                                << "011 358 40 123 4567"
                                                << "+358401234567";
    // A number that begins with "+" carries its own country, so even the unknown region ZZ reads
    // it.
    QTest::newRow("unknown region, international") << "ZZ"
                                                   << "+358 40 123 4567"
                                                   << "+358401234567";
    // What is no number is compared as typed, without blanks at its ends.
    QTest::newRow("unknown region, national") << "ZZ"
                                              << "040 123 4567"
                                              << "040 123 4567";
    // Empty text and text made only of blanks both give an empty string.
    QTest::newRow("empty") << "FI"
                           << ""
                           << "";
    QTest::newRow("blanks") << "FI"
                            << "   "
                            << "";
    QTest::newRow("letters") << "FI"
                             << " Berg "
                             << "Berg";
    // A service code is no telephone number and stays as typed.
    QTest::newRow("a service code") << "FI"
                                    << "*100#"
                                    << "*100#";
    // Two digits make no number in Finland and stay as typed.
    QTest::newRow("too short") << "FI"
                               << "12"
                               << "12";
    // libphonenumber reads this as a national number whose E.164 form, read again, takes
    // a trunk prefix off once more: a form that is not one number is no normal form.
    QTest::newRow("FI trunk prefix after the prefix for abroad") << "FI"
                                                                 << "00 0 13 4567"
                                                                 << "00 0 13 4567";
    // In Finland 999 is one of the prefixes for calls abroad: libphonenumber takes it off
    // after the '+' too and reads +40 221072, another number.
    QTest::newRow("FI a '+' and digits that are a prefix for abroad") << "FI"
                                                                      << "+999 40221072"
                                                                      << "+999 40221072";
    // A trunk prefix written as "(0)" inside an international number is dropped.
    QTest::newRow("FI with its trunk prefix in parentheses") << "FI"
                                                             << "+358 (0)40 123 4567"
                                                             << "+358401234567";
    // Text shaped like a database statement is no number and comes back unchanged.
    QTest::newRow("a statement") << "FI"
                                 << "'); DROP TABLE units; --"
                                 << "'); DROP TABLE units; --";
}

void tst_PhoneNumber::normalised()
{
    QFETCH(QString, region);
    QFETCH(QString, typed);
    QFETCH(QString, normal);
    // Each row is checked twice: the typed text must give the normal form, and the normal form
    // given again must give itself.
    QCOMPARE(PhoneNumber(region).normalised(typed), normal);
    // The normal form is its own.
    QCOMPARE(PhoneNumber(region).normalised(normal), normal);
}

void tst_PhoneNumber::regionFromTheEnvironment()
{
    // Lower-case letters in the variable come back in upper case.
    qputenv("TALVIMO_REGION", "se");
    QCOMPARE(PhoneNumber::defaultRegion(), QStringLiteral("SE"));
    // A PhoneNumber made without a region reads numbers in the region the variable names, here SE.
    QCOMPARE(PhoneNumber().normalised(QStringLiteral("08-123 456 78")),
             QStringLiteral("+46812345678"));
    // Changing the variable changes the region of the next PhoneNumber, so the test needs the
    // variable read again rather than once for the whole process.
    qputenv("TALVIMO_REGION", "fi");
    QVERIFY(PhoneNumber().same(QStringLiteral("040 123 4567"), QStringLiteral("+358401234567")));
    // Unset so that no later test reads a region set here.
    qunsetenv("TALVIMO_REGION");
}

void tst_PhoneNumber::aRegionIsTwoLettersOfTheAlphabet_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("region");
    QTest::newRow("small letters") << "se"
                                   << "SE";
    // Anything that is not exactly two letters A to Z becomes ZZ, the unknown region.
    QTest::newRow("one letter") << "S"
                                << "ZZ";
    QTest::newRow("a digit") << "S1"
                             << "ZZ";
    // Letters beyond the alphabet name no country, and "ß" would become "SS" and more.
    QTest::newRow("letters with accents") << "\u00E9\u00E5"
                                          << "ZZ";
    QTest::newRow("sharp s") << "\u00DFe"
                             << "ZZ";
    QTest::newRow("Cyrillic") << "\u0424\u0418"
                              << "ZZ";
}

void tst_PhoneNumber::aRegionIsTwoLettersOfTheAlphabet()
{
    QFETCH(QString, named);
    // QTEST fetches the region column itself and compares it with what the constructor kept.
    QTEST(PhoneNumber(named).region(), "region");
    // The same text is tried through the environment as well, as UTF-8 bytes.
    qputenv("TALVIMO_REGION", named.toUtf8());
    const QString fromEnvironment = PhoneNumber::defaultRegion();
    qunsetenv("TALVIMO_REGION");
    // From the environment only the shape is checked: two letters A to Z, whichever region they
    // name.
    QVERIFY2(fromEnvironment.size() == 2 &&
                 std::all_of(fromEnvironment.begin(), fromEnvironment.end(),
                             [](QChar c) { return c >= u'A' && c <= u'Z'; }),
             qPrintable(fromEnvironment));
}

QTEST_GUILESS_MAIN(tst_PhoneNumber)
#include "tst_phonenumber.moc"
