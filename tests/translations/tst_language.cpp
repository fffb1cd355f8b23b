// The languages: which one the program speaks, the catalogs as the programs load them, the
// window's Language menu, and the window, Qt's own dialogs and the tool in each language.
#include "LanguageChoice.h"
#include "PtyUnit.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "ToolsMenu.h"
#include "erasure/Erasure.h"
#include "print/SettingsSheet.h"
#include "print/SheetContent.h"
#include "records/Journal.h"
#include "transfer/UnitText.h"
#include "translations/Language.h"
#include "umset.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void resolves_data();
    void resolves();
    void speaks_data();
    void speaks();
    void englishIsTheSource();
    void menuKeepsTheChoice();
    void toolSpeaksTheSystemsLanguage_data();
    void toolSpeaksTheSystemsLanguage();
    void recordsStayEnglish_data();
    void recordsStayEnglish();
};

namespace {

// The tool run under the locale `lcAll`, the rest of the environment as the test's.
Run runIn(const QByteArray &lcAll, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(lcAll));
    environment.remove(QStringLiteral("LANGUAGE"));
    process.setProcessEnvironment(environment);
    return runProcess(process, QStringLiteral(TALVIMO_CLI), arguments);
}

} // namespace

void TestLanguage::cleanup()
{
    talvimo::useLanguage(QStringLiteral("en"));
    LanguageChoice::store(QString());
}

void TestLanguage::resolves_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Finland") << ""
                             << "fi_FI"
                             << "fi";
    QTest::newRow("Swedish in Finland") << ""
                                        << "sv_FI"
                                        << "sv";
    QTest::newRow("Sweden") << "auto"
                            << "sv_SE"
                            << "sv";
    QTest::newRow("Austria") << ""
                             << "de_AT"
                             << "de";
    QTest::newRow("English") << ""
                             << "en_GB"
                             << "en";
    QTest::newRow("C locale") << ""
                              << "C"
                              << "en";
    QTest::newRow("not shipped") << ""
                                 << "fr_FR"
                                 << "en";
    QTest::newRow("chosen over the system") << "de"
                                            << "fi_FI"
                                            << "de";
    QTest::newRow("English chosen") << "en"
                                    << "sv_SE"
                                    << "en";
    QTest::newRow("unknown choice") << "xx"
                                    << "fi_FI"
                                    << "fi";
}

void TestLanguage::resolves()
{
    QFETCH(QString, choice);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    QCOMPARE(talvimo::resolveLanguage(choice, QLocale(system)), expected);
}

void TestLanguage::speaks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("saveSettings"); // the form's caption
    QTest::addColumn<QString>("comIsError");   // the unit's status text
    QTest::addColumn<QString>("cancel");       // Qt's own button
    QTest::newRow("fi") << "fi"
                        << "Vie asetukset"
                        << "Porttivirhe"
                        << "Peru";
    QTest::newRow("sv") << "sv"
                        << "Skriv enheten"
                        << "Portfel"
                        << "Avbryt";
    QTest::newRow("de") << "de"
                        << "Schreiben"
                        << "Portfehler"
                        << "Abbrechen";
}

// The catalogs built into the program and Qt's own, as the window loads them.
void TestLanguage::speaks()
{
    QFETCH(QString, language);
    QFETCH(QString, saveSettings);
    QFETCH(QString, comIsError);
    QFETCH(QString, cancel);
    QCOMPARE(talvimo::useLanguage(language), language);

    Tfrm_mset window;
    auto *button = window.findChild<QPushButton *>(QStringLiteral("btn_down"));
    QVERIFY(button);
    QCOMPARE(button->text(), saveSettings);
    QCOMPARE(talvimo::unitText(QStringLiteral("Com Is Error")), comIsError);
    // The unit's default SMS texts are settings, not words of the window: never translated.
    auto *sms = window.findChild<QLineEdit *>(QStringLiteral("edt_r2"));
    QVERIFY(sms);
    QCOMPARE(sms->text(), QStringLiteral("Talvimo is working well."));

    // The settings sheet names the settings in the window's own words, and its head and the
    // erasure's receipt are in the language too.
    const QList<talvimo::SheetGroup> sheet = talvimo::sheetContent(talvimo::factoryImage(), {});
    QVERIFY(!sheet.isEmpty());
    QCOMPARE(sheet.first().title,
             window.findChild<QGroupBox *>(QStringLiteral("GroupBox6"))->title().remove(u'&'));
    QVERIFY(sheet.first().title != u"Telephone Number Settings");
    const QString sheetTitle = talvimo::SettingsSheet(talvimo::factoryImage(), {}).title();
    QVERIFY2(!sheetTitle.contains(u"settings sheet"), qPrintable(sheetTitle));
    const QStringList receipt = talvimo::ErasureReceipt{}.lines();
    QVERIFY2(!receipt.first().startsWith(u"Erased"), qPrintable(receipt.first()));

    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), cancel);

    // And back: English has no catalog.
    QCOMPARE(talvimo::useLanguage(QStringLiteral("en")), QStringLiteral("en"));
    Tfrm_mset english;
    QCOMPARE(english.findChild<QPushButton *>(QStringLiteral("btn_down"))->text(),
             QStringLiteral("Save Settings"));
}

// Tests run in English whatever the machine's locale (the test command pins it).
void TestLanguage::englishIsTheSource()
{
    QCOMPARE(talvimo::resolveLanguage(QString()), QStringLiteral("en"));
    QCOMPARE(talvimo::useLanguage(QString()), QStringLiteral("en"));
    QCOMPARE(talvimo::unitText(QStringLiteral("DownLoad Success")),
             QStringLiteral("DownLoad Success"));
    QCOMPARE(talvimo::unitText(QStringLiteral("not a unit text")),
             QStringLiteral("not a unit text"));
}

