// Renders the configurator's window, a part of it, or a window it opens into a PNG without
// showing anything on a screen, so that the pictures of the README and the guide come from
// the program itself and stay true:
//   QT_QPA_PLATFORM=offscreen talvimo-screenshot window.png
//   talvimo-screenshot --profile grandma.sf --port /dev/ttyUSB0 filled-in.png
//   talvimo-screenshot --widget GroupBox2 numbers.png
//   talvimo-screenshot --menu tools-menu.png
//   talvimo-screenshot --tools "About Talvimo Configurator" about.png
//   talvimo-screenshot --message "Com Is Error" com-is-error.png
//   talvimo-screenshot --profile grandma.sf --port /tmp/unit --tools "Verify Unit" verify.png
//   talvimo-screenshot --focus edt_m1 --widget MYSbar sms-count.png
#include "ToolsMenu.h"
#include "settings/Profile.h"
#include "translations/Language.h"
#include "umset.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <functional>

namespace {

constexpr int kOpenTimeoutMs = 5000;

void complain(const QString &text)
{
    QTextStream(stderr) << "talvimo-screenshot: " << text << "\n";
}

// The first visible window other than the main one: a menu, a dialog, an information box.
QWidget *openedWindow(const QWidget &main)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != &main && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Runs `open`, which opens a window (often running it in a nested event loop until it is
// closed), renders that window with `render` once it shows, and closes it again. A null
// picture when nothing opened in time.
QPixmap grabWhatOpens(Tfrm_mset &main, const std::function<void()> &open,
                      const std::function<QPixmap(QWidget &)> &render)
{
    QPixmap picture;
    QEventLoop loop;
    const QDeadlineTimer deadline(kOpenTimeoutMs);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        QWidget *opened = openedWindow(main);
        if (opened) {
            picture = render(*opened);
            opened->close(); // ends the nested loop of a dialog or a menu
        }
        if (opened || deadline.hasExpired()) {
            poll.stop();
            loop.quit();
        }
    });
    poll.start();
    QTimer::singleShot(0, &main, open);
    loop.exec();
    return picture;
}

QAction *toolsEntry(Tfrm_mset &window, const QString &text)
{
    for (QAction *action : window.toolsMenu().menu()->actions()) {
        if (QString(action->text()).remove(QLatin1Char('&')) == text)
            return action;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Renders the configurator's window as it opens into a PNG; the options fill it in "
        "first or pick another picture. Run with QT_QPA_PLATFORM=offscreen to need no "
        "display."));
    parser.addHelpOption();
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Load this profile (.sf) into the window."),
                                     QStringLiteral("file"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Put this name in the Com Port box."),
                                  QStringLiteral("name"));
    const QCommandLineOption status(QStringLiteral("status"),
                                    QStringLiteral("Show this text in the status bar."),
                                    QStringLiteral("text"));
    const QCommandLineOption widget(
        QStringLiteral("widget"),
        QStringLiteral("Render only the part of the window of this object name, e.g. "
                       "GroupBox2 or MYSbar."),
        QStringLiteral("name"));
    const QCommandLineOption menu(QStringLiteral("menu"),
                                  QStringLiteral("Render the window with its Tools menu open."));
    const QCommandLineOption tools(
        QStringLiteral("tools"),
        QStringLiteral("Choose this entry of the Tools menu and render the window it opens."),
        QStringLiteral("entry"));
    const QCommandLineOption message(
        QStringLiteral("message"),
        QStringLiteral("Render the information box the window shows with this text, e.g. "
                       "\"Com Is Error\"."),
        QStringLiteral("text"));
    const QCommandLineOption focus(
        QStringLiteral("focus"),
        QStringLiteral("Give the keyboard to the box of this object name, e.g. edt_m1, so that "
                       "the status bar shows its note."),
        QStringLiteral("name"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Render the window in this language (en, fi, sv, de) rather than the "
                       "system's."),
        QStringLiteral("code"));
    parser.addOptions({profile, port, status, widget, menu, tools, message, focus, language});
    parser.addPositionalArgument(QStringLiteral("file.png"), QStringLiteral("Where to write."));
    parser.process(application);

    const QStringList files = parser.positionalArguments();
    const int pictures = int(parser.isSet(widget)) + int(parser.isSet(menu)) +
                         int(parser.isSet(tools)) + int(parser.isSet(message));
    if (files.size() != 1 || pictures > 1) {
        complain(QStringLiteral("one file to write, and at most one of --widget, --menu, "
                                "--tools and --message (see --help)"));
        return 2;
    }

    if (parser.isSet(language) &&
        talvimo::useLanguage(parser.value(language)) != parser.value(language)) {
        complain(QStringLiteral("no catalog for the language %1").arg(parser.value(language)));
        return 2;
    }
    Tfrm_mset window;
    window.show();
    if (parser.isSet(profile))
        talvimo::LoadProfile(window.engine().fields(), parser.value(profile));
    if (parser.isSet(port)) // after the profile, whose own port it overrides
        window.engine().fields().setPortName(parser.value(port));
    if (parser.isSet(status))
        window.ShowStatus(parser.value(status));
    if (parser.isSet(focus)) {
        QWidget *box = window.findChild<QWidget *>(parser.value(focus));
        if (!box) {
            complain(QStringLiteral("the window has no part named %1").arg(parser.value(focus)));
            return 2;
        }
        window.activateWindow();
        box->setFocus(Qt::OtherFocusReason);
    }
    QApplication::processEvents();

    QPixmap picture;
    const auto alone = [](QWidget &opened) { return opened.grab(); };
    if (parser.isSet(widget)) {
        QWidget *part = window.findChild<QWidget *>(parser.value(widget));
        if (!part) {
            complain(QStringLiteral("the window has no part named %1").arg(parser.value(widget)));
            return 2;
        }
        picture = part->grab();
    } else if (parser.isSet(menu)) {
        picture = grabWhatOpens(
            window, [&] { window.toolsMenu().popUp(); },
            [&](QWidget &opened) {
                QPixmap canvas = window.grab();
                QPainter painter(&canvas);
                painter.drawPixmap(opened.mapToGlobal(QPoint()) - window.mapToGlobal(QPoint()),
                                   opened.grab());
                return canvas;
            });
    } else if (parser.isSet(tools)) {
        QAction *entry = toolsEntry(window, parser.value(tools));
        if (!entry) {
            complain(QStringLiteral("the Tools menu has no entry \"%1\"").arg(parser.value(tools)));
            return 2;
        }
        picture = grabWhatOpens(
            window, [entry] { entry->trigger(); }, alone);
    } else if (parser.isSet(message)) {
        const QString text = parser.value(message);
        picture = grabWhatOpens(
            window, [&] { window.ShowInformation(text); }, alone);
    } else {
        picture = window.grab();
    }

    if (picture.isNull()) {
        complain(QStringLiteral("nothing opened within %1 ms").arg(kOpenTimeoutMs));
        return 1;
    }
    if (!picture.save(files.front(), "PNG")) {
        complain(QStringLiteral("cannot write %1").arg(files.front()));
        return 1;
    }
    return 0;
}
