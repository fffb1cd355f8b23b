#pragma once

#include <QProgressBar>

class TMYStatusBar;

namespace talvimo {
class Engine;
}

// How far a transfer has come, from the addresses the unit has acknowledged: a bar at the
// start of the status bar's message panel, which holds no status text while a transfer
// runs (it is cleared when the unit answers the connect command). It shows from that
// answer to the end of the session and is hidden otherwise; the status texts and the
// lamps stay as they are.
class TransferProgress : public QProgressBar
{
    Q_OBJECT

public:
    TransferProgress(TMYStatusBar &bar, talvimo::Engine &engine);

private:
    void advanced(int bytes, int total);

    QString m_format; // "Writing" or "Reading", and the percentage
};
