#pragma once

#include "register/Register.h"
#include "team/TeamAddress.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <optional>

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
    static constexpr int kSchemaVersion = 2;
    static constexpr int kErasureSchema = 2;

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

    explicit TeamServer(const TeamAddress &address);
    ~TeamServer();
    TeamServer(const TeamServer &) = delete;
    TeamServer &operator=(const TeamServer &) = delete;

    // Connects and checks the server's tables. False: failure() and problem() say why.
    bool open();
    Failure failure() const { return m_failure; }
    // What went wrong and what to do, for the installer.
    QString problem() const { return m_problem; }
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

private:
    bool fail(const QString &detail, const QString &sqlState);
    bool check();

    TeamAddress m_address;
    QString m_connection;
    Failure m_failure = Failure::None;
    QString m_problem;
    QString m_serverId;
    int m_serverSchema = 0;
};

} // namespace talvimo
