// The window's port: the selector's list of the machine's ports, the port remembered from
// the last success, the reason for "Com Is Error" on the status panel, the Tools menu's
// port diagnosis and traces folder, and a trace of every session.

#include "DiagnoseDialog.h"
#include "MYStatusBar.h"
#include "PortSelector.h"
#include "PtyUnit.h"
#include "ToolsMenu.h"
#include "diagnose/TraceFolder.h"
#include "umset.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <memory>

using namespace talvimo;

namespace {

constexpr int kStatusPanel = 5;

talvimo::PortEntry machinePort(const char *device, const char *description)
{
    talvimo::PortEntry entry;
    entry.device = QString::fromLatin1(device);
    entry.name = entry.device;
    entry.description = QString::fromLatin1(description);
    return entry;
}

// Receives what QDesktopServices would hand to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestWindowPorts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void selectorListsTheMachinesPortsAfterTheFive();
    void lastSuccessfulPortIsSelectedAtStart();
    void reasonIsOneTooltipAwayFromComIsError();
    void programOnThePortIsNamedBesideComIsError();
    void toolsMenuDiagnosesThePortAndOpensTheTraces();
    void traceThatCannotBeKeptIsSaid();

private:
    PortSelector *selector() { return m_window->findChild<PortSelector *>("cbox_com"); }
    TMYStatusBar *bar() { return m_window->findChild<TMYStatusBar *>("MYSbar"); }
    // Presses OK on every information box that opens, and keeps its text.
    void answerBoxes();

    QTemporaryDir m_home;
    std::unique_ptr<Tfrm_mset> m_window;
    QStringList m_boxes;
    QTimer m_boxReader;
};

