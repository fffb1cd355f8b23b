#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace talvimo::bench {

// The fastest stop-and-wait client the unit's protocol allows, as a yardstick: it sends
// each command the moment 20 ms of silence have ended the reply before it, reading the
// device with a blocking poll of nanosecond precision and no event loop in between. It
// acts only on the good path (every reply accepted) and says so when a reply is not.
class IdealClient
{
public:
    IdealClient() = default;
    ~IdealClient();
    IdealClient(const IdealClient &) = delete;
    IdealClient &operator=(const IdealClient &) = delete;

    // Opens the device raw at 38400 baud, 8N1.
    bool open(const QString &device, QString *why);
    void close();

    // A whole download of `image` (3,584 bytes) or upload into `image`: the ns from the
    // end of the connect reply's silence to the end of the last reply's, or nothing and
    // `why` when the unit did not answer as expected.
    std::optional<qint64> download(const QByteArray &image, QString *why);
    std::optional<qint64> upload(QByteArray *image, QString *why);

private:
    // Connects (polling as the window does until the unit answers); the end of the
    // connect reply's silence on the clock, or nothing.
    std::optional<qint64> connect(QString *why);
    // Writes `command` and reads its reply up to the silence that ends it; the reply, or
    // empty when none came within the resend interval.
    QByteArray exchange(const QByteArray &command, qint64 *silenceEnded);

    int m_fd = -1;
};

} // namespace talvimo::bench
