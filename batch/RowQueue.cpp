/*
 * Hands out queued table positions front first and tracks those taken until they are settled or
 * given back, signalling when rows become available or all are settled.
 */
#include "batch/RowQueue.h"

#include <algorithm>

namespace talvimo {

void RowQueue::reset(const QList<int> &indices)
{
    m_all = indices;
    m_pending = indices;
    m_out.clear();
}

void RowQueue::hold(bool held)
{
    m_held = held;
    if (!held && !m_pending.isEmpty())
        emit returned(); // the ports that wait take them now
}

int RowQueue::take()
{
    if (m_held || m_pending.isEmpty())
        return -1;
    const int index = m_pending.takeFirst();
    m_out.insert(index);
    return index;
}

void RowQueue::settle(int index)
{
    // A position not out (never taken, or already settled) is ignored, so settling twice emits
    // once.
    if (!m_out.remove(index))
        return;
    if (settled())
        emit allSettled();
}

void RowQueue::giveBack(int index)
{
    if (!m_out.remove(index))
        return;
    // Goes back before the first larger position: with pending {4,7}, giving back 5 gives {4,5,7}.
    m_pending.insert(std::lower_bound(m_pending.begin(), m_pending.end(), index), index);
    emit returned();
}

} // namespace talvimo
