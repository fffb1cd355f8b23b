#include "TransferProgress.h"

#include "MYStatusBar.h"
#include "transfer/Engine.h"

namespace {

constexpr QSize kSize(128, 15);

} // namespace

TransferProgress::TransferProgress(TMYStatusBar &bar, talvimo::Engine &engine) : QProgressBar(&bar)
{
    setObjectName(QStringLiteral("transferProgress"));
    setAccessibleName(tr("Transfer progress"));
    const QRect panel = bar.panelRect(TMYStatusBar::kMessagePanel);
    setGeometry(QRect(QPoint(panel.left() + 5, (bar.height() - kSize.height()) / 2), kSize));
    setFocusPolicy(Qt::NoFocus);
    setTextVisible(true);
    hide();
    connect(&engine, &talvimo::Engine::sessionStarted, this,
            [this](const talvimo::SessionReport &report) {
                m_format = report.isDownload() ? tr("Writing %p %") : tr("Reading %p %");
            });
    // The engine reports progress while it handles a reply, before it sends the next
    // command, and QProgressBar repaints at once: the bar follows once the command is out.
    // Its end is queued behind it, so that the last step cannot show the bar again.
    connect(&engine, &talvimo::Engine::progressChanged, this, &TransferProgress::advanced,
            Qt::QueuedConnection);
    connect(&engine, &talvimo::Engine::sessionEnded, this, &QWidget::hide, Qt::QueuedConnection);
}

void TransferProgress::advanced(int bytes, int total)
{
    setFormat(m_format);
    setRange(0, total);
    setValue(bytes);
    show();
}
