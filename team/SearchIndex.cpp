/*
 * Brings the team server's search tables up to date for this laptop's region. updateSearchIndex
 * first checks, without a lock, whether the server holds events past the region's mark. If so, it
 * runs Batch::run until the server reports its units complete or a run reads nothing. Each run
 * opens a transaction and takes the pushes' advisory lock. It adds the missing sim_keys rows and
 * image_index rows, computing their values here from local image bytes or, failing those, from the
 * server's. Only when both reads come back short of their room does it call refresh_units before
 * committing. Any SQL error rolls back and is handed to the server's fail.
 */
#include "team/SearchIndex.h"

#include "register/Register.h"
#include "register/UnitValues.h"
#include "team/TeamServer.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace talvimo {

namespace {

// Numbers and images read in one transaction, and rows in one statement.
constexpr int kIndexBatch = 1000;
constexpr int kRowsPerInsert = 100;

// A PostgreSQL array of texts, bound as one text and cast: every element quoted, so that
// any character in it stays data; a null text is NULL.
QString arrayLiteral(const QStringList &items)
{
    // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
    // not doubled in turn: a"b and a null text give {"a\"b",NULL}.
    QStringList cells;
    for (const QString &item : items) {
        if (item.isNull()) {
            cells << QStringLiteral("NULL");
            continue;
        }
        QString quoted = item;
        quoted.replace(u'\\', QStringLiteral("\\\\"));
        quoted.replace(u'"', QStringLiteral("\\\""));
        cells << u'"' + quoted + u'"';
    }
    return u'{' + cells.join(u',') + u'}';
}

// Adds `rows` (each `columns` values in turn) with statements of many rows each:
// "INSERT ... VALUES" `head`, then `row` (its placeholders) once per row.
bool insertRows(QSqlDatabase &db, const QString &head, const QString &row, int columns,
                const QVariantList &values, QSqlError *error)
{
    // values must hold whole rows; 250 rows of 3 columns go as statements of 100, 100 and 50 rows,
    // each bound in order from first*columns on. An empty list runs no statement and succeeds.
    const qsizetype rows = values.size() / columns;
    for (qsizetype first = 0; first < rows; first += kRowsPerInsert) {
        const qsizetype count = std::min<qsizetype>(kRowsPerInsert, rows - first);
        QStringList placeholders;
        for (qsizetype i = 0; i < count; ++i)
            placeholders << row;
        QSqlQuery insert(db);
        insert.prepare(head.arg(placeholders.join(u',')));
        for (qsizetype i = first * columns; i < (first + count) * columns; ++i)
            insert.addBindValue(values[i]);
        // Statements already run stay in the caller's transaction, which the caller's failed()
        // rolls back.
        if (!insert.exec()) {
            *error = insert.lastError();
            return false;
        }
    }
    return true;
}

// One pass of the index update per run(). It uses the server's named connection without opening
// it, and the region of this laptop's numbers.
class Batch
{
public:
    Batch(TeamServer &server, const Register &local)
        : m_server(server), m_local(local),
          m_db(QSqlDatabase::database(server.connectionName(), false)),
          m_region(local.numbers().region())
    {}

    // Whether the events after the region's mark are all read and taken into its units now.
    std::optional<bool> run(int limit, int *read)
    {
        if (!m_db.transaction())
            return failed(m_db.lastError());
        // Held until the transaction ends, so no push lands between reading the mark and
        // refreshing the units.
        QSqlQuery lock(m_db);
        lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        lock.addBindValue(TeamServer::kPushLock);
        if (!lock.exec())
            return failed(lock.lastError());
        QSqlQuery mark(m_db);
        mark.prepare(QStringLiteral(
            "SELECT coalesce((SELECT events_seq FROM search_marks WHERE region = ?), 0)"));
        mark.addBindValue(m_region);
        if (!mark.exec() || !mark.next())
            return failed(mark.lastError());
        const qint64 after = mark.value(0).toLongLong();
        // Each read is capped at kIndexBatch and at what the limit leaves: a limit of 1500 with
        // 1000 already read gives 500, and a limit of 0 gives 1000.
        const int room = std::min(kIndexBatch, limit > 0 ? limit - *read : kIndexBatch);
        const auto sims = readSims(after, room);
        if (!sims)
            return std::nullopt;
        const auto images = readImages(after, room);
        if (!images)
            return std::nullopt;
        *read += *sims + *images;
        bool done = false;
        // A read that filled its room may have left more behind, so the units are refreshed only
        // when both came back short; otherwise done stays false and the caller runs again.
        if (*sims < room && *images < room) {
            QSqlQuery refresh(m_db);
            refresh.prepare(QStringLiteral("SELECT refresh_units(?)"));
            refresh.addBindValue(m_region);
            if (!refresh.exec() || !refresh.next())
                return failed(refresh.lastError());
            done = refresh.value(0).toBool();
        }
        if (!m_db.commit())
            return failed(m_db.lastError());
        return done;
    }

private:
    // Rolls back, records the error on the server and returns nullopt, so every failing step of
    // run ends the same way.
    std::optional<bool> failed(const QSqlError &error)
    {
        m_db.rollback();
        m_server.fail(error);
        return std::nullopt;
    }

