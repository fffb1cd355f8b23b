// The command-line tool's ports and doctor, and what it says when a port does not open,
// for real: a user without access, a port another program holds (under a second name),
// a path that does not exist. Pseudo-terminals only.

#include "PtyUnit.h"
#include "ToolRun.h"
#include "records/Journal.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "settings/SettingsImage.h"

#include <QtTest>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvimo;
using namespace talvimo::unitsim;

namespace {

// What the tool said, as text. `prefix` runs it through another program first (runuser...).
struct ToolText
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolText runToolText(const QStringList &arguments, const QStringList &prefix = {},
                     const QString &tool = QStringLiteral(TALVIMO_CLI))
{
    const QStringList command = prefix + QStringList{tool} + arguments;
    const Run run = runProgram(command.first(), command.mid(1));
    return {run.exitCode, QString::fromLocal8Bit(run.out), QString::fromLocal8Bit(run.err)};
}

QByteArray imageOf(const QString &profile)
{
    FieldModel fields;
    LoadProfile(fields, profile);
    SettingsImage image;
    image.ClearImage();
    FormToImage(fields, image);
    return image.bytes(0, 3584).toByteArray();
}

QString profileWith(const QTemporaryDir &dir, const char *name, const QString &number)
{
    const QString path = dir.filePath(QLatin1String(name));
    FieldModel fields;
    fields.setText(fieldIndex(u"edt_call1"), number);
    return SaveProfile(fields, path) ? path : QString();
}

} // namespace

class tst_PortDoctor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void portsListsThisMachine();
    void doctorOnAPortThatOpens();
    void doctorExplains_data();
    void doctorExplains();
    void permissionDeniedToAnotherUser_data();
    void permissionDeniedToAnotherUser();
    void portHeldByASecondProgram();
    void portLockedByAnotherProgramsLockFile();
    void portOpenInAProgramWithoutALock();
    void twoProgramsOnOneDeviceNeverBothSucceed();
    void traceOption();

private:
    QTemporaryDir m_dir;
};

void tst_PortDoctor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The traces of the tool's sessions go here.
    qputenv("TALVIMO_CACHE_DIR", m_dir.filePath(QStringLiteral("cache")).toLocal8Bit());
}

void tst_PortDoctor::portsListsThisMachine()
{
    // Whatever this machine has; no port is opened to find out.
    const ToolText run = runToolText({"ports"});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        QVERIFY(run.err.contains(QLatin1String("no serial ports")));
        return;
    }
    QVERIFY(lines.first().startsWith(QLatin1String("DEVICE")));
    for (const QString &line : lines.mid(1)) {
        const QStringList fields = line.split(QLatin1String("  "), Qt::SkipEmptyParts);
        QVERIFY2(fields.size() >= 6, qPrintable(line));
        QVERIFY2(QFileInfo::exists(fields.first().section(u' ', 0, 0)), qPrintable(line));
        const QString access = fields.last().trimmed();
        QVERIFY2(access == u"yes" || access.startsWith(QLatin1String("no: only")) ||
                     access.startsWith(QLatin1String("in use: ")),
                 qPrintable(line));
    }
}

void tst_PortDoctor::doctorOnAPortThatOpens()
{
    PtyUnit unit;
    QVERIFY(unit.open());
    const QString link = m_dir.filePath(QStringLiteral("unit-link"));
    QFile::remove(link);
    QVERIFY(QFile::link(unit.devicePath(), link));
    for (const QString &name : {unit.devicePath(), link}) {
        const ToolText run = runToolText({"doctor", name});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.endsWith(QLatin1String("The port opens.\n")), qPrintable(run.out));
        QVERIFY(run.out.contains(QLatin1String("character device")));
        QVERIFY(run.out.contains(QLatin1String("ModemManager")));
    }
    QCOMPARE(runToolText({"doctor"}).exitCode, 1); // no port given
}

void tst_PortDoctor::doctorExplains_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("said");
    const QString dangling = m_dir.filePath(QStringLiteral("dangling"));
    QFile::remove(dangling);
    QFile::link(QStringLiteral("/dev/pts/999999"), dangling);
    QTest::newRow("a path that does not exist")
        << QStringLiteral("/dev/talvimo-no-such-port")
        << QStringList{"no such device: /dev/talvimo-no-such-port", "serial devices"};
    QTest::newRow("a link to nothing")
        << dangling << QStringList{"no such device", "is a link to /dev/pts/999999"};
    QTest::newRow("a folder") << m_dir.path() << QStringList{"not a serial device", "is a folder"};
}

