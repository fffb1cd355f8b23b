// The Debian package as a user gets it: packed by CPack from this build, unpacked with
// dpkg-deb into a scratch root, its programs run from there (their version, the window
// offscreen, a download into the simulated unit) and its files checked by lintian,
// desktop-file-validate and appstreamcli; the user guide and what the manuals say of the
// files the programs keep.
#include "settings/FieldModel.h"
#include "settings/Profile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

namespace {

// One id names the desktop entry, the AppStream file and every icon, and the running window must
// report it as its desktop file name.
const QString kAppId = QStringLiteral("com.talvimo.configurator");
// Two minutes, spent once on waiting for the start and again on waiting for the end, so one run
// can take up to four minutes before it is killed.
constexpr int kRunTimeoutMs = 120000;

// What one finished run of a program left behind, kept so that a failed check can print all of it.
struct Run
{
    int exitCode = -1; // -1: did not start, crashed or timed out
    QByteArray out;
    QByteArray err;
    // Gives "exit N", a newline, then standard output and then standard error. Both fill %2 and %3
    // in one pass, so a "%1" inside the output is never replaced again.
    QString describe() const
    {
        return QStringLiteral("exit %1\n%2%3")
            .arg(exitCode)
            .arg(QString::fromLocal8Bit(out), QString::fromLocal8Bit(err));
    }
};

// Runs a program to its end with the environment given, or with the tester's own environment by
// default. Output is read only once the program has ended.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // When the program never starts, out stays empty, exitCode stays -1 and err holds the program,
    // Qt's reason and the way to install the tools.
    if (!process.waitForStarted(kRunTimeoutMs)) {
        result.err = program.toLocal8Bit() + ": " + process.errorString().toLocal8Bit() +
                     " (scripts/install-deps --tests installs the packaging tools)";
        return result;
    }
    // A run past the limit is killed and waited for again. A killed program ends with a crash
    // exit, so its exitCode stays -1.
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    // Only a normal exit sets the code, so a crash is never read as a success.
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

// Decompresses through gzip on standard output. When gzip fails this gives empty bytes, so the
// caller's next check fails on empty text.
QByteArray gunzip(const QString &path)
{
    return run(QStringLiteral("gzip"), {QStringLiteral("-dc"), path}).out;
}

// The text of a manual page's section `name` (".SH NAME" to the next ".SH"), without the
// roff escapes of fonts and hyphens; empty when the page has no such section.
QString manualSection(const QString &page, const QString &name)
{
    // The newline in the heading makes ".SH FILES" match only a heading that is exactly FILES, and
    // never one that merely starts with that word.
    const QString heading = QStringLiteral(".SH ") + name + QLatin1Char('\n');
    const int start = page.indexOf(heading);
    if (start < 0)
        return {};
    const int body = start + heading.size();
    // Searches from the body on, so the section's own heading is never taken as its end. For ".SH
    // FILES\n~/x\n.SH SEE ALSO" the text is "~/x".
    const int end = page.indexOf(QLatin1String("\n.SH "), body);
    QString text = page.mid(body, end < 0 ? -1 : end - body);
    // roff writes a plain hyphen as "\-", so "TALVIMO\-DATA" reads "TALVIMO-DATA" afterwards.
    text.replace(QLatin1String("\\-"), QLatin1String("-"));
    // Font changes go too: "\fB~/.config\fP" becomes "~/.config", so a path set in bold still
    // matches the plain text.
    text.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    return text;
}

} // namespace

// initTestCase packs and unpacks once. Every other slot then reads the one .deb in m_package and
// the tree in m_root.
class tst_Package : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls the slots in the order they are declared, with initTestCase first, and a
    // failure there skips the rest.
    void initTestCase();
    void holdsEveryFile_data();
    void holdsEveryFile();
    void dependsOnTheQtItsProgramsUse();
    void programsSayTheProjectVersion_data();
    void programsSayTheProjectVersion();
    void windowOpensOffscreen();
    void downloadReachesTheSimulatedUnit();
    void manualListsEveryCommand();
    void manualsNameTheFilesKept_data();
    void manualsNameTheFilesKept();
    void guideIsInstalledWithItsPictures();
    void udevRuleGivesTheSeatAccessOnly();
    void validatorsAccept_data();
    void validatorsAccept();

