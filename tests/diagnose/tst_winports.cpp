// The Windows port list and port doctor, on COM ports that wine maps onto simulated units'
// pseudo-terminals (tests/link/wine-link-check.sh sets them up and names them in
// TALVIMO_TEST_COM and TALVIMO_TEST_COM_SPLIT, TALVIMO_TEST_COM_TWICE,
// TALVIMO_TEST_COM_VANISH). Wine lists in the registry's device map the ports its own
// configuration names (HKLM\Software\Wine\Ports) and the machine's serial devices it
// finds; its device manager knows none of them, so they come without a description.

#include "diagnose/PortDoctor.h"
#include "diagnose/PortList.h"
#include "link/PortName.h"
#include "link/SerialLink.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

// Checks the Windows port list and port diagnosis against COM ports named in environment
// variables, read through port() and testPorts() in one fixed order. Each test first builds a
// situation: the port free, held by a SerialLink in this process, held by a Holder child process,
// a name no port has, or a plain file or folder. It then compares what machinePorts, portList,
// diagnosePort, explainOpenFailure or portAccessText report with expected text. Declaring
// PortProblem as a metatype lets it serve as a data column in reasons and openFailureExplained.
Q_DECLARE_METATYPE(talvimo::PortProblem)

namespace {

// Yields the variable's value as set, with nothing appended or checked.
QString port(const char *variable)
{
    return qEnvironmentVariable(variable);
}

// Each value goes through windowsPortName, so the list holds device names in the form the port
// list reports; initTestCase checks every entry is non-empty before any other test runs.
QStringList testPorts()
{
    QStringList ports;
    for (const char *variable : {"TALVIMO_TEST_COM", "TALVIMO_TEST_COM_SPLIT",
                                 "TALVIMO_TEST_COM_TWICE", "TALVIMO_TEST_COM_VANISH"})
        ports << windowsPortName(port(variable));
    return ports;
}

// Keeps the list's order, so an index into the result is also an index into `ports`;
// machineListsTheMappedPorts relies on this to get the entry back with indexOf.
QStringList devices(const QList<PortEntry> &ports)
{
    QStringList names;
    for (const PortEntry &entry : ports)
        names << entry.device;
    return names;
}

// Returns the first finding for `check`. When there is none, it returns a text naming the check
// rather than an empty string, so a failed QCOMPARE shows which finding was absent.
QString checked(const PortDiagnosis &d, const QString &check)
{
    for (const PortDiagnosis::Finding &finding : d.findings)
        if (finding.check == check)
            return finding.text;
    return QStringLiteral("(no %1 finding)").arg(check);
}

// This program's transfer in another process, holding the port.
class Holder
{
public:
    // Starts win_port_holder.exe from the test binary's folder with the port as its argument. It
    // allows ten seconds each for the start and the first output, and counts the port as held only
    // when that first line reads "held".
    bool start(const QString &port)
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/win_port_holder.exe", {port});
        return m_process.waitForStarted(10000) && m_process.waitForReadyRead(10000) &&
               m_process.readLine().trimmed() == "held";
    }
    // Closes the child's input and gives it ten seconds to end before killing it, so each test
    // that declares a Holder lets go of its child when it leaves scope.
    ~Holder()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

private:
    QProcess m_process;
};

} // namespace

class tst_WinPorts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void machineListsTheMappedPorts();
    void specifiedPortsComeFirst();
    void portThatOpens();
    void reasons_data();
    void reasons();
    void openFailureExplained_data();
    void openFailureExplained();
    void accessWithoutOpening_data();
    void accessWithoutOpening();
};

// Stops the whole run here rather than letting every later test fail on an empty port name.
void tst_WinPorts::initTestCase()
{
    for (const QString &name : testPorts())
        QVERIFY2(!name.isEmpty(), "the test ports are not set: run tests/link/wine-link-check.sh");
}

void tst_WinPorts::machineListsTheMappedPorts()
{
    const QList<PortEntry> machine = machinePorts();
    const QStringList found = devices(machine);
    for (const QString &name : testPorts()) {
        QVERIFY2(found.contains(name), qPrintable(found.join(u' ')));
        // The entry is found by the same index, since devices keeps the list's order.
        const PortEntry &entry = machine.at(found.indexOf(name));
        QCOMPARE(entry.name, name); // what the port selector takes
        QVERIFY(!entry.specified);
        QCOMPARE(entry.usbId(), QString()); // wine's device manager knows nothing of it
    }
    // In natural order: COM9 before COM10, whatever the registry's order.
    QStringList sorted = found;
    // mid(3) drops the three-letter prefix: "COM9" gives 9 and "COM10" gives 10, so COM9 sorts
    // first, where a plain string sort would put COM10 ahead.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return a.mid(3).toInt() < b.mid(3).toInt();
    });
    QCOMPARE(found, sorted);
}

