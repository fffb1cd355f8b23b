// The window and its dialogs as a screen reader and a keyboard user meet them: every
// control that takes the keyboard has a name of its own that says what it is, the lamps
// and the status panel say what they show, Tab and Shift+Tab reach every control of every
// dialog, every dialog opens and closes from the keyboard, and the keyboard's place is
// always visible.
#include "MYStatusBar.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "ToolsMenu.h"
#include "settings/MemoryMap.h"
#include "transfer/SessionHost.h"
#include "umset.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

using talvimo::FieldGroup;
using talvimo::memoryMap;

namespace {

// What a screen reader is told about one object.
struct Spoken
{
    QString name;
    QString description;
    QAccessible::Role role;
    QObject *object;
};

// Every object under `root` that Tab can reach, as the accessibility tree shows it. A
// control whose keyboard goes to a part of it (the port selector's text box) counts once,
// as that part; text that only the mouse selects (a message's) is no stop for Tab.
void collectFocusable(QAccessibleInterface *iface, QList<Spoken> &found, int depth = 0)
{
    if (!iface || depth > 30)
        return;
    const QAccessible::State state = iface->state();
    auto *widget = qobject_cast<QWidget *>(iface->object());
    if (state.focusable && !state.invisible && !state.offscreen && widget && widget->isVisible() &&
        !widget->focusProxy() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) {
        found.append({iface->text(QAccessible::Name), iface->text(QAccessible::Description),
                      iface->role(), iface->object()});
    }
    // Items inside a list or table are reached with the arrows, not with Tab.
    if (iface->role() == QAccessible::List || iface->role() == QAccessible::Table ||
        iface->role() == QAccessible::Tree)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        collectFocusable(iface->child(i), found, depth + 1);
}

QList<Spoken> focusableIn(QWidget *root)
{
    QList<Spoken> found;
    collectFocusable(QAccessible::queryAccessibleInterface(root), found);
    return found;
}

QString describe(const Spoken &spoken)
{
    return QStringLiteral("%1 \"%2\"").arg(spoken.object->objectName(), spoken.name);
}

// Problems a screen reader user would meet: controls without a name, or with one another
// control has too.
QStringList namingProblems(const QList<Spoken> &controls)
{
    QStringList problems;
    QHash<QString, QString> seen;
    for (const Spoken &c : controls) {
        const QString name = c.name.trimmed();
        if (name.isEmpty()) {
            problems << QStringLiteral("no name: %1 (%2)")
                            .arg(c.object->objectName(),
                                 QString::fromLatin1(c.object->metaObject()->className()));
            continue;
        }
        if (seen.contains(name))
            problems << QStringLiteral("same name: %1 and %2").arg(seen[name], describe(c));
        seen.insert(name, describe(c));
    }
    return problems;
}

QString spokenName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The window on top of the others: an open menu, else a modal dialog.
QWidget *topWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// The window comes to the front and takes the keyboard, as the window manager gives it.
// (Without one, a window that opens as a menu closes may lose it again to the window
// under it.)
void activate(QWidget *window)
{
    const bool active = QTest::qWaitFor(
        [window] {
            if (QApplication::activeWindow() != window)
                window->activateWindow();
            return QApplication::activeWindow() == window;
        },
        3000);
    if (!active)
        qWarning("%s did not become active", qPrintable(window->windowTitle()));
}

QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = keyTarget();
    if (target)
        QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Acts on the menus and dialogs that open while a key is being handled, one step per
// window in the order they open. Each waits on a timer of its own, so that a step whose
// key opens the next window (a menu entry that opens a dialog) can be followed inside it.
// A window a step leaves open is closed after it, so a failed step cannot hang the test.
class WindowScript : public QObject
{
public:
    using Step = std::function<void(QWidget *)>;

