/*
 * Keeps one named Qt SQL connection to the team register, with the calls that move events and
 * erasures over it. open() must come first: it adds the connection, sets the session timeouts and
 * reads the schema and ID from the meta table. push(), pull(), pushErasure(), pullErasures() and
 * eventCount() then fetch the connection by name, as do the search statements elsewhere. Every
 * failing statement goes through fail(), which sorts the error into a Failure kind, keeps the
 * server's words in m_detail and writes a problem text for the installer.
 */
#include "team/TeamServer.h"

#include "register/EventRow.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace talvimo {

namespace {

// Numbers each TeamServer's connection name so that each instance has its own entry among Qt's
// process-wide named connections; the atomic increment keeps the names apart across threads.
QAtomicInt connectionCount;

// Prefers the server's own message and falls back to the driver's text when the server gave none.
QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.text().trimmed() : text;
}

} // namespace

TeamServer::TeamServer(const TeamAddress &address, int statementTimeoutMs)
    : m_address(address),
      m_connection(QStringLiteral("talvimo-team-%1").arg(connectionCount.fetchAndAddRelaxed(1))),
      m_statementTimeoutMs(statementTimeoutMs)
{}

// open() may stop before adding the connection (no driver), so the name is checked before the
// connection is closed and removed.
TeamServer::~TeamServer()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Sorts an error into a Failure kind by tests in a fixed order, where the first match wins:
// timeout, lost connection, login, certificate, missing register, and anything else as
// unreachable. Within each test the SQLSTATE is tried before the message words. An error with
// state 08006 is therefore Lost even if its text mentions SSL, and state 28P01 is LoginRefused
// whatever it says. It always returns false, so callers can return it directly.
bool TeamServer::fail(const QString &why, const QString &sqlState)
{
    const QString server = m_address.url;
    const QString detail = why.simplified();
    const QString lower = detail.toLower();
    m_detail = detail;
    // 57014 is PostgreSQL's query_canceled state, which an exceeded statement_timeout raises.
    if (sqlState == u"57014" || lower.contains(u"statement timeout")) {
        m_failure = Failure::Slow;
        m_problem = tr("The team register's server %1 did not answer in time (%2). The events "
                       "wait on this laptop and go at the next sync.")
                        .arg(server, detail);
    } else if (sqlState.startsWith(u"57P") || sqlState.startsWith(u"08") ||
               lower.contains(u"server closed the connection") ||
               lower.contains(u"no connection to the server") ||
               lower.contains(u"terminating connection") ||
               lower.contains(u"connection to server was lost")) {
        // SQLSTATE class 08 (connection exception) and class 57P (operator intervention, such as a
        // server shutdown) both mean the link is gone.
        m_failure = Failure::Lost;
        m_problem = tr("The connection to the team register's server %1 broke (%2). What the "
                       "server had not confirmed is sent again at the next sync: nothing is "
                       "lost or doubled.")
                        .arg(server, detail);
    } else if (sqlState == u"28P01" || sqlState == u"28000" ||
               lower.contains(u"password authentication failed") ||
               lower.contains(u"no password supplied") ||
               lower.contains(u"authentication failed") || lower.contains(u"pg_hba.conf") ||
               (lower.contains(u"role") && lower.contains(u"does not exist"))) {
        // SQLSTATE class 28 is invalid authorization; the message words catch the same refusals
        // when the state is missing.
        m_failure = Failure::LoginRefused;
        m_problem = tr("The team register's server %1 refused the login of %2 (%3). Check the "
                       "password in ~/.pgpass, or the client certificate, with whoever keeps "
                       "the server. The events wait on this laptop.")
                        .arg(server, m_address.user, detail);
    } else if (lower.contains(u"ssl") || lower.contains(u"certificate")) {
        // Tested after login, so a refused certificate that carries an authorization state stays
        // LoginRefused.
        m_failure = Failure::Tls;
        m_problem = tr("The team register's server %1 could not be reached safely (%2). Its "
                       "certificate must be one this laptop trusts (sslrootcert= in the "
                       "address, or ~/.postgresql/root.crt). The events wait on this laptop.")
                        .arg(server, detail);
    } else if (sqlState == u"42P01" || sqlState == u"42501" || sqlState == u"3D000" ||
               (lower.contains(u"database") && lower.contains(u"does not exist")) ||
               lower.contains(u"permission denied")) {
        // 42P01 is an undefined table, 42501 insufficient privilege and 3D000 an unknown database:
        // the register is absent, or the role may not reach it. check() passes 42P01 on purpose to
        // land here.
        m_failure = Failure::NotSetUp;
        m_problem = tr("The team register's server %1 holds no team register that %2 may use "
                       "(%3). Its keeper sets it up with team-register.sql. The events wait on "
                       "this laptop.")
                        .arg(server, m_address.user, detail);
    } else {
        m_failure = Failure::Unreachable;
        m_problem = tr("The team register's server %1 cannot be reached (%2). The events wait "
                       "on this laptop and go at the next sync; nothing is lost.")
                        .arg(server, detail);
    }
    return false;
}

