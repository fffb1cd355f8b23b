// What the window shows for the engine (status bar, lamps, information boxes), what its
// buttons hand over, its profile dialogs, the skin, and the port being closed when the
// window goes.
#include "FileDialogChoice.h"
#include "MYStatusBar.h"
#include "ModalScript.h"
#include "TestHome.h"
#include "settings/Profile.h"
#include "umset.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>

using talvimo::Lamp;
using talvimo::LampColor;

// Lets a Lamp be a column in lamps_data and be read back with QFETCH.
Q_DECLARE_METATYPE(talvimo::Lamp)

namespace {

// The far end of a serial line: a pseudo-terminal whose slave the window opens.
class PseudoTerminal
{
public:
    // The master is non-blocking so that slaveClosed can drain it without waiting. If any step
    // fails, m_slave stays empty, and the tests check for that before using it.
    PseudoTerminal()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(ptsname(m_master));
    }
    // Closing the master ends the pseudo-terminal; the window's open slave, if any, sees the line
    // go.
    ~PseudoTerminal()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    QString slaveName() const { return m_slave; }
    // Once no one holds the slave open, reading the master fails with EIO.
    bool slaveClosed() const
    {
        // While the slave is held open and nothing is pending, read fails with EAGAIN, so this
        // returns false. It returns true only on EIO.
        char buffer[256];
        ssize_t n;
        // Drains whatever the window wrote to the line, so that the last read shows the state of
        // the slave.
        while ((n = ::read(m_master, buffer, sizeof buffer)) > 0) {
        }
        return n < 0 && errno == EIO;
    }

private:
    int m_master = -1;
    QString m_slave;
};

// Samples the rendered window rather than the widget's own colour property, so the check covers
// what the style sheet and painting really draw.
QColor pixelAtCentre(QWidget *window, QWidget *widget)
{
    const QImage image = window->grab().toImage();
    return image.pixelColor(widget->mapTo(window, widget->rect().center()));
}

} // namespace

class TestWindowHost : public QObject
{
    Q_OBJECT

private slots:
    // Each test function, and each data row, gets a fresh window; a test may also replace it, as
    // withoutSkin does.
    void init() { m_window = std::make_unique<Tfrm_mset>(); }
    void cleanup() { m_window.reset(); }

    void startState();
    void statusBarPanels_data();
    void statusBarPanels();
    void showStatus_data();
    void showStatus();
    void lamps_data();
    void lamps();
    void informationBox();
    void buttonsHandOver_data();
    void buttonsHandOver();
    void hiddenCloseButtonClosesThePort();
    void closingTheWindowClosesThePort();
    void withoutSkin_data();
    void withoutSkin();
    void profileDialogs();
    void windowIcon_data();
    void windowIcon();
    void saveAndLoadProfile();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void fileDialogLeavesNothingBehind_data();
    void fileDialogLeavesNothingBehind();

private:
    // Found by object name, so renaming the bar in the window breaks every status check.
    TMYStatusBar *bar() { return m_window->findChild<TMYStatusBar *>(QStringLiteral("MYSbar")); }
    TLamp *lamp(const char *name) { return m_window->findChild<TLamp *>(QLatin1StringView(name)); }
    // Returns the window's file dialog with that accept mode, or nullptr if that dialog has not
    // been made yet.
    QFileDialog *dialog(QFileDialog::AcceptMode mode)
    {
        for (QFileDialog *d : m_window->findChildren<QFileDialog *>()) {
            if (d->acceptMode() == mode)
                return d;
        }
        return nullptr;
    }
    // Remembers the name the dialog showed on opening before choosing, so tests can check where
    // each dialog starts.
    void choose(QWidget *modal, const QString &fileName)
    {
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(fileDialog);
        m_startedAt = fileDialog->selectedFiles().value(0);
        chooseInFileDialog(fileDialog, fileName);
    }

    TestHome m_home; // the recent profiles and the records of the transfers
    std::unique_ptr<Tfrm_mset> m_window;
    QString m_startedAt; // the name a file dialog showed when it opened
};

