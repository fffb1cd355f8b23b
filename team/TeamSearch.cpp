/*
 * Runs the unit register's searches against the team's PostgreSQL server over a TeamServer
 * connection, and turns the rows into this laptop's UnitSummary and history types. open() must
 * succeed first. It builds the connection, sends this laptop's waiting transfers and brings the
 * server's search index up to date. units() and unit() then build WHERE clauses that select()
 * appends to one fixed query, while history() and image() read events and image bytes. The first
 * server error is stored through serverFailed(); from then on failed() is true and every search
 * returns nullopt, leaving the answer to the local register.
 */
#include "team/TeamSearch.h"

#include "register/EventRow.h"
#include "register/UnitHistory.h"
#include "register/UnitValues.h"
#include "settings/MemoryMap.h"
#include "team/RegisterSync.h"
#include "team/SearchIndex.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace talvimo {

namespace {

// The columns of a unit, in the order serverUnit() reads them.
const char kServerUnitColumns[] =
    "u.sim, u.sim_key, u.label, u.last_ms, e.direction, e.outcome, e.verify_failed, e.operator,"
    " u.half_written, u.events, u.state_sha, u.last_verified_ms, u.first_image";

// The columns of an event as readEventRow() takes them, then whether its image is here and
// the image.
const char kServerEventColumns[] =
    "e.key, e.time, e.direction, e.outcome, e.verify_failed, e.port, e.operator, e.host,"
    " e.profile, e.batch_label, e.batch_row, e.batch_run, e.half_written, e.backup_image,"
    " e.backup_profile, e.sim, e.image_sha, e.detail, e.version, CAST(e.uuid AS text),"
    " i.sha256 IS NOT NULL, i.bytes";

// Maps SQL NULL to a null QString; any other value goes through QVariant's string conversion.
QString columnText(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// Reads a column of UTC milliseconds since the epoch and gives it in local time, so 0 gives the
// epoch in the laptop's zone. NULL, as for a unit never verified, gives an invalid QDateTime.
QDateTime columnTime(const QVariant &utcMs)
{
    if (utcMs.isNull())
        return {};
    return QDateTime::fromMSecsSinceEpoch(utcMs.toLongLong()).toLocalTime();
}

// Reads one row of select() by position, in kServerUnitColumns order (0 is sim, 12 is
// first_image), so a change to that list must be made here too. The ID is looked up by the SIM key
// when the unit has one, else by its first image, the same rule unit() and history() use to tell
// units apart.
UnitSummary serverUnit(const QSqlQuery &query, const Register::UnitIds &ids)
{
    UnitSummary u;
    u.sim = columnText(query.value(0));
    u.simKey = columnText(query.value(1));
    u.label = columnText(query.value(2));
    u.last = columnTime(query.value(3));
    u.lastDirection = columnText(query.value(4));
    // The outcome is stored as its integer value; a NULL column reads as 0.
    u.lastOutcome = Outcome(query.value(5).toInt());
    u.lastVerifyFailed = query.value(6).toInt() != 0;
    u.operatorName = columnText(query.value(7));
    u.halfWritten = query.value(8).toInt() != 0;
    u.events = query.value(9).toInt();
    u.stateSha256 = columnText(query.value(10));
    u.lastVerified = columnTime(query.value(11));
    u.firstImage = columnText(query.value(12));
    // This laptop's ID of the unit; 0 for one it does not know yet.
    u.id = u.simKey.isEmpty() ? ids.byFirstImage.value(u.firstImage) : ids.bySimKey.value(u.simKey);
    return u;
}

} // namespace

TeamSearch::TeamSearch(const TeamAddress &address, Register &local)
    : m_address(address), m_local(local)
{}

TeamSearch::~TeamSearch() = default;

// Turns the TeamServer's failure kind into a one-clause problem text and stores it, which makes
// failed() true from here on. It always returns false, so callers can end with return
// serverFailed(). m_server must exist. None, OlderSchema and Unreachable share the generic
// cannot-be-reached text.
bool TeamSearch::serverFailed()
{
    const QString server = m_address.url;
    const QString detail = m_server->detail();
    switch (m_server->failure()) {
    case TeamServer::Failure::NoDriver:
        m_problem = tr("Qt's PostgreSQL driver is not installed (the package libqt6sql6-psql)");
        break;
    case TeamServer::Failure::Tls:
        m_problem = tr("%1 could not be reached safely: its certificate is not one this laptop "
                       "trusts (%2)")
                        .arg(server, detail);
        break;
    case TeamServer::Failure::LoginRefused:
        m_problem = tr("%1 refused the login of %2 (%3)").arg(server, m_address.user, detail);
        break;
    case TeamServer::Failure::NotSetUp:
        m_problem = tr("%1 holds no team register that %2 may use (%3)")
                        .arg(server, m_address.user, detail);
        break;
    case TeamServer::Failure::NewerSchema:
        m_problem = tr("the team register on %1 was set up by a newer version of Talvimo: "
                       "update Talvimo on this laptop")
                        .arg(server);
        break;
    case TeamServer::Failure::Lost:
        m_problem = tr("the connection to %1 broke (%2)").arg(server, detail);
        break;
    case TeamServer::Failure::Slow:
        m_problem = tr("%1 did not answer in time (%2)").arg(server, detail);
        break;
    case TeamServer::Failure::None:
    case TeamServer::Failure::OlderSchema:
    case TeamServer::Failure::Unreachable:
        m_problem = tr("%1 cannot be reached (%2)").arg(server, detail);
        break;
    }
    return false;
}

// Each call starts over: the problem is cleared, and a new TeamServer replaces any earlier one,
// whose destructor closes its connection. The steps must run in this order. The schema is checked
// before anything is written, and the outbox is sent before the index is read, so the answer
// includes this laptop's own transfers and leaves out units erased here.
bool TeamSearch::open()
{
    m_problem.clear();
    // A short connect timeout and the 5-second statement timeout keep a search from hanging on a
    // slow server; a failure here hands the search to the local register.
    m_server = std::make_unique<TeamServer>(
        m_address.withShortConnectTimeout(kConnectTimeoutSeconds), kStatementTimeoutMs);
    if (!m_server->open())
        return serverFailed();
    // A server whose tables are older than the search schema can still sync but keeps no search
    // index. It is reported here with its schema number rather than through serverFailed().
    if (!m_server->takesSearches()) {
        m_problem = tr("the team register on %1 was set up by an older version of Talvimo (its "
                       "schema %2), which cannot search: its keeper runs team-register.sql of "
                       "this version once more")
                        .arg(m_address.url)
                        .arg(m_server->serverSchema());
        return false;
    }
    const SyncResult sent = sendOutbox(m_local, *m_server);
    // A failure to read this laptop's outbox gets its own text; a failure on the server's side
    // goes through serverFailed() below.
    if (sent.localFailed) {
        m_problem = tr("the transfers that wait on this laptop could not be sent to it first: %1")
                        .arg(sent.problem);
        return false;
    }
    if (sent.failure != TeamServer::Failure::None)
        return serverFailed();
    bool complete = false;
    // Reads at most kReadLimit unread SIM numbers and images. If more remain, complete stays false
    // and the search declines to answer, because its results would miss transfers.
    if (!updateSearchIndex(*m_server, m_local, kReadLimit, &complete))
        return serverFailed();
    if (!complete) {
        m_problem = tr("%1 cannot search every transfer yet: what earlier versions or laptops of "
                       "another country sent is still to be read, which talvimo register sync does")
                        .arg(m_address.url);
        return false;
    }
    return true;
}

// Runs the one unit query that units() and unit() share. where is appended after the region
// condition, so its placeholders are bound after the region, in the order of values. Unit IDs are
// read from the local register once per TeamSearch and reused. Units with a SIM key come first
// (false sorts before true), keyed units in byte order of the key, and ties by first_seq.
std::optional<QList<UnitSummary>> TeamSearch::select(const QString &where,
                                                     const QVariantList &values)
{
    if (failed() || !m_server)
        return std::nullopt;
    if (!m_ids)
        m_ids = m_local.unitIds();
    // The false argument fetches the named connection without opening it again; it is the
    // connection open() set up.
    QSqlQuery query(QSqlDatabase::database(m_server->connectionName(), false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM units u JOIN events e ON e.seq = u.last_seq"
                                 " LEFT JOIN image_index x ON x.region = u.region"
                                 " AND x.sha256 = u.state_sha WHERE u.region = ?%2"
                                 " ORDER BY u.sim_key IS NULL, u.sim_key COLLATE \"C\","
                                 " u.first_seq")
                      .arg(QLatin1StringView(kServerUnitColumns), where));
    query.addBindValue(m_local.numbers().region());
    for (const QVariant &v : values)
        query.addBindValue(v);
    QList<UnitSummary> found;
    if (query.exec()) {
        while (query.next())
            found.append(serverUnit(query, *m_ids));
    }
    // This check comes after the loop, not only after exec(), so an error while fetching rows
    // fails the search instead of returning a partial list.
    if (query.lastError().isValid()) {
        // Storing the error on the TeamServer first lets serverFailed() classify it; a statement
        // timeout, for example, becomes the did-not-answer-in-time text.
        m_server->fail(query.lastError());
        serverFailed();
        return std::nullopt;
    }
    return found;
}

// Builds the WHERE clause one condition at a time, each pushing its placeholders' values in the
// same order as its text. Conditions join with AND, so an empty query matches every unit of the
// region.
std::optional<QList<UnitSummary>> TeamSearch::units(const UnitQuery &q, QString *why)
{
    const PhoneNumber &numbers = m_local.numbers();
    QString where;
    QVariantList values;
    // Matches a case-folded substring of the indexed search text. A unit with no index row has a
    // NULL text, and strpos on NULL fails the condition, so that unit drops out.
    if (!q.text.isEmpty()) {
        where += QStringLiteral(" AND strpos(x.search_text, ?) > 0");
        values << q.text.toCaseFolded();
    }
    if (!q.number.isEmpty()) {
        // Through the index of the numbers: the images that hold it, then their units.
        where += QStringLiteral(" AND u.state_sha IN (SELECT sha256 FROM image_index WHERE"
                                " region = ? AND numbers @> ARRAY[CAST(? AS text)])");
        // A number typed in any format is brought to the normal form of this laptop's region,
        // which is the form the index stores.
        values << numbers.region() << numbers.normalised(q.number);
    }
    if (!q.fieldKey.isEmpty()) {
        // A negative field index means the key names no setting. That is an error in the query,
        // given in why, not a server failure.
        const int field = fieldOfKey(q.fieldKey);
        if (field < 0) {
            *why = QCoreApplication::translate("Register", "no setting is called \"%1\".")
                       .arg(q.fieldKey);
            return std::nullopt;
        }
        // The server's arrays count from 1.
        if (memoryMap()[std::size_t(field)].group == FieldGroup::Phone &&
            !q.fieldValue.trimmed().isEmpty()) {
            where += QStringLiteral(" AND x.numbers[?] = ?");
            // The setting at index 0, for example, is compared with element 1 of the array. Phone
            // settings are compared in normal form against the numbers array; a blank value falls
            // through to the plain comparison below.
            values << field + 1 << numbers.normalised(q.fieldValue);
        } else {
            where += QStringLiteral(" AND x.field_values[?] = ?");
            values << field + 1 << q.fieldValue;
        }
    }
    if (q.factoryPassword) {
        where += QStringLiteral(" AND x.field_values[?] = ?");
        // Compares the unit's edt_mm setting with the factory password constant, using the same
        // 1-based index rule.
        values << fieldIndex(u"edt_mm") + 1 << QString::fromLatin1(kFactoryPassword);
    }
    if (q.halfWritten)
        where += QStringLiteral(" AND u.half_written = 1");
    // Units never verified have a NULL time and are included along with those verified before the
    // given moment.
    if (q.notVerifiedSince.isValid()) {
        where += QStringLiteral(" AND (u.last_verified_ms IS NULL OR u.last_verified_ms < ?)");
        values << q.notVerifiedSince.toMSecsSinceEpoch();
    }
    const std::optional<QList<UnitSummary>> found = select(where, values);
    const QString folded = q.text.toCaseFolded();
    // With no line break in the text, the index's substring match above is the whole answer.
    if (!found || !folded.contains(u'\n'))
        return found;
    // As on the laptop: the indexed text holds the values one per line, so a text with a line
    // break in it is looked for in each value of the unit's settings on its own.
    QSqlQuery image(QSqlDatabase::database(m_server->connectionName(), false));
    image.setForwardOnly(true);
    image.prepare(QStringLiteral("SELECT bytes FROM images WHERE sha256 = ?"));
    QList<UnitSummary> within;
    // Each candidate's current image is fetched by its state hash, and a unit whose image the
    // server lacks is dropped. Any statement error fails the whole search rather than returning
    // part of it.
    for (const UnitSummary &u : *found) {
        image.bindValue(0, u.stateSha256);
        if (!image.exec()) {
            m_server->fail(image.lastError());
            serverFailed();
            return std::nullopt;
        }
        if (!image.next())
            continue;
        // Decodes the image into its setting values by this laptop's number rules, and keeps the
        // unit when any one value, case folded, contains the folded text.
        const QStringList held = unitValuesOf(image.value(0).toByteArray(), numbers).values;
        if (std::any_of(held.begin(), held.end(),
                        [&](const QString &v) { return v.toCaseFolded().contains(folded); }))
            within.append(u);
    }
    return within;
}

// A #ID is resolved in the local register and then found on the server by its SIM key, or by its
// first image when it has none. Any other text is taken as a SIM number in normal form. A server
// failure returns nullopt and leaves why untouched; no match sets why.
std::optional<UnitSummary> TeamSearch::unit(const QString &simOrId, QString *why)
{
    const QString text = simOrId.trimmed();
    std::optional<QList<UnitSummary>> found;
    if (text.startsWith(u'#')) {
        // This laptop's ID: the unit it names here, as the server knows it.
        const std::optional<UnitSummary> here = m_local.unit(text, why);
        if (!here)
            return std::nullopt;
        // A unit without a SIM key is told apart by the image first written to it, the same rule
        // serverUnit() uses for IDs.
        found = here->simKey.isEmpty()
                    ? select(QStringLiteral(" AND u.sim_key IS NULL AND u.first_image = ?"),
                             {here->firstImage})
                    : select(QStringLiteral(" AND u.sim_key = ?"), {here->simKey});
    } else {
        found = select(QStringLiteral(" AND u.sim_key = ?"), {m_local.numbers().normalised(text)});
    }
    if (!found)
        return std::nullopt;
    if (found->isEmpty()) {
        *why = tr("the team register knows no unit %1.").arg(text);
        return std::nullopt;
    }
    // When several rows match, the first in select()'s order is returned.
    return found->first();
}

// Reads every event of the unit, ordered by time and then by arrival, and lets unitHistory() build
// the entries. Bytes of images the server holds are stored in m_images as rows are read, so the
// image callback given to unitHistory() finds them without another query.
std::optional<QList<HistoryEntry>> TeamSearch::history(const UnitSummary &unit)
{
    if (failed() || !m_server)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_server->connectionName(), false));
    query.setForwardOnly(true);
    // A keyed unit's events are found through every SIM whose key matches in this region.
    if (!unit.simKey.isEmpty()) {
        query.prepare(QStringLiteral("SELECT %1 FROM sim_keys k JOIN events e ON e.sim = k.sim"
                                     " LEFT JOIN images i ON i.sha256 = e.image_sha"
                                     " WHERE k.region = ? AND k.sim_key = ?"
                                     " ORDER BY e.utc_ms, e.seq")
                          .arg(QLatin1StringView(kServerEventColumns)));
        query.addBindValue(m_local.numbers().region());
        query.addBindValue(unit.simKey);
    } else {
        // A unit without a key is made up of the events written with its first image whose SIM is
        // absent or has an empty key. The region is bound in the join, so it comes first among the
        // placeholders.
        query.prepare(QStringLiteral("SELECT %1 FROM events e LEFT JOIN sim_keys k"
                                     " ON k.region = ? AND k.sim = e.sim"
                                     " LEFT JOIN images i ON i.sha256 = e.image_sha"
                                     " WHERE e.image_sha = ? AND (e.sim IS NULL OR k.sim_key = '')"
                                     " ORDER BY e.utc_ms, e.seq")
                          .arg(QLatin1StringView(kServerEventColumns)));
        query.addBindValue(m_local.numbers().region());
        query.addBindValue(unit.firstImage);
    }
    QList<KnownEvent> events;
    if (query.exec()) {
        while (query.next()) {
            // Columns 0 to 19 are read by readEventRow() in kServerEventColumns order; column 20
            // tells whether the server holds the image, and column 21 carries its bytes.
            events.append({readEventRow(query), query.value(20).toBool()});
            if (events.last().imageKnown)
                m_images.insert(events.last().event.imageSha256, query.value(21).toByteArray());
        }
    }
    if (query.lastError().isValid()) {
        m_server->fail(query.lastError());
        serverFailed();
        return std::nullopt;
    }
    return unitHistory(events, [this](const QString &sha256) { return image(sha256); });
}

// Looks in the cache, then the local register, then the server. An empty hash gives empty bytes.
// The result is cached even when it is empty, so a missing image is asked for only once. After a
// failure only the local register is read.
QByteArray TeamSearch::image(const QString &sha256)
{
    if (sha256.isEmpty())
        return {};
    if (const auto known = m_images.constFind(sha256); known != m_images.cend())
        return *known;
    QByteArray bytes = m_local.image(sha256);
    if (bytes.isEmpty() && !failed() && m_server) {
        QSqlQuery query(QSqlDatabase::database(m_server->connectionName(), false));
        query.prepare(QStringLiteral("SELECT bytes FROM images WHERE sha256 = ?"));
        query.addBindValue(sha256);
        if (!query.exec()) {
            m_server->fail(query.lastError());
            serverFailed();
            return {};
        }
        if (query.next())
            bytes = query.value(0).toByteArray();
    }
    m_images.insert(sha256, bytes);
    return bytes;
}

} // namespace talvimo
