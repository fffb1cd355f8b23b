// Ctrl+C and Ctrl+Break on Windows reach the event loop as SIGINT and SIGBREAK, with the
// exit statuses a shell expects; a request the watch does not take, or one after the watch
// has ended, goes on to the handler before it.
#include "core/ConsoleSignals.h"

#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <csignal>
#include <windows.h>

using namespace talvimo;

namespace {

// The handler that was there before the watch: it keeps the test alive.
std::atomic<int> before{0};

BOOL WINAPI beforeTheWatch(DWORD controlType)
{
    before.fetch_add(1);
    return controlType == CTRL_C_EVENT || controlType == CTRL_BREAK_EVENT;
}

} // namespace

class tst_ConsoleSignalsWin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aRequestArrivesAsItsSignal_data();
    void aRequestArrivesAsItsSignal();
    void aRequestBetweenTwoLoopsIsDeliveredPending();
    void aRequestNotWatchedGoesOn();
    void afterTheWatchRequestsGoOn();
    void oneWatchAtATime();
    void namesAndExitStatuses();
};

void tst_ConsoleSignalsWin::initTestCase()
{
    // The requests go to every program of a console: a console of the test's own, so that
    // they reach nothing else.
    ::FreeConsole();
    if (!::AllocConsole())
        QSKIP("No console can be had here.");
    QVERIFY(::SetConsoleCtrlHandler(beforeTheWatch, TRUE));
}

void tst_ConsoleSignalsWin::aRequestArrivesAsItsSignal_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("Ctrl+C") << int(CTRL_C_EVENT) << SIGINT;
    QTest::newRow("Ctrl+Break") << int(CTRL_BREAK_EVENT) << SIGBREAK;
}

void tst_ConsoleSignalsWin::aRequestArrivesAsItsSignal()
{
    QFETCH(int, event);
    QFETCH(int, signalNumber);
    ConsoleSignals watch;
    QVERIFY2(watch.watching(), qPrintable(watch.error()));
    QVERIFY(ConsoleSignals::stopRequests().contains(signalNumber));
    QSignalSpy received(&watch, &ConsoleSignals::received);
    const int earlier = before.load();
    if (!::GenerateConsoleCtrlEvent(DWORD(event), 0))
        QSKIP("This console does not send the event (wine sends Ctrl+C alone).");
    QVERIFY(received.wait(5000));
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.at(0).at(0).toInt(), signalNumber);
    QCOMPARE(before.load(), earlier); // taken, not passed on
}

void tst_ConsoleSignalsWin::aRequestBetweenTwoLoopsIsDeliveredPending()
{
    ConsoleSignals watch;
    QSignalSpy received(&watch, &ConsoleSignals::received);
    QVERIFY(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    // Without the event loop: handed on when asked for.
    QTRY_VERIFY_WITH_TIMEOUT((watch.deliverPending(), received.size() == 1), 5000);
    QCOMPARE(received.at(0).at(0).toInt(), SIGINT);
    watch.deliverPending();
    QCOMPARE(received.size(), 1); // once
}

void tst_ConsoleSignalsWin::aRequestNotWatchedGoesOn()
{
    ConsoleSignals watch({SIGTERM});
    QVERIFY(watch.watching());
    QSignalSpy received(&watch, &ConsoleSignals::received);
    const int earlier = before.load();
    QVERIFY(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    QTRY_COMPARE_WITH_TIMEOUT(before.load(), earlier + 1, 5000);
    QCOMPARE(received.size(), 0);
}

void tst_ConsoleSignalsWin::afterTheWatchRequestsGoOn()
{
    auto watch = std::make_unique<ConsoleSignals>();
    QVERIFY(watch->watching());
    watch.reset();
    const int earlier = before.load();
    QVERIFY(::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    QTRY_COMPARE_WITH_TIMEOUT(before.load(), earlier + 1, 5000);
}

void tst_ConsoleSignalsWin::oneWatchAtATime()
{
    ConsoleSignals first;
    QVERIFY(first.watching());
    ConsoleSignals second;
    QVERIFY(!second.watching());
    QVERIFY(!second.error().isEmpty());
}

void tst_ConsoleSignalsWin::namesAndExitStatuses()
{
    QCOMPARE(ConsoleSignals::name(SIGINT), QStringLiteral("SIGINT"));
    QCOMPARE(ConsoleSignals::name(SIGBREAK), QStringLiteral("SIGBREAK"));
    QCOMPARE(ConsoleSignals::name(SIGTERM), QStringLiteral("SIGTERM"));
    QCOMPARE(ConsoleSignals::exitStatus(SIGINT), 130); // as a shell counts Ctrl+C
    QCOMPARE(ConsoleSignals::exitStatus(SIGTERM), 143);
}

QTEST_GUILESS_MAIN(tst_ConsoleSignalsWin)
#include "tst_consolesignals_win.moc"