void TestWindowHost::startState()
{
    // The two lamps are named s_com for the port and s_status for activity.
    TLamp *port = lamp("s_com");
    TLamp *activity = lamp("s_status");
    QVERIFY(port && activity);
    QCOMPARE(port->parentWidget(), bar());
    QCOMPARE(activity->parentWidget(), bar());
    // Red is checked three ways: the lamp's fill, the window's record of its colour, and below,
    // the drawn pixels.
    QCOMPARE(port->fillColor(), QColor(255, 0, 0));
    QCOMPARE(activity->fillColor(), QColor(255, 0, 0));
    QCOMPARE(m_window->lampColor(Lamp::Port), talvimo::kLampRed);
    QCOMPARE(m_window->lampColor(Lamp::Activity), talvimo::kLampRed);
    // Panel 5 is the status text, and it is empty at start.
    QCOMPARE(bar()->panelText(5), QString());
    // A lamp is a round light and nothing else: no focus, no clicks.
    QCOMPARE(port->focusPolicy(), Qt::NoFocus);
    // Clicks pass through to the bar beneath.
    QVERIFY(port->testAttribute(Qt::WA_TransparentForMouseEvents));

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(pixelAtCentre(m_window.get(), port), QColor(255, 0, 0));
    QCOMPARE(pixelAtCentre(m_window.get(), activity), QColor(255, 0, 0));

    // Nothing runs at start.
    QVERIFY(!m_window->engine().session().polling());
    QVERIFY(!m_window->engine().session().closing());
}

void TestWindowHost::statusBarPanels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    // The panels abut: each one's left edge is the previous one's right edge.
    QTest::newRow("0") << 0 << "Serial Port Status" << 0 << 140;
    QTest::newRow("1") << 1 << "" << 140 << 165;
    QTest::newRow("2") << 2 << "Communication" << 165 << 263;
    QTest::newRow("3") << 3 << "" << 263 << 288;
    QTest::newRow("4") << 4 << "Information" << 288 << 373;
    // The last panel runs to the bar's right edge at 900.
    QTest::newRow("5 reaches the edge") << 5 << "" << 373 << 900;
}

void TestWindowHost::statusBarPanels()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(int, right);
    QCOMPARE(bar()->panelCount(), 6);
    QCOMPARE(bar()->panelText(index), text);
    const QRect panel = bar()->panelRect(index);
    QCOMPARE(panel.left(), left);
    // Left plus width, not QRect::right(), which is one less: panel 0 gives 0 + 140 = 140.
    QCOMPARE(panel.left() + panel.width(), right);
}

void TestWindowHost::showStatus_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("shown");
    // Only panel 5 takes status text. The last text shown stays, and an empty text clears it.
    QTest::newRow("one") << QStringList{"Connecting device...."} << "Connecting device....";
    QTest::newRow("replaced") << QStringList{"UpLoading....", "Com Is Error"} << "Com Is Error";
    QTest::newRow("cleared") << QStringList{"Connecting device....", ""} << "";
}

void TestWindowHost::showStatus()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, shown);
    for (const QString &text : texts)
        m_window->ShowStatus(text);
    QCOMPARE(bar()->panelText(5), shown);
    for (int i = 0; i < 5; ++i) // the captions stay
        QCOMPARE(bar()->panelText(i),
                 QStringList({"Serial Port Status", "", "Communication", "", "Information"})[i]);
    // Out of range: nothing happens, nothing fails.
    bar()->setPanelText(6, QStringLiteral("x"));
    bar()->setPanelText(-1, QStringLiteral("x"));
    QCOMPARE(bar()->panelText(6), QString());
}

void TestWindowHost::lamps_data()
{
    QTest::addColumn<Lamp>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<LampColor>("before");
    QTest::addColumn<LampColor>("afterToggle");
    // Toggling turns exactly kLampRed into green and any other colour into red.
    QTest::newRow("port red") << Lamp::Port << "s_com" << talvimo::kLampRed << talvimo::kLampGreen;
    QTest::newRow("activity green")
        << Lamp::Activity << "s_status" << talvimo::kLampGreen << talvimo::kLampRed;
    // Only exactly red turns green: a near-green turns red.
    QTest::newRow("activity other")
        << Lamp::Activity << "s_status" << LampColor(0x00FF00) << talvimo::kLampRed;
}

