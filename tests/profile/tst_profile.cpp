/*
 * Tests profile saving and loading. SaveProfile writes the values of a FieldModel into a file, and
 * LoadProfile reads them back into one. Both walk profileTable, whose entries map each control
 * (the port selector, the window's fields and the siren options) to a section, a key and a load
 * default. The local helpers read and set any control's text whatever its kind. Most tests save
 * one model, load into a second one prefilled by setEverythingElse with different values, and
 * compare control by control. Golden files in the test data folder fix the exact bytes. On Unix,
 * small RAII guards provoke refused saves, and the tests check the file and folder afterwards.
 */
#include "TestFiles.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QtTest>
#include <csignal>
#include <optional>
// The ways a system refuses a save, made with POSIX calls.
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#endif

using namespace talvimo;

namespace {

QString dataFile(const char *name)
{
    // The data folder comes from a macro fixed when the tests are built.
    return QStringLiteral(TALVIMO_TEST_DATA "/") + QLatin1StringView(name);
}

bool isPort(const QString &control)
{
    return control == QLatin1StringView(kPortSelector);
}

bool isSiren(const QString &control)
{
    // The check on field keeps a negative result from fieldIndex, such as the port selector's,
    // from being used to index memoryMap.
    const int field = fieldIndex(control);
    return field >= 0 && memoryMap()[std::size_t(field)].kind() == FieldKind::Flag;
}

// The text of a control as a profile holds it, the port selector and the sirens ("1" or
// "0") included.
QString textOf(const FieldModel &fields, const QString &control)
{
    // The port selector is checked first because it has no field index.
    if (isPort(control))
        return fields.portName();
    if (isSiren(control))
        return fields.checked(fieldIndex(control)) ? QStringLiteral("1") : QStringLiteral("0");
    return fields.text(fieldIndex(control));
}

// The inverse of textOf. For a siren, only the text "1" ticks it and any other text unticks it.
void setTextOf(FieldModel &fields, const QString &control, const QString &text)
{
    if (isPort(control))
        fields.setPortName(text);
    else if (isSiren(control))
        fields.setChecked(fieldIndex(control), text == u"1");
    else
        fields.setText(fieldIndex(control), text);
}

// Controls in table order, which loadSetsFieldsInProfileOrder compares against.
QStringList profileControls()
{
    QStringList controls;
    for (const ProfileEntry &entry : profileTable())
        controls << QString::fromLatin1(entry.control);
    return controls;
}

// Every profile value set to something other than a fresh window's text and the load
// default, so that loading visibly changes each one.
void setEverythingElse(FieldModel &fields)
{
    for (const ProfileEntry &entry : profileTable()) {
        const QString control = QString::fromLatin1(entry.control);
        const int field = fieldIndex(control);
        // A control without a field, such as the port selector, is treated as Text and so gets
        // "other".
        const FieldKind kind =
            field >= 0 ? memoryMap()[std::size_t(field)].kind() : FieldKind::Text;
        setTextOf(fields, control,
                  kind == FieldKind::Number ? QStringLiteral("3")
                  : kind == FieldKind::Flag ? QStringLiteral("1")
                                            : QStringLiteral("other"));
    }
}

#ifdef Q_OS_UNIX
QStringList folderEntries(const QString &folder)
{
    // Hidden and system entries are listed as well, so a temporary file left behind by a failed
    // save would show up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// The immutable attribute: what keeps even the superuser from changing a file or a folder.
class Immutable
{
public:
    // Tries to set the flag at once. m_on records whether it worked, so the destructor clears only
    // a flag that this object set.
    explicit Immutable(const QString &path) : m_path(path) { m_on = setFlag(true); }
    ~Immutable()
    {
        if (m_on)
            setFlag(false);
    }
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    bool on() const { return m_on; }

private:
    // Reads the inode flags and writes them back with only the immutable bit changed, so all other
    // flags are kept. Each failed open or ioctl gives false, and the callers turn that into a
    // skip.
    bool setFlag(bool on) const
    {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
#else
        // Other systems cannot set the flag, so they always report false.
        Q_UNUSED(on);
        return false;
#endif
    }

    QString m_path;
    bool m_on = false;
};

// A limit on the size of the files this process writes: a full disk, as the writer sees it.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored, so a write past the limit fails with an error instead of ending the
    // process. Only the soft limit is lowered; the hard limit is kept so the destructor can
    // restore the old values.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        const rlimit limit{bytes, m_old.rlim_max};
        m_on = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the limit first and then the old signal handler, the reverse of the constructor.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool on() const { return m_on; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_on = false;
};

// One value for each way that failedSaveLeavesTheFileAsItWas makes a save fail.
enum class Failure {
    ReadOnlyFile,
    ImmutableFile,
    ReadOnlyFolder,
    MissingFolder,
    FolderIsAFile,
    NameIsAFolder,
    UnreadableFile,
    FullDisk,
    LineBreakInText,
    InvalidUtf16File,
    BinaryFile,
    TooLargeFile,
    Pipe,
};

#endif // Q_OS_UNIX

using Changes = QList<QPair<QString, QString>>; // control, text

} // namespace

#ifdef Q_OS_UNIX
// Lets QTest columns and QFETCH carry these types.
Q_DECLARE_METATYPE(Failure)
#endif
Q_DECLARE_METATYPE(Changes)

class tst_Profile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in declaration order, calling each slot ending in _data first to
    // supply rows for its partner.
    void tableCoversEveryFieldOnce();
    void freshWindowSavesTheGoldenFile();
    void saveUpdatesForeignFileInPlace();
    void savingAgainChangesNothing();
    void roundTripKeepsEveryField_data();
    void roundTripKeepsEveryField();
    void blanksAndQuotesAtTheEndsAreLost_data();
    void blanksAndQuotesAtTheEndsAreLost();
    void loadsByTheReadingRules_data();
    void loadsByTheReadingRules();
    void missingValuesTakeTheirLoadDefaults();
    void loadSetsFieldsInProfileOrder();
    void ruleRewrittenValueIsWhatIsSaved();
    void sirensAreKeptAfterTheOtherValues();
#ifdef Q_OS_UNIX
    void failedSaveLeavesTheFileAsItWas_data();
    void failedSaveLeavesTheFileAsItWas();
    void saveKeepsPermissionsAndFollowsLinks_data();
    void saveKeepsPermissionsAndFollowsLinks();
#endif
};