private:
    // The environment the unpacked programs run in: no display, no Qt platform, and every
    // folder a program may write to inside the scratch folder.
    QProcessEnvironment programEnvironment() const;
    // Joins a path given relative to the unpacked root, with no leading slash: "usr/bin/talvimo"
    // gives m_root + "/usr/bin/talvimo".
    QString installed(const QString &path) const { return m_root + QLatin1Char('/') + path; }

    // Holds the package, the unpacked tree, the programs' home and every file a test writes. Qt
    // removes it when the test object is destroyed.
    QTemporaryDir m_scratch;
    // The full path of the single .deb that CPack made.
    QString m_package;
    // The folder that dpkg-deb unpacked the package into, which stands for "/".
    QString m_root;
};

void tst_Package::initTestCase()
{
    QVERIFY(m_scratch.isValid());
    // TALVIMO_CPACK, TALVIMO_BUILD_DIR and the other TALVIMO_ macros are strings fixed when this
    // test is compiled. CPack builds only the DEB generator, into scratch/out.
    const Run pack = run(QStringLiteral(TALVIMO_CPACK),
                         {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                          QStringLiteral(TALVIMO_BUILD_DIR "/CPackConfig.cmake"),
                          QStringLiteral("-B"), m_scratch.filePath(QStringLiteral("out"))});
    QVERIFY2(pack.exitCode == 0, qPrintable(pack.describe()));
    const QStringList packages =
        QDir(m_scratch.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.deb")});
    // Exactly one .deb must come out, so m_package is never a guess among several. On failure the
    // names found are printed.
    QVERIFY2(packages.size() == 1, qPrintable(packages.join(u' ')));
    m_package = m_scratch.filePath(QStringLiteral("out/") + packages.front());

    m_root = m_scratch.filePath(QStringLiteral("root"));
    // "dpkg-deb -x" only extracts the files. It runs no maintainer scripts and needs no root.
    const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, m_root});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.describe()));
}

QProcessEnvironment tst_Package::programEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These are removed so that no program reaches a real display, or loads Qt plugins or
    // libraries from the tester's setup. The probe library then loads only when a test adds these
    // variables back itself.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_PLUGIN_PATH",
                             "LD_LIBRARY_PATH", "QT_LOAD_TESTABILITY"})
        environment.remove(QLatin1String(name));
    const QString home = m_scratch.filePath(QStringLiteral("home"));
    // Each variable gets a folder named after itself, so HOME becomes <scratch>/home/HOME, and no
    // program touches the tester's own files.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_RUNTIME_DIR", "TALVIMO_DATA_DIR", "TALVIMO_CACHE_DIR"}) {
        const QString folder = home + QLatin1Char('/') + QLatin1String(name);
        // mkpath also succeeds when the folder already exists, so calling this once per test is
        // harmless.
        QDir().mkpath(folder);
        // Owner-only access, which the XDG base directory rules ask of XDG_RUNTIME_DIR.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner);
        environment.insert(QLatin1String(name), folder);
    }
    return environment;
}

void tst_Package::holdsEveryFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("pixels"); // an icon's width and height; 0 for other files

    // Each of the three programs gives two rows: its binary and its gzipped section 1 manual page.
    for (const char *program : {"talvimo-configurator", "talvimo", "talvimo-unit-sim"}) {
        const QString name = QLatin1String(program);
        QTest::newRow(program) << QStringLiteral("usr/bin/") + name << 0;
        // Row names are formatted, for example "talvimo(1)".
        QTest::addRow("%s(1)", program)
            << QStringLiteral("usr/share/man/man1/%1.1.gz").arg(name) << 0;
    }
    QTest::newRow("desktop entry")
        << QStringLiteral("usr/share/applications/%1.desktop").arg(kAppId) << 0;
    QTest::newRow("AppStream") << QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(kAppId)
                               << 0;
    // Both %1 take the size and %2 takes the id, so 48 gives
    // "48x48/apps/com.talvimo.configurator.png" with 48 pixels expected.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("icon %d", size)
            << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId)
            << size;
    }
    QTest::newRow("scalable icon")
        << QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId) << 0;
    QTest::newRow("udev rule") << QStringLiteral("usr/lib/udev/rules.d/70-talvimo-usb-serial.rules")
                               << 0;
    QTest::newRow("copyright") << QStringLiteral("usr/share/doc/talvimo-configurator/copyright")
                               << 0;
    QTest::newRow("changelog") << QStringLiteral("usr/share/doc/talvimo-configurator/changelog.gz")
                               << 0;
    QTest::newRow("user guide") << QStringLiteral("usr/share/doc/talvimo-configurator/guide.md")
                                << 0;
}

