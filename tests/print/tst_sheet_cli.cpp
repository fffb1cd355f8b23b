/*
 * End-to-end tests of the tool's sheet command. Each test runs the built tool with arguments, then
 * reads the PDF it wrote back through pdfText, pdfInfo and pdfFonts and compares it with what the
 * window shows. windowLabels and kCaptions hold the window's own words, and rowText rebuilds from
 * an image how one labelled row should read, so the PDF text can be searched for it. Sources are
 * an image file, a saved profile, or a simulated unit on a pseudo-terminal port. Environment pins
 * the date, time zone and locale for the runs that need them, and all files share one temporary
 * directory.
 */
#include "FullUnit.h"
#include "PdfText.h"
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "records/ImageBytes.h"
#include "records/SettingsText.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

namespace {

// The window's labels and the controls each labels, in the window's words: the sheet must
// say what the window says.
struct Labelled
{
    // Label text exactly as the window shows it, spelling and spacing included.
    const char *label;
    // Controls in the order their values follow the label; a time row lists its hours and minutes
    // in turn.
    QList<const char *> controls;
};

const QList<Labelled> &windowLabels()
{
    // Built once on first call and returned by reference. The doubled spaces in "Timer  4" and
    // "1st  Watchdog ZoneTime" are kept as the window has them; rowText's simplified() reduces
    // them, so the search looks for "Timer 4".
    static const QList<Labelled> labels = {
        {"SIMCard No.", {"edt_own"}},
        {"Familiarity No. 1", {"edt_key1"}},
        {"Familiarity No. 2", {"edt_key2"}},
        {"Familiarity No. 3", {"edt_key3"}},
        {"SMS Alert No.1", {"edt_gsms1"}},
        {"SMS Alert No.2", {"edt_gsms2"}},
        {"SMS Alert No.3", {"edt_gsms3"}},
        {"Alarm Dial No.1", {"edt_call1"}},
        {"Alarm Dial No.2", {"edt_call2"}},
        {"Alarm Dial No.3", {"edt_call3"}},
        {"Alarm Dial No.4", {"edt_call4"}},
        {"Alarm Dial No.5", {"edt_call5"}},
        {"1st Watchdog Zone", {"edt_wdt1"}},
        {"2nd Watchdog Zone", {"edt_wdt2"}},
        {"3rd Watchdog Zone", {"edt_wdt3"}},
        {"4th Watchdog Zone", {"edt_wdt4"}},
        {"1st 24Hrs Zone", {"edt_h1"}},
        {"2nd 24Hrs Zone", {"edt_h2"}},
        {"3rd 24Hrs Zone", {"edt_h3"}},
        {"1st Panic Button", {"edt_m1"}},
        {"2nd Panic Button", {"edt_m2"}},
        {"3rd Panic Button", {"edt_m3"}},
        {"When AC power Goes off more than 30minutes", {"edt_d1"}},
        {"When AC Power goes on(Goes off more than 30minutes then goes on)", {"edt_d2"}},
        {"Backup Battery Low Voltage Alert", {"edt_d3"}},
        {"Big Red SOS Button", {"edt_r1"}},
        {"Self-Checking Report", {"edt_r2"}},
        {"Password (4 digits)", {"edt_mm"}},
        {"Self-Checking Time Gap, Hours(0-240Hours)", {"edt_xjsj"}},
        {"Timer 1", {"edt_dsh1", "edt_dsf1"}},
        {"Timer 2", {"edt_dsh2", "edt_dsf2"}},
        {"Timer 3", {"edt_dsh3", "edt_dsf3"}},
        {"Timer  4", {"edt_dsh4", "edt_dsf4"}},
        {"1st  Watchdog ZoneTime", {"edt_gkh1", "edt_gkf1", "edt_gjh1", "edt_gjf1"}},
        {"2nd Watchdog Zone Time", {"edt_gkh2", "edt_gkf2", "edt_gjh2", "edt_gjf2"}},
        {"3rd Watchdog Zone Time", {"edt_gkh3", "edt_gkf3", "edt_gjh3", "edt_gjf3"}},
        {"4th Watchdog Zone Time", {"edt_gkh4", "edt_gkf4", "edt_gjh4", "edt_gjf4"}},
        {"Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone "
         "activated.",
         {"CheckBox1"}},
        {"Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone "
         "activated.",
         {"CheckBox2"}},
        {"Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button "
         "activated.(Excludes the Big Red SOS Button on the panel.)",
         {"CheckBox3"}},
    };
    return labels;
}

// The captions of the window's groups and of the columns of its times.
const QStringList kCaptions = {
    "Telephone Number Settings",
    "Watchdog Zone SMS Alert Message Contents: For monitoring activites of Daily Living. when "
    "the detector in this zone hasn't activated will alarm.",
    "24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas "
    "leakage, water leakage, smoke& fire events.",
    "Panic Button SMS Alert Message Contents: For portable panic buttons to ask for help in "
    "emergency condtions.",
    "Extenal Power Status SMS Alert Message Contents",
    "Big Red SOS Button & Self-Checking Report SMS Alert Message Contents",
    "Basic Settings",
    "Medicine Alert Timers: Hour Minute",
    "Watchdog Zone Time Preset: Start Time End Time Hour Minute Hour Minute",
    "Wireless Siren(Optional Function) : Please ensure your product can support this function "
    "before you setup it.",
};

// Mark placed after each value that differs from the factory image's.
const QString kMark = QStringLiteral("\u25C6");
// Text the sheet prints in place of a hidden password.
const QString kHidden = QStringLiteral("\u2022\u2022\u2022\u2022");

// A row as the sheet's text reads: the label, then each value as `talvimo show` prints
// it, marked where it differs from the factory's.
QString rowText(const Labelled &row, const QByteArray &image, bool showPassword)
{
    // The factory reference is rebuilt from a default FieldModel on every call.
    const QByteArray factory = downloadImage(FieldModel());
    QStringList parts{QString::fromLatin1(row.label)};
    for (const char *control : row.controls) {
        const int field = fieldIndex(QLatin1StringView(control));
        // Only fields in the Password group are masked, and only when showPassword is off.
        const bool password = memoryMap()[std::size_t(field)].group == FieldGroup::Password;
        parts << (password && !showPassword ? kHidden : fieldValueText(field, image));
        // The comparison uses the real values, not the masked text, so a hidden password that
        // differs from the factory still gets kMark.
        if (fieldValueText(field, image) != fieldValueText(field, factory))
            parts << kMark;
    }
    // simplified() trims the string and collapses runs of whitespace to single spaces, which the
    // searches against the PDF text rely on.
    return parts.join(u' ').simplified();
}

QString sha256(const QByteArray &bytes)
{
    // Lowercase hex digest, the form the sheet's fingerprint line is compared against.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Sets environment variables for the life of the object.
class Environment
{
public:
    // Records each variable's old value and whether it was set before changing it. A null
    // QByteArray unsets the variable instead of setting it empty; paperFollowsTheLocale uses this
    // for LC_ALL.
    Environment(std::initializer_list<std::pair<const char *, QByteArray>> values)
    {
        for (const auto &[name, value] : values) {
            m_old.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // Variables that were set get their old value back and the rest are unset again, so one test's
    // changes do not carry into later ones.
    ~Environment()
    {
        for (const Old &old : m_old) {
            if (old.set)
                qputenv(old.name, old.value);
            else
                qunsetenv(old.name);
        }
    }

private:
    struct Old
    {
        const char *name;
        QByteArray value;
        // Tells "was unset" apart from "was set to an empty value".
        bool set;
    };
    QList<Old> m_old;
};

} // namespace

class tst_SheetCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsEveryLabelAndValueOfAFullUnit_data();
    void holdsEveryLabelAndValueOfAFullUnit();
    void passwordIsMaskedUnlessAsked_data();
    void passwordIsMaskedUnlessAsked();
    void changedOnlyListsWhatDiffersFromTheFactory();
    void aFactoryUnitChangedOnlySaysSo();
    void sameSettingsSameBytes();
    void paperFollowsTheLocale_data();
    void paperFollowsTheLocale();
    void readsAUnitThroughItsPort();
    void aNewSheetIsPrivate();
    void optionsAreCheckedBeforeAnySourceIsRead_data();
    void optionsAreCheckedBeforeAnySourceIsRead();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The full unit as an image file, as a backup keeps it.
    QString fullUnitFile();

    TestHome m_home; // the records of the port's read
    // One directory for all tests; files such as full.bin and the compiled locales stay there from
    // one test to the next.
    QTemporaryDir m_dir;
};

void tst_SheetCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The PDF text checks need Poppler's pdftotext; checking here fails the run once instead of in
    // every test.
    QVERIFY(!popplerTool("pdftotext").isEmpty());
}

QString tst_SheetCli::fullUnitFile()
{
    const QString file = path(QStringLiteral("full.bin"));
    // Written only on first use; later tests reuse the same file.
    if (!QFileInfo::exists(file))
        writeBytes(file, fullUnitImage());
    return file;
}

void tst_SheetCli::holdsEveryLabelAndValueOfAFullUnit_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("pageSize");
    // The second column is the page size as pdfInfo reports it for that paper.
    QTest::newRow("A4") << "a4"
                        << "595 x 842 pts (A4)";
    QTest::newRow("Letter") << "letter"
                            << "612 x 792 pts (letter)";
}

