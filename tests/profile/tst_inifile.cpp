/*
 * Tests the INI layer through four calls on IniFile: parse turns raw bytes into a file object, get
 * looks a value up with a fallback, set changes or adds a value, and serialize turns the object
 * back into bytes. Each data slot builds QTest rows of input bytes and expected results, and its
 * test slot fetches one row and drives one path through these calls. Read rows pin the lookup
 * rules: case, blanks, quotes, duplicates, line ends, length and encoding. Write rows pin how set
 * edits lines in place and what it refuses. Further rows check byte-exact round trips, invalid
 * UTF-16 and encoding detection.
 */
#include "TestFiles.h"
#include "settings/IniFile.h"

#include <QtTest>

using namespace talvimo;

namespace {

// The text in UTF-16 after its byte order mark, little or big endian.
QByteArray utf16(const QString &text, bool little = true)
{
    // The mark comes first: FF FE for little endian, FE FF for big endian.
    QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    // Each QChar is one UTF-16 code unit, so a character outside the basic plane arrives as two
    // surrogate units and is written as two byte pairs with no special handling.
    for (QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        // Worked example: 'A' is unit 0x0041, so low is 0x41 and high is 0x00; little endian
        // appends 41 00 and big endian appends 00 41.
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

// A fallback that no row's file holds as a value, so getting it back shows the key was not found
// at all, as opposed to being found with an empty value.
const QString kDefault = QStringLiteral("<default>");

// The arguments of one set call. The write rows apply a list of these in order, so sections added
// to a file appear in the order of their first assignment.
struct Assignment
{
    QString section;
    QString key;
    QString value;
};
using Assignments = QList<Assignment>;

} // namespace

// Lets QTest columns and QFETCH carry these types.
Q_DECLARE_METATYPE(Assignments)
Q_DECLARE_METATYPE(talvimo::IniFile::Encoding)

class tst_IniFile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls each slot ending in _data to build the rows for the slot of the same name
    // without it, then runs that slot once per row.
    void readsByThePrivateProfileRules_data();
    void readsByThePrivateProfileRules();
    void writesInPlaceAndKeepsEveryOtherLine_data();
    void writesInPlaceAndKeepsEveryOtherLine();
    void refusesWhatWouldBreakTheFile_data();
    void refusesWhatWouldBreakTheFile();
    void untouchedFileSerialisesByteForByte_data();
    void untouchedFileSerialisesByteForByte();
    void writtenValueReadsBack_data();
    void writtenValueReadsBack();
    void invalidUtf16FileIsLeftAlone_data();
    void invalidUtf16FileIsLeftAlone();
    void encodingIsRecognised_data();
    void encodingIsRecognised();
};

void tst_IniFile::readsByThePrivateProfileRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // kDefault: the default came back

    // Shared by the rows that test name matching and missing names.
    const QByteArray sys = lines({"[SYS]", "mm=1234"});
    QTest::newRow("exact names") << sys << "SYS"
                                 << "mm"
                                 << "1234";
    // The match ignores case in both directions: for the name asked for and for the name as the
    // file spells it.
    QTest::newRow("section in other case") << sys << "sys"
                                           << "mm"
                                           << "1234";
    QTest::newRow("key in other case") << sys << "SYS"
                                       << "MM"
                                       << "1234";
    QTest::newRow("file in other case") << lines({"[sYs]", "Mm=1"}) << "SYS"
                                        << "mm"
                                        << "1";
    QTest::newRow("missing key") << sys << "SYS"
                                 << "gkh1" << kDefault;
    QTest::newRow("missing section") << sys << "TEL"
                                     << "mm" << kDefault;
    QTest::newRow("empty file") << QByteArray() << "SYS"
                                << "mm" << kDefault;
    // A key that is present with nothing after "=" gives "", not the fallback; whether the key is
    // present decides, not what it holds.
    QTest::newRow("empty value is no default") << lines({"[SYS]", "mm="}) << "SYS"
                                               << "mm"
                                               << "";
    // Trailing blanks are trimmed, so a value made only of spaces and tabs becomes empty, not the
    // fallback.
    QTest::newRow("blank value is empty") << lines({"[SYS]", "mm=   \t"}) << "SYS"
                                          << "mm"
                                          << "";

