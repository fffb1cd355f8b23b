// talvimo: the configurator's transfers and profiles without the window, for scripts,
// service benches and checking what a profile would send.
//
//   talvimo download --port DEVICE [--profile FILE]   write settings into a unit
//   talvimo upload --port DEVICE [--profile FILE]     read them back (print or save them)
//   talvimo image [--profile FILE] [--output FILE]    the 3,584 bytes a download sends

#include "link/SerialLink.h"
#include "settings/Conversion.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/TransferGeometry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

using namespace talvimo;

namespace {

enum ExitCode {
    Success = 0,
    Usage = 1,
    PortError = 2,   // "Com Is Error"
    OverTime = 3,    // "Command Over Time"
    NoAnswer = 4,    // the unit never answered the connect command
    ProfileError = 5 // "Profile Not Saved"
};

void say(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

int runTransfer(Engine &engine, HeadlessHost &host, bool download, int connectTimeoutSeconds)
{
    int result = -1;
    QEventLoop loop;
    auto finish = [&](int code) {
        if (result < 0) {
            result = code;
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        }
    };
    QObject::connect(&host, &HeadlessHost::statusShown, &loop, [&](const QString &text) {
        if (!text.isEmpty())
            say(text);
        if (text == u"Com Is Error")
            finish(PortError);
    });
    QObject::connect(&host, &HeadlessHost::informationClosed, &loop, [&](const QString &text) {
        say(text);
        finish(text == u"Command Over Time" ? OverTime : Success);
    });
    QTimer noAnswer;
    if (connectTimeoutSeconds > 0) {
        noAnswer.setSingleShot(true);
        noAnswer.start(connectTimeoutSeconds * 1000);
        QObject::connect(&noAnswer, &QTimer::timeout, &loop, [&] {
            if (engine.session().polling()) {
                say(QStringLiteral("The unit did not answer. Is it connected and switched on?"));
                finish(NoAnswer);
            }
        });
    }

    QTimer::singleShot(0, &loop, [&] {
        if (download)
            engine.session().startDownload();
        else
            engine.session().startUpload();
    });
    loop.exec();
    engine.shutdown(); // the port closes now rather than 20 ms after the success
    return result;
}

void printFields(const FieldModel &fields)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDescriptor &field = memoryMap()[std::size_t(i)];
        const QString value =
            field.kind() == FieldKind::Flag ? QString::number(fields.checked(i)) : fields.text(i);
        std::printf("%s=%s\n", field.name, value.toLocal8Bit().constData());
    }
}

int writeImage(const FieldModel &fields, const QString &output)
{
    SettingsImage image;
    image.ClearImage();
    FormToImage(fields, image);
    const QByteArray bytes = image.bytes(0, geometry::kTransferSize).toByteArray();
    if (output.isEmpty()) {
        for (int a = 0; a < bytes.size(); a += 16)
            std::printf("%04x  %s\n", a, bytes.mid(a, 16).toHex(' ').constData());
        return Success;
    }
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        say(QStringLiteral("Cannot write %1: %2").arg(output, file.errorString()));
        return Usage;
    }
    return Success;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("talvimo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes settings into a Talvimo alarm unit, reads them back, or shows the bytes a\n"
        "download would send.\n\n"
        "Commands:\n"
        "  download   write the settings (fresh defaults, or --profile) into the unit\n"
        "  upload     read the unit's settings and print them; with --profile, save them\n"
        "  image      print the 3,584 bytes a download sends (or write them to --output)\n\n"
        "Exit status: 0 success, 1 usage, 2 the port did not open, 3 the unit stopped\n"
        "answering, 4 the unit never answered, 5 the profile was not saved."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("download, upload or image"));
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Serial port: com1..com5, or a device path."),
                                  QStringLiteral("device"));
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Profile file (.sf) to send, or to save into."),
                                     QStringLiteral("file"));
    const QCommandLineOption output(QStringLiteral("output"),
                                    QStringLiteral("image: write the raw bytes to this file."),
                                    QStringLiteral("file"));
    const QCommandLineOption timeout(QStringLiteral("connect-timeout"),
                                     QStringLiteral("Give up when the unit has not answered the "
                                                    "connect command after this many seconds "
                                                    "(0: wait for ever; default 60)."),
                                     QStringLiteral("seconds"), QStringLiteral("60"));
    parser.addOptions({port, profile, output, timeout});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    if (args.size() != 1 || !QStringList{"download", "upload", "image"}.contains(command)) {
        say(parser.helpText());
        return Usage;
    }

    HeadlessHost host;
    SerialLink link;
    Engine engine(host, link);
    if (parser.isSet(profile) && command != u"upload")
        LoadProfile(engine.fields(), parser.value(profile));

    if (command == u"image")
        return writeImage(engine.fields(), parser.value(output));

    if (!parser.isSet(port)) {
        say(QStringLiteral("%1 needs --port.").arg(command));
        return Usage;
    }
    engine.fields().setPortName(parser.value(port));
    const int result =
        runTransfer(engine, host, command == u"download", parser.value(timeout).toInt());
    if (result != Success || command != u"upload")
        return result;
    if (!parser.isSet(profile)) {
        printFields(engine.fields());
        return Success;
    }

    QString why;
    if (!SaveProfile(engine.fields(), parser.value(profile), &why)) {
        say(QStringLiteral("Profile Not Saved: %1").arg(why));
        return ProfileError;
    }
    return Success;
}
