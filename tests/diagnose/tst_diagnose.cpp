// The port list and the port doctor's judgement: the advice a user without access gets,
// and the reasons it finds for a port that does not open, on pseudo-terminals.

#include "PtyUnit.h"
#include "diagnose/DeviceAccess.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/PortList.h"
#include "link/SerialLink.h"

#include <QtTest>

using namespace talvimo;

// Registers PortProblem with Qt's meta-type system so it can be a column type in the data table of
// reasonsOnPseudoTerminals and be read back by QFETCH.
Q_DECLARE_METATYPE(talvimo::PortProblem)

namespace {

// Builds a port entry as the machine lists it: the name is the device path itself and the
// description is given. Vendor and product ids are left unset, so callers add them, as the USB
// entry below does.
PortEntry machinePort(const char *device, const char *description)
{
    PortEntry entry;
    entry.device = QString::fromLatin1(device);
    entry.name = entry.device;
    entry.description = QString::fromLatin1(description);
    return entry;
}

} // namespace

class tst_Diagnose : public QObject
{
    Q_OBJECT

private slots:
    void portListPutsTheFiveFirst();
    void permissionAdvice_data();
    void permissionAdvice();
    void rootNeedsNoGroup_data();
    void rootNeedsNoGroup();
    void reasonsOnPseudoTerminals_data();
    void reasonsOnPseudoTerminals();
};

// Three machine ports go in, the first of them /dev/ttyS0. The five com names come out first, and
// the first of them stands for /dev/ttyS0. The other two follow in the order given.
void tst_Diagnose::portListPutsTheFiveFirst()
{
    PortEntry usb = machinePort("/dev/ttyUSB0", "FT232R USB UART");
    usb.vendorId = 0x0403;
    usb.productId = 0x6001;
    const QList<PortEntry> ports =
        portList({machinePort("/dev/ttyS0", ""), usb, machinePort("/dev/ttyACM1", "")});
    QStringList names, labels;
    for (const PortEntry &port : ports) {
        names << port.name;
        labels << port.label();
    }
    // The machine's first serial port is com1 already: it is not listed twice.
    QCOMPARE(names,
             QStringList({"com1", "com2", "com3", "com4", "com5", "/dev/ttyUSB0", "/dev/ttyACM1"}));
    // Past the five com entries, a port with a description is labelled by its base name, a dash
    // and the description; one without a description keeps its full path.
    QCOMPARE(labels.mid(5),
             QStringList({QStringLiteral("ttyUSB0 \u2014 FT232R USB UART"), "/dev/ttyACM1"}));
    // Each id prints as four hex digits, vendor before product; an entry with no ids set gives an
    // empty id.
    QCOMPARE(ports.at(5).usbId(), QStringLiteral("0403:6001"));
    QCOMPARE(ports.at(6).usbId(), QString());
    QCOMPARE(ports.first().device, QStringLiteral("/dev/ttyS0"));
}

// Each row sets whether the mode lets the group read and write, whether the user is in the group
// in the database and in this process, whether the device is a USB adapter, and the installed
// rule's path, empty when there is none. said and notSaid list the phrases the advice must and
// must not contain.
void tst_Diagnose::permissionAdvice_data()
{
    QTest::addColumn<bool>("groupMay");
    QTest::addColumn<bool>("inDatabase");
    QTest::addColumn<bool>("inProcess");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("notSaid");
    const QString rule = QStringLiteral("/usr/lib/udev/rules.d/70-talvimo-usb-serial.rules");
    QTest::newRow("not in the group")
        << true << false << false << true << QString()
        << QStringList{"crw-rw---- root:dialout",
                       "only root and the members of the group dialout may open it",
                       "alice is not in dialout: neither in the group database nor in this "
                       "program's groups",
                       "sudo usermod -aG dialout alice",
                       "then log out and in again",
                       "a new group takes effect only after logging in again",
                       "70-talvimo-usb-serial.rules",
                       "it is not installed here"}
        << QStringList{"yet the system refuses"};
    // In the database but not yet in this process: the advice is to log in again, and adding the
    // user to the group is not offered.
    QTest::newRow("joined, not logged in again")
        << true << true << false << true << rule
        << QStringList{"alice is in dialout in the group database, but not in this program's "
                       "groups",
                       "log out and in again", "it is installed",
                       "once the adapter is plugged in again"}
        << QStringList{"usermod"};
    // In both and not a USB adapter: the advice says that the system refuses and why the rule does
    // not apply, with no group step.
    QTest::newRow("in the group, refused all the same")
        << true << true << true << false << rule
        << QStringList{"yet the system refuses", "it is installed, but /dev/ttyUSB0 is no USB "
                                                 "adapter"}
        << QStringList{"usermod", "log out"};
    // The group has no rights here, so the advice speaks of the owner and the uaccess tag instead
    // of usermod.
    QTest::newRow("only the owner may")
        << false << false << false << true << QString()
        << QStringList{"only its owner, root, may read and write it", "TAG+=\"uaccess\""}
        << QStringList{"usermod"};
}