void TestWindowPorts::initTestCase()
{
    QVERIFY(m_home.isValid());
    connect(&m_boxReader, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            m_boxes << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
}

void TestWindowPorts::init()
{
    // A fresh installation for every test: its own settings and traces.
    static int round = 0;
    const QString home = m_home.filePath(QString::number(++round));
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    qputenv("TALVIMO_CACHE_DIR", (home + QStringLiteral("/cache")).toLocal8Bit());
    m_window = std::make_unique<Tfrm_mset>();
    m_boxes.clear();
}

void TestWindowPorts::answerBoxes()
{
    m_boxReader.start(5);
}

void TestWindowPorts::selectorListsTheMachinesPortsAfterTheFive()
{
    PortSelector *combo = selector();
    QVERIFY(combo);
    QList<PortEntry> machine{machinePort("/dev/ttyS0", ""),
                             machinePort("/dev/ttyUSB0", "FT232R USB UART"),
                             machinePort("/dev/ttyACM0", "")};
    combo->setPortSource([&] { return machine; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // A typed name stays as it is while the list is refreshed under it.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("/dev/custom"));
    combo->showPopup();
    QStringList texts, shown;
    for (int i = 0; i < combo->count(); ++i) {
        texts << combo->itemText(i);
        shown << combo->model()->index(i, 0).data(Qt::DisplayRole).toString();
    }
    QCOMPARE(texts,
             QStringList({"com1", "com2", "com3", "com4", "com5", "/dev/ttyUSB0", "/dev/ttyACM0"}));
    QCOMPARE(shown.mid(5),
             QStringList({QStringLiteral("ttyUSB0 \u2014 FT232R USB UART"), "/dev/ttyACM0"}));
    QCOMPARE(combo->currentText(), QStringLiteral("/dev/custom"));
    QCOMPARE(m_window->engine().fields().portName(), QStringLiteral("/dev/custom"));

    // Picking a machine port puts its device in the text, not its description.
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QRect row = list->visualRect(combo->model()->index(5, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentText(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(m_window->engine().fields().portName(), QStringLiteral("/dev/ttyUSB0"));

    // Unplugged: gone the next time the list opens; the text stays.
    machine.removeAt(1);
    combo->showPopup();
    QCOMPARE(combo->count(), 6);
    QCOMPARE(combo->itemText(5), QStringLiteral("/dev/ttyACM0"));
    QCOMPARE(combo->currentText(), QStringLiteral("/dev/ttyUSB0"));
    combo->hidePopup();
    QCOMPARE(m_window->engine().fields().portName(), QStringLiteral("/dev/ttyUSB0"));
}

void TestWindowPorts::lastSuccessfulPortIsSelectedAtStart()
{
    QCOMPARE(selector()->currentText(), QStringLiteral("com1")); // a fresh installation
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    answerBoxes();

    // A port that does not open is not remembered; one a transfer succeeded with is.
    selector()->setEditText(QStringLiteral("/dev/talvimo-no-such-port"));
    m_window->findChild<QPushButton *>("btn_down")->click();
    QCOMPARE(bar()->panelText(kStatusPanel), QStringLiteral("Com Is Error"));
    selector()->setEditText(unit.devicePath());
    m_window->findChild<QPushButton *>("btn_down")->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{"DownLoad Success"}, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->lampColor(Lamp::Port), kLampRed, 2000);

    // Each session left its trace.
    const QStringList traces = traceFiles(traceDirectory());
    QCOMPARE(traces.size(), 2);
    QFile last(traces.last());
    QVERIFY(last.open(QIODevice::ReadOnly));
    const QByteArray trace = last.readAll();
    QVERIFY(trace.contains("# ended: success"));
    QVERIFY(trace.contains(" closed "));

    m_window.reset();
    m_window = std::make_unique<Tfrm_mset>();
    QCOMPARE(selector()->currentText(), unit.devicePath());
    QCOMPARE(m_window->engine().fields().portName(), unit.devicePath());
}

void TestWindowPorts::reasonIsOneTooltipAwayFromComIsError()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    selector()->setEditText(QStringLiteral("/dev/talvimo-no-such-port"));
    m_window->findChild<QPushButton *>("btn_load")->click();
    QCOMPARE(bar()->panelText(kStatusPanel), QStringLiteral("Com Is Error"));
    QVERIFY2(bar()
                 ->panelToolTip(kStatusPanel)
                 .startsWith(QLatin1String("no such device: /dev/talvimo-no-such-port")),
             qPrintable(bar()->panelToolTip(kStatusPanel)));

    // The mouse resting on the panel shows it; elsewhere on the bar nothing.
    const QPoint onPanel = bar()->panelRect(kStatusPanel).center();
    QHelpEvent help(QEvent::ToolTip, onPanel, bar()->mapToGlobal(onPanel));
    QApplication::sendEvent(bar(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QLatin1String("no such device")));
    QToolTip::hideText();

    // Another status text, another meaning: the reason goes with the text it explained.
    m_window->findChild<QPushButton *>("btn_stop")->click();
    QCOMPARE(bar()->panelText(kStatusPanel), QStringLiteral("Com Is Close"));
    QCOMPARE(bar()->panelToolTip(kStatusPanel), QString());
}

void TestWindowPorts::programOnThePortIsNamedBesideComIsError()
{
    // Another program has the unit's device open, without a lock: the window refuses it as
    // it refuses any port that does not open, and names the program with its process.
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QProcess holder;
    holder.start(QStringLiteral(TALVIMO_DEVICE_HOLDER), {"--open", unit.devicePath()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));
    const QString byHolder =
        QStringLiteral("talvimo-test-device-holder (pid %1)").arg(holder.processId());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    selector()->setEditText(unit.devicePath());
    m_window->findChild<QPushButton *>("btn_down")->click();
    const QString status = bar()->panelText(kStatusPanel);
    const QString reason = bar()->panelToolTip(kStatusPanel);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(5000));

    QCOMPARE(status, QStringLiteral("Com Is Error"));
    QVERIFY2(reason.startsWith(QStringLiteral("in use: %1 is open in another program, %2")
                                   .arg(unit.devicePath(), byHolder)),
             qPrintable(reason));
    QCOMPARE(unit.received(), QByteArray());
}

void TestWindowPorts::toolsMenuDiagnosesThePortAndOpensTheTraces()
{
    QMenu *menu = m_window->toolsMenu().menu();
    QAction *diagnose = nullptr;
    QAction *traces = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Diagnose Port\u2026"))
            diagnose = action;
        if (action->text() == QStringLiteral("Open Traces Folder"))
            traces = action;
    }
    QVERIFY(diagnose && traces);

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    traces->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(traceDirectory())});
    QVERIFY(traceDirectory().startsWith(qEnvironmentVariable("TALVIMO_CACHE_DIR")));

    // The doctor's report on the port the selector names.
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    selector()->setEditText(unit.devicePath());
    QString report, verdict;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<DiagnoseDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<DiagnoseDialog *>(QApplication::activeModalWidget());
        report = dialog->reportText();
        verdict = dialog->findChild<QLabel *>("lbl_verdict")->text();
        dialog->reject();
    });
    diagnose->trigger();
    QVERIFY2(report.contains(QLatin1String("The port opens.")), qPrintable(report));
    QVERIFY(report.contains(unit.devicePath()));
    QCOMPARE(verdict, QStringLiteral("Port \"%1\" opens.").arg(unit.devicePath()));
}

void TestWindowPorts::traceThatCannotBeKeptIsSaid()
{
    // The cache folder cannot be made: a file stands where one of its folders would.
    const QString blocker = m_home.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    qputenv("TALVIMO_CACHE_DIR", (blocker + QStringLiteral("/cache")).toLocal8Bit());
    m_window = std::make_unique<Tfrm_mset>();
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    answerBoxes();

    selector()->setEditText(unit.devicePath());
    m_window->findChild<QPushButton *>("btn_down")->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes, QStringList{"DownLoad Success"}, 15000);
    // Where a backup that was not saved is said; the transfer itself succeeded.
    QTRY_VERIFY2_WITH_TIMEOUT(
        bar()->panelText(kStatusPanel).startsWith(QLatin1String("The trace was not kept: ")),
        qPrintable(bar()->panelText(kStatusPanel)), 2000);
    QVERIFY2(bar()->panelText(kStatusPanel).contains(QLatin1String("is not a folder")),
             qPrintable(bar()->panelText(kStatusPanel)));
}

QTEST_MAIN(TestWindowPorts)
#include "tst_windowports.moc"