    explicit WindowScript(std::initializer_list<Step> steps) : m_steps(steps) { arm(0); }
    qsizetype done() const { return m_done; }

private:
    void arm(qsizetype index)
    {
        if (index >= m_steps.size())
            return;
        auto *timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, index, timer] {
            QWidget *top = topWindow();
            if (!top || top == m_last)
                return;
            timer->stop();
            m_last = top;
            arm(index + 1);
            QPointer<QWidget> window = top;
            if (!qobject_cast<QMenu *>(top))
                activate(top);
            m_steps[index](top);
            ++m_done;
            if (auto *dialog = qobject_cast<QDialog *>(window.data());
                dialog && dialog->isVisible())
                dialog->reject();
            if (auto *menu = qobject_cast<QMenu *>(window.data()); menu && menu->isVisible())
                menu->close();
        });
        timer->start(5);
    }

    QList<Step> m_steps;
    QPointer<QWidget> m_last;
    qsizetype m_done = 0;
};

// Moves through a menu with the arrow keys to the entry that starts with `text`.
bool selectInMenu(QMenu *menu, const QString &text)
{
    for (int i = 0; i < 40; ++i) {
        if (QAction *a = menu->activeAction(); a && a->text().startsWith(text))
            return true;
        QTest::keyClick(menu, Qt::Key_Down);
    }
    return false;
}

// The names of the controls the keyboard visits in `presses` presses of `key`, starting
// where it stands.
QStringList tabWalk(int presses, Qt::KeyboardModifiers modifiers)
{
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        press(Qt::Key_Tab, modifiers);
        visited << spokenName(QApplication::focusWidget());
    }
    return visited;
}

// The checks every dialog must pass, gathered as problems so that a step can go on to
// close the dialog: names, and Tab and Shift+Tab through every control and round again.
QStringList dialogProblems(QWidget *dialog)
{
    QStringList problems;
    const QString title = dialog->windowTitle();
    if (spokenName(dialog).isEmpty())
        problems << QStringLiteral("%1: the dialog has no name").arg(title);
    const QList<Spoken> controls = focusableIn(dialog);
    for (const QString &p : namingProblems(controls))
        problems << title + QStringLiteral(": ") + p;
    if (controls.isEmpty())
        return problems << title + QStringLiteral(": nothing takes the keyboard");

    QSet<QString> all;
    for (const Spoken &c : controls)
        all.insert(c.name);
    const QString start = spokenName(QApplication::focusWidget());
    const QStringList forward = tabWalk(int(controls.size()), Qt::NoModifier);
    if (QSet<QString>(forward.begin(), forward.end()) != all || forward.last() != start)
        problems << QStringLiteral("%1: Tab visits %2, not each of %3 once and round again")
                        .arg(title, forward.join(u'|'), QStringList(all.values()).join(u'|'));
    QStringList backward = tabWalk(int(controls.size()), Qt::ShiftModifier);
    // Back from the start: the same round the other way.
    QStringList expectedBack;
    for (qsizetype i = forward.size() - 2; i >= 0; --i)
        expectedBack << forward[i];
    expectedBack << start;
    if (backward != expectedBack)
        problems << QStringLiteral("%1: Shift+Tab visits %2, not %3")
                        .arg(title, backward.join(u'|'), expectedBack.join(u'|'));
    return problems;
}

// Colour contrast as WCAG counts it.
double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowControlsHaveNames();
    void fieldsSayWhatTheyAre_data();
    void fieldsSayWhatTheyAre();
    void fieldsSayTheirLimits();
    void markedFieldSaysWhy();
    void statusBarSaysWhatItShows();
    void lampsSayTheirState();
    void dialogsFromTheKeyboard_data();
    void dialogsFromTheKeyboard();
    void focusIsVisible_data();
    void focusIsVisible();

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<Tfrm_mset> m_window;
    QTemporaryDir m_files;
};

void TestAccessibility::initTestCase()
{
    m_home = std::make_unique<TestHome>();
}

