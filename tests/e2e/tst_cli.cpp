#include "PtyUnit.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "settings/SettingsImage.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace talvimo;

class tst_Cli : public QObject
{
    Q_OBJECT

private slots:
    void downloadsAProfileAndReadsItBack();
    void reportsAPortThatWillNotOpen();
    void printsTheImageAProfileWouldSend();

private:
    TestHome m_home; // the backups and journal of the transfers
};

void tst_Cli::downloadsAProfileAndReadsItBack()
{
    unitsim::PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("grandma.sf"));
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("+4930123456"));
    fields.setText(fieldIndex(u"edt_dsh1"), QStringLiteral("7"));
    QVERIFY(SaveProfile(fields, profile));

    const Run down = runTool({"download", "--port", unit.devicePath(), "--profile", profile});
    QCOMPARE(down.exitCode, 0);
    QVERIFY2(down.err.contains("DownLoad Success"), down.err.constData());
    SettingsImage expected;
    expected.ClearImage();
    FieldModel loaded;
    LoadProfile(loaded, profile);
    FormToImage(loaded, expected);
    QCOMPARE(unit.protocol().memory().toHex(), expected.bytes(0, 3584).toByteArray().toHex());

    const QString readBack = dir.filePath(QStringLiteral("read-back.sf"));
    const Run up = runTool({"upload", "--port", unit.devicePath(), "--profile", readBack});
    QCOMPARE(up.exitCode, 0);
    FieldModel uploaded;
    LoadProfile(uploaded, readBack);
    QCOMPARE(uploaded.text(u"edt_call1"), QStringLiteral("+4930123456"));
    QCOMPARE(uploaded.text(u"edt_dsh1"), QStringLiteral("7"));
    QCOMPARE(uploaded.portName(), unit.devicePath());

    const Run printed = runTool({"upload", "--port", unit.devicePath()});
    QCOMPARE(printed.exitCode, 0);
    QVERIFY(printed.out.contains("  call1   \"+4930123456\"\n"));
    QVERIFY(printed.out.contains("  siren1  off\n"));
}

void tst_Cli::reportsAPortThatWillNotOpen()
{
    const Run run = runTool({"download", "--port", "/dev/talvimo-no-such-port"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains("Com Is Error"));
    QCOMPARE(runTool({"download"}).exitCode, 1);               // no port given
    QCOMPARE(runTool({"upgrade", "--port", "x"}).exitCode, 1); // no such command
}

void tst_Cli::printsTheImageAProfileWouldSend()
{
    const Run run = runTool({"image"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.first(), QByteArray("0000  38 30 36 32 00 00 00 00 00 00 00 00 00 00 00 00"));
    QCOMPARE(lines.size(), 3584 / 16 + 1);
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