void tst_SheetCli::holdsEveryLabelAndValueOfAFullUnit()
{
    QFETCH(QString, paper);
    QFETCH(QString, pageSize);
    const QString pdf = path(QStringLiteral("full-%1.pdf").arg(paper));
    const Run run =
        runTool({"sheet", fullUnitFile(), "--output", pdf, "--paper", paper, "--show-password"});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QString text = pdfText(pdf);
    const QByteArray image = fullUnitImage();
    // Every window label must appear followed by its values and change marks exactly as rowText
    // builds them.
    for (const Labelled &row : windowLabels()) {
        const QString expected = rowText(row, image, true);
        QVERIFY2(text.contains(expected), qPrintable(expected));
    }
    qsizetype from = 0;
    for (const QString &caption : kCaptions) { // in the window's order
        // Each caption is searched from where the previous one was found, so the captions must
        // appear in the window's order.
        const qsizetype at = text.indexOf(caption.simplified(), from);
        QVERIFY2(at >= 0, qPrintable(caption));
        from = at;
    }
    QVERIFY(text.contains(QStringLiteral("SIMCard No. +1000000000000000000")));
    // Checks the count the sheet prints for the full unit; the changed-only run below expects "(4
    // of 56)".
    QVERIFY(text.contains(QStringLiteral("56 of 56")));

    const QMap<QString, QString> info = pdfInfo(pdf);
    QCOMPARE(info.value(QStringLiteral("Page size")), pageSize);
    const int pages = info.value(QStringLiteral("Pages")).toInt();
    QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
    // Every font is in the file, and it is the one the install script installs.
    const QMap<QString, QString> fonts = pdfFonts(pdf);
    QVERIFY(!fonts.isEmpty());
    for (auto font = fonts.cbegin(); font != fonts.cend(); ++font) {
        // Keys are font names, and each must be a DejaVuSans face.
        QVERIFY2(font.key().contains(QStringLiteral("DejaVuSans")), qPrintable(font.key()));
        QCOMPARE(font.value(), QStringLiteral("yes"));
    }
}

