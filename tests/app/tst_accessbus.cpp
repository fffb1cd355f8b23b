// The window and its dialogs as a screen reader gets them: through the accessibility bus
// (AT-SPI), read by pyatspi, the library Orca is built on. A display (Xvfb) and a session
// bus of the test's own; the window in a program of its own (accessbus_probe) with Qt's
// accessibility on; a reader (accessbus_read.py) in a third. Every name Qt's own tree
// holds arrives on the bus, every control that takes the keyboard has a name of its own,
// the captions are the labels of their fields, and the changes of the lamps and the
// message are announced.
#include "TestHome.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3"); // Debian's, which has pyatspi
const QString kWindowTitle = QStringLiteral("Talvimo Configurator Ver1.00");

// The next whole line the process writes, waiting at most `ms`; empty if none came.
QByteArray nextLine(QProcess &process, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!process.canReadLine()) {
        if (process.state() == QProcess::NotRunning || deadline.hasExpired() ||
            !process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            return process.canReadLine() ? process.readLine().trimmed() : QByteArray();
    }
    return process.readLine().trimmed();
}

// Ends a process this test started: politely, then for good.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

class TestAccessBus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void namesArrive_data();
    void namesArrive();

private:
    std::unique_ptr<TestHome> m_home;
    QProcess m_display;
    QProcess m_bus;
    QProcessEnvironment m_environment;
};

void TestAccessBus::initTestCase()
{
    m_home = std::make_unique<TestHome>();
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QProcess check;
    check.start(kPython, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
    const bool pyatspi = check.waitForFinished(30000) &&
                         check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0;
    // What the test needs is installed by `scripts/install-deps --tests`: its absence is a
    // fault of the machine's set-up, not a reason to pass.
    QVERIFY2(!xvfb.isEmpty() && !daemon.isEmpty() && pyatspi,
             "Xvfb, dbus-daemon or python3-pyatspi missing: run scripts/install-deps --tests");

    // A display of the test's own: Xvfb picks a free number and tells it.
    m_display.start(xvfb,
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const QByteArray display = nextLine(m_display, 20000);
    if (display.isEmpty() || display.toInt() < 0) {
        const QByteArray why = m_display.readAllStandardError();
        stop(m_display);
        QSKIP(qPrintable(QStringLiteral("no display for the accessibility bus: Xvfb cannot "
                                        "start here (%1)")
                             .arg(QString::fromLocal8Bit(why).trimmed())));
    }
    // A session bus of the test's own; the accessibility bus starts on it when asked for.
    m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1")});
    const QByteArray address = nextLine(m_bus, 20000);
    if (address.isEmpty()) {
        const QByteArray why = m_bus.readAllStandardError();
        stop(m_bus);
        stop(m_display);
        QSKIP(qPrintable(QStringLiteral("the session bus cannot start here (%1)")
                             .arg(QString::fromLocal8Bit(why).trimmed())));
    }

    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), u':' + QString::fromLatin1(display));
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address));
    m_environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    m_environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt publishes its tree as it does for a screen reader, without one running.
    m_environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->path());
}

void TestAccessBus::cleanupTestCase()
{
    // The accessibility bus and its registry leave with the session bus they started on.
    stop(m_bus);
    stop(m_display);
}

void TestAccessBus::namesArrive_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("title");
    QTest::newRow("window") << QString() << kWindowTitle;
    QTest::newRow("Diagnose Port") << "diagnose"
                                   << "Diagnose Port";
    QTest::newRow("About") << "about"
                           << "About Talvimo Configurator";
    QTest::newRow("Compare with Profile") << "comparison"
                                          << "Compare with Profile";
}