void tst_WinPorts::specifiedPortsComeFirst()
{
    // The first five entries carry lower-case names but upper-case device names, so the two are
    // compared separately.
    const QList<PortEntry> ports = portList();
    QStringList names;
    for (const PortEntry &entry : ports)
        names << entry.name;
    QCOMPARE(names.mid(0, 5), QStringList({"com1", "com2", "com3", "com4", "com5"}));
    QCOMPARE(devices(ports).mid(0, 5), QStringList({"COM1", "COM2", "COM3", "COM4", "COM5"}));
    // A port of the machine that com1..com5 name already is not listed again: wine makes
    // COM1 of the machine's first serial device.
    const QStringList rest = devices(ports.mid(5));
    for (const char *device : {"COM1", "COM2", "COM3", "COM4", "COM5"})
        QVERIFY2(!rest.contains(QLatin1String(device)), qPrintable(rest.join(u' ')));
    for (const QString &name : testPorts())
        QVERIFY2(rest.contains(name), qPrintable(rest.join(u' ')));
}

void tst_WinPorts::portThatOpens()
{
    const QString name = port("TALVIMO_TEST_COM");
    // The name is given in lower case; the checks below expect the device in windowsPortName's
    // form, and the "port" finding to quote the name as typed.
    const PortDiagnosis d = diagnosePort(name.toLower());
    QCOMPARE(d.problem, PortProblem::None);
    QVERIFY(d.tried);
    QVERIFY(d.opens);
    QCOMPARE(d.device, windowsPortName(name));
    QCOMPARE(checked(d, "port"), QStringLiteral("%1 names %2").arg(name.toLower(), d.device));
    QCOMPARE(checked(d, "device"), d.device);
    QCOMPARE(checked(d, "locks"), QStringLiteral("none"));
    QCOMPARE(checked(d, "open"), QStringLiteral("yes"));
    QVERIFY2(d.reportText().endsWith(QLatin1String("\nThe port opens.\n")),
             qPrintable(d.reportText()));
}

void tst_WinPorts::reasons_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<PortProblem>("problem");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("missing") << "missing" << PortProblem::Missing
                             << "no such port: COM199. The ports this machine has: ";
    QTest::newRow("held by this program")
        << "held here" << PortProblem::InUse
        << "in use: PORT: this program is using it (a transfer is under way).";
    QTest::newRow("held by another run of this program")
        << "held elsewhere" << PortProblem::InUse
        << "in use: PORT: another run of this program is using it for a transfer.";
    QTest::newRow("a file") << "file" << PortProblem::NotSerial
                            << "not a serial device: FILE is a file.";
    QTest::newRow("a folder") << "folder" << PortProblem::NotSerial
                              << "not a serial device: FOLDER is a folder.";
}