void tst_PortDoctor::doctorExplains()
{
    QFETCH(QString, port);
    QFETCH(QStringList, said);
    const ToolText doctor = runToolText({"doctor", port});
    QCOMPARE(doctor.exitCode, 2);
    const QString report = doctor.out.simplified();
    for (const QString &text : said)
        QVERIFY2(report.contains(text), qPrintable(doctor.out));

    // A transfer that cannot open it says the same after "Com Is Error".
    const ToolText download = runToolText({"download", "--port", port});
    QCOMPARE(download.exitCode, 2);
    QVERIFY(download.err.contains(QLatin1String("Com Is Error")));
    QVERIFY2(download.err.simplified().contains(said.first()), qPrintable(download.err));
}

void tst_PortDoctor::permissionDeniedToAnotherUser_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("only its group may")
        << 0660 << QStringLiteral("dialout")
        << QStringList{"permission denied",
                       "only root and the members of the group dialout may open it",
                       "nobody is not in dialout: neither in the group database nor in this "
                       "program's groups",
                       "sudo usermod -aG dialout nobody",
                       "log out and in again",
                       "70-talvimo-usb-serial.rules"};
    QTest::newRow("only its owner may")
        << 0600 << QStringLiteral("root")
        << QStringList{"permission denied", "only its owner, root, may read and write it"};
}

void tst_PortDoctor::permissionDeniedToAnotherUser()
{
    QFETCH(int, mode);
    QFETCH(QString, group);
    QFETCH(QStringList, said);
    if (::geteuid() != 0)
        QSKIP("needs root, to run the tool as the user nobody");
    if (QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty())
        QSKIP("runuser is missing");
    const ::group *entry = ::getgrnam(group.toLocal8Bit().constData());
    QVERIFY2(entry, qPrintable(group));

    PtyUnit unit;
    QVERIFY(unit.open());
    const QByteArray device = unit.devicePath().toLocal8Bit();
    QCOMPARE(::chown(device.constData(), 0, entry->gr_gid), 0);
    QCOMPARE(::chmod(device.constData(), mode_t(mode)), 0);

    // A copy of the tool that nobody may run, wherever the build tree lies.
    QTemporaryDir bin;
    QVERIFY(QFile::setPermissions(bin.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther));
    const QString tool = bin.filePath(QStringLiteral("talvimo"));
    QVERIFY(QFile::copy(QStringLiteral(TALVIMO_CLI), tool));
    const QStringList asNobody{QStringLiteral("runuser"), QStringLiteral("-u"),
                               QStringLiteral("nobody"), QStringLiteral("--")};

    const ToolText doctor = runToolText({"doctor", unit.devicePath()}, asNobody, tool);
    QCOMPARE(doctor.exitCode, 2);
    const QString report = doctor.out.simplified();
    for (const QString &text : said)
        QVERIFY2(report.contains(text), qPrintable(doctor.out + doctor.err));
    QVERIFY2(report.contains(QStringLiteral("member of %1: not in the group database, not in "
                                            "this program's groups")
                                 .arg(group)),
             qPrintable(doctor.out));

    const ToolText download =
        runToolText({"download", "--port", unit.devicePath()}, asNobody, tool);
    QCOMPARE(download.exitCode, 2);
    QVERIFY(download.err.contains(QLatin1String("Com Is Error")));
    QVERIFY2(download.err.simplified().contains(said.at(1)), qPrintable(download.err));
    QVERIFY(unit.received().isEmpty());
}

