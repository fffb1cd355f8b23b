// The names Windows gives its serial ports, taken apart as the Windows link opens and
// locks them. Plain text work, checked on every system.

#include "link/PortName.h"

#include <QtTest>

using namespace talvimo;

class tst_PortName : public QObject
{
    Q_OBJECT

private slots:
    void windowsPortLocation_data();
    void windowsPortLocation();
    void windowsPortName_data();
    void windowsPortName();
};

void tst_PortName::windowsPortLocation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("location");
    // From COM10 on a port opens only in the device namespace; every port opens there.
    QTest::newRow("COM1") << "COM1"
                          << "\\\\.\\COM1";
    QTest::newRow("COM7") << "COM7"
                          << "\\\\.\\COM7";
    QTest::newRow("COM10") << "COM10"
                           << "\\\\.\\COM10";
    QTest::newRow("COM256") << "COM256"
                            << "\\\\.\\COM256";
    QTest::newRow("lower case") << "com12"
                                << "\\\\.\\com12";
    QTest::newRow("a driver's own name") << "CNCA0"
                                         << "\\\\.\\CNCA0";
    // Already a path: as it stands.
    QTest::newRow("in the namespace") << "\\\\.\\COM7"
                                      << "\\\\.\\COM7";
    QTest::newRow("forward slashes") << "//./COM7"
                                     << "//./COM7";
    QTest::newRow("a file") << "C:\\ports\\unit"
                            << "C:\\ports\\unit";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_PortName::windowsPortLocation()
{
    QFETCH(QString, name);
    QFETCH(QString, location);
    QCOMPARE(talvimo::windowsPortLocation(name), location);
}

void tst_PortName::windowsPortName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("port");
    // However it is written, a port has one name: a second transfer under another spelling
    // is refused as in use.
    QTest::newRow("COM7") << "COM7"
                          << "COM7";
    QTest::newRow("com7") << "com7"
                          << "COM7";
    QTest::newRow("Com7") << "Com7"
                          << "COM7";
    QTest::newRow("in the namespace") << "\\\\.\\COM7"
                                      << "COM7";
    QTest::newRow("in the namespace, lower case") << "\\\\.\\com10"
                                                  << "COM10";
    QTest::newRow("Win32 file namespace") << "\\\\?\\COM3"
                                          << "COM3";
    QTest::newRow("forward slashes") << "//./com4"
                                     << "COM4";
    QTest::newRow("a driver's own name") << "\\\\.\\CNCA0"
                                         << "CNCA0";
    QTest::newRow("COM alone") << "COM"
                               << "COM";
    QTest::newRow("not a number") << "com7a"
                                  << "com7a";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_PortName::windowsPortName()
{
    QFETCH(QString, name);
    QFETCH(QString, port);
    QCOMPARE(talvimo::windowsPortName(name), port);
}

QTEST_GUILESS_MAIN(tst_PortName)
#include "tst_portname.moc"
