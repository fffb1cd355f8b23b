/*
 * Turns an Engine's session and progress signals into progress output on standard error. started()
 * picks the verb for a new session and resets what was last shown. advanced() either redraws a bar
 * in place with a carriage return, or prints one line per quarter reached. endBar() finishes a
 * bar's line when a session ends, when the printer is destroyed, or when a caller needs to print a
 * message of its own.
 */
#include "ProgressPrinter.h"

#include "Cli.h"
#include "core/Terminal.h"
#include "transfer/Engine.h"

namespace talvimo::cli {

namespace {

// Filled cells are percent * 30 / 100, so 50 % fills 15 '#' and leaves 15 '.'.
constexpr int kBarWidth = 30;

QString whatOf(const SessionReport &report)
{
    // A download is always "Writing", whatever its purpose; purpose only tells the other sessions
    // apart.
    if (report.isDownload())
        return Cli::tr("Writing");
    switch (report.purpose) {
    case Purpose::Verify:
        return Cli::tr("Verifying");
    case Purpose::Backup:
        return Cli::tr("Backing up");
    // Settings falls through to "Reading", as does any purpose this switch does not list.
    case Purpose::Settings:
        break;
    }
    return Cli::tr("Reading");
}

void put(const QString &text)
{
    writeToStandardError(text);
}

} // namespace

ProgressPrinter::ProgressPrinter(Engine &engine, QObject *parent)
    : ProgressPrinter(engine, standardErrorIsTerminal(), parent)
{}

ProgressPrinter::ProgressPrinter(Engine &engine, bool terminal, QObject *parent)
    : QObject(parent), m_terminal(terminal)
{
    connect(&engine, &Engine::sessionStarted, this, &ProgressPrinter::started);
    connect(&engine, &Engine::progressChanged, this, &ProgressPrinter::advanced);
    connect(&engine, &Engine::sessionEnded, this, &ProgressPrinter::endBar);
}

ProgressPrinter::~ProgressPrinter()
{
    endBar();
}

void ProgressPrinter::started(const SessionReport &report)
{
    // A bar left open by an earlier session is finished first, so that the new one starts on a
    // line of its own.
    endBar();
    m_what = whatOf(report);
    // Reset so that the new session's 0 % is shown, even if the last session stopped at 0 %.
    m_shown = -1;
}

void ProgressPrinter::advanced(int bytes, int total)
{
    // Guards the division below; a total of zero or less shows nothing.
    if (total <= 0)
        return;
    // Widened to 64 bits before multiplying, so bytes * 100 cannot overflow int; for example, 1536
    // of 4096 bytes gives 37.
    const int percent = int(qint64(bytes) * 100 / total);
    if (m_terminal) {
        // The bar is redrawn only when the whole percent changes, not on every signal.
        if (percent == m_shown)
            return;
        m_shown = percent;
        const int filled = percent * kBarWidth / 100;
        put(QStringLiteral("\r%1 [%2%3] %4 %")
                .arg(m_what, QString(filled, u'#'), QString(kBarWidth - filled, u'.'))
                .arg(percent, 3));
        m_barOpen = true;
        return;
    }
    // Rounds down to a quarter, so 37 gives 25 and 99 gives 75; a quarter no higher than the last
    // one printed is skipped, so within a session each quarter prints once.
    const int quarter = percent / 25 * 25;
    if (quarter <= m_shown)
        return;
    m_shown = quarter;
    put(QStringLiteral("%1 %2 %\n").arg(m_what).arg(quarter));
}

void ProgressPrinter::endBar()
{
    // Only a terminal bar leaves the cursor partway along a line; the plain lines already end with
    // a newline.
    if (m_barOpen)
        put(QStringLiteral("\n"));
    m_barOpen = false;
}

} // namespace talvimo::cli
