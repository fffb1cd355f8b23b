// Tools > Team Register...: the address kept without a password, the mark on the status bar
// that tells how many events wait, and a sync that runs beside the window, never in it.
#include "StatusNote.h"
#include "TeamMark.h"
#include "TeamRegisterDialog.h"
#include "TeamSync.h"
#include "TestHome.h"
#include "ToolsMenu.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/Register.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"
#include "umset.h"

#include <QCryptographicHash>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QStatusBar>
#include <QtTest>

using namespace talvimo;

class tst_TeamRegisterDialog : public QObject
{
    Q_OBJECT

private slots:
    void withoutATeamRegisterThereIsNoMark();
    void theAddressIsKeptAndWhatWaitsIsShown();
    void aToolThatDoesNotStartEndsItsSync();
};

void tst_TeamRegisterDialog::withoutATeamRegisterThereIsNoMark()
{
    TestHome home;
    qunsetenv("TALVIMO_REGISTER_URL");
    Tfrm_mset window;
    window.show();
    auto *mark = window.findChild<TeamMark *>(QStringLiteral("teamMark"));
    QVERIFY(mark);
    QVERIFY(!mark->isVisible());
    // No register is made for it, and the status note keeps its whole room.
    QVERIFY(!QFile::exists(Register::defaultPath()));
    auto *note = window.findChild<StatusNote *>(QStringLiteral("statusNote"));
    QVERIFY(note);
    QCOMPARE(note->geometry().right(), note->parentWidget()->width() - 6 - 1);
}

void tst_TeamRegisterDialog::theAddressIsKeptAndWhatWaitsIsShown()
{
    TestHome home;
    qunsetenv("TALVIMO_REGISTER_URL");
    {
        Register reg(Register::defaultPath());
        QString why;
        QVERIFY2(reg.open(&why), qPrintable(why));
        for (int i = 0; i < 3; ++i) {
            FieldModel fields;
            fields.setText(fieldIndex(u"edt_own"), QStringLiteral("040123456%1").arg(i));
            RegisterEvent e;
            e.key = QString::number(i);
            e.time = QDateTime::currentDateTime();
            e.direction = QStringLiteral("download");
            e.outcome = Outcome::Success;
            e.image = downloadImage(fields);
            e.imageSha256 = QString::fromLatin1(
                QCryptographicHash::hash(e.image, QCryptographicHash::Sha256).toHex());
            e.sim = simNumberOf(e.image);
            QCOMPARE(reg.record(e, &why), Register::Added::New);
        }
    }
    Tfrm_mset window;
    window.show();
    auto *sync = window.findChild<TeamSync *>();
    QVERIFY(sync);
    sync->setToolProgram(QStringLiteral(TALVIMO_CLI));

    QAction *entry = nullptr;
    for (QAction *action : window.toolsMenu().menu()->actions())
        if (action->text() == QStringLiteral("Team Register\u2026"))
            entry = action;
    QVERIFY(entry);
    entry->trigger();
    auto *dialog = window.findChild<TeamRegisterDialog *>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());

    // A password is never kept.
    dialog->addressEdit()->setText(
        QStringLiteral("postgresql://anna:secret@registry.example/care"));
    QVERIFY(!dialog->save());
    QVERIFY2(dialog->problemText().contains(u"~/.pgpass"), qPrintable(dialog->problemText()));
    QVERIFY(sync->state().url.isEmpty());

    // A server that is not there: the sync runs beside the window and says so.
    const QString nowhere = QStringLiteral("postgresql:///care?host=%1&user=anna").arg(home.path());
    dialog->addressEdit()->setText(nowhere);
    QVERIFY(dialog->save());
    QCOMPARE(sync->state().url, nowhere);
    QCOMPARE(sync->state().waiting, 3);
    QVERIFY(sync->state().running);
    QTRY_VERIFY_WITH_TIMEOUT(!sync->state().running, 30000);
    QVERIFY2(sync->state().problem.contains(u"cannot be reached"),
             qPrintable(sync->state().problem));

    auto *mark = window.findChild<TeamMark *>(QStringLiteral("teamMark"));
    QVERIFY(mark->isVisible());
    QCOMPARE(mark->text(), QStringLiteral("\u21e1 3"));
    QVERIFY2(mark->toolTip().contains(u"3 events") &&
                 mark->toolTip().contains(u"did not go through"),
             qPrintable(mark->toolTip()));
    // The mark stands beside the status note, not on it.
    auto *note = window.findChild<StatusNote *>(QStringLiteral("statusNote"));
    QVERIFY(note->geometry().right() < mark->geometry().left());

    // The address went to the settings, the next window starts with it.
    window.close();
    Tfrm_mset next;
    QCOMPARE(next.findChild<TeamSync *>()->state().url, nowhere);
}

// A sync whose tool does not start says so and ends, and the next one runs.
void tst_TeamRegisterDialog::aToolThatDoesNotStartEndsItsSync()
{
    TestHome home;
    const QString nowhere = QStringLiteral("postgresql:///care?host=%1&user=anna").arg(home.path());
    qputenv("TALVIMO_REGISTER_URL", nowhere.toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("TALVIMO_REGISTER_URL"); });
    Tfrm_mset window;
    auto *sync = window.findChild<TeamSync *>();
    QVERIFY(sync);
    QTRY_VERIFY_WITH_TIMEOUT(!sync->state().running, 30000); // the sync at start

    sync->setToolProgram(home.path() + QStringLiteral("/no-such-talvimo"));
    sync->syncNow();
    QTRY_VERIFY(!sync->state().running);
    QVERIFY2(sync->state().problem.contains(u"could not be started"),
             qPrintable(sync->state().problem));

    sync->setToolProgram(QStringLiteral(TALVIMO_CLI));
    sync->syncNow();
    QVERIFY(sync->state().running);
    QTRY_VERIFY_WITH_TIMEOUT(!sync->state().running, 30000);
    QVERIFY2(sync->state().problem.contains(u"cannot be reached"),
             qPrintable(sync->state().problem));
}

QTEST_MAIN(tst_TeamRegisterDialog)
#include "tst_teamregisterdialog.moc"
