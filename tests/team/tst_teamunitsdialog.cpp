// Tools > Units... with a team register on a real PostgreSQL server: this laptop's register
// answers at once, the server's answer (through the talvimo tool, never in the window's event
// loop) follows, and the line under the search box says which is shown; with the server
// stopped, the laptop's answer stays and says why.
#include "PgServer.h"
#include "TestHome.h"
#include "ToolRun.h"
#include "UnitsDialog.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace talvimo;

namespace {

constexpr int kAnswerMs = 30000; // the tool's start, the server's answer, on a busy machine

} // namespace

class tst_TeamUnitsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheServersAnswerWhenItComes();

private:
    PgServer m_server;
    QTemporaryDir m_root;
    QString m_url;
};

void tst_TeamUnitsDialog::initTestCase()
{
    if (!m_server.available())
        QSKIP("PostgreSQL is not installed (scripts/install-deps --tests installs it)");
    QString why, out;
    QVERIFY2(m_server.start(&why), qPrintable(why));
    QVERIFY2(m_server.psql(QStringLiteral("postgres"), {}, &out, QStringLiteral(TALVIMO_TEAM_SQL)),
             qPrintable(out));
    QVERIFY2(m_server.psql(QStringLiteral("postgres"),
                           QStringLiteral("CREATE ROLE installer LOGIN PASSWORD 'the-round' IN "
                                          "ROLE talvimo_installers"),
                           &out),
             qPrintable(out));
    const QString passFile = m_root.filePath(QStringLiteral("pgpass"));
    QFile pass(passFile);
    QVERIFY(pass.open(QIODevice::WriteOnly));
    pass.write("*:*:*:installer:the-round\n");
    pass.close();
    QVERIFY(pass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    qputenv("PGPASSFILE", QFile::encodeName(passFile));
    qputenv("TALVIMO_REGION", "FI");
    m_url = QStringLiteral("postgresql:///talvimo_register?host=%1&port=%2&user=installer")
                .arg(m_server.folder())
                .arg(m_server.port());
}

void tst_TeamUnitsDialog::cleanupTestCase()
{
    QVERIFY(m_server.stop());
}

void tst_TeamUnitsDialog::showsTheServersAnswerWhenItComes()
{
    // Ben's unit reaches the server with his sync.
    const QString ben = m_root.filePath(QStringLiteral("ben"));
    QVERIFY(QDir().mkpath(ben));
    {
        Register reg(ben + QStringLiteral("/register.sqlite"));
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        FieldModel fields;
        fields.setText(fieldIndex(u"edt_own"), QStringLiteral("0401234567"));
        fields.setText(fieldIndex(u"edt_call1"), QStringLiteral("+358 40 765 4321"));
        fields.setText(fieldIndex(u"edt_wdt1"), QStringLiteral("Mrs Berg"));
        RegisterEvent e;
        e.key = QStringLiteral("ben-1");
        e.time = QDateTime(QDate(2024, 5, 1), QTime(9, 0));
        e.direction = QStringLiteral("download");
        e.outcome = Outcome::Success;
        e.operatorName = QStringLiteral("ben");
        e.image = downloadImage(fields);
        e.imageSha256 = QString::fromLatin1(
            QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
        e.sim = simNumberOf(e.image);
        QCOMPARE(reg.record(e, &why), Register::Added::New);
    }
    QProcess sync;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TALVIMO_DATA_DIR"), ben);
    environment.insert(QStringLiteral("TALVIMO_REGISTER_URL"), m_url);
    sync.setProcessEnvironment(environment);
    const Run synced = runProcess(sync, QStringLiteral(TALVIMO_CLI),
                                  {QStringLiteral("register"), QStringLiteral("sync")});
    QVERIFY2(synced.exitCode == 0, synced.err.constData());

    // Anna's laptop has synced never, and holds no unit.
    TestHome home;
    qputenv("TALVIMO_REGISTER_URL", m_url.toUtf8());
    QWidget window;
    FieldModel fields;
    UnitsDialog dialog(window, fields);
    dialog.setToolProgram(QStringLiteral(TALVIMO_CLI));
    dialog.show();
    // The laptop's register has answered, and the window goes on while the server is asked.
    QCOMPARE(dialog.unitsTable()->rowCount(), 0);
    QVERIFY2(dialog.whereLabel()->text().contains(QStringLiteral("Searching the team server")),
             qPrintable(dialog.whereLabel()->text()));
    QTRY_COMPARE_WITH_TIMEOUT(dialog.unitsTable()->rowCount(), 1, kAnswerMs);
    QCOMPARE(dialog.unitsTable()->item(0, 0)->text(), QStringLiteral("0401234567"));
    QCOMPARE(dialog.unitsTable()->item(0, 4)->text(), QStringLiteral("ben"));
    QVERIFY2(dialog.whereLabel()->text().contains(QStringLiteral("on the team server")),
             qPrintable(dialog.whereLabel()->text()));
    // Its history, from the server too; its settings and records are not on this laptop yet.
    QTRY_VERIFY_WITH_TIMEOUT(
        dialog.historyTree()->topLevelItemCount() == 1 &&
            dialog.historyTree()->topLevelItem(0)->text(0).contains(QStringLiteral("download")),
        kAnswerMs);
    QCOMPARE(dialog.historyTree()->topLevelItem(0)->child(0)->text(0),
             QStringLiteral("the first settings known"));
    QVERIFY(!dialog.loadButton()->isEnabled());
    QVERIFY(dialog.loadButton()->toolTip().contains(QStringLiteral("next sync")));
    QVERIFY(!dialog.eraseButton()->isEnabled());

    // A number typed otherwise is found as a number, on the server.
    dialog.searchBox()->setText(QStringLiteral("040 765 4321"));
    QCOMPARE(dialog.unitsTable()->rowCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.unitsTable()->rowCount(), 1, kAnswerMs);
    QVERIFY(dialog.whereLabel()->text().contains(QStringLiteral("on the team server")));
    dialog.searchBox()->setText(QStringLiteral("--'; drop table units; --"));
    QTRY_VERIFY_WITH_TIMEOUT(
        dialog.whereLabel()->text().contains(QStringLiteral("on the team server")), kAnswerMs);
    QCOMPARE(dialog.unitsTable()->rowCount(), 0);

    // The server stopped: the laptop's answer stays, and says why.
    QVERIFY(m_server.stop());
    dialog.searchBox()->setText(QStringLiteral("berg"));
    QTRY_VERIFY_WITH_TIMEOUT(
        dialog.whereLabel()->text().contains(QStringLiteral("could not be searched")), kAnswerMs);
    QString why;
    QVERIFY2(m_server.start(&why), qPrintable(why));
    QCOMPARE(dialog.unitsTable()->rowCount(), 0);
    QVERIFY2(dialog.whereLabel()->text().contains(QStringLiteral("on this laptop's register")),
             qPrintable(dialog.whereLabel()->text()));
    QVERIFY2(dialog.whereLabel()->toolTip().contains(QStringLiteral("cannot be reached")),
             qPrintable(dialog.whereLabel()->toolTip()));
}

QTEST_MAIN(tst_TeamUnitsDialog)
#include "tst_teamunitsdialog.moc"
