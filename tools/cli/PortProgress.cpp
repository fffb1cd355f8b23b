/*
 * Shows one status line per port on standard error for a batch run. On a terminal, the whole block
 * is redrawn in place with ANSI cursor moves whenever a phase, unit or percent changes. Otherwise
 * each port gets a plain line at each new quarter. Engine signals feed it through watch(), and
 * say() prints other text above the block without breaking it. Port numbers index m_lines in the
 * order of the list given to the constructor.
 */
#include "PortProgress.h"

#include "Cli.h"
#include "core/Terminal.h"
#include "transfer/Engine.h"

namespace talvimo::cli {

namespace {

void put(const QString &text)
{
    writeToStandardError(text);
}

QString phaseOf(const SessionReport &report)
{
    if (report.isDownload())
        return Cli::tr("Writing");
    switch (report.purpose) {
    case Purpose::Verify:
        return Cli::tr("Verifying");
    case Purpose::Backup:
        return Cli::tr("Reading first");
    case Purpose::Settings:
        break;
    }
    return Cli::tr("Reading");
}

} // namespace

PortProgress::PortProgress(const QStringList &ports, bool terminal, QObject *parent)
    : QObject(parent), m_terminal(terminal)
{
    for (const QString &port : ports)
        m_lines.append({port, {}, Cli::tr("waiting"), -1, -1});
}

PortProgress::~PortProgress()
{
    m_drawn = false; // the last state stays on the terminal, the cursor below it
}

void PortProgress::watch(int port, Engine &engine)
{
    connect(&engine, &Engine::sessionStarted, this, [this, port](const SessionReport &report) {
        Line &line = m_lines[port];
        line.phase = phaseOf(report);
        // A new session restarts both counters, so its quarters are printed again from 0.
        line.percent = -1;
        line.shown = -1;
        redraw();
    });
    connect(&engine, &Engine::progressChanged, this,
            [this, port](int bytes, int total) { advanced(port, bytes, total); });
}

void PortProgress::setUnit(int port, const QString &unit)
{
    m_lines[port].unit = unit;
    redraw();
}

void PortProgress::setPhase(int port, const QString &phase)
{
    m_lines[port].phase = phase;
    m_lines[port].percent = -1;
    redraw();
}

void PortProgress::say(const QString &text)
{
    clear();
    put(text + u'\n');
    redraw();
}

void PortProgress::advanced(int port, int bytes, int total)
{
    if (total <= 0)
        return;
    Line &line = m_lines[port];
    // bytes times 100 is computed in 64 bits so it cannot overflow. For example, 1792 of 3584
    // gives 50.
    const int percent = int(qint64(bytes) * 100 / total);
    if (m_terminal) {
        if (percent == line.percent)
            return;
        line.percent = percent;
        return redraw();
    }
    // Rounds down to a quarter: 1790 of 3584 gives 49 and so 25. Each quarter is printed once per
    // session, and the first report prints 0 because shown starts at -1.
    const int quarter = percent / 25 * 25;
    if (quarter <= line.shown)
        return;
    line.shown = quarter;
    put(QStringLiteral("%1: %2 %3 %\n").arg(line.port, line.phase).arg(quarter));
}

void PortProgress::clear()
{
    if (!m_terminal || !m_drawn)
        return;
    // Up to the first port's line, and everything below it away.
    put(QStringLiteral("\x1b[%1A\r\x1b[J").arg(m_lines.size()));
    m_drawn = false;
}

void PortProgress::redraw()
{
    if (!m_terminal)
        return;
    clear();
    QString text;
    for (const Line &line : m_lines) {
        text += line.port + QStringLiteral("  ");
        if (!line.unit.isEmpty())
            text += line.unit + QStringLiteral("  ");
        text += line.phase;
        // A percent of -1 shows the phase alone; otherwise the percent is right-aligned in three
        // places.
        if (line.percent >= 0)
            text += QStringLiteral(" %1 %").arg(line.percent, 3);
        text += u'\n';
    }
    put(text);
    m_drawn = true;
}

} // namespace talvimo::cli
