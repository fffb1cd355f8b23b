#pragma once

#include "UnitProtocol.h"
#include "link/Link.h"

#include <QElapsedTimer>
#include <QQueue>
#include <QTimer>

// A line to the simulated unit inside the test process, without a pseudo-terminal: what
// the configurator writes goes straight to the unit's protocol, and each reply comes back
// as a chunk (two, when the unit splits it) after the unit's latency, one after another
// as on a real line. A unit that vanishes takes the line with it, as an unplugged device
// does: nothing arrives any more and writes are refused. Thousands of transfers run in
// the time a few take on a pseudo-terminal.
class SimulatedLine : public talvimo::Link
{
    Q_OBJECT

public:
    explicit SimulatedLine(talvimo::unitsim::UnitProtocol &unit, QObject *parent = nullptr);

    bool open(const QString &name, QString *why = nullptr) override;
    void close() override;
    bool isOpen() const override { return m_open && !m_unit.vanished(); }
    bool write(QByteArrayView bytes) override;

private:
    struct Piece
    {
        qint64 due; // ms on m_clock
        QByteArray bytes;
    };

    void send(const QByteArray &bytes, qint64 at);
    void deliverDue();

    talvimo::unitsim::UnitProtocol &m_unit;
    bool m_open = false;
    QElapsedTimer m_clock;
    qint64 m_lineFree = 0; // the unit's replies leave one after another
    QQueue<Piece> m_pieces;
    QTimer m_timer;
};