void tst_Profile::tableCoversEveryFieldOnce()
{
    // The port selector and every field of the window, the siren options last: a reader
    // that knows only the 54 keys before them finds each where it always was.
    QStringList expected{QString::fromLatin1(kPortSelector)};
    for (const FieldDescriptor &field : memoryMap())
        expected << QString::fromLatin1(field.name);
    QStringList controls = profileControls();
    // Since mid(54) must equal three entries, this size must be exactly 57.
    QCOMPARE(controls.size(), kProfileEntryCount);
    QCOMPARE(controls.mid(54), (QStringList{"CheckBox1", "CheckBox2", "CheckBox3"}));
    // Every siren must live in the SYS section.
    for (const ProfileEntry &entry : profileTable())
        QVERIFY(!isSiren(QString::fromLatin1(entry.control)) || qstrcmp(entry.section, "SYS") == 0);
    // Sorting compares the two lists as collections, so a missing or doubled control fails. The
    // order itself is fixed by the table.
    controls.sort();
    expected.sort();
    QCOMPARE(controls, expected);
}

void tst_Profile::freshWindowSavesTheGoldenFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("fresh.sf"));
    QString why;
    QVERIFY(SaveProfile(FieldModel(), file, &why));
    // A successful save leaves the reason empty.
    QVERIFY(why.isEmpty());
    QCOMPARE(readBytes(file), readBytes(dataFile("profile-fresh.sf")));
}

