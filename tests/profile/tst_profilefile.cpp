// Reading a profile file: what cannot be used as a profile is refused with its reason and
// changes no field; text in UTF-8 or UTF-16 is read as what it says, and a save keeps the
// file's encoding.
#include "TestFiles.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QStringEncoder>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace talvimo;

namespace {

// A profile's text with a CR LF after every line.
QString profileText(std::initializer_list<const char *> lines)
{
    // Each line gets its own CR LF, the last line included.
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

// The text in one of the encodings a profile may come in.
QByteArray encoded(const QString &text, IniFile::Encoding encoding)
{
    // An Encoding::Invalid value falls through to an empty byte array.
    switch (encoding) {
    case IniFile::Encoding::Windows1252:
        return QStringEncoder(QStringConverter::Latin1)(text); // (the tests' texts are Latin-1)
    case IniFile::Encoding::Utf8:
        return text.toUtf8();
    case IniFile::Encoding::Utf8Bom:
        // The three bytes in front are the UTF-8 byte order mark.
        return "\xEF\xBB\xBF" + text.toUtf8();
    case IniFile::Encoding::Utf16LE:
        // Byte order marks are prepended by hand before the UTF-16 text.
        return "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(text);
    case IniFile::Encoding::Utf16BE:
        return "\xFE\xFF" + QStringEncoder(QStringConverter::Utf16BE)(text);
    case IniFile::Encoding::Invalid:
        break;
    }
    return {};
}

// Every field set apart from a fresh window and from every load default, so that a load
// that changed anything shows.
FieldModel &setApart(FieldModel &fields)
{
    // The port "com4", every checked flag and every text "7" differ from what a fresh window and a
    // load default give. If a refused load touched any field, the comparison would show it.
    fields.setPortName(QStringLiteral("com4"));
    // The memory map is indexed by field number; its kind decides whether a field holds a check
    // state or a text.
    for (int i = 0; i < kFieldCount; ++i) {
        if (memoryMap()[std::size_t(i)].kind() == FieldKind::Flag)
            fields.setChecked(i, true);
        else
            fields.setText(i, QStringLiteral("7"));
    }
    return fields;
}

// The port and both the text and the check state of every field are compared. A mismatch fails the
// test at the first field that differs.
void compareFields(const FieldModel &actual, const FieldModel &expected)
{
    QCOMPARE(actual.portName(), expected.portName());
    for (int i = 0; i < kFieldCount; ++i) {
        QCOMPARE(actual.text(i), expected.text(i));
        QCOMPARE(actual.checked(i), expected.checked(i));
    }
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the enum values.
Q_DECLARE_METATYPE(talvimo::ProfileProblem)
Q_DECLARE_METATYPE(talvimo::IniFile::Encoding)

class tst_ProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatIsNoProfile_data();
    void refusesWhatIsNoProfile();
    void readsTextInItsEncoding_data();
    void readsTextInItsEncoding();
    void saveKeepsTheEncoding_data();
    void saveKeepsTheEncoding();
};

void tst_ProfileFile::refusesWhatIsNoProfile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<ProfileProblem>("problem");

    QTest::newRow("missing file") << "missing" << ProfileProblem::Missing;
    QTest::newRow("misspelt name") << "misspelt" << ProfileProblem::Missing;
    QTest::newRow("missing folder") << "missing folder" << ProfileProblem::Missing;
    QTest::newRow("no name") << "no name" << ProfileProblem::Missing;
    // A folder is refused as not a file rather than reported as missing.
    QTest::newRow("a folder") << "folder" << ProfileProblem::NotAFile;
#ifdef Q_OS_UNIX
    // The link's target is never created, so the link leads nowhere and counts as missing.
    QTest::newRow("link to nothing") << "dangling link" << ProfileProblem::Missing;
    QTest::newRow("a pipe, which would never end") << "pipe" << ProfileProblem::NotAFile;
    QTest::newRow("/dev/zero") << "zero" << ProfileProblem::NotAFile;
#endif
    // The file holds the 16-byte profile plus kMaxProfileFileSize semicolons, so it is larger than
    // the limit by the size of the profile.
    QTest::newRow("file too large for a profile") << "large" << ProfileProblem::TooLarge;
#ifdef Q_OS_LINUX
    // A regular file that even the superuser cannot read: reading it fails with EIO.
    QTest::newRow("unreadable file") << "unreadable" << ProfileProblem::Unreadable;
#endif
    QTest::newRow("binary file") << "binary" << ProfileProblem::NotText;
    QTest::newRow("control characters") << "escapes" << ProfileProblem::NotText;
    // Without a byte order mark, UTF-16 text is refused as not text rather than decoded.
    QTest::newRow("UTF-16 without byte order mark") << "utf16 bare" << ProfileProblem::NotText;
    QTest::newRow("UTF-16 with control characters") << "utf16 binary" << ProfileProblem::NotText;
    // UTF-16 with an odd number of bytes is a broken encoding, not a file that is not text.
    QTest::newRow("UTF-16 cut in the middle of a character")
        << "utf16 odd" << ProfileProblem::BadEncoding;
    QTest::newRow("empty file") << "empty" << ProfileProblem::NoValues;
    QTest::newRow("UTF-16 sections without keys") << "utf16 no keys" << ProfileProblem::NoValues;
    // A file with sections but no profile values is refused like an empty one.
    QTest::newRow("some other INI file") << "foreign" << ProfileProblem::NoValues;
}

// Each kind sets up its own case in a fresh temporary folder. The profile is then read directly,
// and loaded into a field model, with the same reason expected from both.
void tst_ProfileFile::refusesWhatIsNoProfile()
{
    QFETCH(QString, kind);
    QFETCH(ProfileProblem, problem);

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("grandma.sf"));
    const QByteArray profile = "[SYS]\r\nmm=1234\r\n";
    // For "missing", nothing is written, so the path names no file.
    if (kind == u"missing") {
    } else if (kind == u"misspelt") {
        QVERIFY(writeBytes(path, profile));
        // The profile is written under one name and read under another.
        path = dir.filePath(QStringLiteral("granma.sf"));
    } else if (kind == u"missing folder") {
        path = dir.filePath(QStringLiteral("gone/grandma.sf"));
    } else if (kind == u"dangling link") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.sf")), path));
    } else if (kind == u"no name") {
        path.clear();
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"pipe") {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (kind == u"zero") {
        // Reading this device never reaches an end, so it must be refused by kind rather than
        // read.
        path = QStringLiteral("/dev/zero");
    } else if (kind == u"large") {
        QVERIFY(writeBytes(path, profile + QByteArray(kMaxProfileFileSize, ';')));
    } else if (kind == u"unreadable") {
        path = QStringLiteral("/proc/self/mem");
    } else if (kind == u"binary") {
        // A binary header with zero bytes makes the file no text, even though a valid section
        // follows.
        QVERIFY(writeBytes(path, "\x89PNG\r\n\x1A\n" + QByteArray(8, '\0') + "[SYS]\nmm=1\n"));
    } else if (kind == u"escapes") {
        // A valid profile followed by an escape sequence is still refused, because one control
        // character is enough.
        QVERIFY(writeBytes(path, profile + "\x1B[31mred\r\n"));
    } else if (kind == u"utf16 bare") {
        // Dropping the first two bytes removes the byte order mark and leaves bare UTF-16.
        QVERIFY(writeBytes(
            path, encoded(QString::fromLatin1(profile), IniFile::Encoding::Utf16LE).mid(2)));
    } else if (kind == u"utf16 binary") {
        // This UTF-16 file has its byte order mark but holds the control character U+0002.
        QVERIFY(writeBytes(
            path, encoded(QString::fromLatin1(profile) + QChar(2), IniFile::Encoding::Utf16LE)));
    } else if (kind == u"utf16 odd") {
        // Cutting the last byte leaves half a UTF-16 character.
        QVERIFY(writeBytes(
            path, encoded(QString::fromLatin1(profile), IniFile::Encoding::Utf16LE).chopped(1)));
    } else if (kind == u"empty") {
        QVERIFY(writeBytes(path, QByteArray()));
    } else if (kind == u"utf16 no keys") {
        QVERIFY(writeBytes(path, encoded(QStringLiteral("[SYS]"), IniFile::Encoding::Utf16LE)));
    } else if (kind == u"foreign") {
        // The only mm appears inside a comment line, so this file has no profile value.
        QVERIFY(writeBytes(path, "[Desktop Entry]\nName=Talvimo\n; mm=1234\n"));
    }

    const ProfileDocument document = readProfile(path);
    QCOMPARE(document.problem, problem);
    QVERIFY(!document.usable());
    // Every reason must end in a full stop or carry a detail after a colon.
    QVERIFY(document.why.endsWith(u'.') || document.why.contains(u':'));

    // Loading it changes nothing, the sirens and the port included, and says why.
    FieldModel fields;
    // A second model, set apart in the same way, is what the loaded model is compared with.
    FieldModel before;
    setApart(fields);
    setApart(before);
    QString why;
    // The load fails and gives the very reason that readProfile gave.
    QVERIFY(!LoadProfile(fields, path, &why));
    QCOMPARE(why, document.why);
    compareFields(fields, before);
}

