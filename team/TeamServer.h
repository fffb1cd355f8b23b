#pragma once

#include "register/Register.h"
#include "team/TeamAddress.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

class QSqlError;

namespace talvimo {

// One connection to the team's register on a PostgreSQL server (tables made by
// team/team-register.sql). Qt's driver waits for each answer: only the tool and tests
// use this class, never the window's event loop (the window runs `talvimo register sync`).
// Every value reaches the server bound to a statement.
class TeamServer
{
    Q_DECLARE_TR_FUNCTIONS(TeamServer)

public:
    // The version of the server's tables this program knows; a newer one is not touched.
    // 2: erasures. A server of version 1 takes and gives events, never erasures.
    // 3: searches. A server of version 2 syncs, and the laptops search their own registers.
    static constexpr int kSchemaVersion = 3;
    static constexpr int kErasureSchema = 2;
    static constexpr int kSearchSchema = 3;
    // How long a statement may run before it is given up.
    static constexpr int kStatementTimeoutMs = 30000;

    enum class Failure {
        None,
        NoDriver,     // Qt's PostgreSQL driver is not installed
        Unreachable,  // no answer, refused, or no such host
        Tls,          // the server's certificate could not be trusted
        LoginRefused, // the password, the certificate or the role
        NotSetUp,     // no team register there, or the role may not use it
        NewerSchema,  // set up by a newer version of the program
        OlderSchema,  // set up by an older version: it cannot take what this laptop has
        Lost,         // the connection broke while talking
        Slow,         // a statement took longer than the server allows
    };

    explicit TeamServer(const TeamAddress &address, int statementTimeoutMs = kStatementTimeoutMs);
    ~TeamServer();
    TeamServer(const TeamServer &) = delete;
    TeamServer &operator=(const TeamServer &) = delete;

    // Connects and checks the server's tables. False: failure() and problem() say why.
    bool open();
    Failure failure() const { return m_failure; }
    // What went wrong and what to do, for the installer.
    QString problem() const { return m_problem; }
    // What the server or the driver said of it, in their words; empty when they said nothing.
    QString detail() const { return m_detail; }
    // Tells this team register from any other (a database made again gets a new one).
    QString serverId() const { return m_serverId; }
    int serverSchema() const { return m_serverSchema; }
    QString serverUrl() const { return m_address.url; }

    // Adds, in one transaction, the events the server does not hold yet (known by UUID)
    // and their images; `added` counts those it did not have. False: nothing was added.
    bool push(const QList<PendingEvent> &events, int *added);

    struct Pulled
    {
        qint64 seq = 0; // the server's order of arrival
        RegisterEvent event;
    };
    // The events that arrived after `afterSeq`, oldest first, at most `limit`.
    std::optional<QList<Pulled>> pull(qint64 afterSeq, int limit);

    // Whether the server's tables know erasures.
    bool takesErasures() const { return m_serverSchema >= kErasureSchema; }
    // Whether they keep what searches on the server read.
    bool takesSearches() const { return m_serverSchema >= kSearchSchema; }
    // Removes on the server the events with these UUIDs, and refuses them from now on, once
    // per erasure UUID. False: nothing was removed.
    bool pushErasure(const PendingErasure &erasure);

    struct PulledErasure
    {
        qint64 seq = 0;
        PendingErasure erasure;
    };
    // The erasures that arrived after `afterSeq`, oldest first, at most `limit`.
    std::optional<QList<PulledErasure>> pullErasures(qint64 afterSeq, int limit);

    // The whole count of events the server holds.
    std::optional<qint64> eventCount();

    // The name of the open connection, for the statements of the searches (team/SearchIndex,
    // team/TeamSearch), which go through it too.
    QString connectionName() const { return m_connection; }
    // A statement failed with what the server said and its SQLSTATE: failure(), problem()
    // and detail() say what it means. Always false.
    bool fail(const QString &detail, const QString &sqlState);
    bool fail(const QSqlError &error);

    // Pushes hold this lock until they commit, one at a time: the order in which events take
    // their numbers is the order in which they become visible, so that a pull that has seen
    // number N never misses a smaller one committed later. Erasures and the searches' reading
    // take it too (team-register.sql names it as well).
    static constexpr qint64 kPushLock = 0x74616c76696d6f; // "talvimo"

private:
    bool check();

    TeamAddress m_address;
    QString m_connection;
    Failure m_failure = Failure::None;
    QString m_problem;
    QString m_detail;
    int m_statementTimeoutMs;
    QString m_serverId;
    int m_serverSchema = 0;
};

} // namespace talvimo
