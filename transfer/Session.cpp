#include "transfer/Session.h"

#include "link/CommandSender.h"
#include "link/DeviceFrame.h"
#include "link/Link.h"
#include "link/PortName.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/SettingsImage.h"
#include "transfer/SessionHost.h"

namespace talvimo {
namespace {

// "Enable" leaves a running timer alone: its rhythm must not restart.
void enable(QTimer &timer)
{
    if (!timer.isActive())
        timer.start();
}

} // namespace

Session::Session(SessionHost &host, Link &link, CommandSender &sender, SettingsImage &image,
                 FieldModel &fields, const Timing &timing, QObject *parent)
    : QObject(parent), m_host(host), m_link(link), m_sender(sender), m_image(image),
      m_fields(fields)
{
    timer_tb.setInterval(timing.connectPoll);
    timer_gb.setInterval(timing.closeAfterSuccess);
    timer_tb.setTimerType(Qt::PreciseTimer);
    timer_gb.setTimerType(Qt::PreciseTimer);
    connect(&timer_tb, &QTimer::timeout, this, &Session::timer_tbTimer);
    connect(&timer_gb, &QTimer::timeout, this, &Session::timer_gbTimer);
}

void Session::startDownload()
{
    m_uploadInto = UploadInto::Fields;
    start(Download);
}

void Session::startUpload(UploadInto into)
{
    m_uploadInto = into;
    start(Upload);
}

bool Session::start(Direction direction)
{
    // A command still pending from the session before would otherwise be resent into
    // this one and end it with "Command Over Time".
    m_sender.stopRetry();
    // Nor may the close that followed its success shut the port under this one: the
    // session would poll on for ever into a closed port.
    timer_gb.stop();
    m_image.ClearImage();
    if (direction == Download)
        FormToImage(m_fields, m_image); // a partial encoding still goes out, as erased bytes
    else
        m_host.ShowStatus(QStringLiteral("UpLoading...."));
    m_direction = direction;
    QString why;
    if (!openSequence(&why)) {
        m_host.ShowStatus(QStringLiteral("Com Is Error"));
        emit startFailed(direction, why);
        return false;
    }
    enable(timer_tb);
    emit started(direction);
    return true;
}

bool Session::openSequence(QString *why)
{
    m_host.setLamp(Lamp::Port, kLampRed);
    m_host.setLamp(Lamp::Activity, kLampRed);
    m_link.close();
    if (!m_link.open(portDeviceName(m_fields.portName()), why))
        return false;
    m_host.setLamp(Lamp::Port, kLampGreen);
    return true;
}

void Session::closeSequence()
{
    // Whatever is still pending is not answered through a closed port: without this, a
    // command sent by a duplicate reply just before the close after a success would end
    // in "Command Over Time" after "DownLoad Success".
    m_sender.stopRetry();
    m_host.setLamp(Lamp::Port, kLampRed);
    m_host.setLamp(Lamp::Activity, kLampRed);
    m_link.close();
}

void Session::stop()
{
    timer_tb.stop();
    closeSequence(); // also ends a pending command: no "Command Over Time" after Stop
    m_host.ShowStatus(QStringLiteral("Com Is Close"));
    emit stopped();
}

void Session::shutdown()
{
    timer_tb.stop();
    timer_gb.stop();
    m_sender.stopRetry();
    m_link.close();
}

void Session::timer_tbTimer()
{
    toggleLamp(m_host, Lamp::Activity);
    m_link.write(shortCommand(Connect, 0)); // not kept for resending: the poll repeats it
    m_host.ShowStatus(QStringLiteral("Connecting device...."));
}

void Session::timer_gbTimer()
{
    closeSequence();
    timer_gb.stop();
}

void Session::connectAccepted()
{
    timer_tb.stop();
    m_host.ShowStatus(QString());
}

void Session::reportSuccess(const QString &message)
{
    emit succeeded();
    if (!message.isEmpty())
        m_host.ShowInformation(message);
    enable(timer_gb);
}

} // namespace talvimo