void TestWindowHost::lamps()
{
    QFETCH(Lamp, which);
    QFETCH(QString, name);
    QFETCH(LampColor, before);
    QFETCH(LampColor, afterToggle);

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    TLamp *shape = m_window->findChild<TLamp *>(name);
    m_window->setLamp(which, before);
    QCOMPARE(m_window->lampColor(which), before);
    // The fill is the LampColor converted to an RGB colour.
    QCOMPARE(shape->fillColor(), QColor::fromRgb(before));
    talvimo::toggleLamp(*m_window, which);
    QCOMPARE(m_window->lampColor(which), afterToggle);
    // The toggled colour is checked in the pixels actually drawn, not only in the stored value.
    QCOMPARE(pixelAtCentre(m_window.get(), shape), QColor::fromRgb(afterToggle));
}

void TestWindowHost::informationBox()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    bool windowBlocked = false;
    // ShowInformation blocks in its modal loop, so the checks run from inside the open box and end
    // by pressing Ok.
    ModalScript script{[&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
        QCOMPARE(box->text(), QStringLiteral("DownLoad Success"));
        QCOMPARE(box->parentWidget(), m_window.get());
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QVERIFY(box->isModal());
        // Checked while the box is open: the box, and not the window, must be the active modal
        // widget.
        windowBlocked = QApplication::activeModalWidget() == box;
        box->button(QMessageBox::Ok)->click();
    }};
    m_window->ShowInformation(QStringLiteral("DownLoad Success"));
    // A remaining() of 0 shows that the box really opened and the handler ran.
    QCOMPARE(script.remaining(), 0);
    QVERIFY(windowBlocked);
}

void TestWindowHost::buttonsHandOver_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");
    // A name that is no port: the start fails, as the engine reports it.
    QTest::newRow("Save Settings") << "btn_down"
                                   << "Com Is Error";
    QTest::newRow("Read Settings") << "btn_load"
                                   << "Com Is Error";
    QTest::newRow("Stop") << "btn_stop"
                          << "Com Is Close";
}

void TestWindowHost::buttonsHandOver()
{
    QFETCH(QString, button);
    QFETCH(QString, shown);
    m_window->engine().fields().setPortName(QStringLiteral("/nonexistent/ttyNONE"));
    // Both lamps are set green first so that the check below sees the button turn them red.
    m_window->setLamp(Lamp::Port, talvimo::kLampGreen);
    m_window->setLamp(Lamp::Activity, talvimo::kLampGreen);
    auto *push = m_window->findChild<QPushButton *>(button);
    QVERIFY(push);
    push->click();
    QCOMPARE(bar()->panelText(5), shown);
    QCOMPARE(m_window->lampColor(Lamp::Port), talvimo::kLampRed);
    QCOMPARE(m_window->lampColor(Lamp::Activity), talvimo::kLampRed);
    // After a failed start or a stop, no polling remains.
    QVERIFY(!m_window->engine().session().polling());
}

void TestWindowHost::hiddenCloseButtonClosesThePort()
{
    PseudoTerminal line;
    QVERIFY(!line.slaveName().isEmpty());
    m_window->engine().fields().setPortName(line.slaveName());
    // Saving opens the pseudo-terminal's slave, which turns the port lamp green.
    m_window->findChild<QPushButton *>(QStringLiteral("btn_down"))->click();
    QCOMPARE(m_window->lampColor(Lamp::Port), talvimo::kLampGreen);
    QVERIFY(!line.slaveClosed());

    // The button is hidden from the user, but click() still runs its handler.
    auto *close = m_window->findChild<QPushButton *>(QStringLiteral("btn_closec"));
    QVERIFY(close && close->isHidden());
    close->click();
    QCOMPARE(m_window->lampColor(Lamp::Port), talvimo::kLampRed);
    QCOMPARE(m_window->lampColor(Lamp::Activity), talvimo::kLampRed);
    // The close button really releases the slave, not only the lamps.
    QVERIFY(line.slaveClosed());
    // Stop is pressed before cleanup destroys the window.
    m_window->findChild<QPushButton *>(QStringLiteral("btn_stop"))->click();
}

