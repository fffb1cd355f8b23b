/*
 * A console stop signal makes the engine abandon its transfer first, and only then exits every
 * event loop with the status that ConsoleSignals derives from the signal number.
 */
#include "StopRequests.h"

#include "core/ConsoleSignals.h"
#include "transfer/Engine.h"

#include <QCoreApplication>

StopRequests::StopRequests(talvimo::Engine &engine, QObject *parent)
    : QObject(parent), m_engine(engine),
      m_signals(new talvimo::ConsoleSignals(talvimo::ConsoleSignals::stopRequests(), this))
{
    connect(m_signals, &talvimo::ConsoleSignals::received, this, [this](int signalNumber) {
        m_engine.abandon(QStringLiteral("interrupted"));
        // Every event loop ends, a modal box's too.
        QCoreApplication::exit(talvimo::ConsoleSignals::exitStatus(signalNumber));
    });
}
