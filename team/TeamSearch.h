#pragma once

#include "register/Register.h"
#include "team/TeamAddress.h"
#include "team/TeamServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace talvimo {

// The searches of the unit register run on the team's server: every installer's transfers,
// with the same matching as this laptop's register (telephone numbers compared by the
// normal form of this laptop's region, texts case folded), the same columns and the same
// order. Units are named by this laptop's IDs where it knows them. Qt's driver waits for
// every answer: for the tool, never the window's event loop (the window runs the tool).
// Every value reaches the server bound to a statement.
class TeamSearch
{
    Q_DECLARE_TR_FUNCTIONS(TeamSearch)

public:
    // A search answers at once or leaves the answer to this laptop's register.
    static constexpr int kConnectTimeoutSeconds = 2; // libpq takes no less
    static constexpr int kStatementTimeoutMs = 5000;
    // How many SIM numbers and images left unread by other laptops a search reads itself
    // before it answers; more are for `talvimo register sync`.
    static constexpr int kReadLimit = 1000;

    TeamSearch(const TeamAddress &address, Register &local);
    ~TeamSearch();
    TeamSearch(const TeamSearch &) = delete;
    TeamSearch &operator=(const TeamSearch &) = delete;

    // Connects, checks that the server's tables search, sends what waits on this laptop (its
    // events and erasures, so that the answer holds this laptop's own transfers and none of
    // the units erased here), and reads what other laptops left unread for this region.
    // False: problem() says why, and the search belongs to this laptop's register.
    bool open();
    // The server failed (at open() or since): the searches go to this laptop's register.
    bool failed() const { return !m_problem.isEmpty(); }
    // Why the server could not be searched, as a clause for the installer ("it did not answer
    // (...)").
    QString problem() const { return m_problem; }
    QString serverUrl() const { return m_address.url; }

    // As Register::units. nullopt: `why` says what is wrong with the query, or failed().
    std::optional<QList<UnitSummary>> units(const UnitQuery &query, QString *why);
    // As Register::unit: by the SIM number (as a number) or by this laptop's "#ID".
    std::optional<UnitSummary> unit(const QString &simOrId, QString *why);
    // As Register::history. nullopt: failed().
    std::optional<QList<HistoryEntry>> history(const UnitSummary &unit);
    // An image, from this laptop's register where it is, else from the server.
    QByteArray image(const QString &sha256);

private:
    bool serverFailed();
    std::optional<QList<UnitSummary>> select(const QString &where, const QVariantList &values);

    TeamAddress m_address;
    Register &m_local;
    std::unique_ptr<TeamServer> m_server;
    QString m_problem;
    std::optional<Register::UnitIds> m_ids;
    QHash<QString, QByteArray> m_images;
};

} // namespace talvimo