void TestWindowHost::closingTheWindowClosesThePort()
{
    PseudoTerminal line;
    QVERIFY(!line.slaveName().isEmpty());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->engine().fields().setPortName(line.slaveName());
    // Reading opens the port and leaves the session polling.
    m_window->findChild<QPushButton *>(QStringLiteral("btn_load"))->click();
    QVERIFY(m_window->engine().session().polling());
    QVERIFY(!line.slaveClosed());

    // Closing must end polling, leave no close pending, and release the slave, all before close()
    // returns.
    QVERIFY(m_window->close());
    QVERIFY(!m_window->engine().session().polling());
    QVERIFY(!m_window->engine().session().closing());
    QVERIFY(line.slaveClosed());
}

void TestWindowHost::withoutSkin_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("skinned");
    // Only a skin that exists gives the window a style sheet. An empty name, a missing resource
    // and a missing file all leave it unstyled.
    QTest::newRow("the program's skin") << ":/mxskn" << true;
    QTest::newRow("no skin named") << "" << false;
    QTest::newRow("missing resource") << ":/no-such-skin" << false;
    QTest::newRow("missing file") << "/nonexistent/skin.qss" << false;
}

void TestWindowHost::withoutSkin()
{
    QFETCH(QString, skin);
    QFETCH(bool, skinned);
    // Replaces the window made in init with one built from this row's skin.
    m_window = std::make_unique<Tfrm_mset>(skin);
    QCOMPARE(m_window->styleSheet().isEmpty(), !skinned);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // The window works the same: typing, change rules, status text, lamps.
    auto *hour = m_window->findChild<QLineEdit *>(QStringLiteral("edt_gkh2"));
    hour->setFocus();
    hour->selectAll();
    // The letter is refused, and 25 is held to 24: the field's rules work without a skin.
    QTest::keyClicks(hour, QStringLiteral("x25"));
    QCOMPARE(hour->text(), QStringLiteral("24"));
    m_window->ShowStatus(QStringLiteral("Com Is Close"));
    QCOMPARE(bar()->panelText(5), QStringLiteral("Com Is Close"));
    QCOMPARE(pixelAtCentre(m_window.get(), lamp("s_com")), QColor(255, 0, 0));
    auto *banner = m_window->findChild<QLabel *>(QStringLiteral("Panel1"));
    // The banner's red text comes from its palette, so it stays red without a style sheet.
    QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TestWindowHost::profileDialogs()
{
    // The dialogs are made when first run, not with the window: a start pays nothing for
    // them.
    QCOMPARE(m_window->findChildren<QFileDialog *>().size(), 0);
    // The open dialog belongs to Load Profile and the save dialog to Save Profile.
    const std::pair<const char *, QFileDialog::AcceptMode> buttons[] = {
        {"btn_read", QFileDialog::AcceptOpen}, {"btn_save", QFileDialog::AcceptSave}};
    for (const auto &[button, mode] : buttons) {
        // Runs while the dialog is modal; rejecting it writes nothing and returns control to the
        // click.
        ModalScript script{[&](QWidget *) {
            QFileDialog *d = dialog(mode);
            QVERIFY(d);
            QCOMPARE(QApplication::activeModalWidget(), d);
            QCOMPARE(d->parentWidget(), m_window.get());
            QCOMPARE(d->nameFilters(), QStringList{QStringLiteral("Settings file(*.sf)")});
            QCOMPARE(d->defaultSuffix(), QStringLiteral("sf"));
            QCOMPARE(d->fileMode(), QFileDialog::AnyFile); // the file need not exist
            QVERIFY(d->testOption(QFileDialog::DontConfirmOverwrite));
            QVERIFY(d->sidebarUrls().isEmpty()); // no places bar
            d->reject();
        }};
        m_window->findChild<QPushButton *>(QLatin1StringView(button))->click();
        QCOMPARE(script.remaining(), 0);
    }
    // One dialog per mode now exists; each was made on first use and is kept.
    QCOMPARE(m_window->findChildren<QFileDialog *>().size(), 2);
}

void TestWindowHost::windowIcon_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("given");
    QTest::addColumn<QString>("from"); // the picture drawn, scaled to `given`

    // The icon holds 16, 32 and 64 pixel pictures. A size between two of them is drawn from the
    // larger, a size below 16 from the 16, and a size above 64 gets only 64.
    QTest::newRow("16") << QSize(16, 16) << QSize(16, 16) << ":/icons/talvimo-16.png";
    QTest::newRow("32") << QSize(32, 32) << QSize(32, 32) << ":/icons/talvimo.png";
    QTest::newRow("64, as the About box asks")
        << QSize(64, 64) << QSize(64, 64) << ":/icons/talvimo@2x.png";
    QTest::newRow("128, from the largest")
        << QSize(128, 128) << QSize(64, 64) << ":/icons/talvimo@2x.png";
    QTest::newRow("24, from the larger") << QSize(24, 24) << QSize(24, 24) << ":/icons/talvimo.png";
    QTest::newRow("8, from the smaller") << QSize(8, 8) << QSize(8, 8) << ":/icons/talvimo-16.png";
}

