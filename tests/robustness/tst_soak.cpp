// Consecutive transfers through the real window, its serial link and a pseudo-terminal to
// the simulated unit, in one process: every one succeeds, no file descriptor is left
// behind, and the window still answers afterwards. The sanitizer build runs it under
// LeakSanitizer, which fails the process on any leak at exit.
//
//   TALVIMO_SOAK_TRANSFERS=100 build-asan/tests/robustness/tst_soak

#include "PtyUnit.h"
#include "TestHome.h"
#include "records/Journal.h"
#include "umset.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace talvimo;

namespace {

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

} // namespace

class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void consecutiveTransfersThroughTheWindow();

private:
    TestHome m_home;
};

void tst_Soak::consecutiveTransfersThroughTheWindow()
{
    const int transfers = qEnvironmentVariableIsSet("TALVIMO_SOAK_TRANSFERS")
                              ? qEnvironmentVariableIntValue("TALVIMO_SOAK_TRANSFERS")
                              : 20;
    unitsim::PtyUnit unit;
    QString why;
    QVERIFY2(unit.open(&why), qPrintable(why));

    Tfrm_mset window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QComboBox *>(QStringLiteral("cbox_com"))->setEditText(unit.devicePath());
    auto *own = window.findChild<QLineEdit *>(QStringLiteral("edt_own"));

    // The installer reads each success box and presses OK.
    QStringList boxes;
    QTimer reader;
    connect(&reader, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    reader.start(5);

    int descriptorsAfterFirst = 0;
    for (int i = 0; i < transfers; ++i) {
        const bool download = i % 2 == 0;
        if (download) { // each download carries other settings, which the next upload returns
            // Typed, as an installer does: setText() alone would change the box and not the
            // settings the window sends.
            own->selectAll();
            QTest::keyClicks(own, QStringLiteral("+49301234%1").arg(i, 4, 10, QLatin1Char('0')));
        }
        window
            .findChild<QPushButton *>(download ? QStringLiteral("btn_down")
                                               : QStringLiteral("btn_load"))
            ->click();
        const QString expected =
            download ? QStringLiteral("DownLoad Success") : QStringLiteral("UpLoad Success");
        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), i + 1, 15000);
        QCOMPARE(boxes.last(), expected);
        QTRY_COMPARE_WITH_TIMEOUT(window.lampColor(Lamp::Port), kLampRed, 2000); // port closed
        if (!download)
            QCOMPARE(own->text(),
                     QStringLiteral("+49301234%1").arg(i - 1, 4, 10, QLatin1Char('0')));
        if (i == 0)
            descriptorsAfterFirst = openDescriptors();
    }
    QCOMPARE(openDescriptors(), descriptorsAfterFirst);
    // Each transfer left its journal line and its backup.
    QCOMPARE(Journal(m_home.journal()).read().size(), transfers);
    // Each download and the upload after it hold a unit of their own, so that the retention
    // of each unit's first and newest backups keeps them all.
    QCOMPARE(QDir(m_home.backupsDir()).entryList({QStringLiteral("*.bin")}).size(), transfers);

    // Still responsive: the window takes typing and its event loop turns.
    QVERIFY(window.isEnabled());
    own->setFocus();
    own->clear();
    QTest::keyClicks(own, QStringLiteral("112"));
    QCOMPARE(own->text(), QStringLiteral("112"));
    QCOMPARE(window.engine().fields().text(u"edt_own"), QStringLiteral("112"));
    QSignalSpy tick(&reader, &QTimer::timeout);
    QVERIFY(tick.wait(1000));
    qInfo("%d transfers, %d file descriptors open", transfers, openDescriptors());
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