void tst_Diagnose::permissionAdvice()
{
    QFETCH(bool, groupMay);
    QFETCH(bool, inDatabase);
    QFETCH(bool, inProcess);
    QFETCH(bool, usb);
    QFETCH(QString, rule);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    DeviceAccess access;
    access.exists = access.characterDevice = true;
    access.owner = QStringLiteral("root");
    access.group = QStringLiteral("dialout");
    access.modeText = groupMay ? QStringLiteral("crw-rw----") : QStringLiteral("crw-------");
    access.groupMay = groupMay;
    GroupMembership membership{QStringLiteral("alice"), QStringLiteral("dialout"), inDatabase,
                               inProcess};
    const QString advice =
        talvimo::permissionAdvice(QStringLiteral("/dev/ttyUSB0"), access, membership, usb, rule);
    QVERIFY(advice.startsWith(QLatin1String("permission denied: /dev/ttyUSB0")));
    for (const QString &text : said)
        QVERIFY2(advice.contains(text), qPrintable(advice));
    for (const QString &text : notSaid)
        QVERIFY2(!advice.contains(text), qPrintable(advice));
}

void tst_Diagnose::rootNeedsNoGroup_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("mayOpen");
    QTest::addColumn<QString>("note");
    QTest::newRow("only the owner may, and root is refused")
        << "crw-------" << false
        << "root may not read and write it: the system refuses root itself";
    QTest::newRow("the group may, and root is refused")
        << "crw-rw----" << false
        << "root may not read and write it: the system refuses root itself";
    QTest::newRow("root opens it") << "crw-------" << true << "root may open any device";
}

// Root is no member of a group it needs, and cannot become more root than it is: neither
// the doctor's findings nor its advice talk of groups, owners or logging in again.
void tst_Diagnose::rootNeedsNoGroup()
{
    QFETCH(QString, mode);
    QFETCH(bool, mayOpen);
    QFETCH(QString, note);
    DeviceAccess access;
    access.exists = access.characterDevice = true;
    access.owner = access.group = QStringLiteral("root");
    access.modeText = mode;
    // Only the mode crw-rw---- lets the group read and write, so groupMay follows the row's mode
    // text.
    access.groupMay = mode == u"crw-rw----";
    access.root = true;
    access.ownerIsUs = true;
    access.mayOpen = mayOpen;
    const GroupMembership membership{QStringLiteral("root"), QStringLiteral("root"), false, false};
    QCOMPARE(accessNote(access, membership), note);
    // A device that root may open needs no advice, so only the note is checked.
    if (mayOpen)
        return;
    const QString advice = talvimo::permissionAdvice(QStringLiteral("/dev/ttyUSB0"), access,
                                                     membership, true, QString());
    // The advice names the device and its mode, e.g. "permission denied: /dev/ttyUSB0 is
    // crw-------".
    QVERIFY2(advice.startsWith(QLatin1String("permission denied: /dev/ttyUSB0 is ") + mode),
             qPrintable(advice));
    QVERIFY2(advice.contains(QLatin1String("the system refuses root itself")), qPrintable(advice));
    // Phrases from the advice for ordinary users: group membership, logging in again and the
    // uaccess tag. None of them may appear for root.
    for (const char *never :
         {"Use it as", "usermod", "group database", "log out", "uaccess", "members of the group"})
        QVERIFY2(!advice.contains(QLatin1String(never)), qPrintable(advice));
}

