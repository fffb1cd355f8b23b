// What the Windows port list makes of the device manager's words for a port: its USB
// identity, its serial number and its description. Plain text work, checked on every
// system; and a Windows port in the list as the window shows it.

#include "diagnose/PortList.h"

#include <QtTest>

using namespace talvimo;

class tst_PortInfo : public QObject
{
    Q_OBJECT

private slots:
    void usbIdentity_data();
    void usbIdentity();
    void portDescription_data();
    void portDescription();
    void windowsPortInTheList();
};

void tst_PortInfo::usbIdentity_data()
{
    QTest::addColumn<QStringList>("hardwareIds");
    QTest::addColumn<QString>("instanceId");
    QTest::addColumn<QString>("usbId");
    QTest::addColumn<QString>("serial");
    QTest::newRow("USB CDC adapter")
        << QStringList{"USB\\VID_2341&PID_0043&REV_0001", "USB\\VID_2341&PID_0043"}
        << "USB\\VID_2341&PID_0043\\85736323838351F0A1B2"
        << "2341:0043"
        << "85736323838351F0A1B2";
    QTest::newRow("lower-case hex")
        << QStringList{"USB\\VID_10c4&PID_ea60&REV_0100"} << "USB\\VID_10C4&PID_EA60\\0001"
        << "10c4:ea60"
        << "0001";
    // The bus driver's child: the identity in its own ids, the serial number in its parent.
    QTest::newRow("FTDI's own bus") << QStringList{"FTDIBUS\\COMPORT&VID_0403&PID_6001"}
                                    << "FTDIBUS\\VID_0403+PID_6001+A600EB3LA\\0000"
                                    << "0403:6001"
                                    << "";
    // A device without a serial number gets an instance id the system makes up.
    QTest::newRow("made-up instance")
        << QStringList{"USB\\VID_067B&PID_2303&REV_0300"} << "USB\\VID_067B&PID_2303\\5&2E5A4F8&0&2"
        << "067b:2303"
        << "";
    // One interface of a composite device: the id says MI_00 and no serial number.
    QTest::newRow("one interface of many")
        << QStringList{"USB\\VID_1A86&PID_55D4&MI_00"} << "USB\\VID_1A86&PID_55D4&MI_00\\6&1"
        << "1a86:55d4"
        << "";
    QTest::newRow("identity in the instance id only")
        << QStringList{} << "USB\\VID_0403&PID_6015\\DK0AB1CD"
        << "0403:6015"
        << "DK0AB1CD";
    QTest::newRow("a port of the machine")
        << QStringList{"ACPI\\PNP0501", "*PNP0501"} << "ACPI\\PNP0501\\1"
        << ""
        << "";
    QTest::newRow("nothing") << QStringList{} << ""
                             << ""
                             << "";
}

void tst_PortInfo::usbIdentity()
{
    QFETCH(QStringList, hardwareIds);
    QFETCH(QString, instanceId);
    QFETCH(QString, usbId);
    QFETCH(QString, serial);
    const UsbIdentity identity = talvimo::usbIdentity(hardwareIds, instanceId);
    PortEntry entry;
    entry.vendorId = identity.vendorId;
    entry.productId = identity.productId;
    QCOMPARE(entry.usbId(), usbId);
    QCOMPARE(identity.serialNumber, serial);
}

void tst_PortInfo::portDescription_data()
{
    QTest::addColumn<QString>("friendlyName");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("description");
    QTest::newRow("USB adapter") << "USB Serial Port (COM7)"
                                 << "COM7"
                                 << "USB Serial Port";
    QTest::newRow("two digits") << "Silicon Labs CP210x USB to UART Bridge (COM12)"
                                << "COM12"
                                << "Silicon Labs CP210x USB to UART Bridge";
    QTest::newRow("letter case") << "Communications Port (com1)"
                                 << "COM1"
                                 << "Communications Port";
    QTest::newRow("another port's number") << "USB Serial Port (COM7)"
                                           << "COM17"
                                           << "USB Serial Port (COM7)";
    QTest::newRow("no port in it") << "Prolific USB-to-Serial"
                                   << "COM3"
                                   << "Prolific USB-to-Serial";
    QTest::newRow("no port known") << "USB Serial Port (COM7)"
                                   << ""
                                   << "USB Serial Port (COM7)";
}

void tst_PortInfo::portDescription()
{
    QFETCH(QString, friendlyName);
    QFETCH(QString, port);
    QFETCH(QString, description);
    QCOMPARE(talvimo::portDescription(friendlyName, port), description);
}

void tst_PortInfo::windowsPortInTheList()
{
    // The label shows the port's own name, from a Windows device path too.
    PortEntry port;
    port.name = port.device = QStringLiteral("COM12");
    port.description = QStringLiteral("USB Serial Port");
    QCOMPARE(port.label(), QStringLiteral("COM12 \u2014 USB Serial Port"));
    port.device = QStringLiteral("\\\\.\\COM12");
    QCOMPARE(port.label(), QStringLiteral("COM12 \u2014 USB Serial Port"));
}

QTEST_GUILESS_MAIN(tst_PortInfo)
#include "tst_portinfo.moc"