void tst_PortDoctor::portHeldByASecondProgram()
{
    UnitFaults faults;
    faults.ignoreConnects = 1000000; // the unit is "switched off": the tool keeps polling
    PtyUnit unit(faults);
    QVERIFY(unit.open());
    const QString link = m_dir.filePath(QStringLiteral("held-link"));
    QFile::remove(link);
    QVERIFY(QFile::link(unit.devicePath(), link));

    // It gives up by itself after a while, and cleans up after itself as it does.
    QProcess holder;
    holder.start(QStringLiteral(TALVIMO_CLI),
                 {"download", "--port", unit.devicePath(), "--connect-timeout", "6"});
    QVERIFY(holder.waitForStarted());
    QSignalSpy polled(&unit, &PtyUnit::commandReceived);
    QVERIFY(polled.wait(10000)); // the holder has the port open
    const QString byHolder = QStringLiteral("talvimo (pid %1)").arg(holder.processId());

    const ToolText doctor = runToolText({"doctor", link});
    const ToolText download = runToolText({"download", "--port", link});
    const ToolText ports = runToolText({"ports"}); // lists only the machine's ports: no pty
    QSignalSpy finished(&holder, &QProcess::finished);
    QVERIFY(finished.wait(20000));
    QCOMPARE(holder.exitCode(), 4); // the unit never answered

    QCOMPARE(doctor.exitCode, 2);
    QVERIFY2(doctor.out.simplified().contains(
                 QStringLiteral("in use: %1: %2 is using it").arg(link, byHolder)),
             qPrintable(doctor.out));
    QVERIFY2(doctor.out.contains(QLatin1String("not tried")), qPrintable(doctor.out));
    QCOMPARE(download.exitCode, 2);
    QVERIFY(download.err.contains(QLatin1String("Com Is Error")));
    QVERIFY2(download.err.simplified().contains(byHolder + QStringLiteral(" is using it")),
             qPrintable(download.err));
    QCOMPARE(ports.exitCode, 0);

    // Once it has gone, the port opens again.
    QCOMPARE(runToolText({"doctor", link}).exitCode, 0);
}

void tst_PortDoctor::portLockedByAnotherProgramsLockFile()
{
    // Serial programs that never heard of the device lock leave a lock file instead.
    PtyUnit unit;
    QVERIFY(unit.open());
    const QString lockFile =
        QStringLiteral("/run/lock/LCK..") + unit.devicePath().mid(5).replace(u'/', u'_');
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(other.waitForStarted());
    QFile lock(lockFile); // any lock file naming our own new terminal is stale
    if (!lock.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        other.kill();
        other.waitForFinished();
        QSKIP("cannot write into /run/lock");
    }
    const qint64 otherPid = other.processId();
    lock.write(QByteArray::number(otherPid).rightJustified(10, ' ') + '\n');
    lock.close();
    const ToolText doctor = runToolText({"doctor", unit.devicePath()});
    QFile::remove(lockFile);
    other.kill();
    other.waitForFinished();

    QCOMPARE(doctor.exitCode, 2);
    // Named as in /var/lock, which on Debian is /run/lock.
    QVERIFY2(doctor.out.simplified().contains(
                 QStringLiteral("in use: %1: sleep (pid %2) holds its lock file ")
                     .arg(unit.devicePath())
                     .arg(otherPid)),
             qPrintable(doctor.out));
    QVERIFY(doctor.out.contains(QFileInfo(lockFile).fileName()));
    QVERIFY(unit.received().isEmpty()); // the doctor did not open it to see
}

void tst_PortDoctor::portOpenInAProgramWithoutALock()
{
    // A terminal program or a modem prober has the device open and takes no lock: it would
    // read the unit's replies. The doctor and a transfer both name it, in full and with its
    // process; nothing reaches the unit, and the journal records a port error. The unit's own
    // end of the line, held in this test's process, is named as that and not blamed.
    QTemporaryDir data;
    qputenv("TALVIMO_DATA_DIR", QFile::encodeName(data.path()));
    const auto restore = qScopeGuard([] { qunsetenv("TALVIMO_DATA_DIR"); });
    PtyUnit unit;
    QVERIFY(unit.open());
    const QString link = m_dir.filePath(QStringLiteral("open-elsewhere-link"));
    QFile::remove(link);
    QVERIFY(QFile::link(unit.devicePath(), link));

    QProcess holder;
    holder.start(QStringLiteral(TALVIMO_DEVICE_HOLDER), {"--open", unit.devicePath()});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));
    const QString byHolder =
        QStringLiteral("talvimo-test-device-holder (pid %1)").arg(holder.processId());
    const ToolText doctor = runToolText({"doctor", link});
    const ToolText download = runToolText({"download", "--port", link});
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(5000));

    QCOMPARE(doctor.exitCode, 2);
    QVERIFY2(!doctor.out.contains(QLatin1String("The port opens")), qPrintable(doctor.out));
    QVERIFY2(doctor.out.simplified().contains(
                 QStringLiteral("The port does not open: in use: %1 is open in another "
                                "program, %2: it would take the unit's replies.")
                     .arg(link, byHolder)),
             qPrintable(doctor.out));
    QVERIFY2(doctor.out.simplified().contains(
                 QStringLiteral("%1 (pid %2, the far end of the pseudo-terminal)")
                     .arg(QCoreApplication::applicationName())
                     .arg(QCoreApplication::applicationPid())),
             qPrintable(doctor.out));
    QVERIFY2(doctor.out.contains(QLatin1String("not tried")), qPrintable(doctor.out));

    QCOMPARE(download.exitCode, 2);
    QVERIFY(download.err.contains(QLatin1String("Com Is Error")));
    QVERIFY2(download.err.simplified().contains(byHolder), qPrintable(download.err));
    QCOMPARE(unit.received(), QByteArray());
    const QList<JournalEntry> journal = Journal(journalPath()).read();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0].outcome, Outcome::PortError);
    QVERIFY(!journal[0].halfWritten);

    // Once it has let go, the port opens again.
    const ToolText after = runToolText({"doctor", link});
    QCOMPARE(after.exitCode, 0);
    QVERIFY2(after.out.endsWith(QLatin1String("The port opens.\n")), qPrintable(after.out));
}