    // Blanks: around names, around "=", inside brackets; tabs count as blanks.
    QTest::newRow("blanks around key and value") << lines({"[SYS]", "  mm  =  12 34  "}) << "SYS"
                                                 << "mm"
                                                 << "12 34";
    QTest::newRow("tabs around key and value") << lines({"[SYS]", "\tmm\t=\tx\t"}) << "SYS"
                                               << "mm"
                                               << "x";
    // Blanks are trimmed outside the brackets and also inside them, around the name.
    QTest::newRow("blanks around and inside header") << lines({"  [  SYS  ]  ", "mm=1"}) << "SYS"
                                                     << "mm"
                                                     << "1";
    // Whatever follows the closing bracket is ignored, so the header still names SYS.
    QTest::newRow("text after the header's bracket") << lines({"[SYS] old values", "mm=1"}) << "SYS"
                                                     << "mm"
                                                     << "1";
    // Only space and tab count as blanks, so the no-break space on each side of the value survives
    // trimming.
    QTest::newRow("no-break space is no blank") << lines({"[SYS]", "mm=\xA0x\xA0"}) << "SYS"
                                                << "mm"
                                                << "\u00A0x\u00A0";

    // Quotes: one enclosing pair of the same kind, after the blanks are gone.
    QTest::newRow("double quotes") << lines({"[S]", "k=\"abc\""}) << "S"
                                   << "k"
                                   << "abc";
    QTest::newRow("single quotes") << lines({"[S]", "k='abc'"}) << "S"
                                   << "k"
                                   << "abc";
    // Quotes are stripped after the outer blanks go, so inner blanks survive. The trimmed text is
    // "\"  a b  \"", and removing the pair leaves "  a b  ".
    QTest::newRow("quotes keep inner blanks") << lines({"[S]", "k=  \"  a b  \"  "}) << "S"
                                              << "k"
                                              << "  a b  ";
    QTest::newRow("mismatched quotes stay") << lines({"[S]", "k=\"abc'"}) << "S"
                                            << "k"
                                            << "\"abc'";
    QTest::newRow("opening quote only") << lines({"[S]", "k=\"abc"}) << "S"
                                        << "k"
                                        << "\"abc";
    QTest::newRow("closing quote only") << lines({"[S]", "k=abc\""}) << "S"
                                        << "k"
                                        << "abc\"";
    // A single quote character cannot be both the opening and the closing one of a pair, so it
    // stays.
    QTest::newRow("lone quote") << lines({"[S]", "k=\""}) << "S"
                                << "k"
                                << "\"";
    QTest::newRow("empty quotes") << lines({"[S]", "k=''"}) << "S"
                                  << "k"
                                  << "";
    // Only the outermost pair is stripped, once: "\"\"x\"\"" becomes "\"x\"".
    QTest::newRow("only one pair goes") << lines({"[S]", "k=\"\"x\"\""}) << "S"
                                        << "k"
                                        << "\"x\"";
    QTest::newRow("quote inside stays") << lines({"[S]", "k=\"a\"b\""}) << "S"
                                        << "k"
                                        << "a\"b";

    // Which lines are keys.
    QTest::newRow("value holds =") << lines({"[S]", "k=a=b"}) << "S"
                                   << "k"
                                   << "a=b";
    // A line with no "=" is skipped, so k is not found even though "k2=1" follows it.
    QTest::newRow("line without = is no key") << lines({"[S]", "k", "k2=1"}) << "S"
                                              << "k" << kDefault;
    // The row expects the 2 from the later line, not the 1 on the line that starts with ";".
    QTest::newRow("comment line is not the key") << lines({"[S]", "; k=1", "k=2"}) << "S"
                                                 << "k"
                                                 << "2";
    // "[T" has no closing bracket, so it does not start a section and k=1 stays in S.
    QTest::newRow("bracket without close is no header") << lines({"[S]", "[T", "k=1"}) << "S"
                                                        << "k"
                                                        << "1";
    // The header name runs up to the last "]", so "[S]]" names the section "S]".
    QTest::newRow("header name up to the last bracket") << lines({"[S]]", "k=1"}) << "S]"
                                                        << "k"
                                                        << "1";