    // The normal forms of the SIM numbers no laptop of the region has read yet.
    std::optional<int> readSims(qint64 after, int limit)
    {
        // Each SIM after the mark that has no key for this region yet, once, and at most `limit`
        // of them.
        QSqlQuery missing(m_db);
        missing.setForwardOnly(true);
        missing.prepare(QStringLiteral(
            "SELECT DISTINCT e.sim FROM events e WHERE e.seq > ? AND e.sim IS NOT NULL AND"
            " NOT EXISTS (SELECT 1 FROM sim_keys k WHERE k.region = ? AND k.sim = e.sim)"
            " LIMIT ?"));
        missing.addBindValue(after);
        missing.addBindValue(m_region);
        missing.addBindValue(limit);
        if (!missing.exec()) {
            failed(missing.lastError());
            return std::nullopt;
        }
        QStringList sims;
        while (missing.next())
            sims << missing.value(0).toString();
        QVariantList rows;
        for (const QString &sim : std::as_const(sims))
            rows << m_region << sim << m_local.numbers().normalised(sim);
        QSqlError error;
        if (!insertRows(m_db,
                        QStringLiteral("INSERT INTO sim_keys(region, sim, sim_key) VALUES %1"
                                       " ON CONFLICT DO NOTHING"),
                        QStringLiteral("(?, ?, ?)"), 3, rows, &error)) {
            failed(error);
            return std::nullopt;
        }
        // The count of SIMs found, which run compares with its room.
        return int(sims.size());
    }

    // What the searches read of the images no laptop of the region has read yet.
    std::optional<int> readImages(qint64 after, int limit)
    {
        QSqlQuery missing(m_db);
        missing.setForwardOnly(true);
        missing.prepare(QStringLiteral(
            "SELECT DISTINCT e.image_sha FROM events e JOIN images i ON i.sha256 = e.image_sha"
            " WHERE e.seq > ? AND NOT EXISTS (SELECT 1 FROM image_index x WHERE x.region = ?"
            " AND x.sha256 = e.image_sha) LIMIT ?"));
        missing.addBindValue(after);
        missing.addBindValue(m_region);
        missing.addBindValue(limit);
        if (!missing.exec()) {
            failed(missing.lastError());
            return std::nullopt;
        }
        // An image this register lacks is first kept empty and listed for one fetch from the
        // server, whose bytes then replace the empty entry.
        QHash<QString, QByteArray> images;
        QStringList fetch;
        while (missing.next()) {
            const QString sha = missing.value(0).toString();
            const QByteArray here = m_local.image(sha);
            images.insert(sha, here);
            if (here.isEmpty())
                fetch << sha;
        }
        if (!fetch.isEmpty()) {
            QSqlQuery bytes(m_db);
            bytes.setForwardOnly(true);
            bytes.prepare(QStringLiteral(
                "SELECT sha256, bytes FROM images WHERE sha256 = ANY(CAST(? AS text[]))"));
            // Every missing hash goes in one query, bound as a single text-array literal.
            bytes.addBindValue(arrayLiteral(fetch));
            if (!bytes.exec()) {
                failed(bytes.lastError());
                return std::nullopt;
            }
            while (bytes.next())
                images.insert(bytes.value(0).toString(), bytes.value(1).toByteArray());
        }
        QVariantList rows;
        for (auto it = images.cbegin(); it != images.cend(); ++it) {
            // The search text, field values and numbers come from unitValuesOf with this laptop's
            // numbers; the two lists are bound as array literals.
            const UnitValues values = unitValuesOf(it.value(), m_local.numbers());
            rows << m_region << it.key() << values.searchText << arrayLiteral(values.values)
                 << arrayLiteral(values.numbers);
        }
        QSqlError error;
        if (!insertRows(m_db,
                        QStringLiteral("INSERT INTO image_index(region, sha256, search_text,"
                                       " field_values, numbers) VALUES %1 ON CONFLICT DO NOTHING"),
                        QStringLiteral("(?, ?, ?, CAST(? AS text[]), CAST(? AS text[]))"), 5, rows,
                        &error)) {
            failed(error);
            return std::nullopt;
        }
        return int(images.size());
    }

    TeamServer &m_server;
    const Register &m_local;
    QSqlDatabase m_db;
    QString m_region;
};

} // namespace

// The first query compares the newest event's seq with the region's mark; with no events, both
// sides are 0 and the index counts as complete.
bool updateSearchIndex(TeamServer &server, const Register &local, int limit, bool *complete)
{
    *complete = false;
    {
        // Nothing new since the units were made: no lock, no transaction.
        QSqlQuery behind(QSqlDatabase::database(server.connectionName(), false));
        behind.prepare(
            QStringLiteral("SELECT coalesce((SELECT max(seq) FROM events), 0) >"
                           " coalesce((SELECT events_seq FROM search_marks WHERE region = ?), 0)"));
        behind.addBindValue(local.numbers().region());
        if (!behind.exec() || !behind.next())
            return server.fail(behind.lastError());
        if (!behind.value(0).toBool()) {
            *complete = true;
            return true;
        }
    }
    Batch batch(server, local);
    int read = 0;
    // With limit 0, the loop runs until done; with a limit, it also stops once read reaches it, so
    // a limit of 1500 gives runs of 1000 and then at most 500.
    while (limit == 0 || read < limit) {
        const int before = read;
        const std::optional<bool> done = batch.run(limit, &read);
        if (!done)
            return false;
        *complete = *done;
        // An unchanged read means no SIMs or images were left, yet refresh_units did not report
        // complete; another run would repeat the same empty pass.
        if (*done || read == before)
            break; // taken in, or nothing more that this laptop can read
    }
    return true;
}

} // namespace talvimo