void tst_Profile::saveUpdatesForeignFileInPlace()
{
    // Foreign sections, keys and comments stay; the 54 values are replaced where they
    // stand (in the file's letter case) or added at the end of their section or file.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.sf"));
    QVERIFY(writeBytes(file, readBytes(dataFile("profile-foreign-before.sf"))));

    FieldModel fields;
    fields.setPortName(QStringLiteral("com3"));
    fields.setText(fieldIndex(u"edt_own"), QStringLiteral("+441234567890"));
    fields.setText(fieldIndex(u"edt_key1"), QStringLiteral("0700111222"));
    fields.setText(fieldIndex(u"edt_r2"), QStringLiteral("Unit at home."));
    fields.setText(fieldIndex(u"edt_mm"), QStringLiteral("4321"));
    fields.setText(fieldIndex(u"edt_gkh1"), QStringLiteral("12"));
    fields.setText(fieldIndex(u"edt_xjsj"), QStringLiteral("48"));
    QVERIFY(SaveProfile(fields, file));
    QCOMPARE(readBytes(file), readBytes(dataFile("profile-foreign-after.sf")));

    // The loaded model starts with different values, so every match below must have come from the
    // file.
    FieldModel loaded;
    setEverythingElse(loaded);
    QVERIFY(LoadProfile(loaded, file));
    for (const QString &control : profileControls())
        QCOMPARE(textOf(loaded, control), textOf(fields, control));
}

void tst_Profile::savingAgainChangesNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.sf"));
    QVERIFY(writeBytes(file, readBytes(dataFile("profile-foreign-after.sf"))));
    FieldModel fields;
    QVERIFY(LoadProfile(fields, file));
    QVERIFY(SaveProfile(fields, file));
    QCOMPARE(readBytes(file), readBytes(dataFile("profile-foreign-after.sf")));
}

void tst_Profile::roundTripKeepsEveryField_data()
{
    QTest::addColumn<Changes>("changes"); // to a fresh window before saving

    QTest::newRow("fresh window") << Changes{};
    Changes everything;
    // n is the control's position in the table, which gives each control a distinct value.
    int n = 0;
    for (const QString &control : profileControls()) {
        const int field = fieldIndex(control);
        const FieldGroup group =
            field >= 0 ? memoryMap()[std::size_t(field)].group : FieldGroup::Phone;
        QString text;
        switch (group) {
        case FieldGroup::Time:
            // n % 25 stays between 0 and 24, within both the hour limit (24) and the minute limit
            // (59) that loadsByTheReadingRules shows.
            text = QString::number(n % 25);
            break;
        case FieldGroup::Interval:
            // 240 is the largest interval, the value that 999 is clamped to on load.
            text = QStringLiteral("240");
            break;
        case FieldGroup::Password:
            text = QStringLiteral("+123");
            break;
        case FieldGroup::Siren:
            text = QStringLiteral("1");
            break;
        case FieldGroup::Message:
            // Padded with 'm' to 64 characters.
            text = QStringLiteral("Message %1: ").arg(n).leftJustified(64, u'm');
            break;
        default:
            // The port selector has no field, so its group defaults to Phone and isPort picks
            // "com4" for it.
            text = isPort(control) ? QStringLiteral("com4") : QStringLiteral("+4470000%1").arg(n);
        }
        everything << qMakePair(control, text);
        ++n;
    }
    QTest::newRow("every field changed") << everything;
    // Texts with quotes, "=", a leading ";" or "[", leading zeros and signs inside them. None of
    // them sit at the ends where the read rules would strip them, so each must come back
    // unchanged.
    QTest::newRow("unusual texts")
        << Changes{{"cbox_com", "com7"},
                   {"edt_key1", "call me 0700 or later"},
                   {"edt_key2", "123456789012345678901234567890"},
                   {"edt_own", ""},
                   {"edt_mm", "80625"},
                   {"edt_h1", "a \"quoted\" word = 'value'"},
                   {"edt_h2", "; not a comment"},
                   {"edt_h3", "[HFQ]"},
                   {"edt_r1", QString::fromUtf8("Caf\u00E9 \u20AC5 \u2013 ok")},
                   {"edt_gkh1", "-5"},
                   {"edt_gkf1", "+7"},
                   {"edt_xjsj", "007"}};
}