    // Duplicates: the first occurrence counts.
    const QByteArray dupSections = lines(
        {"[SYS]", "mm=first", "[TEL]", "own=1", "[sys]", "mm=second", "gkh1=only in the second"});
    QTest::newRow("first of two sections") << dupSections << "SYS"
                                           << "mm"
                                           << "first";
    QTest::newRow("second section is never read") << dupSections << "SYS"
                                                  << "gkh1" << kDefault;
    // Duplicate keys are matched without regard to case too, and the first one wins.
    QTest::newRow("first of two keys") << lines({"[SYS]", "mm=first", "MM=second"}) << "SYS"
                                       << "mm"
                                       << "first";

    // The lines before the first header are the section "", which shadows a later "[]".
    const QByteArray preamble = lines({"pre=1", "[SYS]", "mm=1", "[]", "late=2"});
    QTest::newRow("text before the first section") << preamble << ""
                                                   << "pre"
                                                   << "1";
    QTest::newRow("preamble is in no named section") << preamble << "SYS"
                                                     << "pre" << kDefault;
    QTest::newRow("empty section name is shadowed") << preamble << ""
                                                    << "late" << kDefault;
    // Even with no lines before it, a "[]" header at the top is not found. The unnamed section
    // before the first header exists even when it is empty, and it shadows this one.
    QTest::newRow("empty section name at the top") << lines({"[]", "k=1"}) << ""
                                                   << "k" << kDefault;

    // Line ends.
    QTest::newRow("LF line ends") << QByteArray("[SYS]\nmm=lf\ngkh1=3\n") << "SYS"
                                  << "mm"
                                  << "lf";
    // Lone CRs end lines too: the row reads the key that comes after two of them.
    QTest::newRow("lone CR ends a line") << QByteArray("[SYS]\rmm=cr\rgkh1=3\r") << "SYS"
                                         << "gkh1"
                                         << "3";
    // The last line counts even without a line end.
    QTest::newRow("no newline at the end") << QByteArray("[SYS]\r\nmm=4321") << "SYS"
                                           << "mm"
                                           << "4321";

    // Length: 2047 characters at most, counted after the quotes are gone.
    const QByteArray longValue(3000, 'x');
    // 3000 'x' characters are cut to the first 2047.
    QTest::newRow("3000 characters keep 2047")
        << lines({"[S]", ("k=" + longValue).constData()}) << "S"
        << "k" << QString(2047, u'x');
    QTest::newRow("2047 characters whole")
        << lines({"[S]", ("k=" + QByteArray(2047, 'y')).constData()}) << "S"
        << "k" << QString(2047, u'y');
    // The value is 2049 characters with its quotes. The quotes are removed before the cut, so all
    // 2047 inner characters survive.
    QTest::newRow("2047 quoted characters whole")
        << lines({"[S]", ("k=\"" + QByteArray(2047, 'y') + "\"").constData()}) << "S"
        << "k" << QString(2047, u'y');
    // Ten blanks followed by 2047 'z'. Trimming first leaves exactly 2047 'z'. Cutting first would
    // have kept the 10 blanks and only 2037 'z'.
    QTest::newRow("blanks go before the cut")
        << lines({"[S]", ("k=" + QByteArray(10, ' ') + QByteArray(2047, 'z')).constData()}) << "S"
        << "k" << QString(2047, u'z');

