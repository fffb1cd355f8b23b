#include "records/Verifier.h"

#include "transfer/Engine.h"

namespace talvimo {

Verifier::Verifier(Engine &engine, QObject *parent) : QObject(parent), m_engine(engine)
{
    // The read's number is known when it starts, before a port that does not open ends it.
    connect(&engine, &Engine::sessionStarted, this, [this](const SessionReport &report) {
        if (m_startingRead && report.purpose == Purpose::Verify) {
            m_session = report.number;
            m_expected = m_nextExpected;
        }
    });
    connect(&engine, &Engine::sessionEnded, this, &Verifier::sessionEnded);
}

void Verifier::start(const QByteArray &expected)
{
    // A verify under way ends (as stopped) inside the start, with its own expected image.
    m_nextExpected = expected;
    m_startingRead = true;
    m_engine.startCheckRead(Purpose::Verify);
    m_startingRead = false;
}

void Verifier::sessionEnded(const SessionReport &report)
{
    if (m_session == 0 || report.number != m_session)
        return;
    m_session = 0;
    VerifyResult result;
    result.readBack = report;
    result.expected = m_expected;
    if (result.completed())
        result.differences = compareImages(m_expected, report.image);
    emit finished(result);
}

} // namespace talvimo
