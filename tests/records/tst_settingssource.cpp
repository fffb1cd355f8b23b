// What a SOURCE of show and diff can be, and the files that are refused with a reason.
#include "records/ImageBytes.h"
#include "records/SettingsSource.h"
#include "settings/FieldModel.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"

#include <QTemporaryDir>
#include <QtTest>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace talvimo;

// QTest::addColumn needs each column's type known to the meta-type system, so both Kind enums are
// declared here before any _data function uses them as columns.
Q_DECLARE_METATYPE(talvimo::SettingsSource::Kind)
Q_DECLARE_METATYPE(talvimo::LoadedSettings::Kind)

namespace {

// What a download sends after Load Profile of a file that holds only `values`.
QByteArray loadedImage(std::initializer_list<std::pair<const char *, const char *>> values)
{
    // The expected image is built the way a load builds it: applying an empty profile gives each
    // field its load default, then only the named fields are set, then the model is encoded. A
    // test file's keys must therefore match the pairs passed here.
    FieldModel fields;
    applyProfile(fields, IniFile()); // every load default
    for (const auto &[name, value] : values)
        fields.setText(fieldIndex(QLatin1StringView(name)), QString::fromLatin1(value));
    return downloadImage(fields);
}

QByteArray crlf(const char *text)
{
    // Turns each "\n" into "\r\n", so "[TEL]\ncall1=1\n" is written as "[TEL]\r\ncall1=1\r\n";
    // every profile text in these tests is written with CRLF line ends.
    return QByteArray(text).replace("\n", "\r\n");
}

} // namespace

class tst_SettingsSource : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void loadsFiles_data();
    void loadsFiles();
    void refusesFiles_data();
    void refusesFiles();
    void profileValuesThatDoNotReachTheUnitAreNamed();

private:
    // One temporary folder serves the whole object. Rows write under their own names, and each
    // write opens with Truncate, so a name used again starts from nothing. QTemporaryDir removes
    // the folder when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_SettingsSource::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // kind and path are compared only in rows where valid is true.
    QTest::addColumn<SettingsSource::Kind>("kind");
    QTest::addColumn<QString>("path");

    QTest::newRow("a profile") << "grandma.sf" << true << SettingsSource::File << "grandma.sf";
    QTest::newRow("an image") << "/tmp/x.bin" << true << SettingsSource::File << "/tmp/x.bin";
    QTest::newRow("a port") << "port:/dev/ttyUSB0" << true << SettingsSource::Port
                            << "/dev/ttyUSB0";
    QTest::newRow("a port by its com name")
        << "port:com2" << true << SettingsSource::Port << "com2";
    // The "file:" form takes what follows as a path as it stands, even when that text begins with
    // another form's prefix.
    QTest::newRow("a file that looks like a form")
        << "file:port:x.sf" << true << SettingsSource::File << "port:x.sf";
    // A single letter before the colon is read as a drive letter, so the whole text stays a file
    // path and is not refused as an unknown form.
    QTest::newRow("a drive letter is no form")
        << "C:\\units\\a.sf" << true << SettingsSource::File << "C:\\units\\a.sf";
    QTest::newRow("a unit of the register")
        << "unit:+358 40 123 4567" << true << SettingsSource::Unit << "+358 40 123 4567";
    QTest::newRow("a unit without a number") << "unit:#3" << true << SettingsSource::Unit << "#3";
    // A unit name of one blank is refused like an empty one, just as a port of blanks is refused
    // below.
    QTest::newRow("a unit without a name") << "unit: " << false << SettingsSource::File << "";
    QTest::newRow("empty") << "" << false << SettingsSource::File << "";
    QTest::newRow("a port without a device") << "port:" << false << SettingsSource::File << "";
    QTest::newRow("a port of blanks") << "port:  " << false << SettingsSource::File << "";
    QTest::newRow("file without a name") << "file:" << false << SettingsSource::File << "";
    // A prefix of more than one letter that is no known form is refused, not taken as a file name.
    QTest::newRow("an unknown form") << "tcp:192.0.2.1" << false << SettingsSource::File << "";
    // A device name followed by a colon needs "port:" before it; on its own it is an unknown form.
    QTest::newRow("a port named without port:") << "com1:" << false << SettingsSource::File << "";
}