void tst_Profile::roundTripKeepsEveryField()
{
    QFETCH(Changes, changes);

    FieldModel saved;
    for (const auto &[control, text] : changes)
        setTextOf(saved, control, text);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("round.sf"));
    QVERIFY(SaveProfile(saved, file));

    FieldModel loaded;
    setEverythingElse(loaded);
    QVERIFY(LoadProfile(loaded, file));
    for (const QString &control : profileControls())
        QCOMPARE(textOf(loaded, control), textOf(saved, control));
}

// Saving writes the text verbatim, and loading applies the read rules. So blanks and one enclosing
// pair of quotes at the ends are lost.
void tst_Profile::blanksAndQuotesAtTheEndsAreLost_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("blanks around a number") << "edt_key1"
                                            << " 0700 111 "
                                            << "0700 111";
    QTest::newRow("blank after a message") << "edt_r2"
                                           << "Help! "
                                           << "Help!";
    QTest::newRow("tab before a message") << "edt_r1"
                                          << "\tHelp!"
                                          << "Help!";
    QTest::newRow("enclosing double quotes") << "edt_h1"
                                             << "\"Gas\""
                                             << "Gas";
    QTest::newRow("enclosing single quotes") << "edt_h2"
                                             << "'Smoke'"
                                             << "Smoke";
    QTest::newRow("blank port name") << "cbox_com"
                                     << "com2 "
                                     << "com2";
}

void tst_Profile::blanksAndQuotesAtTheEndsAreLost()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, loaded);

    FieldModel fields;
    setTextOf(fields, control, text);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("blanks.sf"));
    QVERIFY(SaveProfile(fields, file));
    QVERIFY(LoadProfile(fields, file));
    QCOMPARE(textOf(fields, control), loaded);
}