void tst_SheetCli::passwordIsMaskedUnlessAsked_data()
{
    QTest::addColumn<bool>("show");
    QTest::newRow("hidden") << false;
    QTest::newRow("--show-password") << true;
}

void tst_SheetCli::passwordIsMaskedUnlessAsked()
{
    QFETCH(bool, show);
    // Both data rows write the same file; each run replaces it.
    const QString pdf = path(QStringLiteral("password.pdf"));
    QStringList arguments{"sheet", fullUnitFile(), "--output", pdf};
    if (show)
        arguments << "--show-password";
    const Run run = runTool(arguments);
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QString text = pdfText(pdf);
    const QByteArray image = fullUnitImage();
    // The image with bytes 0 to 3 set to 0xFF; its hash is the fingerprint the sheet prints when
    // the password is hidden.
    QByteArray erased = image;
    erased.replace(0, 4, QByteArray(4, char(0xFF)));
    if (show) {
        // Shown, the full unit's password appears quoted and marked, and the printed hash covers
        // the whole image.
        QVERIFY(text.contains(QStringLiteral("Password (4 digits) \"9473\" ") + kMark));
        QVERIFY(text.contains(QStringLiteral("SHA-256 of the settings ") + sha256(image)));
    } else {
        QVERIFY(text.contains(QStringLiteral("Password (4 digits) ") + kHidden + u' ' + kMark));
        // Hidden, the password must not appear in the text, nor the full-image hash, against which
        // guessed passwords could be checked. The metadata values are searched as well.
        QVERIFY(!text.contains(QStringLiteral("9473")));
        QVERIFY(!text.contains(sha256(image)));
        QVERIFY(text.contains(QStringLiteral("SHA-256 without the password ") + sha256(erased)));
        const QMap<QString, QString> info = pdfInfo(pdf);
        for (const QString &value : info)
            QVERIFY(!value.contains(QStringLiteral("9473")));
    }
}