void TestAccessibility::init()
{
    m_window = std::make_unique<Tfrm_mset>();
    // The port a dialog may look at: one that cannot be a real device (com1 would be the
    // machine's console).
    m_window->engine().fields().setPortName(m_files.filePath(QStringLiteral("no-such-port")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestAccessibility::cleanup()
{
    m_window.reset();
}

// Every control that takes the keyboard has a name, and no two the same: today's window
// had 53 of them sharing the titles of their group boxes.
void TestAccessibility::windowControlsHaveNames()
{
    const QList<Spoken> controls = focusableIn(m_window.get());
    const QStringList problems = namingProblems(controls);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // The 56 settings, the port selector and the five buttons: what Tab reaches.
    QCOMPARE(controls.size(), talvimo::kFieldCount + 1 + 5);
    // The window itself, the Tools button and the banner are named too.
    QCOMPARE(spokenName(m_window.get()), QStringLiteral("Talvimo Configurator Ver1.00"));
    QCOMPARE(spokenName(&*m_window->toolsMenu().button()), QStringLiteral("Tools"));
    QVERIFY(!spokenName(m_window->findChild<QWidget *>(QStringLiteral("Panel1"))).isEmpty());
}

void TestAccessibility::fieldsSayWhatTheyAre_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label"); // the caption beside it, which is its label; or none
    QTest::newRow("port") << "cbox_com"
                          << "Com port"
                          << "Com Port";
    QTest::newRow("SIM") << "edt_own"
                         << "Unit's SIM card number"
                         << "SIMCard No.";
    QTest::newRow("alarm dial 3") << "edt_call3"
                                  << "Alarm dial number 3"
                                  << "Alarm Dial No.3";
    QTest::newRow("SMS alert 1") << "edt_gsms1"
                                 << "SMS alert number 1"
                                 << "SMS Alert No.1";
    QTest::newRow("panic 1") << "edt_m1"
                             << "SMS text for the 1st panic button"
                             << "1st Panic Button";
    QTest::newRow("watchdog text 4") << "edt_wdt4"
                                     << "SMS text for the 4th watchdog zone"
                                     << "4th Watchdog Zone";
    QTest::newRow("watchdog 2 start hour") << "edt_gkh2"
                                           << "Watchdog zone 2, start hour" << QString();
    QTest::newRow("watchdog 4 end minute") << "edt_gjf4"
                                           << "Watchdog zone 4, end minute" << QString();
    QTest::newRow("medicine 3 hour") << "edt_dsh3"
                                     << "Medicine alert timer 3, hour" << QString();
    QTest::newRow("password") << "edt_mm"
                              << "Password"
                              << "Password";
    QTest::newRow("interval") << "edt_xjsj"
                              << "Self-checking time gap, hours"
                              << "Self-Checking Time Gap";
    QTest::newRow("siren 3") << "CheckBox3"
                             << "Siren on any panic button" << QString();
    QTest::newRow("Save Settings") << "btn_down"
                                   << "Save Settings" << QString();
}

void TestAccessibility::fieldsSayWhatTheyAre()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, label);
    auto *widget = m_window->findChild<QWidget *>(control);
    QVERIFY(widget);
    // The port selector is named by the text box that takes its keyboard; the selector
    // itself, on Linux, by its text and its label, as screen readers there expect.
    auto *combo = qobject_cast<QComboBox *>(widget);
    QCOMPARE(spokenName(combo ? combo->lineEdit() : widget), name);
    // The caption beside it is its label, for a screen reader that reads labels.
    if (label.isEmpty())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QStringList labels;
    for (const auto &relation : iface->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    QVERIFY2(labels.contains(label), qPrintable(labels.join(u'|')));
}

// Each settings field says what it takes, as its description.
void TestAccessibility::fieldsSayTheirLimits()
{
    for (const talvimo::FieldDescriptor &field : memoryMap()) {
        auto *widget = m_window->findChild<QWidget *>(QLatin1StringView(field.name));
        QVERIFY(widget);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        const QString description = iface->text(QAccessible::Description);
        QString limit;
        switch (field.group) {
        case FieldGroup::Phone:
            limit = QStringLiteral("up to 20 digits");
            break;
        case FieldGroup::Message:
            limit = QStringLiteral("Up to 63 characters");
            break;
        case FieldGroup::Password:
            limit = QStringLiteral("4 digits");
            break;
        case FieldGroup::Time:
            limit = field.rule == talvimo::ChangeRule::Hour ? QStringLiteral("0 to 24")
                                                            : QStringLiteral("0 to 59");
            break;
        case FieldGroup::Interval:
            limit = QStringLiteral("0 to 240");
            break;
        case FieldGroup::Siren:
            limit = QStringLiteral("4 minutes");
            break;
        }
        QVERIFY2(description.contains(limit),
                 qPrintable(QStringLiteral("%1: %2").arg(field.name, description)));
    }
}

// A field marked as not reaching the unit as shown says why to a screen reader too, after
// what it is for; once mended, only what it is for.
void TestAccessibility::markedFieldSaysWhy()
{
    auto *edit = m_window->findChild<QLineEdit *>(QStringLiteral("edt_wdt1"));
    QVERIFY(edit);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
    const QString plain = iface->text(QAccessible::Description);
    QCOMPARE(plain, QStringLiteral("Up to 63 characters."));

    const int field = talvimo::fieldIndex(u"edt_wdt1");
    m_window->engine().fields().setText(field, QString(70, u'a'));
    const QString marked = iface->text(QAccessible::Description);
    QVERIFY2(marked.startsWith(plain) && marked.size() > plain.size() + 5, qPrintable(marked));
    QVERIFY2(marked.contains(edit->toolTip()), qPrintable(marked));

    m_window->engine().fields().setText(field, QStringLiteral("Mum is up."));
    QCOMPARE(iface->text(QAccessible::Description), plain);
}

// The status bar reads as it shows: each lamp by its caption and state, then the message.
void TestAccessibility::statusBarSaysWhatItShows()
{
    auto *bar = m_window->findChild<TMYStatusBar *>(QStringLiteral("MYSbar"));
    QVERIFY(bar);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
    QCOMPARE(iface->role(), QAccessible::StatusBar);
    auto names = [iface] {
        QStringList list;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (child && !child->state().invisible)
                list << child->text(QAccessible::Name);
        }
        return list;
    };
    const QStringList atStart = names();
    QCOMPARE(atStart.mid(0, 3), QStringList({"Serial port status: Port closed",
                                             "Communication: Line quiet", "Information"}));
    // The children know their parent and their place, as a screen reader walks both ways.
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QCOMPARE(child->parent(), iface);
        QCOMPARE(iface->indexOfChild(child), i);
    }

    talvimo::SessionHost &host = *m_window;
    host.setLamp(talvimo::Lamp::Port, talvimo::kLampGreen);
    host.ShowStatus(QStringLiteral("Connecting device...."));
    QCOMPARE(names().mid(0, 3),
             QStringList({"Serial port status: Port open", "Communication: Line quiet",
                          "Information: Connecting device...."}));
    QAccessibleInterface *message = iface->child(2);
    QCOMPARE(message->role(), QAccessible::StaticText);
    QCOMPARE(message->text(QAccessible::Value), QStringLiteral("Connecting device...."));
    QVERIFY(message->rect().width() > 100);
}