void tst_Package::holdsEveryFile()
{
    QFETCH(QString, path);
    QFETCH(int, pixels);
    const QFileInfo file(installed(path));
    // An empty file fails just as a missing one does.
    QVERIFY2(file.isFile() && file.size() > 0, qPrintable(path + QStringLiteral(" is missing")));
    // Only rows under usr/bin must be executable.
    if (path.startsWith(QLatin1String("usr/bin/")))
        QVERIFY(file.isExecutable());
    // Only PNG rows carry a size. A picture that cannot be read gives a null image, whose size
    // never matches.
    if (pixels > 0)
        QCOMPARE(QImage(file.filePath()).size(), QSize(pixels, pixels));
}

void tst_Package::dependsOnTheQtItsProgramsUse()
{
    // Prints just the named control fields, each as "Name: value" on its own line.
    const Run fields = run(QStringLiteral("dpkg-deb"),
                           {QStringLiteral("-f"), m_package, QStringLiteral("Version"),
                            QStringLiteral("Depends"), QStringLiteral("Architecture")});
    QCOMPARE(fields.exitCode, 0);
    const QString text = QString::fromUtf8(fields.out);
    // The trailing newline keeps version "1.2" from passing inside "Version: 1.2.3".
    QVERIFY2(text.contains(QStringLiteral("Version: " TALVIMO_PROJECT_VERSION "\n")),
             qPrintable(text));
    // dpkg-shlibdeps names each library the programs link, with the version they need.
    for (const char *library :
         {"libqt6core6 (>=", "libqt6gui6 (>=", "libqt6widgets6 (>=", "libqt6serialport6 (>="})
        QVERIFY2(text.contains(QLatin1String(library)), qPrintable(text));
    // The architecture must be the one this machine's dpkg reports, for example "Architecture:
    // amd64". The output is trimmed of its newline first.
    const Run architecture = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QVERIFY2(text.contains(QStringLiteral("Architecture: ") +
                           QString::fromUtf8(architecture.out.trimmed())),
             qPrintable(text));
}