void TestLanguage::menuKeepsTheChoice()
{
    Tfrm_mset window;
    QMenu *tools = window.toolsMenu().menu();
    auto *menu = tools->findChild<QMenu *>(QStringLiteral("menu_language"));
    QVERIFY(menu);
    // Just before About, in the Tools menu.
    const QList<QAction *> actions = tools->actions();
    QCOMPARE(actions.value(actions.size() - 2), menu->menuAction());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"Automatic (system)", "English", "Suomi", "Svenska", "Deutsch"}));
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("act_language_auto"))->isChecked());

    menu->findChild<QAction *>(QStringLiteral("act_language_sv"))->trigger();
    QCOMPARE(LanguageChoice::stored(), QStringLiteral("sv"));
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("act_language_sv"))->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QMessageBox *>(QStringLiteral("box_language")), 5000);
    auto *box = window.findChild<QMessageBox *>(QStringLiteral("box_language"));
    QCOMPARE(box->text(),
             QStringLiteral("The language changes when the configurator starts again."));
    box->close();
    // The next start speaks it.
    QCOMPARE(LanguageChoice::apply(), QStringLiteral("sv"));
    Tfrm_mset swedish;
    QCOMPARE(swedish.findChild<QPushButton *>(QStringLiteral("btn_down"))->text(),
             QStringLiteral("Skriv enheten"));

    talvimo::useLanguage(QStringLiteral("en"));
    window.toolsMenu().menu()->findChild<QAction *>(QStringLiteral("act_language_auto"))->trigger();
    QVERIFY(LanguageChoice::stored().isEmpty());
    QCOMPARE(LanguageChoice::apply(), QStringLiteral("en")); // the test's system is English
}

void TestLanguage::toolSpeaksTheSystemsLanguage_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("commands"); // the usage's heading
    QTest::addColumn<QByteArray>("noArguments");
    QTest::newRow("fi") << QByteArray("fi_FI.UTF-8") << QByteArray("Komennot:")
                        << QByteArray("talvimo ports ei ota argumentteja.");
    QTest::newRow("sv") << QByteArray("sv_SE.UTF-8") << QByteArray("Kommandon:")
                        << QByteArray("talvimo ports tar inga argument.");
    QTest::newRow("de") << QByteArray("de_DE.UTF-8") << QByteArray("Befehle:")
                        << QByteArray("talvimo ports nimmt keine Argumente.");
}

// The tool follows the system's language in its help and messages; what it prints as a
// result is the same in every language.
void TestLanguage::toolSpeaksTheSystemsLanguage()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, commands);
    QFETCH(QByteArray, noArguments);
    const auto run = runIn;
    const Run help = run(locale, {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.contains(commands), help.out.constData());
    QVERIFY(help.out.contains("  download  ")); // command names stay
    const Run refused = run(locale, {QStringLiteral("ports"), QStringLiteral("extra")});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err.trimmed(), noArguments);

    // A result: the bytes of the fresh settings, as in English.
    const Run english = run("C.UTF-8", {QStringLiteral("image")});
    const Run translated = run(locale, {QStringLiteral("image")});
    QCOMPARE(english.exitCode, 0);
    QCOMPARE(translated.exitCode, 0);
    QVERIFY(!english.out.isEmpty());
    QCOMPARE(translated.out, english.out);
}

void TestLanguage::recordsStayEnglish_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("uploadSuccess"); // "UpLoad Success" as the language says it
    QTest::newRow("fi") << QByteArray("fi_FI.UTF-8") << QByteArray("Luku onnistui");
    QTest::newRow("sv") << QByteArray("sv_SE.UTF-8") << QByteArray("Läsningen lyckades");
    QTest::newRow("de") << QByteArray("de_DE.UTF-8") << QByteArray("Lesen erfolgreich");
}

// A transfer over a real pseudo-terminal in another language: the unit's message is said in
// it, while the settings printed and the journal's line are the same as in English.
void TestLanguage::recordsStayEnglish()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, uploadSuccess);
    TestHome home;
    talvimo::unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    const QStringList upload{QStringLiteral("upload"), QStringLiteral("--port"), unit.devicePath()};

    const Run english = runIn("C.UTF-8", upload);
    QCOMPARE(english.exitCode, 0);
    QVERIFY2(english.err.contains("UpLoad Success"), english.err.constData());
    const Run translated = runIn(locale, upload);
    QCOMPARE(translated.exitCode, 0);
    QVERIFY2(translated.err.contains(uploadSuccess), translated.err.constData());
    QVERIFY(!translated.err.contains("UpLoad Success"));
    QCOMPARE(translated.out, english.out);

    // The journal reads back whole: an outcome in another language would be no outcome.
    int skipped = 0;
    const QList<talvimo::JournalEntry> lines = talvimo::Journal(home.journal()).read(&skipped);
    QCOMPARE(skipped, 0);
    QCOMPARE(lines.size(), 2);
    for (const talvimo::JournalEntry &line : lines) {
        QCOMPARE(line.direction, QStringLiteral("upload"));
        QCOMPARE(line.outcome, talvimo::Outcome::Success);
    }
    QCOMPARE(lines[1].detail, lines[0].detail);
    QCOMPARE(lines[1].sha256, lines[0].sha256);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