// The activity lamp says "Line active" while it flips and "Line quiet" once it stands
// still; the port lamp says what its colour means.
void TestAccessibility::lampsSayTheirState()
{
    auto *activity = m_window->findChild<TLamp *>(QStringLiteral("s_status"));
    auto *port = m_window->findChild<TLamp *>(QStringLiteral("s_com"));
    QVERIFY(activity && port);
    talvimo::SessionHost &host = *m_window;

    talvimo::toggleLamp(host, talvimo::Lamp::Activity);
    QCOMPARE(spokenName(activity), QStringLiteral("Communication: Line active"));
    talvimo::toggleLamp(host, talvimo::Lamp::Activity); // red again: still flipping
    QCOMPARE(spokenName(activity), QStringLiteral("Communication: Line active"));
    QTRY_COMPARE_WITH_TIMEOUT(spokenName(activity), QStringLiteral("Communication: Line quiet"),
                              3 * TLamp::kQuietAfterMs);
    // Setting the colour it has is no flip.
    host.setLamp(talvimo::Lamp::Activity, talvimo::kLampRed);
    QCOMPARE(spokenName(activity), QStringLiteral("Communication: Line quiet"));

    host.setLamp(talvimo::Lamp::Port, talvimo::kLampGreen);
    QCOMPARE(spokenName(port), QStringLiteral("Serial port status: Port open"));
    QCOMPARE(QAccessible::queryAccessibleInterface(port)->text(QAccessible::Value),
             QStringLiteral("Port open"));
    host.setLamp(talvimo::Lamp::Port, talvimo::kLampRed);
    QCOMPARE(spokenName(port), QStringLiteral("Serial port status: Port closed"));
}