void TestWindowHost::windowIcon()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, given);
    QFETCH(QString, from);
    const QIcon icon = m_window->windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(64, 64)}));
    QCOMPARE(icon.actualSize(asked), given);
    QPixmap picture(from);
    picture.setDevicePixelRatio(1); // the icon's own sizes are pixels, whatever the file's name
    // The expected picture is scaled in the same way as the icon, and only when the sizes differ.
    if (picture.size() != given)
        picture = picture.scaled(given, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Compared pixel for pixel, so a change in the icon files or in their scaling shows up here.
    QCOMPARE(icon.pixmap(asked).toImage(), picture.toImage());
}

void TestWindowHost::saveAndLoadProfile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    talvimo::FieldModel &fields = m_window->engine().fields();
    auto *own = m_window->findChild<QLineEdit *>(QStringLiteral("edt_own"));
    // Setting the model updates the line edit too, as the check after the change to 999 shows.
    fields.setText(talvimo::fieldIndex(u"edt_own"), QStringLiteral("+4412345"));

    // Saved under a name without extension: the dialog adds ".sf".
    {
        // The default suffix of the save dialog turns "home" into "home.sf".
        ModalScript script{[&](QWidget *modal) { choose(modal, dir.filePath("home")); }};
        m_window->findChild<QPushButton *>(QStringLiteral("btn_save"))->click();
        QCOMPARE(script.remaining(), 0);
    }
    QVERIFY(QFile::exists(dir.filePath("home.sf")));

    fields.setText(talvimo::fieldIndex(u"edt_own"), QStringLiteral("999"));
    QCOMPARE(own->text(), QStringLiteral("999"));
    {
        ModalScript script{[&](QWidget *modal) { choose(modal, dir.filePath("home.sf")); }};
        m_window->findChild<QPushButton *>(QStringLiteral("btn_read"))->click();
        QCOMPARE(script.remaining(), 0);
    }
    QCOMPARE(own->text(), QStringLiteral("+4412345"));

    // Each dialog opens at the name last chosen in it, not at the other's (a name that does
    // not exist is refused with a box, and still remembered).
    {
        // The first handler picks a file that does not exist. The second closes the box that
        // refuses it.
        ModalScript script{[&](QWidget *modal) { choose(modal, dir.filePath("other.sf")); },
                           [&](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }};
        m_window->findChild<QPushButton *>(QStringLiteral("btn_read"))->click();
        QCOMPARE(script.remaining(), 0);
    }
    // Save reopens at the name last saved; Load reopens at the refused name that was last chosen
    // in it.
    const std::pair<const char *, QString> reopened[] = {{"btn_save", dir.filePath("home.sf")},
                                                         {"btn_read", dir.filePath("other.sf")}};
    for (const auto &[button, startsAt] : reopened) {
        ModalScript script{[&](QWidget *modal) {
            // Records the starting name before rejecting, so nothing is read or written.
            m_startedAt = qobject_cast<QFileDialog *>(modal)->selectedFiles().value(0);
            qobject_cast<QDialog *>(modal)->reject();
        }};
        m_window->findChild<QPushButton *>(QLatin1StringView(button))->click();
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(m_startedAt, startsAt);
    }
}

