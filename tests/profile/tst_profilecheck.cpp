// Which values of a profile file will not reach the unit as the file writes them, judged
// on the file's own texts before any change rule rewrites them.
#include "TestFiles.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"
#include "settings/ProfileCheck.h"

#include <QtTest>

using namespace talvimo;

class tst_ProfileCheck : public QObject
{
    Q_OBJECT

private slots:
    void listsWhatTheUnitGetsInstead_data();
    void listsWhatTheUnitGetsInstead();
};

// Each row pairs a profile file's raw bytes with the report lines expected for it. The report
// lines are in the same "[SECTION] key: message -> received" form that the test builds, and they
// are listed in the order the check reports them.
void tst_ProfileCheck::listsWhatTheUnitGetsInstead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("issues"); // "[SECTION] key: message -> received"

    // An empty file, as a fresh window would save it, gives no issue at all.
    QTest::newRow("fresh window's profile") << QByteArray() << QStringList();
    // Keys the file leaves out are not reported, even though the unit gets their defaults.
    QTest::newRow("missing keys take their defaults")
        << lines({"[SYS]", "mm=1234"}) << QStringList();
    QTest::newRow("values in range")
        << lines({"[SYS]", "gkh1=23", "gkf1=59", "xjsj=240"}) << QStringList();
    // The hour rule would show 24 in a field; the file says 30 and the unit gets 24.
    QTest::newRow("hour 30, before its rule")
        << lines({"[SYS]", "gkh1=30"}) << QStringList{"[SYS] gkh1: out of range: sent as 24 -> 24"};
    // The value is not clamped like an hour; the report names the value the unit receives.
    QTest::newRow("minute -1 is sent as 255")
        << lines({"[SYS]", "gjf2=-1"}) << QStringList{"[SYS] gjf2: -1 is sent as 255 -> 255"};
    QTest::newRow("hour that is no number")
        << lines({"[SYS]", "dsh3=eight"})
        << QStringList{"[SYS] dsh3: not a number: sent as 0 -> 0"};
    // An empty value is reported exactly like a value that is not a number, and 0 is sent.
    QTest::newRow("empty hour") << lines({"[SYS]", "dsh3="})
                                << QStringList{"[SYS] dsh3: not a number: sent as 0 -> 0"};
    // A text of 65 characters against a 64-character slot is not sent at all, so the received part
    // stays empty.
    QTest::newRow("text longer than its slot")
        << lines({"[HFQ]", ("h1=" + QByteArray(65, 'x')).constData()})
        << QStringList{"[HFQ] h1: longer than 64 characters: not sent -> "};
    QTest::newRow("number longer than its slot")
        << lines({"[TEL]", "call2=0123456789012345678901"})
        << QStringList{"[TEL] call2: longer than 20 characters: not sent -> "};
    // These are raw bytes with a UTF-8 byte order mark and CR LF line ends. The two-byte UTF-8
    // character counts as one character and becomes one "?".
    QTest::newRow("characters outside the unit's set")
        << QByteArray("\xEF\xBB\xBF[OTH]\r\nr1=\xCE\xA9 ok\r\n")
        << QStringList{"[OTH] r1: 1 character will be sent as ? -> ? ok"};
    // The value 80625 keeps only its first four characters, so "8062" is what arrives.
    QTest::newRow("password cut")
        << lines({"[SYS]", "mm=80625"})
        << QStringList{"[SYS] mm: longer than 4 characters: only \"8062\" is sent -> 8062"};
    // Only the siren value that is neither 1 nor 0 is listed; the 1 and the 0 pass.
    QTest::newRow("siren neither 1 nor 0")
        << lines({"[SYS]", "sirenPanicButton=yes", "siren24HrsZone=1", "sirenWatchdogZone=0"})
        << QStringList{"[SYS] sirenPanicButton: neither 1 (on) nor 0 (off): sent as 0 (off) -> 0"};
    // These values are sent unchanged but still reported. The expected order puts the [TEL] keys
    // before [SYS] mm, although the file writes [SYS] first.
    QTest::newRow("letters in numbers and the password")
        << lines({"[SYS]", "mm=12a4", "[TEL]", "gsms1=+49abc", "call1=0800 FLOWERS"})
        << QStringList{"[TEL] gsms1: only digits and a leading \"+\" can be entered here -> +49abc",
                       "[TEL] call1: only digits and a leading \"+\" can be entered here -> 0800 "
                       "FLOWERS",
                       "[SYS] mm: only digits and a leading \"+\" can be entered here -> 12a4"};
    // Sixty-four characters fit no end marker into a 63-character text. The text is still sent
    // whole, so the received part repeats all 64 characters.
    QTest::newRow("an SMS text of 64")
        << lines({"[OTH]", ("r1=" + QByteArray(64, 'x')).constData()})
        << QStringList{"[OTH] r1: longer than 63 characters: the unit finds no end to it -> " +
                       QString(64, u'x')};
    // The report follows the profile's order and not the file's: xjsj comes before gkh1 in the
    // file, yet gkh1 is reported first. Each value gets one line.
    QTest::newRow("in profile order, one line each")
        << lines({"[SYS]", "xjsj=300", "gkh1=25", "[TEL]", "own=+44 (0) 1234 567890 12"})
        << QStringList{"[TEL] own: longer than 20 characters: not sent -> ",
                       "[SYS] gkh1: out of range: sent as 24 -> 24",
                       "[SYS] xjsj: out of range: sent as 240 -> 240"};
}

void tst_ProfileCheck::listsWhatTheUnitGetsInstead()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, issues);

    QStringList found;
    // The bytes are parsed in memory, so no file on disk is involved.
    for (const ProfileIssue &issue : checkProfileDelivery(IniFile::parse(file))) {
        found << QStringLiteral("[%1] %2: %3 -> %4")
                     .arg(QLatin1StringView(issue.entry->section),
                          QLatin1StringView(issue.entry->key), issue.issue.message,
                          issue.issue.received);
    }
    // Comparing whole lists also checks the count and the order of the issues.
    QCOMPARE(found, issues);
}

QTEST_APPLESS_MAIN(tst_ProfileCheck)
#include "tst_profilecheck.moc"
