// The settings sheet of what the window shows: Tools > Print Settings Sheet... (a preview,
// whose Print opens the system's print dialog) and Save Settings Sheet as PDF..., each with
// the choices of changed values only and the password shown.
#include "FileDialogChoice.h"
#include "ModalScript.h"
#include "PdfText.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolsMenu.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "umset.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QtTest>

using namespace talvimo;

// init gives every test a fresh home and window holding three set values: a number, a watchdog
// text with non-ASCII letters, and 4711 in the password field edt_mm.
class tst_WindowSheet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedSheetHoldsWhatTheWindowShows_data();
    void savedSheetHoldsWhatTheWindowShows();
    void aSheetFromALoadedProfileNamesIt();
    void aSheetThatCannotBeSavedSaysWhy();
    void previewShowsTheSheetWithItsChoices();

private:
    // Looks up a Tools menu action by its object name. It returns nullptr if there is none, and
    // callers QVERIFY the result.
    QAction *action(const char *name) const
    {
        return m_window->toolsMenu().menu()->findChild<QAction *>(QLatin1StringView(name));
    }
    // Save Settings Sheet as PDF... to `path`, the dialog's choices set by `choose`.
    void saveSheet(const QString &path, const std::function<void(QFileDialog *)> &choose = {});

    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<Tfrm_mset> m_window;
};

void tst_WindowSheet::init()
{
    m_home = std::make_unique<TestHome>();
    m_window = std::make_unique<Tfrm_mset>();
    FieldModel &fields = m_window->engine().fields();
    fields.setText(fieldIndex("edt_call1"), QStringLiteral("+4930123456"));
    fields.setText(fieldIndex("edt_wdt1"), QStringLiteral("Äiti ei ole noussut."));
    fields.setText(fieldIndex("edt_mm"), QStringLiteral("4711"));
}

void tst_WindowSheet::cleanup()
{
    m_window.reset();
    m_home.reset();
}

void tst_WindowSheet::saveSheet(const QString &path,
                                const std::function<void(QFileDialog *)> &choose)
{
    // Only PDF is offered. choose runs before the path is picked, while the dialog and its sheet
    // choices are still open. remaining() of 0 afterwards shows the scripted dialog did appear.
    ModalScript script{[&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->nameFilters(), QStringList{"PDF document(*.pdf)"});
        if (choose)
            choose(dialog);
        chooseInFileDialog(dialog, path);
    }};
    QAction *save = action("act_saveSheet");
    QVERIFY(save);
    save->trigger();
    QCOMPARE(script.remaining(), 0);
}

void tst_WindowSheet::savedSheetHoldsWhatTheWindowShows_data()
{
    QTest::addColumn<bool>("changedOnly");
    QTest::addColumn<bool>("showPassword");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("pageSize");

    // pageSize is as pdfInfo reports it: A4 is 595 x 842 points and Letter is 612 x 792.
    QTest::newRow("as it opens") << false << false << "A4"
                                 << "595 x 842 pts (A4)";
    QTest::newRow("every choice") << true << true << "Letter"
                                  << "612 x 792 pts (letter)";
}

