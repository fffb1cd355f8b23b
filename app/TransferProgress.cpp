#include "TransferProgress.h"

#include "MYStatusBar.h"
#include "transfer/Engine.h"

namespace {

constexpr int kMessagePanel = 5;
constexpr QSize kSize(128, 15);

} // namespace

TransferProgress::TransferProgress(TMYStatusBar &bar, talvimo::Engine &engine) : QProgressBar(&bar)
{
    setObjectName(QStringLiteral("transferProgress"));
    const QRect panel = bar.panelRect(kMessagePanel);
    setGeometry(QRect(QPoint(panel.left() + 5, (bar.height() - kSize.height()) / 2), kSize));
    setFocusPolicy(Qt::NoFocus);
    setTextVisible(true);
    hide();
    connect(&engine, &talvimo::Engine::sessionStarted, this, &TransferProgress::started);
    connect(&engine, &talvimo::Engine::progressChanged, this, &TransferProgress::advanced);
    connect(&engine, &talvimo::Engine::sessionEnded, this, &QWidget::hide);
}

void TransferProgress::started(const talvimo::SessionReport &report)
{
    hide(); // until the unit answers: the panel says "Connecting device...." meanwhile
    setFormat(report.isDownload() ? QStringLiteral("Writing %p %")
                                  : QStringLiteral("Reading %p %"));
}

void TransferProgress::advanced(int bytes, int total)
{
    setRange(0, total);
    setValue(bytes);
    show();
}