// For the PostgreSQL driver, nativeErrorCode() carries the SQLSTATE.
bool TeamServer::fail(const QSqlError &error)
{
    return fail(errorText(error), error.nativeErrorCode());
}

// Returns false with NoDriver, before any connection is added, when QPSQL is missing. The port is
// set only when positive; otherwise the driver's default stands. Options are joined with
// semicolons, the form Qt's PostgreSQL driver takes.
bool TeamServer::open()
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        m_failure = Failure::NoDriver;
        m_problem = tr("Qt's PostgreSQL driver is not installed (the package libqt6sql6-psql): "
                       "the team register cannot be reached. The events wait on this laptop.");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connection);
    db.setHostName(m_address.host);
    if (m_address.port > 0)
        db.setPort(m_address.port);
    db.setDatabaseName(m_address.database);
    db.setUserName(m_address.user);
    QStringList options = m_address.options;
    // A server gone away mid-push is noticed in seconds, not after the system's hours.
    if (!m_address.isLocal())
        options << QStringLiteral("keepalives_idle=10") << QStringLiteral("keepalives_interval=5")
                << QStringLiteral("keepalives_count=3");
    db.setConnectOptions(options.join(u';'));
    if (!db.open())
        return fail(errorText(db.lastError()), db.lastError().nativeErrorCode());
    // A successful open proves the login; check() then sets the timeouts and confirms that the
    // tables are a team register this version can use.
    return check();
}

// Sets the session's timeouts, then reads schema and id from meta. Both must be present, and a
// meta without them is reported with 42P01 so that it counts as NotSetUp. A schema above
// kSchemaVersion is refused, for example 4 against 3. An older one passes here, and callers test
// takesErasures() and takesSearches().
bool TeamServer::check()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // Every later statement on this connection is limited to m_statementTimeoutMs; an overrun
    // raises 57014, which fail() calls Slow.
    if (!query.exec(QStringLiteral("SET statement_timeout = %1").arg(m_statementTimeoutMs)))
        return fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
    // A laptop that drops off mid-push (a lid closed) would otherwise hold the push lock
    // until the server's keepalive notices, hours later, and every other push would wait.
    if (!query.exec(QStringLiteral("SET idle_in_transaction_session_timeout = %1")
                        .arg(m_statementTimeoutMs)))
        return fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
    if (!query.exec(QStringLiteral("SELECT key, value FROM meta WHERE key IN ('schema', 'id')")))
        return fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
    // Any row other than schema is taken as the id, because the query selects only these two keys.
    while (query.next()) {
        if (query.value(0).toString() == u"schema")
            m_serverSchema = query.value(1).toInt();
        else
            m_serverId = query.value(1).toString();
    }
    if (m_serverSchema <= 0 || m_serverId.isEmpty())
        return fail(tr("its table meta holds no schema or id"), QStringLiteral("42P01"));
    if (m_serverSchema > kSchemaVersion) {
        m_failure = Failure::NewerSchema;
        m_problem = tr("The team register on %1 was set up by a newer version of Talvimo (its "
                       "schema %2; this version knows %3). Nothing was sent or fetched: update "
                       "Talvimo on this laptop. The events wait here.")
                        .arg(m_address.url)
                        .arg(m_serverSchema)
                        .arg(kSchemaVersion);
        return false;
    }
    return true;
}