void tst_WinPorts::reasons()
{
    QFETCH(QString, setup);
    QFETCH(PortProblem, problem);
    QFETCH(QString, reasonStart);
    const QString name = port("TALVIMO_TEST_COM");
    QTemporaryDir dir;
    const QString file = QDir::toNativeSeparators(dir.filePath(QStringLiteral("plain-file")));
    const QString folder = QDir::toNativeSeparators(dir.path());
    QString examined = name;
    SerialLink here;
    Holder elsewhere;
    if (setup == u"missing")
        examined = QStringLiteral("COM199");
    if (setup == u"held here")
        QVERIFY(here.open(name));
    if (setup == u"held elsewhere")
        QVERIFY(elsewhere.start(name));
    // The file is created and closed within this block, so no handle of the test's own is open
    // when the diagnosis looks at it.
    if (setup == u"file") {
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        examined = file;
    }
    if (setup == u"folder")
        examined = folder;
    // Replacements that find no placeholder leave the text unchanged, so one chain serves every
    // row.
    reasonStart.replace(QLatin1String("PORT"), windowsPortName(name))
        .replace(QLatin1String("FILE"), file)
        .replace(QLatin1String("FOLDER"), folder);

    const PortDiagnosis full = diagnosePort(examined);
    QCOMPARE(full.problem, problem);
    QVERIFY(!full.opens);
    QVERIFY2(full.reason.startsWith(reasonStart), qPrintable(full.reason));
    // In every row the reason comes without an open attempt, even for a port that is in use.
    QCOMPARE(checked(full, "open"), QStringLiteral("not tried")); // nor was the holder disturbed
    if (setup == u"missing") {
        // The ports it offers instead are those the machine has.
        for (const QString &other : testPorts())
            QVERIFY2(full.reason.contains(other), qPrintable(full.reason));
    }
    if (setup == u"held here") {
        // The transfer holding it goes on undisturbed.
        QSignalSpy got(&here, &Link::chunkReceived);
        // The link that holds the port still writes and receives a reply after the diagnosis, so
        // the diagnosis did not take or break it.
        QVERIFY(here.write(QByteArray::fromHex("0B0701000000"
                                               "0D")));
        QVERIFY(got.wait(5000));
        QCOMPARE(got.first().first().toByteArray(), QByteArray::fromHex("0B0801000001"
                                                                        "03"));
    }

    // After a failed open, the same reason without opening the port.
    const PortDiagnosis quick = explainOpenFailure(examined, QStringLiteral("whatever"));
    QCOMPARE(quick.problem, problem);
    QCOMPARE(quick.reason, full.reason);
    QVERIFY(!quick.tried);
}

void tst_WinPorts::openFailureExplained_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<PortProblem>("problem");
    QTest::addColumn<QString>("reason");
    // Windows does not say which program has a port: the doctor says so, and what to do.
    QTest::newRow("in another program")
        << "in use: PORT is already open in another program" << PortProblem::InUse
        << "in use: PORT is already open in another program. Windows grants a port to one "
           "program at a time and does not tell which program has it. Close the other "
           "programs that may use serial ports (a terminal program, another configurator, a "
           "modem or GPS tool), then try again.";
    QTest::newRow("in another transfer of this program")
        << "in use: PORT is already open for another transfer" << PortProblem::InUse
        << "in use: PORT is already open for another transfer";
    // A message matching neither in-use form is kept word for word behind "PORT does not open: ",
    // with the problem reported as Other.
    QTest::newRow("the system's own words") << "The device is not ready" << PortProblem::Other
                                            << "PORT does not open: The device is not ready";
}

void tst_WinPorts::openFailureExplained()
{
    QFETCH(QString, message);
    QFETCH(PortProblem, problem);
    QFETCH(QString, reason);
    // Both the message and the expected reason get the same device name, so only the text the
    // doctor adds is compared.
    const QString device = windowsPortName(port("TALVIMO_TEST_COM"));
    message.replace(QLatin1String("PORT"), device);
    reason.replace(QLatin1String("PORT"), device);
    const PortDiagnosis d = explainOpenFailure(device, message);
    QCOMPARE(d.problem, problem);
    QCOMPARE(d.reason, reason);
}

void tst_WinPorts::accessWithoutOpening_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("text");
    QTest::newRow("free") << "free"
                          << "yes";
    QTest::newRow("missing") << "missing"
                             << "missing";
    QTest::newRow("held by this program") << "held here"
                                          << "in use: this program";
    QTest::newRow("held by another run") << "held elsewhere"
                                         << "in use: another run of this program";
}

void tst_WinPorts::accessWithoutOpening()
{
    QFETCH(QString, setup);
    QFETCH(QString, text);
    const QString name = port("TALVIMO_TEST_COM");
    SerialLink here;
    Holder elsewhere;
    if (setup == u"held here")
        QVERIFY(here.open(name));
    if (setup == u"held elsewhere")
        QVERIFY(elsewhere.start(name));
    // COM199 is a name none of the mapped ports has, which gives the "missing" text.
    QCOMPARE(portAccessText(setup == u"missing" ? QStringLiteral("COM199") : name), text);
    // Only looked at: a free port is not taken meanwhile.
    if (setup == u"free") {
        SerialLink link;
        // This open succeeds only if portAccessText let go of the port after looking at it.
        QVERIFY(link.open(name));
    }
}

QTEST_GUILESS_MAIN(tst_WinPorts)
#include "tst_winports.moc"
