// Tools > Program Many Units...: a table of three rows over two ports, each a simulated
// unit behind a pseudo-terminal switched as the batch asks; the problems of a table shown
// as the tool shows them, with nothing sent; Stop asking first while a unit is written.
#include "BatchDialog.h"
#include "BatchSamples.h"
#include "ModalScript.h"
#include "PtyUnit.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "batch/BatchInput.h"
#include "batch/ParallelBatch.h"
#include "batch/UnitSettings.h"
#include "records/Journal.h"
#include "transfer/Engine.h"
#include "umset.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <vector>

using namespace talvimo;
using unitsim::PtyUnit;

class tst_BatchDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void threeRowsOnTwoPorts();
    void problemsShownAndNothingSent();
    void stopAsksWhileAUnitIsWritten();

private:
    // The dialog over the window with the two units' ports, the files filled in.
    BatchDialog *openDialog(const QByteArray &table);
    // Each port's unit switched on, blank, when it is polled for, and off when it is asked
    // to go, its memory kept for its row.
    void switchUnits(BatchDialog &dialog);

    std::unique_ptr<TestHome> m_home;
    std::vector<std::unique_ptr<PtyUnit>> m_units;
    std::unique_ptr<Tfrm_mset> m_window;
    QHash<int, QByteArray> m_written; // spreadsheet row -> its unit's memory
    QHash<int, int> m_rowOn;          // port -> the row under way
};

void tst_BatchDialog::init()
{
    m_home = std::make_unique<TestHome>();
    m_units.clear();
    for (int i = 0; i < 2; ++i) {
        m_units.push_back(std::make_unique<PtyUnit>());
        QVERIFY(m_units.back()->open());
        m_units.back()->setPowered(false);
    }
    m_window = std::make_unique<Tfrm_mset>();
    m_written.clear();
    m_rowOn.clear();
}

void tst_BatchDialog::cleanup()
{
    m_window.reset();
    m_units.clear();
}

BatchDialog *tst_BatchDialog::openDialog(const QByteArray &table)
{
    const QString templ = m_home->path() + QStringLiteral("/template.sf");
    const QString units = m_home->path() + QStringLiteral("/units.csv");
    if (!writeBytes(templ, kBatchTemplate) || !writeBytes(units, table))
        return nullptr;
    auto *dialog = new BatchDialog(*m_window, m_window->engine().fields(),
                                   {m_units[0]->devicePath(), m_units[1]->devicePath()});
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->templateEdit()->setText(templ);
    dialog->tableEdit()->setText(units);
    for (int i = 0; i < dialog->portList()->count(); ++i)
        dialog->portList()->item(i)->setCheckState(Qt::Checked);
    return dialog;
}

void tst_BatchDialog::switchUnits(BatchDialog &dialog)
{
    connect(dialog.batch(), &ParallelBatch::unitPolled, this,
            [this](int port, int, int, const UnitIdentity &unit) {
                PtyUnit &u = *m_units[std::size_t(port)];
                u.protocol().setMemory(QByteArray(3584, char(0xFF)));
                m_rowOn[port] = unit.row;
                u.setPowered(true);
            });
    connect(dialog.batch(), &ParallelBatch::waitingForDeparture, this,
            [this](int port, const UnitIdentity &unit) {
                PtyUnit &u = *m_units[std::size_t(port)];
                m_written[unit.row] = u.protocol().memory();
                u.setPowered(false);
            });
}

