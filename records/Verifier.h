#pragma once

#include "records/Comparison.h"
#include "transfer/SessionReport.h"

#include <QByteArray>
#include <QList>
#include <QObject>

namespace talvimo {

class Engine;

// How a verify went.
struct VerifyResult
{
    SessionReport readBack;        // the read of the unit
    QByteArray expected;           // what the unit should hold
    QList<Difference> differences; // expected against what was read; only after a read

    // The unit was read to the end.
    bool completed() const { return readBack.outcome == Outcome::Success; }
    // ... and holds exactly what it should.
    bool passed() const { return completed() && differences.isEmpty(); }
};

// Checks that a unit holds what it should: reads it with the same protocol as an upload,
// into the engine's image only (its fields stay as they are), and compares what it read
// with the expected image, field by field. A read that does not complete is no pass.
class Verifier : public QObject
{
    Q_OBJECT

public:
    explicit Verifier(Engine &engine, QObject *parent = nullptr);

    // Reads the unit and compares it with `expected` (3,584 bytes): after a download, the
    // image the download sent. A session under way ends as stopped (a verify among them
    // finishes as such) and the new read begins.
    void start(const QByteArray &expected);
    bool running() const { return m_session != 0; }

signals:
    void finished(const talvimo::VerifyResult &result);

private:
    void sessionEnded(const SessionReport &report);

    Engine &m_engine;
    QByteArray m_expected;
    QByteArray m_nextExpected; // of the read being started
    bool m_startingRead = false;
    std::uint64_t m_session = 0; // the read under way
};

} // namespace talvimo