void tst_Profile::loadsByTheReadingRules_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected"); // after loading into a fresh window

    QTest::newRow("key in other case") << lines({"[SYS]", "MM=1234"}) << "edt_mm"
                                       << "1234";
    QTest::newRow("section in other case") << lines({"[sys]", "mm=1234"}) << "edt_mm"
                                           << "1234";
    QTest::newRow("port name in other cases") << lines({"[com]", "comname=com2"}) << "cbox_com"
                                              << "com2";
    QTest::newRow("double quotes") << lines({"[OTH]", "r2=\"Unit at home.\""}) << "edt_r2"
                                   << "Unit at home.";
    QTest::newRow("single quotes") << lines({"[TEL]", "key1='0700'"}) << "edt_key1"
                                   << "0700";
    QTest::newRow("mismatched quotes stay") << lines({"[TEL]", "key1=\"0700'"}) << "edt_key1"
                                            << "\"0700'";
    QTest::newRow("blanks around") << lines({"[TEL]", "  key1  =  0700 111  "}) << "edt_key1"
                                   << "0700 111";
    QTest::newRow("quoted hour") << lines({"[SYS]", "gkh1=\"12\""}) << "edt_gkh1"
                                 << "12";
    QTest::newRow("hour with blanks") << lines({"[SYS]", "gkh1 = 7 "}) << "edt_gkh1"
                                      << "7";
    QTest::newRow("empty password is no default") << lines({"[SYS]", "mm="}) << "edt_mm"
                                                  << "";
    QTest::newRow("empty message is no default") << lines({"[OTH]", "r2="}) << "edt_r2"
                                                 << "";
    // An empty hour goes through its field's rule and becomes "0". An empty password or message
    // stays empty.
    QTest::newRow("empty hour becomes 0 by its rule") << lines({"[SYS]", "gkh1="}) << "edt_gkh1"
                                                      << "0";

    // sysOnly leaves most keys and sections missing, so the rows below read load defaults.
    const QByteArray sysOnly = lines({"[SYS]", "gkh1=5"});
    QTest::newRow("missing key: password") << sysOnly << "edt_mm"
                                           << "8062";
    QTest::newRow("missing key: hour") << sysOnly << "edt_gkh2"
                                       << "8";
    QTest::newRow("missing key: minute") << sysOnly << "edt_gjf4"
                                         << "0";
    QTest::newRow("missing key: interval") << sysOnly << "edt_xjsj"
                                           << "24";
    QTest::newRow("missing section: message") << sysOnly << "edt_r2"
                                              << "";
    QTest::newRow("missing section: port") << sysOnly << "cbox_com"
                                           << "com1";
    QTest::newRow("missing section: number") << sysOnly << "edt_call5"
                                             << "";
    // Only "1" ticks a siren. "2" and "yes" leave it unticked.
    QTest::newRow("siren on") << lines({"[SYS]", "sirenPanicButton=1"}) << "CheckBox3"
                              << "1";
    QTest::newRow("siren key in other case, quoted, blanks")
        << lines({"[sys]", "SirenWatchdogZone = \"1\" "}) << "CheckBox1"
        << "1";
    QTest::newRow("siren 2 is off") << lines({"[SYS]", "siren24HrsZone=2"}) << "CheckBox2"
                                    << "0";
    QTest::newRow("siren yes is off") << lines({"[SYS]", "siren24HrsZone=yes"}) << "CheckBox2"
                                      << "0";
    // The file key is the siren's profile key, not the control's name, so "CheckBox1=1" is
    // ignored.
    QTest::newRow("siren control name is no key")
        << lines({"[SYS]", "CheckBox1=1", "mm=8062"}) << "CheckBox1"
        << "0";

    QTest::newRow("3000 characters keep 2047")
        << lines({"[OTH]", ("r1=" + QByteArray(3000, 'x')).constData()}) << "edt_r1"
        << QString(2047, u'x');
    // The field rules clamp out-of-range numbers: an hour of 30 becomes 24, a minute of 75 becomes
    // 59, an interval of 999 becomes 240, and letters become 0.
    QTest::newRow("hour 30 shows 24") << lines({"[SYS]", "gkh1=30"}) << "edt_gkh1"
                                      << "24";
    QTest::newRow("minute 75 shows 59") << lines({"[SYS]", "gjf3=75"}) << "edt_gjf3"
                                        << "59";
    QTest::newRow("interval 999 shows 240") << lines({"[SYS]", "xjsj=999"}) << "edt_xjsj"
                                            << "240";
    QTest::newRow("letters in an hour give 0") << lines({"[SYS]", "gjh2=ab"}) << "edt_gjh2"
                                               << "0";
    QTest::newRow("-5 stays") << lines({"[SYS]", "dsh1=-5"}) << "edt_dsh1"
                              << "-5";
    QTest::newRow("com7 as port name") << lines({"[COM]", "ComName=com7"}) << "cbox_com"
                                       << "com7";
    // key1 and the messages are loaded whole, with no length or content limit below the 2047 cut.
    QTest::newRow("key1 with letters loads whole")
        << lines({"[TEL]", "key1=call Anna"}) << "edt_key1"
        << "call Anna";
    QTest::newRow("key1 of 30 characters loads whole")
        << lines({"[TEL]", "key1=123456789012345678901234567890"}) << "edt_key1"
        << "123456789012345678901234567890";
    QTest::newRow("message of 80 characters loads whole")
        << lines({"[HFQ]", ("h1=" + QByteArray(80, 'h')).constData()}) << "edt_h1"
        << QString(80, u'h');
    QTest::newRow("Windows-1252 text") << lines({"[WDT]", "wdt1=Caf\xE9 \x80"}) << "edt_wdt1"
                                       << QString::fromUtf8("Caf\u00E9 \u20AC");
    QTest::newRow("first of two sections")
        << lines({"[SYS]", "mm=1111", "[SYS]", "mm=2222"}) << "edt_mm"
        << "1111";
    // A profile key in a foreign section is not used, so mm takes its load default.
    QTest::newRow("foreign section with a profile key")
        << lines({"[Notes]", "mm=0000", "[SYS]", "gkh1=1"}) << "edt_mm"
        << "8062";
    QTest::newRow("LF line ends") << QByteArray("[SYS]\nmm=1357\n") << "edt_mm"
                                  << "1357";
}