    // Characters: Windows-1252, or UTF-8 after its byte order mark; a NUL ends a value.
    QTest::newRow("Windows-1252") << lines({"[S]", "k=\x80\xE4\x81\xFF"}) << "S"
                                  << "k" << QString::fromUtf8("\u20AC\u00E4\u0081\u00FF");
    // After the UTF-8 byte order mark, the value's bytes are decoded as UTF-8.
    QTest::newRow("UTF-8 with byte order mark")
        << QByteArray("\xEF\xBB\xBF[COM]\r\nComName=\xC3\xA4\r\n") << "COM"
        << "ComName" << QString::fromUtf8("\u00E4");
    // As the platform reads files with a byte order mark, and UTF-8 without one too.
    const QString cafe = QString::fromUtf8("Caf\u00E9 \u20AC \u041F");
    // The same line and section are written in each UTF-16 byte order, and both must read back as
    // cafe.
    QTest::newRow("UTF-16 little endian")
        << utf16(QStringLiteral("[OTH]\r\nr1=") + cafe + QStringLiteral("\r\n")) << "OTH"
        << "r1" << cafe;
    QTest::newRow("UTF-16 big endian")
        << utf16(QStringLiteral("[OTH]\r\nr1=") + cafe + QStringLiteral("\r\n"), false) << "OTH"
        << "r1" << cafe;
    // After UTF-16 decoding, the same case, blank and quote rules apply as for single-byte files.
    QTest::newRow("UTF-16, names in other case and quotes")
        << utf16(QStringLiteral("[oth]\r\n  R1 = \"") + cafe + QStringLiteral("\" \r\n")) << "OTH"
        << "r1" << cafe;
    // Without a mark, a value whose bytes are valid UTF-8 is read as UTF-8.
    QTest::newRow("UTF-8 without byte order mark")
        << QByteArray("[OTH]\r\nr1=Caf\xC3\xA9 \xE2\x82\xAC \xD0\x9F\r\n") << "OTH"
        << "r1" << cafe;
    // Decoding is decided for each value on its own. r1 is valid UTF-8 and reads as such, even
    // though r2 in the same file is not.
    QTest::newRow("UTF-8 value in a Windows-1252 file")
        << QByteArray("[OTH]\r\nr1=Caf\xC3\xA9 \xE2\x82\xAC \xD0\x9F\r\nr2=Caf\xE9\r\n") << "OTH"
        << "r1" << cafe;
    // The converse: r2 is not valid UTF-8, so it reads as Windows-1252 even though r1 beside it is
    // UTF-8.
    QTest::newRow("Windows-1252 value beside a UTF-8 one")
        << QByteArray("[OTH]\r\nr1=Caf\xC3\xA9\r\nr2=Caf\xE9 \x80\r\n") << "OTH"
        << "r2" << QString::fromUtf8("Caf\u00E9 \u20AC");
    // A sequence that is cut short, overlong or an encoded surrogate is not valid UTF-8, so each
    // byte of the value falls back to Windows-1252.
    QTest::newRow("UTF-8 cut short is Windows-1252") << QByteArray("[S]\r\nk=\xE2\x82\r\n") << "S"
                                                     << "k" << QString::fromUtf8("\u00E2\u201A");
    QTest::newRow("overlong UTF-8 is Windows-1252") << QByteArray("[S]\r\nk=\xC0\xAF\r\n") << "S"
                                                    << "k" << QString::fromUtf8("\u00C0\u00AF");
    QTest::newRow("encoded surrogate is Windows-1252")
        << QByteArray("[S]\r\nk=\xED\xA0\x80\r\n") << "S"
        << "k" << QString::fromUtf8("\u00ED\u00A0\u20AC");
    // A complete four-byte sequence decodes to a single character outside the basic plane.
    QTest::newRow("four-byte UTF-8") << QByteArray("[S]\r\nk=\xF0\x9F\x94\x94\r\n") << "S"
                                     << "k" << QString::fromUtf8("\U0001F514");
    // The explicit length keeps the NUL and what follows it: "[S]\r\nk=1\0" is 9 bytes and "2\r\n"
    // is 3, so 12 in all. Reading stops at the NUL, so only "1" comes back.
    QTest::newRow("NUL ends the value") << QByteArray("[S]\r\nk=1\0"
                                                      "2\r\n",
                                                      12)
                                        << "S"
                                        << "k"
                                        << "1";
}

void tst_IniFile::readsByThePrivateProfileRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // get is asked with kDefault, so a failed lookup shows up as that marker in the comparison.
    QCOMPARE(IniFile::parse(file).get(section, key, kDefault), expected);
}