void tst_PortDoctor::twoProgramsOnOneDeviceNeverBothSucceed()
{
    // Two downloads into one unit at once, under two names: one writes the unit, the other
    // is refused before it sends a byte.
    UnitFaults faults;
    faults.ignoreConnects = 5; // the first holds the port a second before the unit answers
    PtyUnit unit(faults);
    QVERIFY(unit.open());
    const QString link = m_dir.filePath(QStringLiteral("second-name"));
    QFile::remove(link);
    QVERIFY(QFile::link(unit.devicePath(), link));
    const QString first = profileWith(m_dir, "first.sf", QStringLiteral("111"));
    const QString second = profileWith(m_dir, "second.sf", QStringLiteral("222"));

    QProcess firstRun;
    firstRun.start(QStringLiteral(TALVIMO_CLI),
                   {"download", "--port", unit.devicePath(), "--profile", first});
    QVERIFY(firstRun.waitForStarted());
    QSignalSpy polled(&unit, &PtyUnit::commandReceived);
    QVERIFY(polled.wait(10000));
    const ToolText secondRun = runToolText({"download", "--port", link, "--profile", second});
    QSignalSpy finished(&firstRun, &QProcess::finished);
    QVERIFY(finished.wait(30000));

    QCOMPARE(firstRun.exitCode(), 0);
    QCOMPARE(secondRun.exitCode, 2);
    QVERIFY2(secondRun.err.contains(QLatin1String("in use")), qPrintable(secondRun.err));
    QCOMPARE(unit.protocol().memory().toHex(), imageOf(first).toHex());
}

void tst_PortDoctor::traceOption()
{
    PtyUnit unit;
    QVERIFY(unit.open());
    QTemporaryDir cache;
    qputenv("TALVIMO_CACHE_DIR", cache.path().toLocal8Bit());
    const QString asked = m_dir.filePath(QStringLiteral("support.trace"));
    const ToolText run = runToolText({"download", "--port", unit.devicePath(), "--trace", asked});
    QCOMPARE(run.exitCode, 0);
    QFile trace(asked);
    QVERIFY(trace.open(QIODevice::ReadOnly));
    const QByteArray text = trace.readAll();
    QVERIFY(text.contains("# ended: success"));
    QVERIFY(text.contains(" tx "));
    // The same lines are kept in the traces folder.
    const QStringList kept =
        QDir(cache.filePath(QStringLiteral("traces"))).entryList({"*.trace"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QFile folderCopy(cache.filePath(QStringLiteral("traces/") + kept.first()));
    QVERIFY(folderCopy.open(QIODevice::ReadOnly));
    QCOMPARE(folderCopy.readAll(), text);

    // A trace file that cannot be written, as any output that cannot: refused (exit 8)
    // before the unit is touched, also when only its writing fails (a full disk).
    const QByteArray before = unit.received();
    const ToolText nowhere = runToolText(
        {"download", "--port", unit.devicePath(), "--trace", "/nonexistent-folder/x.trace"});
    QCOMPARE(nowhere.exitCode, 8);
    QVERIFY(nowhere.err.contains(QLatin1String("Cannot write the trace")));
    QCOMPARE(unit.received(), before);
    const ToolText full =
        runToolText({"download", "--port", unit.devicePath(), "--trace", "/dev/full"});
    QCOMPARE(full.exitCode, 8);
    QVERIFY2(full.err.contains(QLatin1String("Cannot write the trace to /dev/full")),
             qPrintable(full.err));
    QCOMPARE(unit.received(), before);
    qputenv("TALVIMO_CACHE_DIR", m_dir.filePath(QStringLiteral("cache")).toLocal8Bit());
}

QTEST_GUILESS_MAIN(tst_PortDoctor)
#include "tst_portdoctor.moc"