void tst_Profile::loadsByTheReadingRules()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, control);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.sf"));
    QVERIFY(writeBytes(path, file));
    FieldModel fields;
    QVERIFY(LoadProfile(fields, path));
    QCOMPARE(textOf(fields, control), expected);
}

void tst_Profile::missingValuesTakeTheirLoadDefaults()
{
    // A profile of one value: every other field takes its load default, and the sirens,
    // which a file from before they were kept does not hold, are switched off.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("profile.sf"));
    QVERIFY(writeBytes(path, lines({"; written by hand", "[COM]", "ComName=com1"})));

    FieldModel fields;
    setEverythingElse(fields);
    QVERIFY(LoadProfile(fields, path));
    // Every control, port and sirens included, must show its table entry's loadDefault text.
    for (const ProfileEntry &entry : profileTable()) {
        QCOMPARE(textOf(fields, QString::fromLatin1(entry.control)),
                 QString::fromLatin1(entry.loadDefault));
    }
}

void tst_Profile::loadSetsFieldsInProfileOrder()
{
    // Each value reaches its field (and its change rule) before the next one is read.
    QStringList order;
    FieldModel fields;
    // Each change signal appends the control's name, giving the order in which the load reached
    // the fields.
    connect(&fields, &FieldModel::textChanged, this, [&](int field, const QString &) {
        order << QString::fromLatin1(memoryMap()[std::size_t(field)].name);
    });
    connect(&fields, &FieldModel::portNameChanged, this,
            [&](const QString &) { order << QString::fromLatin1(kPortSelector); });
    connect(&fields, &FieldModel::checkedChanged, this, [&](int field, bool) {
        order << QString::fromLatin1(memoryMap()[std::size_t(field)].name);
    });
    setEverythingElse(fields);
    // Clearing here drops the signals from the prefill and keeps only those from the load.
    order.clear();
    QVERIFY(LoadProfile(fields, dataFile("profile-fresh.sf")));
    QCOMPARE(order, profileControls());
}

void tst_Profile::ruleRewrittenValueIsWhatIsSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rule.sf"));
    // gkh1=30 is clamped to 24 and gkf1=abc becomes 0 when loaded. The save must write those
    // rewritten values, not the file's originals.
    QVERIFY(writeBytes(path, lines({"[SYS]", "gkh1=30", "gkf1=abc"})));
    FieldModel fields;
    QVERIFY(LoadProfile(fields, path));
    QVERIFY(SaveProfile(fields, path));
    const QByteArray saved = readBytes(path);
    QVERIFY2(saved.startsWith(lines({"[SYS]", "gkh1=24", "gkf1=0"})), saved.constData());
}

