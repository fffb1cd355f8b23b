/*
 * Keeps the status text, lamp colours and a log of information boxes without widgets, announcing
 * each box before and after an optional hook.
 */
#include "transfer/HeadlessHost.h"

namespace talvimo {

void HeadlessHost::ShowStatus(const QString &text)
{
    m_status = text;
    emit statusShown(text);
}

void HeadlessHost::setLamp(Lamp lamp, LampColor color)
{
    (lamp == Lamp::Port ? m_port : m_activity) = color;
}

LampColor HeadlessHost::lampColor(Lamp lamp) const
{
    return lamp == Lamp::Port ? m_port : m_activity;
}

void HeadlessHost::ShowInformation(const QString &text)
{
    m_information.append(text);
    emit informationOpened(text);
    // The box counts as open until this hook returns; only then is informationClosed emitted.
    if (whileShown)
        whileShown(text);
    emit informationClosed(text);
}

} // namespace talvimo