void tst_ProfileFile::readsTextInItsEncoding_data()
{
    QTest::addColumn<QByteArray>("file");

    // As the platform's functions read them (BOM files) and better (UTF-8 without BOM,
    // which they would turn into "CafÃ©").
    const QString text =
        profileText({"[OTH]", "r1=Caf\u00E9 \u00FCber \u00A3", "[SYS]", "mm=1234", "\x1A"});
    QTest::newRow("Windows-1252") << encoded(text, IniFile::Encoding::Windows1252);
    QTest::newRow("UTF-8") << encoded(text, IniFile::Encoding::Utf8);
    QTest::newRow("UTF-8 with byte order mark") << encoded(text, IniFile::Encoding::Utf8Bom);
    QTest::newRow("UTF-16 little endian") << encoded(text, IniFile::Encoding::Utf16LE);
    QTest::newRow("UTF-16 big endian") << encoded(text, IniFile::Encoding::Utf16BE);
    // An editor's UTF-8 file that a program writing Windows-1252 then saved into.
    QTest::newRow("UTF-8 and Windows-1252 lines")
        << encoded(profileText({"[OTH]", "r1=Caf\u00E9 \u00FCber \u00A3"}),
                   IniFile::Encoding::Utf8) +
               encoded(profileText({"[SYS]", "mm=1234"}), IniFile::Encoding::Windows1252);
}