void TestAccessibility::dialogsFromTheKeyboard_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Tools menu") << "menu";
    QTest::newRow("Diagnose Port") << "Diagnose Port";
    QTest::newRow("About") << "About";
    QTest::newRow("Team Register") << "Team Register";
    QTest::newRow("Program Many Units") << "Program Many Units";
    QTest::newRow("Compare with Profile") << "Compare with Profile";
    QTest::newRow("Save Profile") << "Save Profile";
    QTest::newRow("Load Profile, not a profile") << "Load Profile";
}

// Every dialog opens from the keyboard, names its controls, lets Tab and Shift+Tab reach
// each of them, and closes with Escape (or Return on a message), the keyboard back where
// it was.
void TestAccessibility::dialogsFromTheKeyboard()
{
    QFETCH(QString, dialog);
    QStringList problems;
    auto check = [&problems](QWidget *window) { problems << dialogProblems(window); };
    auto escape = [&problems](QWidget *window) {
        QPointer<QWidget> open = window;
        press(Qt::Key_Escape);
        if (open && open->isVisible())
            problems << QStringLiteral("%1: Escape does not close it").arg(open->windowTitle());
    };

    // Where the keyboard starts: a button, reached by Tab from the port selector.
    const QString start =
        dialog == u"Load Profile" ? QStringLiteral("btn_read") : QStringLiteral("btn_save");
    for (int i = 0; i < 6 && focusName() != start; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), start);

    if (dialog == u"menu") {
        WindowScript script{[&](QWidget *menu) {
            const QList<Spoken> items = [menu] {
                QList<Spoken> list;
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
                for (int i = 0; i < iface->childCount(); ++i) {
                    QAccessibleInterface *item = iface->child(i);
                    if (item->role() == QAccessible::MenuItem)
                        list.append({item->text(QAccessible::Name), {}, item->role(), menu});
                }
                return list;
            }();
            problems << namingProblems(items);
            if (items.size() < 8)
                problems << QStringLiteral("the menu shows %1 entries").arg(items.size());
            escape(menu);
        }};
        press(Qt::Key_F10);
        QTRY_COMPARE(script.done(), 1);
    } else if (dialog == u"Diagnose Port" || dialog == u"About" || dialog == u"Team Register" ||
               dialog == u"Program Many Units") {
        WindowScript script{[&](QWidget *menu) {
                                if (!selectInMenu(qobject_cast<QMenu *>(menu), dialog))
                                    problems << QStringLiteral("no %1 in the menu").arg(dialog);
                                press(Qt::Key_Return);
                            },
                            [&](QWidget *window) {
                                check(window);
                                escape(window);
                            }};
        press(Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(script.done(), 2);
    } else if (dialog == u"Compare with Profile") {
        const QString file = m_files.filePath(QStringLiteral("other.sf"));
        QVERIFY(writeBytes(file, "[TEL]\r\ncall3=0401234567\r\n"));
        WindowScript script{
            [&](QWidget *menu) {
                if (!selectInMenu(qobject_cast<QMenu *>(menu), dialog))
                    problems << QStringLiteral("no %1 in the menu").arg(dialog);
                press(Qt::Key_Return);
            },
            [&](QWidget *files) {
                // The name typed into the dialog's name box, and Return.
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (!name) {
                    problems << QStringLiteral("no name box in the file dialog");
                    return;
                }
                name->setFocus();
                name->clear();
                QTest::keyClicks(name, file);
                press(Qt::Key_Return);
            },
            [&](QWidget *comparison) {
                check(comparison);
                if (!spokenName(
                         comparison->findChild<QWidget *>(QStringLiteral("table_differences")))
                         .contains(QStringLiteral("differ")))
                    problems << QStringLiteral("the table of differences has no name");
                escape(comparison);
            }};
        press(Qt::Key_F10);
        QTRY_COMPARE(script.done(), 3);
    } else if (dialog == u"Save Profile") {
        WindowScript script{[&](QWidget *files) {
            // Qt's own file dialog, as the window sets it up.
            if (!qobject_cast<QFileDialog *>(files))
                problems << QStringLiteral("no file dialog");
            check(files);
            escape(files);
        }};
        press(Qt::Key_Space);
        QTRY_COMPARE(script.done(), 1);
    } else if (dialog == u"Load Profile") {
        const QString file = m_files.filePath(QStringLiteral("not-a-profile.sf"));
        QVERIFY(writeBytes(file, QByteArray::fromHex("89504e470d0a1a0a")));
        WindowScript script{[&](QWidget *files) {
                                check(files);
                                auto *name =
                                    files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                                if (!name) {
                                    problems << QStringLiteral("no name box in the file dialog");
                                    return;
                                }
                                name->setFocus();
                                name->clear();
                                QTest::keyClicks(name, file);
                                press(Qt::Key_Return);
                            },
                            [&](QWidget *box) {
                                if (!qobject_cast<QMessageBox *>(box))
                                    problems << QStringLiteral("no message box");
                                check(box);
                                QPointer<QWidget> open = box;
                                press(Qt::Key_Return);
                                if (open && open->isVisible())
                                    problems << QStringLiteral("Return does not close the box");
                            }};
        press(Qt::Key_Space);
        QTRY_COMPARE(script.done(), 2);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // Closed, and the keyboard back where it was once the window is active again.
    QTRY_VERIFY(!topWindow());
    activate(m_window.get());
    QTRY_COMPARE(focusName(), start);
}

void TestAccessibility::focusIsVisible_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("number") << "edt_call3";
    QTest::newRow("SMS text") << "edt_m2";
    QTest::newRow("hour") << "edt_gkh1";
    QTest::newRow("port selector") << "cbox_com";
    QTest::newRow("button") << "btn_load";
    QTest::newRow("check box") << "CheckBox2";
}

