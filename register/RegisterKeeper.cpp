/*
 * Makes each transfer a recorder reports also reach the unit register: watch() connects the
 * recorder's recorded signal to keep(), and keep() first calls ready(), which opens the register
 * on first use and imports what the backups folder holds. Any failure goes to failed(), which
 * emits notUpdated once; a later successful record clears that flag, so the next failure is
 * reported again. keepInRegister() wires a keeper to a recorder and a callback in one call.
 */
#include "register/RegisterKeeper.h"

#include "records/Backups.h"
#include "records/TransferRecorder.h"
#include "register/Import.h"
#include "register/Register.h"

#include <QCoreApplication>

namespace talvimo {

RegisterKeeper::RegisterKeeper(QObject *parent) : RegisterKeeper(Options{}, parent) {}

RegisterKeeper::RegisterKeeper(const Options &options, QObject *parent)
    : QObject(parent), m_options(options)
{}

RegisterKeeper::~RegisterKeeper() = default;

void RegisterKeeper::watch(TransferRecorder &recorder)
{
    connect(&recorder, &TransferRecorder::recorded, this, &RegisterKeeper::keep);
}

bool RegisterKeeper::ready(QString *why)
{
    if (m_caughtUp)
        return true;
    // The Register object is kept across calls once it opens; a failed open drops it, so the next
    // transfer tries to open the file again.
    if (!m_register) {
        const QString path = m_options.path.isEmpty() ? Register::defaultPath() : m_options.path;
        m_register = std::make_unique<Register>(path);
        m_register->limitSize(m_options.maxPages);
        if (!m_register->open(why)) {
            m_register.reset();
            return false;
        }
    }
    // A read-only register fails every keep(), but failed() reports that only once.
    if (m_register->isReadOnly()) {
        *why = m_register->readOnlyReason();
        return false;
    }
    // Whatever was recorded while the register could not be written, or before it was.
    const QString folder = m_options.folder.isEmpty() ? backupsDirectory() : m_options.folder;
    if (!folder.isEmpty()) {
        const ImportResult caught = importRecords(*m_register, folder);
        // m_caughtUp stays false here, so the next transfer repeats the import before recording.
        if (!caught.ok) {
            *why = caught.problems.join(u' ');
            return false;
        }
    }
    m_caughtUp = true;
    return true;
}

void RegisterKeeper::failed(const QString &why)
{
    if (m_said)
        return;
    m_said = true;
    emit notUpdated(QCoreApplication::translate(
                        "Register", "The unit register was not updated: %1 The transfer, its "
                                    "backup and journal line are kept; the next start (or "
                                    "talvimo register import) brings the register up to date.")
                        .arg(why.endsWith(u'.') ? why : why + u'.'));
}

void RegisterKeeper::keep(const TransferRecord &record)
{
    QString why;
    if (!ready(&why))
        return failed(why);
    // Added::Known counts as success, as does New: the event is already held.
    if (m_register->record(eventFromRecord(record), &why) == Register::Added::Failed)
        return failed(why);
    // Re-arms failed(), so a later failure after this success is reported again.
    m_said = false;
}

void keepInRegister(TransferRecorder &recorder, const std::function<void(const QString &)> &say)
{
    // Parented to the recorder, so the keeper and its open register are destroyed with it.
    auto *keeper = new RegisterKeeper(&recorder);
    keeper->watch(recorder);
    QObject::connect(keeper, &RegisterKeeper::notUpdated, keeper, say);
}

} // namespace talvimo