void TestAccessBus::namesArrive()
{
    QFETCH(QString, dialog);
    QFETCH(QString, title);

    // A screen reader listening for changes from its start, for the window: before the
    // program starts, so that the program knows from its start that it is listened to.
    const bool window = dialog.isEmpty();
    const QStringList announced = {QStringLiteral("Serial port status: Port open"),
                                   QStringLiteral("Information: Com Is Error")};
    const QString pidFile = m_home->path() + QStringLiteral("/probe.pid");
    QFile::remove(pidFile);
    QProcess reader;
    reader.setProcessEnvironment(m_environment);
    auto endReader = qScopeGuard([&reader] { stop(reader); });
    auto startReader = [&](qint64 pid) {
        QStringList arguments = {QStringLiteral(TALVIMO_ACCESSBUS_READER),
                                 window ? pidFile : QString::number(pid), title};
        if (window)
            arguments << QStringLiteral("--events") << announced;
        reader.start(kPython, arguments);
    };
    if (window) {
        startReader(0);
        QCOMPARE(nextLine(reader, 60000), QByteArray("listening"));
    }

    QProcess probe;
    probe.setProcessEnvironment(m_environment);
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(QStringLiteral(TALVIMO_ACCESSBUS_PROBE),
                dialog.isEmpty() ? QStringList() : QStringList{QStringLiteral("--dialog"), dialog});
    auto end = qScopeGuard([&probe] {
        probe.write("quit\n");
        probe.waitForBytesWritten(5000);
        if (!probe.waitForFinished(10000))
            stop(probe);
    });
    QVERIFY2(probe.waitForStarted(30000), qPrintable(probe.errorString()));
    const QJsonObject own = QJsonDocument::fromJson(nextLine(probe, 60000)).object();
    QCOMPARE(nextLine(probe, 10000), QByteArray("ready"));
    QCOMPARE(own.value(QStringLiteral("title")).toString(), title);
    if (window) {
        QSaveFile pid(pidFile); // whole or not at all, for the reader waiting on it
        QVERIFY(pid.open(QIODevice::WriteOnly));
        pid.write(QByteArray::number(probe.processId()));
        QVERIFY(pid.commit());
    } else {
        startReader(probe.processId());
    }

    const QByteArray read = nextLine(reader, 90000);
    const QJsonObject bus = QJsonDocument::fromJson(read).object();
    QVERIFY2(!bus.contains(QStringLiteral("error")) && bus.contains(QStringLiteral("objects")),
             read.isEmpty() ? reader.readAllStandardError().constData() : read.constData());

    // Every name Qt's tree holds arrives on the bus, and no other.
    QStringList ownNames;
    for (const QJsonValue &name : own.value(QStringLiteral("names")).toArray())
        ownNames << name.toString();
    QStringList busNames;
    QList<QJsonObject> objects;
    for (const QJsonValue &value : bus.value(QStringLiteral("objects")).toArray()) {
        const QJsonObject object = value.toObject();
        objects << object;
        if (object.value(QStringLiteral("visible")).toBool())
            busNames << object.value(QStringLiteral("name")).toString();
    }
    ownNames.sort();
    busNames.sort();
    QStringList onlyOnBus = busNames, onlyOwn = ownNames;
    for (const QString &name : ownNames)
        onlyOnBus.removeOne(name);
    for (const QString &name : busNames)
        onlyOwn.removeOne(name);
    QVERIFY2(onlyOnBus.isEmpty() && onlyOwn.isEmpty(),
             qPrintable(QStringLiteral("only on the bus: %1\nonly in Qt's tree: %2")
                            .arg(onlyOnBus.join(u'|'), onlyOwn.join(u'|'))));

    // What Tab reaches has a name, and no two the same. A combo box is named by its text on
    // Linux and labelled by its caption; its text box, which takes its keyboard, carries the
    // name. Items of lists and tables are reached with the arrows.
    QHash<QString, QString> seen;
    QStringList problems;
    int focusable = 0;
    for (const QJsonObject &object : objects) {
        const QString role = object.value(QStringLiteral("role")).toString();
        if (!object.value(QStringLiteral("showing")).toBool() ||
            !object.value(QStringLiteral("focusable")).toBool() || role == u"combo box" ||
            role == u"list item" || role == u"table cell" || role == u"label")
            continue;
        ++focusable;
        const QString name = object.value(QStringLiteral("name")).toString();
        if (name.trimmed().isEmpty())
            problems << QStringLiteral("a %1 without a name").arg(role);
        else if (seen.contains(name))
            problems << QStringLiteral("two named \"%1\": %2 and %3").arg(name, seen[name], role);
        seen.insert(name, role);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(focusable >= 2);
    if (!window)
        return;
    QCOMPARE(focusable, 56 + 1 + 5); // the settings, the port's text box, the buttons

    auto find = [&objects](const QString &name) {
        for (const QJsonObject &object : objects) {
            if (object.value(QStringLiteral("name")).toString() == name)
                return object;
        }
        return QJsonObject();
    };
    auto labels = [](const QJsonObject &object) {
        QStringList list;
        for (const QJsonValue &label : object.value(QStringLiteral("labels")).toArray())
            list << label.toString();
        return list;
    };
    const QJsonObject dial = find(QStringLiteral("Alarm dial number 3"));
    QCOMPARE(dial.value(QStringLiteral("role")).toString(), QStringLiteral("text"));
    QVERIFY2(labels(dial).contains(QStringLiteral("Alarm Dial No.3")),
             qPrintable(labels(dial).join(u'|')));
    QVERIFY(dial.value(QStringLiteral("description")).toString().contains(u"20 digits"));
    const QJsonObject sms = find(QStringLiteral("SMS text for the 1st panic button"));
    QCOMPARE(sms.value(QStringLiteral("description")).toString(),
             QStringLiteral("Up to 63 characters."));
    QCOMPARE(find(QStringLiteral("Watchdog zone 2, start hour"))
                 .value(QStringLiteral("role"))
                 .toString(),
             QStringLiteral("text"));
    QCOMPARE(find(QStringLiteral("Serial port status: Port closed"))
                 .value(QStringLiteral("role"))
                 .toString(),
             QStringLiteral("label"));
    QVERIFY(!find(QStringLiteral("Communication: Line quiet")).isEmpty());
    QCOMPARE(find(QStringLiteral("Tools")).value(QStringLiteral("role")).toString(),
             QStringLiteral("push button"));

    // A screen reader hears the port lamp turn green and the message panel change.
    probe.write("port-open\nstatus Com Is Error\n");
    QVERIFY(probe.waitForBytesWritten(10000));
    const QJsonObject heard = QJsonDocument::fromJson(nextLine(reader, 30000)).object();
    QStringList names;
    for (const QJsonValue &name : heard.value(QStringLiteral("heard")).toArray())
        names << name.toString();
    for (const QString &name : announced)
        QVERIFY2(names.contains(name), qPrintable(names.join(u'|')));
}

QTEST_GUILESS_MAIN(TestAccessBus)
#include "tst_accessbus.moc"