void tst_SettingsSource::parses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(SettingsSource::Kind, kind);
    QFETCH(QString, path);
    QString why;
    // On refusal the optional is empty and why holds the reason. The test returns before reading
    // kind and path, which an empty optional does not have.
    const std::optional<SettingsSource> source = parseSettingsSource(text, &why);
    QCOMPARE(source.has_value(), valid);
    if (!valid) {
        QVERIFY(!why.isEmpty());
        return;
    }
    QCOMPARE(source->kind, kind);
    QCOMPARE(source->path, path);
}

void tst_SettingsSource::loadsFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<LoadedSettings::Kind>("kind");
    QTest::addColumn<QByteArray>("image");

    // Every key the file lacks takes its load default.
    const QByteArray profile = crlf("[TEL]\ncall1=+4930123456\n[SYS]\ngkh1=30\n");
    // The loader's output is checked against the field model's own encoding of the same two
    // values, not against fixed bytes.
    const QByteArray profileImage = loadedImage({{"edt_call1", "+4930123456"}, {"edt_gkh1", "30"}});
    // Filled with char(i), which wraps every 256 bytes (0, 1, …, 255, 0, …), so a shifted or
    // reordered byte shows in the hex comparison.
    QByteArray image(3584, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i);

    QTest::newRow("a profile") << "a.sf" << profile << LoadedSettings::Profile << profileImage;
    // The same text under an .ini name loads as a profile, so the name is not what makes it one.
    QTest::newRow("a profile of another name")
        << "a.ini" << profile << LoadedSettings::Profile << profileImage;
    QTest::newRow("an image") << "unit.bin" << image << LoadedSettings::Image << image;
    // A file of exactly 3584 bytes with no suffix loads as an image, byte for byte.
    QTest::newRow("an image of any name") << "unit" << image << LoadedSettings::Image << image;
    // Section name, key name and suffix all appear in other letter cases here, and the result
    // still matches the image of the lower-case key.
    QTest::newRow("one key in other letter cases")
        << "b.SF" << crlf("[tel]\nCALL1=+4930123456\n") << LoadedSettings::Profile
        << loadedImage({{"edt_call1", "+4930123456"}});
}

void tst_SettingsSource::loadsFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(LoadedSettings::Kind, kind);
    QFETCH(QByteArray, image);
    // The file is written fresh for each row; Truncate drops anything an earlier row left under
    // the same name.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();

    QString why;
    const std::optional<LoadedSettings> loaded = loadSettingsFile(path, &why);
    QVERIFY2(loaded, qPrintable(why));
    QCOMPARE(loaded->kind, kind);
    // Whatever the file was, the result is 3584 bytes in every row here. The hex comparison makes
    // a failure print both sides readably.
    QCOMPARE(loaded->image.size(), 3584);
    QCOMPARE(loaded->image.toHex(), image.toHex());
}

