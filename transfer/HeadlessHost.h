#pragma once

#include "transfer/SessionHost.h"

#include <QObject>
#include <QStringList>
#include <functional>

namespace talvimo {

// A host without widgets, for the command-line tool and the tests: it keeps the status
// text and the lamps, and announces each information box. The box "closes" when the
// handlers of informationShown and the optional `whileShown` hook have returned; a test
// can run a nested event loop there, as a real modal box would.
class HeadlessHost : public QObject, public SessionHost
{
    Q_OBJECT

public:
    using QObject::QObject;

    void ShowStatus(const QString &text) override;
    void setLamp(Lamp lamp, LampColor color) override;
    LampColor lampColor(Lamp lamp) const override;
    void ShowInformation(const QString &text) override;

    QString status() const { return m_status; }
    QStringList informationShown() const { return m_information; }

    std::function<void(const QString &)> whileShown;

signals:
    void statusShown(const QString &text);
    void informationOpened(const QString &text);
    void informationClosed(const QString &text);

private:
    QString m_status;
    LampColor m_port = kLampRed;
    LampColor m_activity = kLampRed;
    QStringList m_information;
};

} // namespace talvimo
