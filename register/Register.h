#pragma once

#include "records/Comparison.h"
#include "register/PhoneNumber.h"
#include "register/RegisterEvent.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

class QSqlQuery;

namespace talvimo {

// One unit as the register lists it.
struct UnitSummary
{
    qint64 id = 0;
    QString sim;    // as the unit holds it; empty for a unit without a number
    QString simKey; // the number's normal form; empty for a unit without a number
    QString label;  // the label of its batch row, where it had one
    QDateTime last; // its last transfer
    QString lastDirection;
    Outcome lastOutcome = Outcome::Stopped;
    bool lastVerifyFailed = false;
    QString operatorName; // of its last transfer
    bool halfWritten = false;
    int events = 0;
    QString stateSha256; // its last known settings; empty when none is known
    QDateTime lastVerified;
    QString firstImage; // a unit without a number: the image its events hold

    // How a list names the unit: its SIM number, or "(no number) #ID" ("(no number)" for one
    // the team's server knows and this laptop's register does not: it has no ID here).
    QString name() const;
    // "success", "Command Over Time", ..., "verify failed".
    QString lastOutcomeText() const;
};

// What to list: every condition given must hold.
struct UnitQuery
{
    QString text;       // in any setting's value, case folded
    QString number;     // in any telephone field, compared as a number
    QString fieldKey;   // a profile key ("call1") or control name ("edt_call1")...
    QString fieldValue; // ...holding this value (a telephone field: as a number)
    bool factoryPassword = false;
    bool halfWritten = false;
    QDateTime notVerifiedSince; // invalid: any
};

// One event of a unit's history, with what it changed in the unit's settings.
struct HistoryEntry
{
    RegisterEvent event;       // without its image
    bool state = false;        // the event tells the unit's settings
    bool first = false;        // the first settings known of the unit
    QList<Difference> changes; // from the state before; empty when none or not a state
};

// An event that waits to be sent to the team's server, with its image.
struct PendingEvent
{
    qint64 id = 0; // its row in this register
    RegisterEvent event;
};

// An erasure of this laptop that waits to be sent to the team's server: its own UUID and
// the UUIDs of the events it removed (never the unit's number).
struct PendingErasure
{
    QString uuid;
    QStringList events;
};

// What an erasure took out of the register.
struct RegisterErasure
{
    int events = 0;       // the unit's events
    int images = 0;       // settings no other unit's event or state keeps
    QStringList sims;     // the SIM numbers its events held, as the unit held them
    QStringList profiles; // the profile files its events name (the user's: never removed)
};

// The unit register: every unit the program has talked to, keyed by its SIM number, and
// every transfer of it. An SQLite file (register.sqlite in the data folder), with a
// write-ahead log, private to its user; its schema's version is kept in the file and
// brought forward when an older one is opened. A register written by a newer program
// is opened read-only and never rewritten. Every value reaches SQL bound to a statement.
// The register is a view of the backups and the journal: it can always be made again
// from them (Import).
class Register
{
public:
    // 2: every event has a UUID, and whether it has been sent to the team's server.
    // 3: erasures, to be sent to the team's server, and the UUIDs of every event erased.
    static constexpr int kSchemaVersion = 3;

    explicit Register(const QString &path, const PhoneNumber &numbers = PhoneNumber());
    ~Register();
    Register(const Register &) = delete;
    Register &operator=(const Register &) = delete;

    // register.sqlite in dataDirectory(); empty when there is no data folder.
    static QString defaultPath();

    QString path() const { return m_path; }
    const PhoneNumber &numbers() const { return m_numbers; }

    // Opens the file, making it when missing. False, with `why`, when it cannot be used.
    // A register of a newer version opens read-only: true, and readOnlyReason() says so.
    bool open(QString *why);
    bool isOpen() const { return m_open; }
    bool isReadOnly() const { return !m_readOnlyReason.isEmpty(); }
    // open() failed because the file is no SQLite database, or a damaged one; or check(), or
    // a statement since, found it damaged.
    bool isUnreadable() const { return m_unreadable; }
    // Reads every page of the open register: false, with `why`, when one is damaged (a
    // damage open() does not see, beyond the file's first page, or a file cut short).
    bool check(QString *why);
    QString readOnlyReason() const { return m_readOnlyReason; }
    bool isEmpty() const;

    enum class Added { New, Known, Failed };
    // Where an event comes from: a transfer of this laptop (it waits to be sent to the
    // team's server), or the team's server (it is there already).
    enum class Origin { Here, Team };
    // Adds an event (a known key, UUID or backup adds nothing, nor an erased UUID) and brings
    // its unit up to date.
    Added record(const RegisterEvent &event, QString *why, Origin origin = Origin::Here);