void tst_SheetCli::changedOnlyListsWhatDiffersFromTheFactory()
{
    // Four changes in four different groups, one of them a checkbox.
    FieldModel fields;
    fields.setText(fieldIndex("edt_call1"), QStringLiteral("+4930123456"));
    fields.setText(fieldIndex("edt_dsh2"), QStringLiteral("20"));
    fields.setText(fieldIndex("edt_wdt1"), QStringLiteral("Anna ei ole noussut ylös."));
    fields.setChecked(fieldIndex("CheckBox3"), true);
    const QString profile = path(QStringLiteral("changed.sf"));
    // Saved as a profile, so this run also covers reading a .sf source.
    QVERIFY(SaveProfile(fields, profile));
    const QString pdf = path(QStringLiteral("changed.pdf"));
    const Run run = runTool({"sheet", profile, "--output", pdf, "--changed-only"});
    QVERIFY2(run.exitCode == 0, run.err.constData());

    const QString text = pdfText(pdf);
    // The image the tool should derive from the profile, used to build the expected rows.
    const QByteArray image = downloadImage(fields);
    QStringList shown;
    for (const Labelled &row : windowLabels()) {
        // Rows are matched with the password hidden, as the tool runs without --show-password.
        if (text.contains(rowText(row, image, false)))
            shown << QString::fromLatin1(row.label);
    }
    // Only the four changed rows appear, in the window's order.
    QCOMPARE(shown, (QStringList{"Alarm Dial No.1", "1st Watchdog Zone", "Timer 2",
                                 "Click it to enable the wireless strobe siren sounds 4minutes "
                                 "when any Panic Button activated.(Excludes the Big Red SOS "
                                 "Button on the panel.)"}));
    // Non-ASCII text reaches the PDF intact, quoted and marked.
    QVERIFY(text.contains(QStringLiteral("\"Anna ei ole noussut ylös.\" ") + kMark));
    QVERIFY(text.contains(QStringLiteral("(4 of 56)")));
    // A group with no changed row is left out along with its caption. The unchanged password
    // leaves no trace.
    QVERIFY(!text.contains(QStringLiteral("24Hrs Zones SMS Alert Message Contents")));
    QVERIFY(!text.contains(QStringLiteral("Password")));
}

