// The configurator's window for tst_accessbus to read through the accessibility bus: it
// shows the window (and, with --dialog, one of its dialogs over it) on the display it is
// given, writes on standard output what Qt's own accessibility tree holds, one JSON line,
// then "ready"; then follows lines on standard input: "port-open" turns the port lamp
// green, "status TEXT" shows TEXT in the message panel, "quit" ends it.
#include "AboutBox.h"
#include "ComparisonDialog.h"
#include "DiagnoseDialog.h"
#include "umset.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {

// The name of every object that says it is visible, as Qt's tree holds it (an object
// says so of itself: the items of a closed list do, the list does not).
void collect(QAccessibleInterface *iface, QJsonArray &names, int depth = 0)
{
    if (!iface || depth > 30)
        return;
    if (!iface->state().invisible)
        names.append(iface->text(QAccessible::Name));
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), names, depth + 1);
}

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--dialog"));
    const QString dialog = at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();

    Tfrm_mset window;
    // Never the machine's console, which com1 names: a port that cannot exist.
    window.engine().fields().setPortName(QStringLiteral("/nonexistent/talvimo-probe"));
    window.show();

    QWidget *top = &window;
    if (dialog == u"diagnose") {
        top = new DiagnoseDialog(window.engine().fields().portName(), &window);
    } else if (dialog == u"comparison") {
        talvimo::Difference differs;
        differs.field = talvimo::fieldIndex(u"edt_call3");
        differs.label = QStringLiteral("Alarm Dial No.3");
        differs.key = QStringLiteral("call3");
        differs.second = QStringLiteral("0401234567");
        top = new ComparisonDialog(QStringLiteral("Compare with Profile"),
                                   QStringLiteral("The file"), {differs}, &window);
    } else if (dialog == u"about") {
        // The About box runs its own loop; the probe goes on inside it.
        QTimer::singleShot(0, &window, [&window] { showAbout(&window); });
    }
    if (top != &window)
        top->show();

    // After the About box has opened, if it is to.
    QTimer::singleShot(0, &window, [&] {
        QWidget *shown = dialog == u"about" ? QApplication::activeModalWidget() : top;
        if (!shown)
            shown = QApplication::topLevelWidgets().value(0);
        QJsonArray names;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowType() != Qt::Popup && w->isWindow())
                collect(QAccessible::queryAccessibleInterface(w), names);
        }
        QJsonObject tree{{QStringLiteral("title"), shown ? shown->windowTitle() : QString()},
                         {QStringLiteral("names"), names}};
        say(QJsonDocument(tree).toJson(QJsonDocument::Compact));
        say("ready");
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        char chunk[256];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) { // the test has gone
            QApplication::exit(0);
            return;
        }
        pending.append(chunk, got);
        // Every whole line that has come, however many one read brought.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            talvimo::SessionHost &host = window;
            if (command == "port-open")
                host.setLamp(talvimo::Lamp::Port, talvimo::kLampGreen);
            else if (command.startsWith("status "))
                host.ShowStatus(QString::fromUtf8(command.mid(7)));
            else if (command == "quit")
                QApplication::exit(0);
        }
    });
    return application.exec();
}
