// Tools > Units...: the search box filters as one types, the history of the selected unit,
// and its settings loaded into the window or compared with it.
#include "ComparisonDialog.h"
#include "ModalScript.h"
#include "TestHome.h"
#include "UnitsDialog.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "transfer/Engine.h"
#include "umset.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace talvimo;

namespace {

// Builds a download image from the given field names and values, stamps it with its SHA-256 in hex
// and the sim number read from that image, and records it. The test fails unless the register
// files it as a new event. A failed QVERIFY2 here only returns from this helper, so callers must
// check QTest::currentTestFailed themselves.
void add(Register &reg, const QString &key, const QMap<QString, QString> &values,
         const QDateTime &time)
{
    FieldModel fields;
    for (auto it = values.begin(); it != values.end(); ++it)
        fields.setText(fieldIndex(it.key()), it.value());
    RegisterEvent e;
    e.key = key;
    e.time = time;
    e.direction = QStringLiteral("download");
    e.outcome = Outcome::Success;
    e.image = downloadImage(fields);
    e.imageSha256 =
        QString::fromLatin1(QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
    e.sim = simNumberOf(e.image);
    QString why;
    QVERIFY2(reg.record(e, &why) == Register::Added::New, qPrintable(why));
}

// One download to record: its event key, the field values it carries, and its day offset.
struct Visit
{
    const char *key;
    QMap<QString, QString> values;
    int day; // after the first visit
};

// A register of these visits in the test's home, its numbers read as in Finland.
void makeRegister(const QList<Visit> &visits)
{
    // The region must be set before the register opens and reads numbers, or an international
    // number such as +358 40 999 9999 would not match the stored 0409999999.
    qputenv("TALVIMO_REGION", "FI");
    // The default path lies in the test's home, so a TestHome must exist before this is called.
    Register reg(Register::defaultPath());
    QString why;
    QVERIFY2(reg.open(&why), qPrintable(why));
    // A fixed base time keeps the order of the history the same on every run: a visit with day 1
    // is one day newer than one with day 0.
    const QDateTime first(QDate(2024, 5, 1), QTime(9, 0));
    for (const Visit &visit : visits)
        add(reg, QString::fromLatin1(visit.key), visit.values, first.addDays(visit.day));
}

} // namespace

class tst_UnitsDialog : public QObject
{
    Q_OBJECT

private slots:
    void filtersLoadsAndCompares();
    void erasesAUnitConfirmedByItsName();
};

void tst_UnitsDialog::filtersLoadsAndCompares()
{
    TestHome home;
    makeRegister({
        {"1", {{"edt_own", "0401234567"}, {"edt_call1", "0407654321"}}, 0},
        {"2",
         {{"edt_own", "0401234567"}, {"edt_call1", "0402222222"}, {"edt_wdt1", "Mrs Berg"}},
         1},
        {"3", {{"edt_own", "0409999999"}}, 0},
    });
    // The QVERIFY2 calls in the helpers only return from the helpers; this stops the test itself
    // when one of them failed.
    if (QTest::currentTestFailed())
        return;
    Tfrm_mset window;
    UnitsDialog dialog(window, window.engine().fields());
    dialog.show();
    // Visits 1 and 2 carry the same own number, so three downloads make two units.
    QCOMPARE(dialog.unitsTable()->rowCount(), 2);

    // The match ignores case and looks inside other fields: "berg" finds "Mrs Berg" in the second
    // download of unit 0401234567.
    QTest::keyClicks(dialog.searchBox(), QStringLiteral("berg"));
    QCOMPARE(dialog.unitsTable()->rowCount(), 1);
    QCOMPARE(dialog.unitsTable()->item(0, 0)->text(), QStringLiteral("0401234567"));
    dialog.searchBox()->clear();
    // With the region set to FI, the number typed in international form with spaces finds the unit
    // stored as 0409999999.
    QTest::keyClicks(dialog.searchBox(), QStringLiteral("+358 40 999 9999"));
    QCOMPARE(dialog.unitsTable()->rowCount(), 1);
    QCOMPARE(dialog.unitsTable()->item(0, 0)->text(), QStringLiteral("0409999999"));
    dialog.searchBox()->clear();
    // Quotes, a semicolon and dashes are searched for as plain text: no unit matches, and clearing
    // the box below shows both units again.
    QTest::keyClicks(dialog.searchBox(), QStringLiteral("'); DROP TABLE units; --"));
    QCOMPARE(dialog.unitsTable()->rowCount(), 0);
    dialog.searchBox()->clear();
    QCOMPARE(dialog.unitsTable()->rowCount(), 2);

    // The first unit's history: newest first, with what the second download changed.
    dialog.unitsTable()->selectRow(0);
    QTreeWidget *history = dialog.historyTree();
    // Each of the unit's two downloads is one top-level item.
    QCOMPARE(history->topLevelItemCount(), 2);
    QTreeWidgetItem *newest = history->topLevelItem(0);
    QStringList changes;
    // Each child of a download is one changed field, with its old value in column 1 and its new
    // value in column 2, both in quotes.
    for (int i = 0; i < newest->childCount(); ++i)
        changes << newest->child(i)->text(1) + QStringLiteral(" -> ") + newest->child(i)->text(2);
    QVERIFY2(changes.contains(QStringLiteral("\"0407654321\" -> \"0402222222\"")),
             qPrintable(changes.join(u'\n')));

    // The older state into the window, as Load Profile would put it; nothing is sent.
    const QString port = window.engine().fields().portName();
    // Item 1 is the older download, the one from day 0.
    history->setCurrentItem(history->topLevelItem(1));
    dialog.loadButton()->click();
    QCOMPARE(window.engine().fields().text(u"edt_call1"), QStringLiteral("0407654321"));
    QCOMPARE(window.engine().fields().text(u"edt_own"), QStringLiteral("0401234567"));
    // Loading puts in the unit's settings but leaves the port name the window already had.
    QCOMPARE(window.engine().fields().portName(), port);

    history->setCurrentItem(history->topLevelItem(0));
    // The newest download is now compared with the window, which holds the older state, so at
    // least call1 and wdt1 differ.
    dialog.compareButton()->click();
    // The comparison opens as a child of the units dialog, so findChild can reach it.
    auto *comparison = dialog.findChild<ComparisonDialog *>();
    QVERIFY(comparison);
    QVERIFY(comparison->table()->rowCount() >= 2); // call1 and wdt1
}

void tst_UnitsDialog::erasesAUnitConfirmedByItsName()
{
    TestHome home;
    makeRegister({
        {"1", {{"edt_own", "0401234567"}, {"edt_wdt1", "Mrs Berg"}}, 0},
        {"2", {{"edt_own", "0409999999"}}, 1},
    });
    if (QTest::currentTestFailed())
        return;
    Tfrm_mset window;
    UnitsDialog dialog(window, window.engine().fields());
    dialog.show();
    QCOMPARE(dialog.unitsTable()->rowCount(), 2);
    QTest::keyClicks(dialog.searchBox(), QStringLiteral("berg"));
    QCOMPARE(dialog.unitsTable()->rowCount(), 1);
    // The label's trailing ellipsis tells the user that a question follows.
    QCOMPARE(dialog.eraseButton()->text(), QStringLiteral("Erase This Unit's Records\u2026"));

    // Asked by the unit's name; No erases nothing.
    auto asked = [](QMessageBox::StandardButton choice) {
        // Builds a handler for the confirmation box. The handler checks that the question names
        // the unit by its own number, then presses the chosen button.
        return [choice](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            QVERIFY2(box->text().contains(QStringLiteral("Erase every record of unit 0401234567?")),
                     qPrintable(box->text()));
            box->button(choice)->click();
        };
    };
    {
        // The script answers the one modal that the click opens; remaining() of 0 shows the box
        // was really asked.
        ModalScript script{asked(QMessageBox::No)};
        dialog.eraseButton()->click();
        QCOMPARE(script.remaining(), 0);
    }
    // Answering No leaves the unit and its row in place.
    QCOMPARE(dialog.unitsTable()->rowCount(), 1);

    QString receipt;
    {
        // The first box is the question, answered Yes; the second is the receipt, which is kept
        // and closed.
        ModalScript script{asked(QMessageBox::Yes), [&](QWidget *modal) {
                               auto *box = qobject_cast<QMessageBox *>(modal);
                               QVERIFY(box);
                               receipt = box->text();
                               box->accept();
                           }};
        dialog.eraseButton()->click();
        QCOMPARE(script.remaining(), 0);
    }
    QVERIFY2(receipt.contains(QStringLiteral("Erased the records of unit 0401234567")),
             qPrintable(receipt));
    // The erased unit had a single download, so the register reports one event.
    QVERIFY2(receipt.contains(QStringLiteral("register: 1 event(s)")), qPrintable(receipt));
    // The search for "berg" is still in the box and matches nothing once the unit is gone.
    QCOMPARE(dialog.unitsTable()->rowCount(), 0);
    dialog.searchBox()->clear();
    // Only the other unit's records remain.
    QCOMPARE(dialog.unitsTable()->rowCount(), 1);
    QCOMPARE(dialog.unitsTable()->item(0, 0)->text(), QStringLiteral("0409999999"));
}

QTEST_MAIN(tst_UnitsDialog)
#include "tst_unitsdialog.moc"