void tst_Package::programsSayTheProjectVersion_data()
{
    QTest::addColumn<QString>("program");
    for (const char *program : {"talvimo-configurator", "talvimo", "talvimo-unit-sim"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

void tst_Package::programsSayTheProjectVersion()
{
    QFETCH(QString, program);
    // Without a display: the configurator answers before it needs one.
    const Run version = run(installed(QStringLiteral("usr/bin/") + program),
                            {QStringLiteral("--version")}, programEnvironment());
    QVERIFY2(version.exitCode == 0, qPrintable(version.describe()));
    // After trimming, the output must be exactly the program's name, a space and the project
    // version.
    QCOMPARE(QString::fromUtf8(version.out.trimmed()),
             program + QStringLiteral(" " TALVIMO_PROJECT_VERSION));
}

void tst_Package::windowOpensOffscreen()
{
    QProcessEnvironment environment = programEnvironment();
    // The offscreen platform draws windows in memory, so the configurator starts with no display
    // at all.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // With these two set, Qt loads the probe from TALVIMO_PROBE_DIR. The probe prints the first
    // window as "key=value" lines and ends the program with 0.
    environment.insert(QStringLiteral("QT_LOAD_TESTABILITY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(TALVIMO_PROBE_DIR));
    const Run window =
        run(installed(QStringLiteral("usr/bin/talvimo-configurator")), {}, environment);
    QVERIFY2(window.exitCode == 0, qPrintable(window.describe()));

    QMap<QString, QString> shown;
    // A line with no '=', or starting with '=', is skipped. Only the first '=' splits, so
    // "title=A=B" keeps "A=B". A repeated key keeps its last value.
    for (const QByteArray &line : window.out.split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            shown.insert(QString::fromUtf8(line.left(equals)),
                         QString::fromUtf8(line.mid(equals + 1)));
    }
    // Only the start of the title is checked, so whatever follows the name still passes.
    QVERIFY2(shown.value(QStringLiteral("title")).startsWith(QLatin1String("Talvimo Configurator")),
             qPrintable(window.describe()));
    // The probe reports width x height, which must be exactly 900 by 690.
    QCOMPARE(shown.value(QStringLiteral("size")), QStringLiteral("900x690"));
    QCOMPARE(shown.value(QStringLiteral("icon")), QStringLiteral("1"));
    QCOMPARE(shown.value(QStringLiteral("painted")), QStringLiteral("1"));
    // The name the window gives the desktop is the installed entry's, or Wayland shows
    // no icon for it.
    QCOMPARE(shown.value(QStringLiteral("desktop-file")), kAppId);
}

void tst_Package::downloadReachesTheSimulatedUnit()
{
    const QProcessEnvironment environment = programEnvironment();
    // A single profile feeds both the expected image and the download, so the two must agree byte
    // for byte.
    const QString profile = m_scratch.filePath(QStringLiteral("grandma.sf"));
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123456"));
    fields.setText(fieldIndex(u"edt_dsh1"), QStringLiteral("7"));
    QVERIFY(SaveProfile(fields, profile));
    const QString expected = m_scratch.filePath(QStringLiteral("expected.bin"));
    // The command-line tool writes the bytes it would send for this profile to expected.bin.
    const Run image = run(installed(QStringLiteral("usr/bin/talvimo")),
                          {QStringLiteral("image"), QStringLiteral("--profile"), profile,
                           QStringLiteral("--output"), expected},
                          environment);
    QVERIFY2(image.exitCode == 0, qPrintable(image.describe()));

    QProcess unit;
    unit.setProcessEnvironment(environment);
    const QString dump = m_scratch.filePath(QStringLiteral("unit.bin"));
    // The unit is not waited for here. The loop below waits for its first line instead.
    unit.start(installed(QStringLiteral("usr/bin/talvimo-unit-sim")),
               {QStringLiteral("--dump"), dump});
    // Its first line names the device to open.
    const QDeadlineTimer deadline(10000);
    // Waits until a whole line is there, the 10 s deadline has passed, or a wait fails, for
    // example because the unit has ended.
    while (!unit.canReadLine() && unit.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    QVERIFY2(unit.canReadLine(), unit.readAllStandardError().constData());
    const QString device = QString::fromUtf8(unit.readLine().trimmed());
    QVERIFY(device.startsWith(QLatin1String("/dev/")));

    const Run download = run(installed(QStringLiteral("usr/bin/talvimo")),
                             {QStringLiteral("download"), QStringLiteral("--port"), device,
                              QStringLiteral("--profile"), profile},
                             environment);
    // Stopped and waited for only after the download has ended, so the dump is complete before
    // anyone reads it.
    unit.terminate(); // it writes its memory to the dump as it ends
    QVERIFY(unit.waitForFinished(10000));
    QVERIFY2(download.exitCode == 0, qPrintable(download.describe()));
    // An exit code of 0 is not taken as proof alone. The tool must also report success on standard
    // error.
    QVERIFY2(download.err.contains("DownLoad Success"), qPrintable(download.describe()));
    QCOMPARE(unit.exitCode(), 0);

    QFile sent(expected);
    QFile held(dump);
    QVERIFY(sent.open(QIODevice::ReadOnly) && held.open(QIODevice::ReadOnly));
    const QByteArray memory = held.readAll();
    // The dump must have exactly this size and must match the expected image. Comparing hex makes
    // a failure print the differing bytes.
    QCOMPARE(memory.size(), 3584);
    QCOMPARE(memory.toHex(), sent.readAll().toHex());
}

void tst_Package::manualListsEveryCommand()
{
    // Made by a script from each command's --help: a change of the help's layout must not
    // leave a command out of the manual unnoticed.
    const Run help = run(installed(QStringLiteral("usr/bin/talvimo")), {QStringLiteral("--help")},
                         programEnvironment());
    QCOMPARE(help.exitCode, 0);
    const QString text = QString::fromUtf8(help.out);
    const QString commands = text.mid(text.indexOf(QLatin1String("Commands:\n")));
    const QString manual =
        QString::fromUtf8(gunzip(installed(QStringLiteral("usr/share/man/man1/talvimo.1.gz"))));
    QStringList listed;
    // Matches lines that start with two spaces and a lowercase word: "  download  Send ..." gives
    // "download". Option lines start with '-' and never match.
    const QRegularExpression command(QStringLiteral("^  ([a-z][a-z-]*) "),
                                     QRegularExpression::MultilineOption);
    for (auto match = command.globalMatch(commands); match.hasNext();) {
        const QString name = match.next().captured(1);
        listed << name;
        // The manual heads each command with a heading of this form, for example ".SS "talvimo
        // download [options]:"".
        QVERIFY2(manual.contains(QStringLiteral(".SS \"talvimo %1 [options]:\"").arg(name)),
                 qPrintable(name));
        // The command's own options follow its heading.
        const QByteArray options = run(installed(QStringLiteral("usr/bin/talvimo")),
                                       {name, QStringLiteral("--help")}, programEnvironment())
                                       .out;
        // Only lines whose first text after two spaces is a long option count. A line starting
        // "-h, " is skipped.
        const QRegularExpression option(QStringLiteral("^  (--[a-z-]+)"),
                                        QRegularExpression::MultilineOption);
        for (auto o = option.globalMatch(QString::fromUtf8(options)); o.hasNext();) {
            const QString flag = o.next().captured(1);
            // roff writes every hyphen as "\-", so "--port" is looked for as "\-\-port". The flag
            // is copied before replace changes it.
            if (flag != u"--help-all")
                QVERIFY2(manual.contains(QString(flag).replace(u'-', QLatin1String("\\-"))),
                         qPrintable(name + u' ' + flag));
        }
    }
    // Requiring "download" makes a parse that found no commands fail, instead of passing with
    // nothing checked.
    QVERIFY2(listed.contains(QLatin1String("download")), qPrintable(text));
}

void tst_Package::manualsNameTheFilesKept_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("named");

    // Both programs keep their records in the same folders, and a user who looks for them
    // (or moves them) finds them in either manual.
    for (const char *program : {"talvimo", "talvimo-configurator"}) {
        // Each of the two programs gets seven FILES rows and three ENVIRONMENT rows, named for
        // example "talvimo: FILES TALVIMO_DATA_DIR".
        for (const char *place :
             {"~/.local/share/talvimo/", "~/.local/share/talvimo/backups/",
              "~/.local/share/talvimo/backups/journal.csv", "~/.cache/talvimo/traces/",
              "~/.config/talvimo/configurator.conf", "TALVIMO_DATA_DIR", "TALVIMO_CACHE_DIR"})
            QTest::addRow("%s: FILES %s", program, place)
                << QString::fromLatin1(program) << QStringLiteral("FILES")
                << QString::fromLatin1(place);
        for (const char *variable : {"TALVIMO_DATA_DIR", "TALVIMO_CACHE_DIR", "XDG_CONFIG_HOME"})
            QTest::addRow("%s: ENVIRONMENT %s", program, variable)
                << QString::fromLatin1(program) << QStringLiteral("ENVIRONMENT")
                << QString::fromLatin1(variable);
    }
}

void tst_Package::manualsNameTheFilesKept()
{
    QFETCH(QString, program);
    QFETCH(QString, section);
    QFETCH(QString, named);
    const QString page = QString::fromUtf8(
        gunzip(installed(QStringLiteral("usr/share/man/man1/%1.1.gz").arg(program))));
    // The two checks below tell a missing section apart from a section that lacks the name.
    const QString text = manualSection(page, section);
    QVERIFY2(!text.isEmpty(), qPrintable(program + QStringLiteral(" has no ") + section));
    // The search runs on the text with its escapes removed, so a path set in bold still counts.
    QVERIFY2(text.contains(named), qPrintable(text));
}

void tst_Package::guideIsInstalledWithItsPictures()
{
    const QDir docs(installed(QStringLiteral("usr/share/doc/talvimo-configurator")));
    // The installed guide must be byte for byte the docs/guide.md of the source tree.
    QFile installedGuide(docs.filePath(QStringLiteral("guide.md")));
    QFile sourceGuide(QStringLiteral(TALVIMO_SOURCE_DIR "/docs/guide.md"));
    QVERIFY2(installedGuide.open(QIODevice::ReadOnly), qPrintable(installedGuide.fileName()));
    QVERIFY(sourceGuide.open(QIODevice::ReadOnly));
    const QByteArray guide = installedGuide.readAll();
    QVERIFY(guide == sourceGuide.readAll());

    // Every picture the guide shows is there, where its link leads, and is a picture.
    QStringList shown;
    // Matches Markdown pictures that link into guide/: "![Main window](guide/main.png)" captures
    // "guide/main.png". Links elsewhere are not counted.
    const QRegularExpression picture(QStringLiteral(R"(!\[[^\]]*\]\((guide/[^)]+)\))"));
    for (auto match = picture.globalMatch(QString::fromUtf8(guide)); match.hasNext();) {
        const QString link = match.next().captured(1);
        // Cut to the bare name so it compares with the folder's listing. A link into a subfolder,
        // like "guide/a/b.png", keeps "a/b.png", which that listing never holds.
        shown << link.mid(int(qstrlen("guide/")));
        // QImage is null when the file is missing or cannot be decoded.
        QVERIFY2(!QImage(docs.filePath(link)).isNull(), qPrintable(link));
    }
    QVERIFY(!shown.isEmpty());
    // And no picture lies there that the guide does not show.
    shown.removeDuplicates();
    shown.sort();
    // Duplicates are removed and both lists are sorted by name. The guide's pictures and the files
    // in guide/ must then be the same set.
    QCOMPARE(QDir(docs.filePath(QStringLiteral("guide"))).entryList(QDir::Files, QDir::Name),
             shown);
}

void tst_Package::udevRuleGivesTheSeatAccessOnly()
{
    const QDir rules(installed(QStringLiteral("usr/lib/udev/rules.d")));
    const QStringList names = rules.entryList(QDir::Files);
    // Exactly one rules file may be installed, and it must have this name.
    QCOMPARE(names, QStringList{QStringLiteral("70-talvimo-usb-serial.rules")});
    // udev reads the rules in the order of their names, and turns the uaccess tag into
    // access in 73-seat-late.rules: a tag set after that counts for nothing.
    QVERIFY(names.front() < QStringLiteral("73-seat-late.rules"));
    QFile file(rules.filePath(names.front()));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int grants = 0;
    // Only lines that are not blank and not comments are checked.
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Access goes to the person at the computer only: never to everybody, a group or
        // a user by name.
        for (const char *forbidden : {"MODE", "GROUP", "OWNER", "RUN"})
            QVERIFY2(!line.contains(forbidden), line.constData());
        // Every line that grants access must match both a vendor id and a product id.
        if (line.contains("TAG+=\"uaccess\"")) {
            QVERIFY2(line.contains("ATTRS{idVendor}==") && line.contains("ATTRS{idProduct}=="),
                     line.constData());
            ++grants;
        }
    }
    QVERIFY(grants >= 4); // FTDI, Prolific, Silicon Labs, WCH
}

void tst_Package::validatorsAccept_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("desktop-file-validate")
        << QStringLiteral("desktop-file-validate")
        << QStringList{installed(QStringLiteral("usr/share/applications/%1.desktop").arg(kAppId))};
    QTest::newRow("appstreamcli") << QStringLiteral("appstreamcli")
                                  << QStringList{QStringLiteral("validate-tree"),
                                                 QStringLiteral("--no-net"),
                                                 QStringLiteral("root")};
    QTest::newRow("lintian") << QStringLiteral("lintian") << QStringList{QStringLiteral("package")};
}

void tst_Package::validatorsAccept()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    // An argument that is exactly "root" becomes the unpacked folder, and one that is exactly
    // "package" becomes the .deb path. All others pass unchanged.
    for (QString &argument : arguments) {
        if (argument == u"root")
            argument = m_root;
        else if (argument == u"package")
            argument = m_package;
    }
    // Runs with the tester's own environment, not the one the programs get.
    const Run check = run(tool, arguments);
    QVERIFY2(check.exitCode == 0, qPrintable(check.describe()));
    // Errors fail the test; lintian's warnings are shown, and docs/reliability.md says which
    // stay.
    const QStringList lines = QString::fromUtf8(check.out + check.err).split(u'\n');
    for (const QString &line : lines) {
        QVERIFY2(!line.startsWith(QLatin1String("E: ")), qPrintable(check.describe()));
        if (line.startsWith(QLatin1String("W: ")))
            qInfo("%s", qPrintable(line));
    }
    // desktop-file-validate must print nothing at all, so even its hints fail the test.
    if (tool == u"desktop-file-validate")
        QVERIFY2(check.out.trimmed().isEmpty(), qPrintable(check.describe()));
}

// Runs on a core application, so the test itself needs no display.
QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