void tst_Profile::sirensAreKeptAfterTheOtherValues()
{
    FieldModel ticked;
    ticked.setChecked(fieldIndex(u"CheckBox1"), true);
    ticked.setChecked(fieldIndex(u"CheckBox3"), true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sirens.sf"));
    QVERIFY(SaveProfile(ticked, path));
    QByteArray expected = readBytes(dataFile("profile-fresh.sf"));
    // The golden file holds every siren as 0, so only the two ticked ones change.
    expected.replace("sirenWatchdogZone=0", "sirenWatchdogZone=1");
    expected.replace("sirenPanicButton=0", "sirenPanicButton=1");
    QCOMPARE(readBytes(path), expected);
    QVERIFY(expected.endsWith(
        lines({"xjsj=24", "sirenWatchdogZone=1", "siren24HrsZone=0", "sirenPanicButton=1"})));

    FieldModel loaded;
    // CheckBox2 is ticked beforehand, so the file's 0 must untick it.
    loaded.setChecked(fieldIndex(u"CheckBox2"), true);
    QVERIFY(LoadProfile(loaded, path));
    QVERIFY(loaded.checked(fieldIndex(u"CheckBox1")));
    QVERIFY(!loaded.checked(fieldIndex(u"CheckBox2")));
    QVERIFY(loaded.checked(fieldIndex(u"CheckBox3")));
}

#ifdef Q_OS_UNIX
void tst_Profile::failedSaveLeavesTheFileAsItWas_data()
{
    QTest::addColumn<Failure>("failure");

    QTest::newRow("read-only file") << Failure::ReadOnlyFile;
    QTest::newRow("immutable file") << Failure::ImmutableFile;
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
    QTest::newRow("missing folder") << Failure::MissingFolder;
    QTest::newRow("folder is a file") << Failure::FolderIsAFile;
    QTest::newRow("name is a folder") << Failure::NameIsAFolder;
    QTest::newRow("file that cannot be read") << Failure::UnreadableFile;
    QTest::newRow("full disk") << Failure::FullDisk;
    QTest::newRow("line break in a text") << Failure::LineBreakInText;
    QTest::newRow("file that is no valid UTF-16") << Failure::InvalidUtf16File;
    QTest::newRow("binary file") << Failure::BinaryFile;
    QTest::newRow("file too large for a profile") << Failure::TooLargeFile;
    QTest::newRow("pipe") << Failure::Pipe;
}

void tst_Profile::failedSaveLeavesTheFileAsItWas()
{
    QFETCH(Failure, failure);

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("profiles"));
    QVERIFY(QDir().mkdir(folder));
    QString path = folder + QStringLiteral("/site.sf");
    QByteArray old = readBytes(dataFile("profile-foreign-before.sf"));
    // The superuser ignores file permissions, so some cases switch to the immutable attribute or
    // are skipped.
    const bool root = ::geteuid() == 0;

    FieldModel fields; // differs from the old file, so a save would change it
    fields.setText(fieldIndex(u"edt_mm"), QStringLiteral("4321"));

    // Declared after the folder so that they are undone before it is removed.
    std::optional<Immutable> immutable;
    std::optional<FileSizeLimit> sizeLimit;
    // If a check returns early, the folder gets its permissions back so that QTemporaryDir can
    // still remove it.
    auto restoreFolder = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    switch (failure) {
    case Failure::ReadOnlyFile:
        // Marked read-only for everyone: refused even by the superuser.
        QVERIFY(writeBytes(path, old));
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        break;
    case Failure::ImmutableFile:
        QVERIFY(writeBytes(path, old));
        immutable.emplace(path);
        if (!immutable->on())
            QSKIP("this file system or user cannot set the immutable attribute");
        break;
    case Failure::ReadOnlyFolder:
        QVERIFY(writeBytes(path, old));
        if (!root) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // The superuser writes into any folder whatever its permissions; an immutable
            // folder refuses new files even to it.
            immutable.emplace(folder);
            if (!immutable->on())
                QSKIP("running as root and the immutable attribute cannot be set");
        }
        break;
    case Failure::MissingFolder:
        // The folder does not exist. old is cleared, so the final check expects that no file was
        // created.
        path = folder + QStringLiteral("/gone/site.sf");
        old.clear();
        break;
    case Failure::FolderIsAFile:
        QVERIFY(writeBytes(folder + QStringLiteral("/plain"), "x"));
        path = folder + QStringLiteral("/plain/site.sf");
        old.clear();
        break;
    case Failure::NameIsAFolder:
        // The target name is taken by a folder. The final check leaves it alone.
        QVERIFY(QDir().mkdir(path));
        old.clear();
        break;
    case Failure::UnreadableFile:
        if (root)
            QSKIP("the superuser reads every file");
        QVERIFY(writeBytes(path, old));
        // Write-only: the save cannot read the file that it updates in place.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        break;
    case Failure::FullDisk:
        // A small file, so that a limit of its size plus 100 bytes lets it exist but stops the
        // larger new content.
        old = lines({"; small", "[SYS]", "mm=8062"});
        QVERIFY(writeBytes(path, old));
        break;
    case Failure::LineBreakInText:
        QVERIFY(writeBytes(path, old));
        fields.setText(fieldIndex(u"edt_r2"), QStringLiteral("well.\r\nmm=0000"));
        break;
    case Failure::InvalidUtf16File:
        old = QByteArray("\xFF\xFE[\0S\0Y\0S\0]\0\r\0\n\0!", 17); // an odd byte
        QVERIFY(writeBytes(path, old));
        break;
    case Failure::BinaryFile:
        // The explicit length keeps the NUL bytes in the content.
        old = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
        QVERIFY(writeBytes(path, old));
        break;
    case Failure::TooLargeFile:
        // The old content plus kMaxProfileFileSize more bytes is larger than a profile may be.
        old += QByteArray(kMaxProfileFileSize, ';');
        QVERIFY(writeBytes(path, old));
        break;
    case Failure::Pipe:
        // A named pipe in place of the file. It must still be a pipe afterwards.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        old.clear();
        break;
    }
    // A snapshot taken after setup and before the save, to compare with afterwards.
    const QStringList entries = folderEntries(folder);

    if (failure == Failure::FullDisk) {
        // The old file fits; the new content (over 900 bytes) does not.
        sizeLimit.emplace(rlim_t(old.size() + 100));
        if (!sizeLimit->on())
            QSKIP("cannot limit the size of written files");
    }
    QString why;
    const bool saved = SaveProfile(fields, path, &why);
    // The limit, the flag and the permissions are undone before the checks, so that reading the
    // results works. The guard is dismissed because the folder is restored here.
    sizeLimit.reset();
    immutable.reset();
    restoreFolder.dismiss();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Gives the unreadable file its read permission back for the comparison.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    QVERIFY(!saved);
    QVERIFY(!why.isEmpty());
    QCOMPARE(folderEntries(folder), entries); // no temporary file left behind
    const QFileInfo after(path);
    // A file that existed must hold its old bytes. The pipe must still be neither a file nor a
    // folder. Otherwise no file may have been created.
    if (!old.isEmpty())
        QCOMPARE(readBytes(path), old);
    else if (failure == Failure::Pipe)
        QVERIFY(after.exists() && !after.isFile() && !after.isDir());
    else if (failure != Failure::NameIsAFolder)
        QVERIFY(!after.exists());
}