// LINK and DIR are placeholders because the symbolic link and the temporary folder are known only
// when the test runs. The free row's empty start matches any reason.
void tst_Diagnose::reasonsOnPseudoTerminals_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<PortProblem>("problem");
    QTest::addColumn<QString>("reasonStart");
    QTest::newRow("free") << "free" << PortProblem::None << QString();
    QTest::newRow("held by this program under another name")
        << "held" << PortProblem::InUse << "in use: LINK: this program is using it";
    QTest::newRow("missing") << "missing" << PortProblem::Missing
                             << "no such device: DIR/no-such-port. ";
    QTest::newRow("a file") << "file" << PortProblem::NotSerial
                            << "not a serial device: DIR/plain-file is a file.";
}

// Opens a pseudo-terminal and reaches it through a symbolic link named unit in a temporary folder.
// The missing and file rows ask about other paths in that folder instead.
void tst_Diagnose::reasonsOnPseudoTerminals()
{
    QFETCH(QString, setup);
    QFETCH(PortProblem, problem);
    QFETCH(QString, reasonStart);
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("unit"));
    QVERIFY(QFile::link(unit.devicePath(), link));
    QString port = link;
    // Declared outside the branch so that, in the held row, the device stays open by its real path
    // until the test returns, while the doctor is asked about the link.
    SerialLink holder;
    if (setup == u"held")
        QVERIFY(holder.open(unit.devicePath()));
    if (setup == u"missing")
        port = dir.filePath(QStringLiteral("no-such-port"));
    if (setup == u"file") {
        port = dir.filePath(QStringLiteral("plain-file"));
        // Opening the file for writing creates it empty. It is closed when the block ends, before
        // the diagnosis.
        QFile file(port);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // In the missing row, for example, the reason must start with "no such device: ", then the
    // folder's path and "/no-such-port. ".
    reasonStart.replace(QLatin1String("LINK"), link).replace(QLatin1String("DIR"), dir.path());

    // opens holds only when no problem is found. device repeats the path as given, and canonical
    // resolves the link to the pseudo-terminal's own path.
    const PortDiagnosis full = diagnosePort(port);
    QCOMPARE(full.problem, problem);
    QCOMPARE(full.opens, problem == PortProblem::None);
    QVERIFY2(full.reason.startsWith(reasonStart), qPrintable(full.reason));
    QCOMPARE(full.device, port);
    // Only the free and held rows point at the pseudo-terminal, so only they have a canonical path
    // to compare.
    if (setup != u"missing" && setup != u"file")
        QCOMPARE(full.canonical, unit.devicePath());

    // After a failed open, the same reason without opening the port again.
    if (problem != PortProblem::None) {
        // When the checks find a cause, the system message is ignored: the reason matches the full
        // diagnosis, and tried stays false.
        const PortDiagnosis quick = explainOpenFailure(port, QStringLiteral("whatever"));
        QCOMPARE(quick.problem, problem);
        QCOMPARE(quick.reason, full.reason);
        QVERIFY(!quick.tried);
    } else {
        // Nothing the checks find: the system's own message is the reason.
        const PortDiagnosis quick =
            explainOpenFailure(port, QStringLiteral("Inappropriate ioctl for device"));
        QCOMPARE(quick.problem, PortProblem::Other);
        // For example "<folder>/unit does not open: Inappropriate ioctl for device": the port as
        // given, then the message.
        QCOMPARE(quick.reason,
                 QStringLiteral("%1 does not open: Inappropriate ioctl for device").arg(port));
    }
}

QTEST_GUILESS_MAIN(tst_Diagnose)
#include "tst_diagnose.moc"
