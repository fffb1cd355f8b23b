#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

namespace talvimo {

class Link;

// Waits for a port that went away to come back: a USB adapter unplugged with the unit and
// plugged in again with the next one. Every poll interval it looks for the device and,
// once the device is there, opens it as a transfer opens it (on a link of its own) and
// closes it again; so a device that is back but not usable yet (a modem prober trying
// the new adapter, its permissions not yet set) is waited for too.
class PortReturn : public QObject
{
    Q_OBJECT

public:
    PortReturn(Link &link, std::chrono::milliseconds poll, QObject *parent = nullptr);
    ~PortReturn() override;

    // `port` as the port selector or --port names it ("com1", "/dev/ttyUSB0").
    void start(const QString &port);
    void stop();
    bool waiting() const { return m_poll.isActive(); }

    // The path of the device `port` names, as the port opens it.
    static QString devicePath(const QString &port);
    // Whether that device is there at all (a symbolic link to it included).
    static bool present(const QString &port);

signals:
    // Why the port cannot be used yet, each time that changes: empty while the device is
    // missing, else why it does not open. The first follows start() at once.
    void away(const QString &why);
    // The port opened; it is closed again.
    void back();

private:
    void look();

    Link &m_link;
    QTimer m_poll;
    QString m_port;
    QString m_why;
    bool m_told = false;
};

} // namespace talvimo