void tst_WindowSheet::savedSheetHoldsWhatTheWindowShows()
{
    QFETCH(bool, changedOnly);
    QFETCH(bool, showPassword);
    QFETCH(QString, paper);
    QFETCH(QString, pageSize);

    const QString pdf = m_home->path() + QStringLiteral("/sheet.pdf");
    saveSheet(pdf, [&](QFileDialog *dialog) {
        auto *changed = dialog->findChild<QCheckBox *>(QStringLiteral("chk_sheetChangedOnly"));
        auto *password = dialog->findChild<QCheckBox *>(QStringLiteral("chk_sheetShowPassword"));
        auto *papers = dialog->findChild<QComboBox *>(QStringLiteral("cbo_sheetPaper"));
        QVERIFY(changed && password && papers);
        QVERIFY(changed->isVisible() && password->isVisible());
        QVERIFY(!changed->isChecked() && !password->isChecked()); // off whenever it opens
        changed->setChecked(changedOnly);
        password->setChecked(showPassword);
        papers->setCurrentText(paper);
    });
    const QString text = pdfText(pdf);
    // Values that differ from the default carry this mark, so both set values must have it,
    // whatever the choices.
    const QString mark = QStringLiteral(" \u25C6");
    QVERIFY2(text.contains(QStringLiteral("Source Configurator window ")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Alarm Dial No.1 \"+4930123456\"") + mark));
    QVERIFY(text.contains(QStringLiteral("1st Watchdog Zone \"Äiti ei ole noussut.\"") + mark));
    // The empty second dial number is printed only on the full sheet.
    QCOMPARE(text.contains(QStringLiteral("Alarm Dial No.2 \"\"")), !changedOnly);
    QCOMPARE(text.contains(QStringLiteral("4711")), showPassword);
    // With the password hidden, it prints as four bullets in place of 4711.
    QCOMPARE(text.contains(QStringLiteral("Password (4 digits) \u2022\u2022\u2022\u2022")),
             !showPassword);
    QCOMPARE(pdfInfo(pdf).value(QStringLiteral("Page size")), pageSize);
    // The mask keeps the owner, group and other bits and drops the 0x0700 user bits. The expected
    // value, 0x6000 (read and write for the owner only), means group and others get no access to
    // the sheet.
    constexpr int kModeBits = 0x7077; // owner, group, others
    QCOMPARE(QFile::permissions(pdf) & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void tst_WindowSheet::aSheetFromALoadedProfileNamesIt()
{
    const QString profile = m_home->path() + QStringLiteral("/anna.sf");
    // Saved and then loaded, the profile becomes the sheet's source, and the header names it by
    // file name only.
    QVERIFY(SaveProfile(m_window->engine().fields(), profile));
    QVERIFY(m_window->loadProfile(profile));
    const QString pdf = m_home->path() + QStringLiteral("/anna.pdf");
    saveSheet(pdf);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Source Configurator window, profile anna.sf")));
}

void tst_WindowSheet::aSheetThatCannotBeSavedSaysWhy()
{
    // The missing directory makes the save fail: a box names sheet.pdf, and no file is left
    // behind.
    const QString pdf = m_home->path() + QStringLiteral("/missing/sheet.pdf");
    saveSheet(pdf);
    QMessageBox *box = nullptr;
    // QTRY waits because the box may appear only after saveSheet has returned.
    QTRY_VERIFY_WITH_TIMEOUT((box = m_window->findChild<QMessageBox *>()) != nullptr, 5000);
    QCOMPARE(box->text(), QStringLiteral("Sheet Not Saved"));
    QVERIFY2(box->informativeText().contains(QStringLiteral("sheet.pdf")),
             qPrintable(box->informativeText()));
    QVERIFY(!QFileInfo::exists(pdf));
}

void tst_WindowSheet::previewShowsTheSheetWithItsChoices()
{
    int pages = 0;
    int changedPages = 0;
    bool passwordChoice = false;
    ModalScript script{[&](QWidget *modal) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(modal);
        QVERIFY(preview);
        auto *view = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        // With all values, the preview takes two pages.
        pages = view->pageCount();
        auto *changedOnly = preview->findChild<QAction *>(QStringLiteral("act_sheetChangedOnly"));
        auto *showPassword = preview->findChild<QAction *>(QStringLiteral("act_sheetShowPassword"));
        QVERIFY(changedOnly && showPassword);
        // The password choice is offered as a checkable action that starts unchecked.
        passwordChoice = showPassword->isCheckable() && !showPassword->isChecked();
        changedOnly->setChecked(true); // three values: one page
        changedPages = view->pageCount();
        // Rejecting closes the preview without reaching the system's print dialog.
        preview->reject();
    }};
    QAction *print = action("act_printSheet");
    QVERIFY(print);
    print->trigger();
    QCOMPARE(script.remaining(), 0);
    QCOMPARE(pages, 2);
    QCOMPARE(changedPages, 1);
    QVERIFY(passwordChoice);
}

QTEST_MAIN(tst_WindowSheet)
#include "tst_windowsheet.moc"
