#include "PortSupport.h"

#include "MYStatusBar.h"
#include "diagnose/PortDoctor.h"
#include "diagnose/RememberedPort.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "transfer/Engine.h"

PortSupport::PortSupport(talvimo::Engine &engine, TMYStatusBar &statusBar, QObject *parent)
    : QObject(parent), m_statusBar(statusBar), m_trace(new talvimo::SerialTrace(engine, this))
{
    QString why;
    const QString folder = talvimo::traceDirectory(&why);
    m_trace->setFolder(folder, why);
    // Said where a backup that was not saved is said.
    connect(m_trace, &talvimo::SerialTrace::notKept, this, [this](const QString &text) {
        m_statusBar.setPanelText(TMYStatusBar::kMessagePanel, text);
    });
    // A fresh installation starts with the selector's own "com1".
    const QString remembered = talvimo::rememberedPort();
    if (!remembered.isEmpty())
        engine.fields().setPortName(remembered);
    connect(&engine, &talvimo::Engine::sessionEnded, this, &PortSupport::sessionEnded);
}

void PortSupport::sessionEnded(const talvimo::SessionReport &report)
{
    if (report.outcome == talvimo::Outcome::Success) {
        talvimo::rememberPort(report.port);
    } else if (report.outcome == talvimo::Outcome::PortError) {
        // The status shows "Com Is Error" already; the reason goes beside it.
        m_statusBar.setPanelToolTip(TMYStatusBar::kMessagePanel,
                                    talvimo::explainOpenFailure(report.port, report.detail).reason);
    }
}