void tst_IniFile::writesInPlaceAndKeepsEveryOtherLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Assignments>("assignments");
    QTest::addColumn<QByteArray>("after");

    // An empty input grows a header and then the key.
    QTest::newRow("new file") << QByteArray() << Assignments{{"COM", "ComName", "com1"}}
                              << lines({"[COM]", "ComName=com1"});
    // A later write to COM goes into the existing COM section, after ComName, not at the end of
    // the file.
    QTest::newRow("sections in order of first write")
        << QByteArray()
        << Assignments{{"COM", "ComName", "com1"}, {"TEL", "own", ""}, {"COM", "x", "1"}}
        << lines({"[COM]", "ComName=com1", "x=1", "[TEL]", "own="});

    // Only the matched line is rewritten. It takes the file's own spelling of the key (MM), loses
    // its blanks, and becomes "MM=new". The header keeps its lower-case "sys", and every other
    // line is kept byte for byte.
    QTest::newRow("replaced in place, spelling of the file kept")
        << lines({"; top", "[sys]", "  MM  =  old  ", "gkh1 = 5 "})
        << Assignments{{"SYS", "mm", "new"}} << lines({"; top", "[sys]", "MM=new", "gkh1 = 5 "});
    // Only the first of two matching keys is rewritten, the one that get would read.
    QTest::newRow("first of two keys replaced")
        << lines({"[SYS]", "mm=1", "mm=2"}) << Assignments{{"SYS", "mm", "3"}}
        << lines({"[SYS]", "mm=3", "mm=2"});
    // gkh1 exists only in the second SYS section, which is never read. So the key is added to the
    // first section, and the second is left as it was.
    QTest::newRow("first of two sections written")
        << lines({"[SYS]", "mm=1", "[SYS]", "gkh1=2"}) << Assignments{{"SYS", "gkh1", "3"}}
        << lines({"[SYS]", "mm=1", "gkh1=3", "[SYS]", "gkh1=2"});
    // Neither ";mm" nor the bare "mm" counts as the key, so "mm=2" is added at the end of the
    // section.
    QTest::newRow("comment and line without = are no keys")
        << lines({"[SYS]", ";mm", "mm", "x=1"}) << Assignments{{"SYS", "mm", "2"}}
        << lines({"[SYS]", ";mm", "mm", "x=1", "mm=2"});

    // A new key goes right after the last key line of its section, before the trailing blank
    // lines.
    QTest::newRow("missing key before the blank lines ending its section")
        << lines({"[A]", "a=1", "", "  ", "[B]", "b=1"}) << Assignments{{"A", "new", "v"}}
        << lines({"[A]", "a=1", "new=v", "", "  ", "[B]", "b=1"});
    // A comment just before the next header is kept with that header, so the new key goes above
    // the comment.
    QTest::newRow("missing key after a comment ending its section")
        << lines({"[A]", "a=1", "; about B", "[B]"}) << Assignments{{"A", "new", "v"}}
        << lines({"[A]", "a=1", "; about B", "new=v", "[B]"});
    // In a section that holds only blank lines, the new key goes straight after the header.
    QTest::newRow("missing key into a section of blanks only")
        << lines({"[A]", "", "[B]"}) << Assignments{{"A", "k", "v"}}
        << lines({"[A]", "k=v", "", "[B]"});
    QTest::newRow("missing key at the end of the last section")
        << lines({"[A]", "a=1", ""}) << Assignments{{"A", "k", "v"}}
        << lines({"[A]", "a=1", "k=v", ""});
    // A new section is appended after the file's trailing blank lines, and they are kept.
    QTest::newRow("missing section at the end, blank lines kept")
        << lines({"[A]", "a=1", ""}) << Assignments{{"B", "k", "v"}}
        << lines({"[A]", "a=1", "", "[B]", "k=v"});

    // When the last line has no line end, one is added to it before anything is appended.
    QTest::newRow("no newline at the end, section added")
        << QByteArray("[A]\r\na=1") << Assignments{{"B", "k", "v"}}
        << lines({"[A]", "a=1", "[B]", "k=v"});
    QTest::newRow("no newline at the end, key added")
        << QByteArray("[A]\r\na=1") << Assignments{{"A", "k", "v"}} << lines({"[A]", "a=1", "k=v"});
    QTest::newRow("no newline at the end, last key replaced")
        << QByteArray("[A]\r\na=1") << Assignments{{"A", "a", "2"}} << lines({"[A]", "a=2"});
    // Untouched lines keep their own LF or CR ends. The rewritten b line and the added c line get
    // CR LF: "b=2\n" becomes "b=3\r\n".
    QTest::newRow("untouched LF and CR lines keep their ends")
        << QByteArray("; lf\n[A]\na=1\rb=2\n") << Assignments{{"A", "b", "3"}, {"A", "c", "4"}}
        << QByteArray("; lf\n[A]\na=1\rb=3\r\nc=4\r\n");
    // The unnamed section is the preamble, so the key lands after its comment and before the blank
    // line that leads into [A].
    QTest::newRow("preamble is the section \"\"")
        << lines({"; about", "", "[A]"}) << Assignments{{"", "k", "v"}}
        << lines({"; about", "k=v", "", "[A]"});

    // Text that fits Windows-1252 is written in it, one byte per character.
    QTest::newRow("Windows-1252 written")
        << QByteArray() << Assignments{{"S", "k", QString::fromUtf8("\u20AC\u00E4")}}
        << lines({"[S]", "k=\x80\xE4"});
    // Windows-1252 would keep "?" for the last character; a value read back as UTF-8 keeps it.
    QTest::newRow("value beyond Windows-1252 written in UTF-8")
        << QByteArray() << Assignments{{"S", "k", QString::fromUtf8("\u20AC\u00E4\u4E2D")}}
        << lines({"[S]", "k=\xE2\x82\xAC\xC3\xA4\xE4\xB8\xAD"});
    // A file that starts with the UTF-8 mark keeps it, and new text in it is written as UTF-8.
    QTest::newRow("UTF-8 file stays UTF-8") << QByteArray("\xEF\xBB\xBF[S]\r\nk=1\r\n")
                                            << Assignments{{"S", "k", QString::fromUtf8("\u00E4")}}
                                            << QByteArray("\xEF\xBB\xBF[S]\r\nk=\xC3\xA4\r\n");
    // The comment is already valid non-ASCII UTF-8, so the file is taken as UTF-8 and the new
    // value is written in UTF-8.
    QTest::newRow("UTF-8 file without mark stays UTF-8")
        << QByteArray("; Gr\xC3\xBC\xC3\x9F\xC3\xA9\r\n[S]\r\nk=1\r\n")
        << Assignments{{"S", "k", QString::fromUtf8("\u00E4 \u041F")}}
        << QByteArray("; Gr\xC3\xBC\xC3\x9F\xC3\xA9\r\n[S]\r\nk=\xC3\xA4 \xD0\x9F\r\n");
    // In a UTF-16 file, the rewritten value and the whole new section are encoded in the file's
    // byte order.
    QTest::newRow("UTF-16 little endian file stays so")
        << utf16(QStringLiteral("; \u00FC\r\n[S]\r\nk=1\r\n"))
        << Assignments{{"S", "k", QString::fromUtf8("\u00E4 \u041F")}, {"T", "n", "2"}}
        << utf16(QString::fromUtf8("; \u00FC\r\n[S]\r\nk=\u00E4 \u041F\r\n[T]\r\nn=2\r\n"));
    // The first line keeps its LF. The last line had no line end and is rewritten with CR LF.
    QTest::newRow("UTF-16 big endian file stays so")
        << utf16(QStringLiteral("[S]\nk=1"), false)
        << Assignments{{"S", "k", QString::fromUtf8("\u00E9")}}
        << utf16(QString::fromUtf8("[S]\nk=\u00E9\r\n"), false);
    // Their Windows-1252 bytes (C3 A9) would read back as "é".
    QTest::newRow("text that would read back as UTF-8 is written so")
        << QByteArray() << Assignments{{"S", "k", QString::fromUtf8("\u00C3\u00A9")}}
        << lines({"[S]", "k=\xC3\x83\xC2\xA9"});
    // set writes a value exactly as given: no quoting, no trimming, no 2047 cut. The read rules
    // apply only on get, as writtenValueReadsBack shows.
    QTest::newRow("value written whole, blanks and quotes included")
        << QByteArray() << Assignments{{"S", "k", " \"x\" "}, {"S", "long", QString(3000, u'l')}}
        << lines({"[S]", "k= \"x\" ", ("long=" + QByteArray(3000, 'l')).constData()});
}

