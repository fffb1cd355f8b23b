/*
 * Turns newlines read from standard input into one pressed() for each ask(), or into exhausted()
 * once the input has ended with none kept. arrived(), the ended handler and ask() all lead into
 * settle(), which alone decides, so an Enter and an ask may come in either order.
 */
#include "EnterPresses.h"

#include "core/StandardInput.h"

#include <QTimer>

namespace talvimo::cli {

EnterPresses::EnterPresses(bool countAhead, QObject *parent)
    : QObject(parent), m_countAhead(countAhead), m_input(std::make_unique<StandardInput>())
{
    connect(m_input.get(), &StandardInput::arrived, this, &EnterPresses::arrived);
    connect(m_input.get(), &StandardInput::ended, this, [this] {
        m_ended = true;
        settle();
    });
}

EnterPresses::~EnterPresses() = default;

void EnterPresses::ask()
{
    m_asked = true;
    // Not from inside the caller's own signal: what follows starts the next unit.
    QTimer::singleShot(0, this, &EnterPresses::settle);
}

void EnterPresses::arrived(const QByteArray &bytes)
{
    // With countAhead false, newlines that arrive while nothing is asked for are dropped rather
    // than kept for later.
    if (m_countAhead || m_asked)
        m_kept += int(bytes.count('\n'));
    settle();
}

void EnterPresses::settle()
{
    if (!m_asked)
        return;
    if (m_kept > 0) {
        --m_kept;
        m_asked = false;
        emit pressed();
    } else if (m_ended) {
        m_asked = false;
        emit exhausted();
    }
}

} // namespace talvimo::cli
