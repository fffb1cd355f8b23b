/*
 * Decides whether an action may cut into the engine's active session, and keeps a standing status
 * note after a download leaves the unit half-written. writing() reads the engine's active session
 * on every call. mayInterrupt() asks the user in a modal box only while writing() is true.
 * ended(), connected to sessionEnded, clears the note after a successful download, or sets an
 * alarm note when the report says the unit was left half-written.
 */
#include "HalfWrittenGuard.h"

#include "StatusNote.h"
#include "transfer/Engine.h"
#include "transfer/TransferGeometry.h"

#include <QMessageBox>
#include <QPushButton>

using talvimo::SessionReport;

HalfWrittenGuard::HalfWrittenGuard(QWidget &window, talvimo::Engine &engine, StatusNote &note)
    : QObject(&window), m_window(window), m_engine(engine), m_note(note)
{
    connect(&engine, &talvimo::Engine::sessionEnded, this, &HalfWrittenGuard::ended);
}

bool HalfWrittenGuard::writing() const
{
    const std::optional<SessionReport> &active = m_engine.activeSession();
    // Only a download that has already written a chunk counts; an upload, or a download that has
    // not written yet, asks nothing.
    return active && active->isDownload() && active->chunkWritten;
}

bool HalfWrittenGuard::mayInterrupt(Action action)
{
    if (!writing())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Unit Being Written"),
                    tr("The unit is being written; stopping now leaves it incomplete."),
                    QMessageBox::NoButton, &m_window);
    switch (action) {
    case Action::Close:
        box.setInformativeText(tr("Stop writing and close the configurator?"));
        break;
    case Action::Download:
        box.setInformativeText(tr("Stop writing and write the unit again from the beginning?"));
        break;
    case Action::Upload:
        box.setInformativeText(tr("Stop writing and read the unit instead?"));
        break;
    }
    QPushButton *stop = box.addButton(tr("Stop Writing"), QMessageBox::AcceptRole);
    QPushButton *keep = box.addButton(tr("Keep Writing"), QMessageBox::RejectRole);
    // Keep Writing is both the default and the escape button, so Return, Esc and closing the box
    // all keep the download going; true comes only from a click on Stop Writing.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == stop;
}

void HalfWrittenGuard::ended(const SessionReport &report)
{
    // The unit stays half-written until a download goes through; a session that fails
    // before writing anything changes nothing in it.
    if (report.isDownload() && report.outcome == talvimo::Outcome::Success) {
        m_note.setStandingNote({});
        return;
    }
    // Any other ending, such as an upload or a download that wrote nothing, leaves the standing
    // note exactly as it was.
    if (!report.leftUnitHalfWritten())
        return;
    StatusNote::Note note;
    note.tone = StatusNote::Tone::Alarm;
    note.text = report.portLost
                    ? tr("Port lost: unit only partly written, press Save Settings again")
                    : tr("Unit only partly written: press Save Settings again");
    // The third argument adds ", and the port was lost" only when the report lost the port;
    // otherwise it adds nothing.
    note.details = tr("The download ended after the unit had taken %1 of %2 bytes%3. It now "
                      "holds part of the new settings and part of the old: press Save Settings "
                      "to write it again.")
                       .arg(report.bytesAcknowledged)
                       .arg(talvimo::geometry::kTransferSize)
                       .arg(report.portLost ? tr(", and the port was lost") : QString());
    m_note.setStandingNote(note);
}