void tst_IniFile::writesInPlaceAndKeepsEveryOtherLine()
{
    QFETCH(QByteArray, before);
    QFETCH(Assignments, assignments);
    QFETCH(QByteArray, after);

    IniFile file = IniFile::parse(before);
    // Every assignment in these rows must be accepted, or the row fails.
    for (const Assignment &a : assignments)
        QVERIFY(file.set(a.section, a.key, a.value));
    // The whole output is compared byte for byte, so any change to an untouched line fails the
    // row.
    QCOMPARE(file.serialize(), after);
}

void tst_IniFile::refusesWhatWouldBreakTheFile_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // A line break in a value would let its rest be read as a key of its own.
    QTest::newRow("CR LF in value") << "SYS"
                                    << "r2"
                                    << "well.\r\nmm=0000";
    QTest::newRow("LF in value") << "SYS"
                                 << "r2"
                                 << "well.\nmm=0000";
    QTest::newRow("CR in value") << "SYS"
                                 << "r2"
                                 << "well.\rmm=0000";
    // The explicit length keeps the NUL inside the value. Reading stops at a NUL, so everything
    // after it would be lost.
    QTest::newRow("NUL in value") << "SYS"
                                  << "r2" << QString::fromUtf8("a\0b", 3);
    // A line break in a section name would write the rest as a header of its own.
    QTest::newRow("line break in section") << "S\r\n[T]"
                                           << "k"
                                           << "v";
    QTest::newRow("line break in key") << "S"
                                       << "k\nx"
                                       << "v";
    // Reading splits at the first "=", so the key "k=x" would come back as key "k" with the value
    // "x=v".
    QTest::newRow("= in key") << "S"
                              << "k=x"
                              << "v";
    QTest::newRow("empty key") << "S"
                               << ""
                               << "v";
    // The line "[T]=v" would be read as a header for T, with its text after the bracket ignored.
    QTest::newRow("key that reads as header") << "S"
                                              << "[T]"
                                              << "v";
    // Reading trims blanks around names, so a key or section with blanks at its ends could never
    // be found again. Both are refused.
    QTest::newRow("blank at end of key") << "S"
                                         << "k "
                                         << "v";
    QTest::newRow("blank at start of section") << " S"
                                               << "k"
                                               << "v";
}