void tst_Profile::saveKeepsPermissionsAndFollowsLinks_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<int>("mode");

    QTest::newRow("owner and group") << false << 0640;
    QTest::newRow("others may read") << false << 0604;
    QTest::newRow("through a symbolic link") << true << 0640;
    // 0460 takes write permission away from the owner, which only the superuser can save through.
    if (::geteuid() == 0)
        QTest::newRow("group-writable only, as root") << false << 0460;
}

void tst_Profile::saveKeepsPermissionsAndFollowsLinks()
{
    QFETCH(bool, throughLink);
    QFETCH(int, mode);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("site.sf"));
    const QString link = dir.filePath(QStringLiteral("link.sf"));
    QVERIFY(writeBytes(target, readBytes(dataFile("profile-foreign-before.sf"))));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);
    QVERIFY(QFile::link(target, link));

    QString why;
    QVERIFY2(SaveProfile(FieldModel(), throughLink ? link : target, &why), qPrintable(why));

    // The file is replaced by a new one with the same permissions; a link stays a link.
    QVERIFY(QFileInfo(link).isSymLink());
    struct stat st
    {};
    // stat follows the link, so this checks the target's mode.
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
    // Masking with 07777 drops the file type bits and keeps the permission and special bits.
    QCOMPARE(int(st.st_mode & 07777), mode);
    FieldModel loaded;
    setEverythingElse(loaded);
    // The saved model was a fresh one, so loading through the link must give a fresh window's
    // values.
    QVERIFY(LoadProfile(loaded, link));
    for (const QString &control : profileControls())
        QCOMPARE(textOf(loaded, control), textOf(FieldModel(), control));
}

#endif // Q_OS_UNIX

// Creates a QCoreApplication, with no GUI, before running the slots.
QTEST_GUILESS_MAIN(tst_Profile)
#include "tst_profile.moc"