// Sends the events in one transaction under the advisory push lock, which PostgreSQL releases at
// commit or rollback. Any failing statement rolls everything back and resets added to 0, so false
// means nothing was added. An empty list commits an empty transaction and returns true with added
// at 0.
bool TeamServer::push(const QList<PendingEvent> &events, int *added)
{
    *added = 0;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction())
        return fail(errorText(db.lastError()), db.lastError().nativeErrorCode());
    auto failed = [&](const QSqlQuery &query) {
        const QSqlError error = query.lastError();
        db.rollback();
        *added = 0;
        return fail(errorText(error), error.nativeErrorCode());
    };
    QSqlQuery lock(db);
    lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
    lock.addBindValue(kPushLock);
    if (!lock.exec())
        return failed(lock);
    QSqlQuery image(db);
    image.prepare(QStringLiteral(
        "INSERT INTO images(sha256, bytes) VALUES(?, ?) ON CONFLICT (sha256) DO NOTHING"));
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO events(uuid, key, time, utc_ms, direction, outcome, verify_failed, port,"
        " operator, host, profile, batch_label, batch_row, batch_run, half_written,"
        " backup_image, backup_profile, sim, image_sha, detail, version)"
        " VALUES(CAST(? AS uuid), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
        " ON CONFLICT (uuid) DO NOTHING"));
    QSet<QString> imagesSent;
    for (const PendingEvent &p : events) {
        const RegisterEvent &e = p.event;
        // An event without a UUID gets one from eventUuid() of its key; the conflict clause skips
        // any UUID the server already holds, and such a row counts as not added.
        insert.addBindValue(e.uuid.isEmpty() ? eventUuid(e.key) : e.uuid);
        insert.addBindValue(e.key);
        bindEventFields(insert, e);
        if (!insert.exec())
            return failed(insert);
        // An event the server refuses (erased there) leaves no image behind it either.
        const bool taken = insert.numRowsAffected() > 0;
        *added += taken ? 1 : 0;
        // Each image is sent at most once per push; an image already on the server is skipped by
        // its own conflict clause.
        if (taken && !e.image.isEmpty() && !imagesSent.contains(e.imageSha256)) {
            image.addBindValue(e.imageSha256);
            image.addBindValue(e.image);
            if (!image.exec())
                return failed(image);
            imagesSent.insert(e.imageSha256);
        }
    }
    // A failed commit is rolled back as well, so added is reset: none of the counted rows stayed.
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        *added = 0;
        return fail(errorText(error), error.nativeErrorCode());
    }
    return true;
}

// Pages by the server's sequence. afterSeq is exclusive, so a caller passes the last seq it got to
// read the next page. Columns 0 to 19 go to readEventRow(), 20 is the seq and 21 the image bytes,
// which are empty when the server holds no image for the event.
std::optional<QList<TeamServer::Pulled>> TeamServer::pull(qint64 afterSeq, int limit)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT e.key, e.time, e.direction, e.outcome, e.verify_failed, e.port, e.operator,"
        " e.host, e.profile, e.batch_label, e.batch_row, e.batch_run, e.half_written,"
        " e.backup_image, e.backup_profile, e.sim, e.image_sha, e.detail, e.version,"
        " CAST(e.uuid AS text), e.seq, i.bytes"
        " FROM events e LEFT JOIN images i ON i.sha256 = e.image_sha"
        " WHERE e.seq > ? ORDER BY e.seq LIMIT ?"));
    query.addBindValue(afterSeq);
    query.addBindValue(limit);
    if (!query.exec()) {
        fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
        return std::nullopt;
    }
    QList<Pulled> pulled;
    while (query.next()) {
        Pulled p;
        p.event = readEventRow(query);
        p.seq = query.value(20).toLongLong();
        p.event.image = query.value(21).toByteArray();
        pulled.append(p);
    }
    // An error while fetching rows returns nullopt here instead of a short page.
    if (query.lastError().isValid()) {
        fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
        return std::nullopt;
    }
    return pulled;
}

// The UUID list is sent as one PostgreSQL array literal, such as {a,b}, cast to uuid[] on the
// server; an empty list sends {}.
bool TeamServer::pushErasure(const PendingErasure &erasure)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // The installers' role deletes nothing itself: the server's function removes exactly
    // these events, and only once.
    query.prepare(QStringLiteral("SELECT erase_events(CAST(? AS uuid), CAST(? AS uuid[]))"));
    query.addBindValue(erasure.uuid);
    query.addBindValue(QStringLiteral("{%1}").arg(erasure.events.join(u',')));
    if (!query.exec())
        return fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
    return true;
}

// The events array comes back as one comma-joined string and is split again, skipping empty parts,
// so an empty array gives an empty list.
std::optional<QList<TeamServer::PulledErasure>> TeamServer::pullErasures(qint64 afterSeq, int limit)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT seq, CAST(uuid AS text), array_to_string(events, ',')"
                                 " FROM erasures WHERE seq > ? ORDER BY seq LIMIT ?"));
    query.addBindValue(afterSeq);
    query.addBindValue(limit);
    if (!query.exec()) {
        fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
        return std::nullopt;
    }
    QList<PulledErasure> pulled;
    while (query.next()) {
        PulledErasure p;
        p.seq = query.value(0).toLongLong();
        p.erasure.uuid = query.value(1).toString();
        p.erasure.events = query.value(2).toString().split(u',', Qt::SkipEmptyParts);
        pulled.append(p);
    }
    if (query.lastError().isValid()) {
        fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
        return std::nullopt;
    }
    return pulled;
}

// Counts every event row on the server; a failed statement or a missing row gives nullopt, with
// the failure recorded through fail().
std::optional<qint64> TeamServer::eventCount()
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM events")) || !query.next()) {
        fail(errorText(query.lastError()), query.lastError().nativeErrorCode());
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

} // namespace talvimo