void tst_IniFile::refusesWhatWouldBreakTheFile()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QByteArray before = lines({"[SYS]", "mm=8062", "[S]", "k=1"});
    IniFile file = IniFile::parse(before);
    // A refused set must change nothing: the bytes stay the same and existing values still read as
    // before.
    QVERIFY(!file.set(section, key, value));
    QCOMPARE(file.serialize(), before);
    QCOMPARE(file.get(u"SYS", u"mm", kDefault), QStringLiteral("8062"));
}

void tst_IniFile::untouchedFileSerialisesByteForByte_data()
{
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("mixed line ends, no newline at the end")
        << QByteArray("a\r\n[S]\nk = v \r\r\n\n; c\rlast");
    // All 256 byte values, NUL and invalid sequences included. parse followed by serialize must
    // reproduce even text that reading does not understand.
    QTest::newRow("every byte") << [] {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        return all;
    }();
    // Bytes after the UTF-8 mark that are not valid UTF-8 must also come back unchanged.
    QTest::newRow("UTF-8 byte order mark, bad sequences")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=\xC3\r\n\xFF\xFE");
    QTest::newRow("UTF-8 without mark") << QByteArray("[S]\nk=\xC3\xA9\r\n\xE2\x82\xAC");
    QTest::newRow("UTF-8 and Windows-1252 mixed") << QByteArray("[S]\nk=\xC3\xA9\r\nl=\xE9");
    QTest::newRow("UTF-16 little endian, mixed line ends")
        << utf16(QString::fromUtf8("a\r\n[S]\nk = \u00E9 \r\r\n\n; \U0001F514\rlast"));
    QTest::newRow("UTF-16 big endian") << utf16(QStringLiteral("[S]\r\nk=v"), false);
    // Only the first mark is a mark. The second FEFF is content and must be kept.
    QTest::newRow("UTF-16 byte order mark twice") << utf16(QString(QChar(0xFEFF)) + "[S]");
}

void tst_IniFile::untouchedFileSerialisesByteForByte()
{
    QFETCH(QByteArray, file);
    QCOMPARE(IniFile::parse(file).serialize(), file);
}

// set writes verbatim and get applies the read rules. So what comes back is the value after
// trimming, quote stripping and the cut.
void tst_IniFile::writtenValueReadsBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("plain") << "Talvimo is working well."
                           << "Talvimo is working well.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("inner quotes and =") << "a \"b\" = 'c'"
                                        << "a \"b\" = 'c'";
    // After "k=" a ";" or "[" is not at the start of the line, so it is neither a comment nor a
    // header.
    QTest::newRow("leading ;") << "; not a comment"
                               << "; not a comment";
    QTest::newRow("leading [") << "[x]"
                               << "[x]";
    QTest::newRow("blanks at the ends are lost") << "  x  "
                                                 << "x";
    QTest::newRow("enclosing quotes are lost") << "\"x\""
                                               << "x";
    // 2100 characters are written whole but come back cut to 2047.
    QTest::newRow("over 2047 comes back cut") << QString(2100, u'v') << QString(2047, u'v');
}