void tst_BatchDialog::threeRowsOnTwoPorts()
{
    QPointer<BatchDialog> dialog = openDialog(kThreeUnits);
    QVERIFY(dialog);
    dialog->verifyBox()->setChecked(true);
    QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
    QVERIFY(dialog->batch());
    QVERIFY(dialog->running());
    QVERIFY(!dialog->startButton()->isEnabled());
    QVERIFY(dialog->stopButton()->isEnabled());
    switchUnits(*dialog);
    QSignalSpy finished(dialog.data(), &BatchDialog::batchFinished);
    QVERIFY(finished.wait(60000));
    // The last unit on each port is not asked to go.
    for (auto it = m_rowOn.cbegin(); it != m_rowOn.cend(); ++it)
        if (!m_written.contains(it.value()))
            m_written[it.value()] = m_units[std::size_t(it.key())]->protocol().memory();

    const BatchInput input = checkBatchInput(kBatchTemplate, kThreeUnits);
    QTableWidget *rows = dialog->rowsTable();
    QCOMPARE(rows->rowCount(), 3);
    QSet<QString> ports;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows->item(i, 0)->text(), QString::number(input.table.rows[i].row));
        QCOMPARE(rows->item(i, 5)->text(), QStringLiteral("done"));
        QCOMPARE(rows->item(i, 4)->text(), QStringLiteral("100 %"));
        ports.insert(rows->item(i, 2)->text());
        QCOMPARE(m_written.value(input.table.rows[i].row),
                 unitImage(input.templ, input.table.rows[i]));
    }
    QCOMPARE(ports.size(), 2);
    QCOMPARE(Journal(m_home->journal()).read().size(), 6); // a download and a verify each

    QVERIFY(dialog->saveButton()->isEnabled());
    const QString summary = m_home->path() + QStringLiteral("/summary.csv");
    QVERIFY(dialog->saveSummary(summary));
    QFile file(summary);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArrayList lines = file.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("row,label,sim,port,outcome"));
    QCOMPARE(lines.value(3).left(37), QByteArray("4,Ward 2; bed 3,+4917055556666,/dev/p"));
    QVERIFY(lines.value(3).endsWith(",done"));
    dialog->reject();
    QTRY_VERIFY(!dialog);
}

void tst_BatchDialog::problemsShownAndNothingSent()
{
    const QByteArray table("label,own,r2\nA,+4917011,ok\nB,+4917022," + QByteArray(80, 'x') +
                           "\nC,+4917011,\n");
    QPointer<BatchDialog> dialog = openDialog(table);
    QVERIFY(dialog);
    for (auto &u : m_units)
        u->setPowered(true);
    QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
    QVERIFY(!dialog->batch());
    QVERIFY(dialog->problemsBox()->isVisible());
    // Exactly as the tool lists them.
    const BatchInput input = checkBatchInput(kBatchTemplate, table);
    QCOMPARE(dialog->problemsBox()->toPlainText(),
             (input.problems.lines() << QStringLiteral("Nothing was sent.")).join(u'\n'));
    QVERIFY(dialog->problemsBox()->toPlainText().contains("row 3, column \"r2\""));
    QVERIFY(dialog->problemsBox()->toPlainText().contains("row 4, column \"own\""));
    QTest::qWait(0);
    for (auto &u : m_units)
        QVERIFY(u->received().isEmpty());
    QVERIFY(dialog->startButton()->isEnabled());
    dialog->reject();
}

void tst_BatchDialog::stopAsksWhileAUnitIsWritten()
{
    QPointer<BatchDialog> dialog = openDialog(kThreeUnits);
    QVERIFY(dialog);
    QTest::mouseClick(dialog->startButton(), Qt::LeftButton);
    switchUnits(*dialog);
    // Once the first row is being written: Stop, answered No, changes nothing; then Yes.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->rowsTable()->item(0, 3)->text(), QStringLiteral("Writing"),
                              20000);
    int asked = 0;
    {
        ModalScript no{[&](QWidget *box) {
            ++asked;
            if (auto *m = qobject_cast<QMessageBox *>(box))
                m->button(QMessageBox::No)->click();
        }};
        QTest::mouseClick(dialog->stopButton(), Qt::LeftButton);
    }
    QCOMPARE(asked, 1);
    QVERIFY(dialog->running());
    {
        ModalScript yes{[&](QWidget *box) {
            ++asked;
            if (auto *m = qobject_cast<QMessageBox *>(box))
                m->button(QMessageBox::Yes)->click();
        }};
        QTest::mouseClick(dialog->stopButton(), Qt::LeftButton);
    }
    QCOMPARE(asked, 2);
    QSignalSpy finished(dialog.data(), &BatchDialog::batchFinished);
    QVERIFY(finished.count() == 1 || finished.wait(10000));
    QVERIFY(dialog->rowsTable()->item(0, 5)->text().startsWith(QStringLiteral("interrupted")));
    QCOMPARE(dialog->rowsTable()->item(2, 5)->text(), QStringLiteral("not started"));
    dialog->reject();
}

QTEST_MAIN(tst_BatchDialog)
#include "tst_batchdialog.moc"