void tst_SheetCli::aFactoryUnitChangedOnlySaysSo()
{
    const QString image = path(QStringLiteral("factory.bin"));
    // The image of a default FieldModel, so no value differs from the factory.
    QVERIFY(writeBytes(image, downloadImage(FieldModel())));
    const QString pdf = path(QStringLiteral("factory.pdf"));
    const Run run = runTool({"sheet", image, "--output", pdf, "--changed-only"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Every value is the factory setting.")));
    QVERIFY(!text.contains(QStringLiteral("Telephone Number Settings")));
    // With nothing to list, the sheet is a single page.
    QCOMPARE(pdfInfo(pdf).value(QStringLiteral("Pages")), QStringLiteral("1"));
}

void tst_SheetCli::sameSettingsSameBytes()
{
    // 2024-05-01 12:00:00 UTC; made in two zones, a second or more apart.
    const QString first = path(QStringLiteral("first.pdf"));
    const QString second = path(QStringLiteral("second.pdf"));
    {
        // Each Environment lives only for its block, so the first zone is restored before the
        // second run. The two zones differ, so any byte that depends on the zone would break the
        // comparison.
        Environment environment{{"SOURCE_DATE_EPOCH", "1714564800"}, {"TZ", "Europe/Helsinki"}};
        QCOMPARE(runTool({"sheet", fullUnitFile(), "--output", first}).exitCode, 0);
    }
    {
        Environment environment{{"SOURCE_DATE_EPOCH", "1714564800"}, {"TZ", "America/New_York"}};
        QCOMPARE(runTool({"sheet", fullUnitFile(), "--output", second}).exitCode, 0);
    }
    const QByteArray bytes = readBytes(first);
    QVERIFY(!bytes.isEmpty());
    // The two files must match byte for byte, not only in their text.
    QVERIFY(bytes == readBytes(second));
    QVERIFY(pdfText(first).contains(QStringLiteral("Date 2024-05-01 12:00 UTC")));
    // The expected date string ends in UTC, so TZ is set to UTC for pdfInfo until the test ends.
    Environment utc{{"TZ", "UTC"}};
    QCOMPARE(pdfInfo(first).value(QStringLiteral("CreationDate")),
             QStringLiteral("Wed May  1 12:00:00 2024 UTC"));
}

void tst_SheetCli::paperFollowsTheLocale_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("United States")
        << QByteArray("en_US") << QStringList{} << "612 x 792 pts (letter)";
    QTest::newRow("Germany") << QByteArray("de_DE") << QStringList{} << "595 x 842 pts (A4)";
    // An explicit --paper wins over an en_US locale that alone gives letter.
    QTest::newRow("--paper over the locale")
        << QByteArray("en_US") << QStringList{"--paper", "A4"} << "595 x 842 pts (A4)";
}

void tst_SheetCli::paperFollowsTheLocale()
{
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, options);
    QFETCH(QString, pageSize);

    // The locale, made for this test only: a fresh machine has no locale but C.
    const QString locales = path(QStringLiteral("locales"));
    const QString name = QString::fromLatin1(locale) + QStringLiteral(".UTF-8");
    // The compiled locale stays in the shared directory, so localedef runs only once per locale.
    if (!QFileInfo::exists(locales + u'/' + name)) {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        if (localedef.isEmpty())
            QSKIP("localedef (Debian's locales package) is not installed");
        QDir().mkpath(locales);
        // -i names the source locale, -f the charset, and the last argument the output directory.
        const Run made = runProgram(
            localedef, {"-i", QString::fromLatin1(locale), "-f", "UTF-8", locales + u'/' + name});
        QVERIFY2(made.exitCode == 0, made.err.constData());
    }
    const QString pdf = path(QStringLiteral("paper.pdf"));
    // LOCPATH points the tool at the compiled locale. LC_ALL is unset because it would override
    // LC_PAPER. LANG is C, so only the paper category comes from the test locale.
    Environment environment{{"LOCPATH", QFile::encodeName(locales)},
                            {"LC_ALL", QByteArray()},
                            {"LANG", "C.UTF-8"},
                            {"LC_PAPER", name.toLatin1()}};
    const Run run = runTool(QStringList{"sheet", fullUnitFile(), "--output", pdf} + options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(pdfInfo(pdf).value(QStringLiteral("Page size")), pageSize);
}

void tst_SheetCli::readsAUnitThroughItsPort()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    // The simulated unit answers reads with the full unit's memory.
    unit.protocol().setMemory(fullUnitImage());
    const QString pdf = path(QStringLiteral("unit.pdf"));
    const QString source = QStringLiteral("port:") + unit.devicePath();
    // The "port:" prefix followed by the device path makes the tool read from that port.
    const Run run = runTool({"sheet", source, "--output", pdf, "--connect-timeout", "10"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    // The tool reports the transfer on stderr.
    QVERIFY(run.err.contains("UpLoad Success"));
    const QString text = pdfText(pdf);
    // The Source line names the source as given; on failure, the first 400 characters of the text
    // are printed.
    QVERIFY2(text.contains(QStringLiteral("Source ") + source), qPrintable(text.left(400)));
    // The first label, SIMCard No., must read as it does for the full unit image, with the
    // password hidden by default.
    QVERIFY(text.contains(rowText(windowLabels()[0], fullUnitImage(), false)));
}

void tst_SheetCli::aNewSheetIsPrivate()
{
    const QString pdf = path(QStringLiteral("private.pdf"));
    QCOMPARE(runTool({"sheet", fullUnitFile(), "--output", pdf}).exitCode, 0);
    // Qt's permission flags have separate Owner and User bits. Keeping owner, group and others
    // makes the check independent of who runs it.
    constexpr int kModeBits = 0x7077; // owner, group, others: not "user", which is who asks
    // A new sheet is readable and writable by its owner only.
    QCOMPARE(QFile::permissions(pdf) & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // One that was there keeps what its owner gave it.
    const QString shared = path(QStringLiteral("shared.pdf"));
    QVERIFY(writeBytes(shared, "old"));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(shared, mode));
    QCOMPARE(runTool({"sheet", fullUnitFile(), "--output", shared}).exitCode, 0);
    // A file that was already there keeps its group read bit, while its contents are replaced by
    // the new PDF.
    QCOMPARE(QFile::permissions(shared) & kModeBits, mode);
    QVERIFY(readBytes(shared).startsWith("%PDF"));
}

void tst_SheetCli::optionsAreCheckedBeforeAnySourceIsRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    // A source that would fail (a missing file) is never reached.
    const QString missing = QStringLiteral("/nonexistent/unit.sf");
    const QString output = path(QStringLiteral("x.pdf"));
    // Option errors exit with 1 and name the option or value at fault, before the missing source
    // is touched.
    QTest::newRow("no --output") << QStringList{"sheet", missing} << 1 << "--output";
    QTest::newRow("a paper it does not know")
        << QStringList{"sheet", missing, "--output", output, "--paper", "a3"} << 1 << "a3";
    // With valid options, the missing source is read and fails with 8, naming the file.
    QTest::newRow("the source, after the options")
        << QStringList{"sheet", missing, "--output", output} << 8 << "unit.sf";
    // A readable source with an output that cannot be written also exits with 8.
    QTest::newRow("an output that cannot be written")
        << QStringList{"sheet", "%FULL%", "--output", "/nonexistent/folder/x.pdf"} << 8
        << "/nonexistent/folder/x.pdf";
}

void tst_SheetCli::optionsAreCheckedBeforeAnySourceIsRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    // %FULL% is swapped for the full unit's file here, so that row's source can be read.
    arguments.replaceInStrings(QStringLiteral("%FULL%"), fullUnitFile());
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(QString::fromLocal8Bit(run.err).contains(says), run.err.constData());
    // No failing run may leave an output file behind.
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("x.pdf"))));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/nonexistent/folder/x.pdf")));
}

QTEST_MAIN(tst_SheetCli)
#include "tst_sheet_cli.moc"