void tst_ProfileFile::readsTextInItsEncoding()
{
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("text.sf"));
    QVERIFY(writeBytes(path, file));
    FieldModel fields;
    QString why;
    QVERIFY2(LoadProfile(fields, path, &why), qPrintable(why));
    // Fields are found by name, and the expected text is compared as Unicode.
    QCOMPARE(fields.text(u"edt_r1"), QString::fromUtf8("Caf\u00E9 \u00FCber \u00A3"));
    QCOMPARE(fields.text(u"edt_mm"), QStringLiteral("1234"));
}

void tst_ProfileFile::saveKeepsTheEncoding_data()
{
    QTest::addColumn<IniFile::Encoding>("encoding");

    QTest::newRow("Windows-1252") << IniFile::Encoding::Windows1252;
    QTest::newRow("UTF-8") << IniFile::Encoding::Utf8;
    QTest::newRow("UTF-8 with byte order mark") << IniFile::Encoding::Utf8Bom;
    QTest::newRow("UTF-16 little endian") << IniFile::Encoding::Utf16LE;
    QTest::newRow("UTF-16 big endian") << IniFile::Encoding::Utf16BE;
}

// Saving into a file of each encoding must give, byte for byte, the Windows-1252 result in that
// file's encoding, and loading it back must restore the fields.
void tst_ProfileFile::saveKeepsTheEncoding()
{
    QFETCH(IniFile::Encoding, encoding);

    // The file's own lines stay as they are; the values go in in the file's encoding, as
    // the platform's functions write into a file with a byte order mark.
    const QString before =
        profileText({"; F\u00FCr Oma, gr\u00FC\u00DFt Anna", "[OTH]", "r1=Caf\u00E9", "[SYS]"});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.sf"));
    QVERIFY(writeBytes(path, encoded(before, encoding)));

    FieldModel fields;
    fields.setText(fieldIndex(u"edt_r1"), QString::fromUtf8("H\u00E4lp \u00BD"));
    fields.setChecked(fieldIndex(u"CheckBox2"), true);
    QString why;
    // SaveProfile writes into the existing file and returns false with a reason when it cannot.
    QVERIFY2(SaveProfile(fields, path, &why), qPrintable(why));

    // The same text a Windows-1252 file gets, in the file's own encoding.
    const QString windows1252 = dir.filePath(QStringLiteral("1252.sf"));
    QVERIFY(writeBytes(windows1252, encoded(before, IniFile::Encoding::Windows1252)));
    // The Windows-1252 copy gives the reference text that the other encodings must match.
    QVERIFY(SaveProfile(fields, windows1252));
    // Reading these bytes as Latin-1 gives the saved text, because every character here is in
    // Latin-1.
    const QString expected = QString::fromLatin1(readBytes(windows1252));
    // The new value is written with a CR LF line end.
    QVERIFY(expected.contains(QString::fromUtf8("r1=H\u00E4lp \u00BD\r\n")));
    // An exact byte comparison also checks the byte order mark, the line ends and the kept comment
    // line.
    QCOMPARE(readBytes(path), encoded(expected, encoding));

    FieldModel loaded;
    QVERIFY(LoadProfile(loaded, path));
    // The round trip has to bring back the new text and the checked box, along with the other
    // fields.
    compareFields(loaded, fields);
}

QTEST_GUILESS_MAIN(tst_ProfileFile)
#include "tst_profilefile.moc"
