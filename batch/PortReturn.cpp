#include "batch/PortReturn.h"

#include "link/Link.h"
#include "link/PortName.h"

#include <QFileInfo>

namespace talvimo {

PortReturn::PortReturn(Link &link, std::chrono::milliseconds poll, QObject *parent)
    : QObject(parent), m_link(link)
{
    m_poll.setInterval(poll);
    connect(&m_poll, &QTimer::timeout, this, &PortReturn::look);
}

PortReturn::~PortReturn()
{
    stop();
}

QString PortReturn::devicePath(const QString &port)
{
    return portSystemLocation(portDeviceName(port));
}

bool PortReturn::present(const QString &port)
{
    return QFileInfo::exists(devicePath(port)); // follows a link to its target
}

void PortReturn::start(const QString &port)
{
    stop();
    m_port = port;
    m_why.clear();
    m_told = false;
    m_poll.start();
    // The first look at once, though not from inside start(): whoever starts the wait hears
    // of its news only after start() returns.
    QTimer::singleShot(0, this, &PortReturn::look);
}

void PortReturn::stop()
{
    if (!m_poll.isActive())
        return;
    m_poll.stop();
    m_link.close();
}

void PortReturn::look()
{
    if (!m_poll.isActive())
        return; // stopped meanwhile
    QString why;
    if (present(m_port)) {
        if (m_link.open(portDeviceName(m_port), &why)) {
            m_link.close();
            m_poll.stop();
            emit back();
            return;
        }
        if (why.isEmpty())
            why = QStringLiteral("it does not open");
    }
    if (!m_told || why != m_why) {
        m_told = true;
        m_why = why;
        emit away(why);
    }
}

} // namespace talvimo