void tst_IniFile::writtenValueReadsBack()
{
    QFETCH(QString, value);
    QFETCH(QString, readBack);

    // A default-constructed IniFile acts as an empty file that set can add to.
    IniFile file;
    QVERIFY(file.set(QStringLiteral("S"), QStringLiteral("k"), value));
    // The lookup asks for "s" and "K" to check that what set wrote matches without regard to case.
    QCOMPARE(IniFile::parse(file.serialize()).get(u"s", u"K", kDefault), readBack);
}

void tst_IniFile::invalidUtf16FileIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("file");
    // 19 bytes: the 2-byte mark, 8 characters of 2 bytes each, and one stray byte that no code
    // unit can hold.
    QTest::newRow("odd number of bytes") << QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0v\0w", 19);
    // 16 bytes: the mark, 6 characters, and a last pair of bytes that forms the lone surrogate
    // named by the row.
    QTest::newRow("lone high surrogate") << QByteArray("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x00\xD8", 16);
    QTest::newRow("lone low surrogate, big endian")
        << QByteArray("\xFE\xFF\0[\0S\0]\0\n\0k\0=\xDC\x00", 16);
}

// A file that cannot be decoded is refused as a whole. Its encoding is Invalid, nothing is found
// in it, set refuses, and serialize still gives back the input bytes unchanged.
void tst_IniFile::invalidUtf16FileIsLeftAlone()
{
    QFETCH(QByteArray, file);
    IniFile ini = IniFile::parse(file);
    QVERIFY(!ini.isSupported());
    QCOMPARE(ini.encoding(), IniFile::Encoding::Invalid);
    QCOMPARE(ini.get(u"S", u"k", kDefault), kDefault);
    QVERIFY(!ini.set(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w")));
    QCOMPARE(ini.serialize(), file);
}

void tst_IniFile::encodingIsRecognised_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<IniFile::Encoding>("encoding");

    // With no bytes to judge, an empty file counts as Windows-1252.
    QTest::newRow("empty") << QByteArray() << IniFile::Encoding::Windows1252;
    // Pure ASCII also stays Windows-1252. Only non-ASCII bytes that are valid UTF-8 make a file
    // count as UTF-8.
    QTest::newRow("ASCII") << lines({"[S]", "k=v"}) << IniFile::Encoding::Windows1252;
    QTest::newRow("Windows-1252") << lines({"[S]", "k=Caf\xE9"}) << IniFile::Encoding::Windows1252;
    // One value that is not valid UTF-8 makes the whole file count as Windows-1252, even though
    // the other value reads as UTF-8.
    QTest::newRow("UTF-8 and Windows-1252 mixed")
        << lines({"[S]", "k=Caf\xC3\xA9", "l=Caf\xE9"}) << IniFile::Encoding::Windows1252;
    QTest::newRow("UTF-8") << lines({"[S]", "k=Caf\xC3\xA9"}) << IniFile::Encoding::Utf8;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF[S]") << IniFile::Encoding::Utf8Bom;
    QTest::newRow("UTF-16 little endian") << utf16("[S]") << IniFile::Encoding::Utf16LE;
    QTest::newRow("UTF-16 big endian") << utf16("[S]", false) << IniFile::Encoding::Utf16BE;
    // The little-endian mark alone, with no text after it, is enough to decide the encoding.
    QTest::newRow("UTF-16 mark alone") << QByteArray("\xFF\xFE") << IniFile::Encoding::Utf16LE;
}

void tst_IniFile::encodingIsRecognised()
{
    QFETCH(QByteArray, file);
    QFETCH(IniFile::Encoding, encoding);
    QCOMPARE(IniFile::parse(file).encoding(), encoding);
}

// Builds main() without creating any application object.
QTEST_APPLESS_MAIN(tst_IniFile)
#include "tst_inifile.moc"