    // Many records in one transaction, for an import.
    bool begin(QString *why);
    bool commit(QString *why);
    void rollback();

    bool hasEvent(const QString &key) const;
    bool hasUuid(const QString &uuid) const;
    // An event with this UUID was erased here, or by an erasure fetched from the team.
    bool isErased(const QString &uuid) const;
    bool hasBackup(const QString &imageFileName) const;

    QList<UnitSummary> units(const UnitQuery &query, QString *why) const;
    // A unit by its SIM number (as a number), or "#ID".
    std::optional<UnitSummary> unit(const QString &simOrId, QString *why) const;
    // The ID of every unit: by its number's normal form, or, without one, by its first image.
    struct UnitIds
    {
        QHash<QString, qint64> bySimKey;
        QHash<QString, qint64> byFirstImage;
    };
    UnitIds unitIds() const;
    // The unit's events, newest first, each with what it changed.
    QList<HistoryEntry> history(qint64 unitId, QString *why) const;
    QByteArray image(const QString &sha256) const;

    // Removes the unit `unitId`: its events, the values searched, its row, and the images
    // no other event or unit keeps; then the file is vacuumed and its log emptied, so that
    // no freed page of it holds anything of the unit (deleted rows are zeroed as well:
    // secure_delete). The UUIDs of its events are kept, never added again, and wait as an
    // erasure to be sent to the team's server. False, with `why`, when it could not be done;
    // then nothing is gone. Other units' events read in the unit's batch rows (a unit that
    // was another client's, read before it was programmed anew) lose the row's label and
    // stay, as new events for the team's server; `relabelledKeys` gives the keys their
    // journal lines have now (old key -> new key).
    bool erase(qint64 unitId, RegisterErasure *removed, QString *why,
               const QHash<QString, QString> &relabelledKeys = {});
    // An erasure another laptop sent through the team's server: removes the events with
    // these UUIDs, a unit left without events (its values and the images nothing else
    // keeps), and keeps the UUIDs as erased; the file is vacuumed after. A known erasure
    // removes nothing. `removed`: the events removed here.
    bool applyErasure(const QString &uuid, const QStringList &events, int *removed, QString *why);

    // Erasures of this laptop not yet sent to the team's server, oldest first.
    QList<PendingErasure> pendingErasures(QString *why) const;
    qint64 pendingErasureCount() const;
    bool markErasureSent(const QString &uuid, QString *why);

    // The oldest events not yet sent to the team's server, at most `limit`, with images.
    QList<PendingEvent> pending(int limit, QString *why) const;
    // How many events wait to be sent.
    qint64 pendingCount() const;
    // The server holds these events now.
    bool markSent(const QList<qint64> &ids, QString *why);
    // Every event of this laptop waits again (the team's server is another one now).
    bool markAllUnsent(QString *why);

    // Counts for a report: units, events, images.
    qint64 count(const char *table) const;
    // A value kept beside the data (the journal's length imported, ...).
    QString meta(const QString &key) const;
    bool setMeta(const QString &key, const QString &value, QString *why);

    // Before open(): the file may grow to at most `pages` pages of 4 KiB, as if the disk
    // were full beyond them (for tests).
    void limitSize(int pages) { m_maxPages = pages; }

private:
    bool createOrMigrate(int version, QString *why);
    bool fillEventUuids(QString *why);
    bool keepErased(const QString &erasure, const QStringList &events, bool sent, QString *why);
    bool compact(QString *why);
    qint64 unitFor(const RegisterEvent &event, QString *why);
    bool refreshUnit(qint64 unitId, QString *why);
    // A unit some of whose events went: told again by those it keeps, or gone with its values.
    bool refreshOrRemoveUnit(qint64 unitId, QString *why);
    // The images no event and no unit refers to any more.
    bool removeUnkeptImages(QString *why);
    bool storeImage(const QString &sha256, const QByteArray &image, QString *why);
    bool exec(QSqlQuery &query, QString *why) const;
    bool run(const QString &statement, QString *why);
    bool useLog(QString *why); // the write-ahead log, switched on once
    UnitSummary summaryOf(const QSqlQuery &query) const;

    QString m_path;
    QString m_connection;
    PhoneNumber m_numbers;
    bool m_open = false;
    bool m_inTransaction = false;
    bool m_unreadable = false;
    int m_maxPages = 0;
    QString m_readOnlyReason;
};

} // namespace talvimo