void tst_SettingsSource::refusesFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written unless the name is special
    QTest::addColumn<QString>("reason");     // part of the message

    // char(i * 31) spreads the bytes over the whole range, with a zero first and control bytes
    // among them, so these bytes are no text.
    QByteArray binary(3584, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 31);
    // The missing, folder and pipe rows are made, or left unmade, by refusesFiles itself; their
    // content column is not written.
    QTest::newRow("missing") << "missing.sf" << QByteArray() << "does not exist";
    QTest::newRow("a folder") << "folder" << QByteArray() << "is a folder";
    QTest::newRow("a pipe") << "pipe" << QByteArray() << "no regular file";
    // empty.sf is written with no bytes, which leaves a file of size zero.
    QTest::newRow("an empty profile") << "empty.sf" << QByteArray() << "empty";
    // Bytes of the image's exact size are still refused under a .sf name, so that suffix sends the
    // file to be read as a profile.
    QTest::newRow("an image named as a profile") << "image.sf" << binary << "no text file";
    // Readable text with a section, but no key the loader knows for a profile.
    QTest::newRow("text without a profile key")
        << "notes.txt" << crlf("[SYS]\npassword=1\n") << "neither a profile";
    QTest::newRow("an image one byte short")
        << "short.bin" << binary.first(3583) << "(it has 3583 bytes)";
    QTest::newRow("an image one byte long") << "long.bin" << binary + 'x' << "(it has 3585 bytes)";
    // With a count of 1 the message uses the singular, "byte".
    QTest::newRow("one byte") << "one" << QByteArray("x") << "(it has 1 byte)";
    // The length 12 is given because the literal holds zero bytes, which would end a plain char
    // string at the first one. The content passes as text and is refused only for its keys.
    QTest::newRow("UTF-16 without a profile key")
        << "wide.sf" << QByteArray("\xFF\xFE[\0S\0Y\0S\0]\0", 12) << "none of a profile's keys";
    // 1,048,577 bytes, one more than 1024 × 1024.
    QTest::newRow("too large") << "huge.sf" << QByteArray(1024 * 1024 + 1, 'a')
                               << "larger than a profile can be";
    // Valid profile text that refusesFiles makes unreadable after writing it.
    QTest::newRow("unreadable") << "locked.sf" << crlf("[SYS]\nmm=1\n") << "cannot be read";
}

void tst_SettingsSource::refusesFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = m_dir.filePath(name);
    // The folder row makes a directory under the name the loader is then given.
    if (name == u"folder") {
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    } else if (name == u"pipe") {
#ifdef Q_OS_UNIX
        // An existing pipe of that name is accepted as well as a newly made one.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 || errno == EEXIST);
#else
        QSKIP("Windows has no named pipes among files.");
#endif
    } else if (name != u"missing.sf") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        // locked.sf is written first and only then loses its read permission, keeping only owner
        // write.
        if (name == u"locked.sf") {
#ifdef Q_OS_UNIX
            // A process whose effective user is 0 can read the file despite its permission bits,
            // so the load would succeed.
            if (::geteuid() == 0)
                QSKIP("A superuser reads every file.");
#else
            QSKIP("Windows' read-only flag does not keep a file from being read.");
#endif
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        }
    }
    QString why;
    // Every refusal must carry both the reason text from the row and the full path of the file.
    QVERIFY(!loadSettingsFile(path, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    QVERIFY2(why.contains(path), qPrintable(why));
}

void tst_SettingsSource::profileValuesThatDoNotReachTheUnitAreNamed()
{
    const QString path = m_dir.filePath(QStringLiteral("issues.sf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Three values the unit cannot take as written: a call number of 21 digits, an mm of five
    // digits and a negative gkh2. The load still succeeds.
    file.write(crlf("[TEL]\ncall2=123456789012345678901\n[SYS]\nmm=80625\ngkh2=-1\n"));
    file.close();
    QString why;
    const std::optional<LoadedSettings> loaded = loadSettingsFile(path, &why);
    QVERIFY(loaded);
    QStringList fields;
    for (const DeliveryIssue &issue : loaded->deliveryIssues)
        fields << QString::fromLatin1(memoryMap()[std::size_t(issue.field)].name);
    QCOMPARE(fields, (QStringList{"edt_call2", "edt_mm", "edt_gkh2"}));
    QCOMPARE(loaded->image.mid(672, 20), QByteArray(20, char(0xFF))); // not sent at all
    // From mm=80625, the first four bytes of the image hold "8062".
    QCOMPARE(loaded->image.mid(0, 4), QByteArray("8062"));
}

QTEST_GUILESS_MAIN(tst_SettingsSource)
#include "tst_settingssource.moc"