// The control the keyboard is in looks different, enough to see: a change of colour all
// round it, at 3:1 contrast or more against how it looked without the keyboard.
void TestAccessibility::focusIsVisible()
{
    QFETCH(QString, control);
    auto *widget = m_window->findChild<QWidget *>(control);
    QVERIFY(widget);
    auto *elsewhere = m_window->findChild<QWidget *>(
        control == u"btn_stop" ? QStringLiteral("btn_down") : QStringLiteral("btn_stop"));
    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(elsewhere->hasFocus());
    const QImage before = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));
    QImage after;
    // The style may repaint a moment later.
    QTRY_VERIFY((after = widget->grab().toImage()) != before);
    QCOMPARE(after.size(), before.size());

    // Pixels that changed clearly, on each of the four sides.
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (contrast(before.pixel(x, y), after.pixel(x, y)) < 3.0)
                continue;
            top += y < after.height() / 3;
            bottom += y >= after.height() * 2 / 3;
            left += x < after.width() / 3;
            right += x >= after.width() * 2 / 3;
        }
    }
    const QString counts = QStringLiteral("top %1 bottom %2 left %3 right %4")
                               .arg(top)
                               .arg(bottom)
                               .arg(left)
                               .arg(right);
    const int wide = after.width() / 2;
    const int high = after.height() / 3;
    QVERIFY2(top >= wide && bottom >= wide && left >= high && right >= high, qPrintable(counts));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
