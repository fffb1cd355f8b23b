#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace talvimo {

class Register;
class TransferRecorder;
struct TransferRecord;

// Adds every transfer a recorder keeps to the unit register, in the same breath as its
// backup and journal line. The register never fails a transfer: a register that is locked,
// corrupt, on a full disk or of a newer version is said once (notUpdated) and left; the
// backups and the journal hold the transfer, and the next start catches up from them.
// The first use in a program imports whatever the backups and journal hold that the
// register does not.
class RegisterKeeper : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString path;     // the register; empty: Register::defaultPath()
        QString folder;   // the backups and journal to catch up from; empty: backupsDirectory()
        int maxPages = 0; // > 0: the register may grow no larger (a full disk, for tests)
    };

    explicit RegisterKeeper(QObject *parent = nullptr);
    RegisterKeeper(const Options &options, QObject *parent = nullptr);
    ~RegisterKeeper() override;

    // Records what `recorder` records from now on.
    void watch(TransferRecorder &recorder);
    void keep(const TransferRecord &record);

signals:
    // The register was not updated, and why; said once until it is updated again.
    void notUpdated(const QString &why);

private:
    bool ready(QString *why);
    void failed(const QString &why);

    Options m_options;
    std::unique_ptr<Register> m_register;
    bool m_caughtUp = false;
    bool m_said = false;
};

// The one line a program adds where it makes a recorder: its transfers go into the
// register, and `say` hears once why one did not.
void keepInRegister(TransferRecorder &recorder, const std::function<void(const QString &)> &say);

} // namespace talvimo
