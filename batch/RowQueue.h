#pragma once

#include <QList>
#include <QObject>
#include <QSet>

namespace talvimo {

// The rows a batch programs, handed out in table order to whichever port of the batch asks
// first (one port asks for each of them in turn). A row a port gives back, because no unit
// of it was touched (its port went before a unit answered, the unit on it was already
// programmed), goes back in its place, ahead of the rows after it, for the next port that
// asks.
class RowQueue : public QObject
{
    Q_OBJECT

public:
    explicit RowQueue(QObject *parent = nullptr) : QObject(parent) {}

    // `indices` (in the table's rows, in table order) are the rows to program.
    void reset(const QList<int> &indices);

    // The next row to program, or -1 when none waits.
    int take();
    // The row's unit has ended for good (done, failed, interrupted).
    void settle(int index);
    // The row was not written: it waits again.
    void giveBack(int index);

    // How many rows this batch programs, and a row's place among them, from 1.
    int count() const { return int(m_all.size()); }
    int numberOf(int index) const { return int(m_all.indexOf(index)) + 1; }

    // Held, no row is handed out (a paused batch): the ports finish the units under way and
    // wait. Released, they take rows again.
    void hold(bool held);
    bool held() const { return m_held; }

    bool waiting() const { return !m_pending.isEmpty(); }
    // No row waits and none is under way on any port.
    bool settled() const { return m_pending.isEmpty() && m_out.isEmpty(); }

signals:
    void returned();   // a row was given back: a port with nothing to do may take it
    void allSettled(); // settled() became true

private:
    QList<int> m_all;
    QList<int> m_pending; // in table order
    QSet<int> m_out;      // taken, not yet settled
    bool m_held = false;
};

} // namespace talvimo