void TestWindowHost::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("name"); // in a temporary folder
    QTest::addColumn<QString>("why");  // the reason the box gives under its text
    // Each row picks a different failure: a folder that is missing, a file without write
    // permission, and a file one byte over the largest profile size.
    QTest::newRow("no such folder") << "missing/home.sf"
                                    << "The file cannot be written: ";
    QTest::newRow("read-only file") << "locked.sf"
                                    << "The file is read-only.";
    QTest::newRow("too large to be a profile") << "large.sf"
                                               << "The file is larger than a profile can be";
}

void TestWindowHost::failedSaveIsReported()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile locked(dir.filePath(QStringLiteral("locked.sf")));
    QVERIFY(locked.open(QIODevice::WriteOnly));
    locked.close();
    // Read permission alone, so opening the file to write fails.
    QVERIFY(locked.setPermissions(QFile::ReadOwner | QFile::ReadUser));
    QFile large(dir.filePath(QStringLiteral("large.sf")));
    // One byte over the limit, so the save refuses the existing file as too large to be a profile.
    QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(talvimo::kMaxProfileFileSize + 1));
    large.close();
    const QString fileName = dir.filePath(name);

    QString reported, detail;
    // The first handler picks the file in the save dialog. The second reads the error box that
    // follows and closes it.
    ModalScript script{[&](QWidget *modal) { choose(modal, fileName); },
                       [&](QWidget *modal) {
                           auto *box = qobject_cast<QMessageBox *>(modal);
                           QVERIFY(box);
                           QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
                           reported = box->text();
                           detail = box->informativeText();
                           box->button(QMessageBox::Ok)->click();
                       }};
    m_window->findChild<QPushButton *>(QStringLiteral("btn_save"))->click();
    QCOMPARE(script.remaining(), 0);
    QCOMPARE(reported, QStringLiteral("Profile Not Saved"));
    // Which file, and why.
    QVERIFY2(detail.startsWith(fileName + u'\n' + why), qPrintable(detail));
}

void TestWindowHost::fileDialogLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Load Profile") << "btn_read";
    QTest::newRow("Save Profile") << "btn_save";
}

void TestWindowHost::fileDialogLeavesNothingBehind()
{
    QFETCH(QString, button);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile existing(dir.filePath(QStringLiteral("home.sf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    // A small file that Load Profile accepts, so a choice in either dialog completes.
    existing.write("[SYS]\r\nmm=1234\r\n"); // a profile Load Profile takes
    existing.close();
    m_window->show();
    // The window must be active for typed keys to reach the dialog it opens.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get(), 30000));

    // The name of an existing file typed as a user does: its completer's list opens, and
    // Return goes to that list.
    bool listShown = false;
    ModalScript script{[&](QWidget *modal) {
        auto *fileDialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(fileDialog);
        // Points the dialog at the folder that holds home.sf, so the completer can offer that
        // file.
        fileDialog->setDirectory(dir.path());
        auto *nameField = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameField && nameField->completer());
        nameField->setFocus();
        nameField->clear();
        // The completer's popup list, which must close with the dialog.
        QWidget *list = nameField->completer()->popup();
        // The dialog reads the folder on a thread of its own: type again until it knows it.
        QTRY_VERIFY_WITH_TIMEOUT((nameField->clear(),
                                  QTest::keyClicks(nameField, QStringLiteral("hom")),
                                  list->isVisible()),
                                 30000); // a bound for a loaded machine, not a pause
        // Once the list is open, it takes the keys: the rest of the name and then Return.
        QTest::keyClicks(list, QStringLiteral("e.sf"));
        QTest::keyClick(list, Qt::Key_Return);
        listShown = true;
    }};
    m_window->findChild<QPushButton *>(button)->click();
    QCOMPARE(script.remaining(), 0);
    QVERIFY(listShown);
    // Lets hides and deferred closes run before the screen is checked.
    QCoreApplication::processEvents();

    // Nothing of the dialog is left on screen to take the next click.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top != m_window.get())
            QVERIFY2(!top->isVisible(), top->metaObject()->className());
    }
    // No popup is left to take the next click.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(TestWindowHost)
#include "tst_windowhost.moc"
