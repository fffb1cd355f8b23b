#include "register/Register.h"

#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "records/FieldNames.h"
#include "records/ImageBytes.h"
#include "register/EventRow.h"
#include "register/UnitHistory.h"
#include "register/UnitValues.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <optional>
#include <utility>

namespace talvimo {

namespace {

QAtomicInt connectionCount;

// An empty text is stored as NULL, so that many events without a backup do not collide
// on the backup's unique name.
QVariant nullable(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString textOf(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

QDateTime timeOf(const QVariant &utcMs)
{
    if (utcMs.isNull())
        return {};
    return QDateTime::fromMSecsSinceEpoch(utcMs.toLongLong()).toLocalTime();
}

const char *const kSchemaV1[] = {
    "CREATE TABLE images(sha256 TEXT PRIMARY KEY, bytes BLOB NOT NULL)", // bytes: qCompress
    "CREATE TABLE units("
    " id INTEGER PRIMARY KEY,"
    " sim_key TEXT UNIQUE,"     // the number's normal form; NULL for a unit without one
    " first_image TEXT UNIQUE," // a unit without a number: the image it was first seen with
    " sim TEXT NOT NULL DEFAULT '',"
    " label TEXT NOT NULL DEFAULT '',"
    " last_ms INTEGER, last_event INTEGER,"
    " events INTEGER NOT NULL DEFAULT 0,"
    " half_written INTEGER NOT NULL DEFAULT 0,"
    " last_verified_ms INTEGER,"
    " state_sha TEXT, state_ms INTEGER,"
    " search_text TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE events("
    " id INTEGER PRIMARY KEY, key TEXT NOT NULL UNIQUE, unit_id INTEGER REFERENCES units(id),"
    " time TEXT NOT NULL, utc_ms INTEGER NOT NULL, direction TEXT NOT NULL,"
    " outcome INTEGER NOT NULL, verify_failed INTEGER NOT NULL, port TEXT, operator TEXT,"
    " host TEXT, profile TEXT, batch_label TEXT, batch_row INTEGER, batch_run TEXT,"
    " half_written INTEGER NOT NULL, backup_image TEXT UNIQUE, backup_profile TEXT, sim TEXT,"
    " image_sha TEXT, detail TEXT, version TEXT)",
    "CREATE INDEX events_unit ON events(unit_id, utc_ms)",
    "CREATE TABLE unit_values("
    " unit_id INTEGER NOT NULL REFERENCES units(id), field INTEGER NOT NULL, key TEXT NOT NULL,"
    " value TEXT NOT NULL, number TEXT, PRIMARY KEY(unit_id, field)) WITHOUT ROWID",
    "CREATE INDEX unit_values_value ON unit_values(key, value)",
    "CREATE INDEX unit_values_number ON unit_values(number) WHERE number IS NOT NULL",
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID",
};

// Version 2: the events' UUIDs (filled for the events already kept) and the outbox.
const char *const kSchemaV2[] = {
    "ALTER TABLE events ADD COLUMN uuid TEXT",
    // 0: waits to be sent to the team's server; 1: the server has it (or it came from there)
    "ALTER TABLE events ADD COLUMN sent INTEGER NOT NULL DEFAULT 0",
};
const char *const kSchemaV2Indexes[] = {
    "CREATE UNIQUE INDEX events_uuid ON events(uuid)",
    "CREATE INDEX events_outbox ON events(id) WHERE sent = 0",
};

// Version 3: erasures. The erasures of this laptop wait here to be sent (sent = 0); those
// fetched from the team's server are kept as sent, so that each is applied once. erased
// holds every event UUID erased, so that no copy of such an event is taken again.
const char *const kSchemaV3[] = {
    "CREATE TABLE erasures(uuid TEXT PRIMARY KEY, sent INTEGER NOT NULL DEFAULT 0,"
    " events TEXT NOT NULL)", // the events' UUIDs, one per line
    "CREATE TABLE erased(uuid TEXT PRIMARY KEY) WITHOUT ROWID",
};

// The columns of an event as readEventRow() takes them.
const char kEventColumns[] =
    "e.key, e.time, e.direction, e.outcome, e.verify_failed, e.port, e.operator,"
    " e.host, e.profile, e.batch_label, e.batch_row, e.batch_run, e.half_written,"
    " e.backup_image, e.backup_profile, e.sim, e.image_sha, e.detail, e.version, e.uuid";

const char kUnitColumns[] =
    "u.id, u.sim, u.sim_key, u.label, u.last_ms, e.direction, e.outcome, e.verify_failed,"
    " e.operator, u.half_written, u.events, u.state_sha, u.last_verified_ms, u.first_image";

// The register holds the units' real images, the password included: the file and the
// log files SQLite keeps beside it are for this user alone. A file already private is not
// opened: closing any descriptor of a file drops every lock this process holds on it, those
// of a connection open here already (the window's, while the Units dialog opens one) among
// them, and another program ending would then take itself for the register's last user and
// remove the log's index under that connection.
void keepRegisterPrivate(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const QFileInfo file(path + QLatin1StringView(suffix));
#ifdef Q_OS_UNIX
        const QFile::Permissions others = QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                          QFile::ExeOther;
        if (!file.exists() || (!file.isSymLink() && !(file.permissions() & others)))
            continue;
#endif
        keepPathPrivate(file.filePath());
    }
}

// SQLITE_CORRUPT (11) and SQLITE_NOTADB (26), extended codes included: the file is damaged,
// or no register at all.
bool isDamage(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == 11 || code == 26;
}

} // namespace

QString UnitSummary::name() const
{
    if (!sim.isEmpty())
        return sim;
    return id > 0 ? QStringLiteral("(no number) #%1").arg(id) : QStringLiteral("(no number)");
}

QString UnitSummary::lastOutcomeText() const
{
    return lastVerifyFailed ? QStringLiteral("verify failed") : outcomeText(lastOutcome);
}

Register::Register(const QString &path, const PhoneNumber &numbers)
    : m_path(path),
      m_connection(
          QStringLiteral("talvimo-register-%1").arg(connectionCount.fetchAndAddRelaxed(1))),
      m_numbers(numbers)
{}

Register::~Register()
{
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString Register::defaultPath()
{
    const QString data = dataDirectory();
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("register.sqlite"));
}

bool Register::exec(QSqlQuery &query, QString *why) const
{
    if (query.exec())
        return true;
    if (why)
        *why = query.lastError().text();
    return false;
}

bool Register::run(const QString &statement, QString *why)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(statement))
        return true;
    m_unreadable = m_unreadable || isDamage(query.lastError());
    if (why)
        *why = query.lastError().text();
    return false;
}

bool Register::open(QString *why)
{
    if (m_open)
        return true;
    if (m_path.isEmpty()) {
        QString reason;
        dataDirectory(&reason);
        *why = reason.isEmpty()
                   ? QCoreApplication::translate("Register", "there is no data folder.")
                   : QCoreApplication::translate("Register", "there is no data folder: %1.")
                         .arg(reason);
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        *why = QCoreApplication::translate("Register", "Qt's SQLite driver is not installed.");
        return false;
    }
    // The file is made private before SQLite writes anything into it; its log files take
    // the same mode.
    if (!QFileInfo::exists(m_path)) {
        QFile file(m_path);
        const bool made = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        // Another process (the window beside the tool on a laptop's first day) may make it
        // between the look and the open: then it is that one's, made private the same way.
        if ((!made && !QFileInfo::exists(m_path)) ||
            (made && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))) {
            *why = QStringLiteral("%1 cannot be made: %2").arg(m_path, file.errorString());
            return false;
        }
    }
    keepRegisterPrivate(m_path); // an earlier version's register, and its log files
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    if (!db.open()) {
        *why = db.lastError().text();
        return false;
    }
    if (m_maxPages > 0)
        run(QStringLiteral("PRAGMA max_page_count=%1").arg(m_maxPages), nullptr);
    // Making the tables may wait longer on another program making them at the same moment
    // on a busy laptop; once open, a statement waits a second at most.
    run(QStringLiteral("PRAGMA busy_timeout=5000"), nullptr);
    int version = 0;
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            m_unreadable = isDamage(query.lastError());
            *why = QStringLiteral("%1 is no register: %2").arg(m_path, query.lastError().text());
            db.close();
            return false;
        }
        version = query.value(0).toInt();
    }
    if (version > kSchemaVersion) {
        db.close();
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000"));
        if (!db.open()) {
            *why = db.lastError().text();
            return false;
        }
        m_readOnlyReason =
            QCoreApplication::translate(
                "Register", "The register %1 was written by a newer version of Talvimo (its "
                            "schema %2; this version knows %3): it is read, never changed.")
                .arg(m_path)
                .arg(version)
                .arg(kSchemaVersion);
        m_open = true;
        return true;
    }
    QString reason;
    if (!useLog(&reason) || !run(QStringLiteral("PRAGMA foreign_keys=ON"), &reason) ||
        !run(QStringLiteral("PRAGMA secure_delete=ON"), &reason) ||
        // The log is emptied at each checkpoint rather than kept at its largest.
        !run(QStringLiteral("PRAGMA journal_size_limit=4194304"), &reason) ||
        !createOrMigrate(version, &reason)) {
        *why = reason;
        db.close();
        return false;
    }
    keepRegisterPrivate(m_path); // the log files WAL made
    run(QStringLiteral("PRAGMA busy_timeout=1000"), nullptr);
    m_open = true;
    return true;
}

bool Register::useLog(QString *why)
{
    // Two programs making a new register at once both read it, then both ask to change its
    // journal: SQLite refuses one of them at once ("database is locked") rather than let
    // them wait on each other. That one waits, holding nothing, until the other is done (an
    // exclusive transaction waits as long as any statement), and asks again.
    QSqlError error;
    for (int attempt = 0; attempt < 5; ++attempt) {
        {
            QSqlQuery query(QSqlDatabase::database(m_connection, false));
            if (query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                return true;
            error = query.lastError();
        }
        if ((error.nativeErrorCode().toInt() & 0xff) != 5) // SQLITE_BUSY
            break;
        if (run(QStringLiteral("BEGIN EXCLUSIVE"), nullptr))
            run(QStringLiteral("COMMIT"), nullptr);
    }
    m_unreadable = m_unreadable || isDamage(error);
    *why = error.text();
    return false;
}

bool Register::check(QString *why)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        m_unreadable = isDamage(query.lastError()); // not a lock

        *why = QStringLiteral("%1 cannot be read: %2").arg(m_path, query.lastError().text());
        return false;
    }
    QStringList problems;
    while (query.next())
        problems << query.value(0).toString();
    if (problems == QStringList{QStringLiteral("ok")})
        return true;
    m_unreadable = true;
    *why = QStringLiteral("%1 is damaged: %2").arg(m_path, problems.value(0));
    return false;
}

bool Register::createOrMigrate(int version, QString *why)
{
    if (version == kSchemaVersion)
        return true;
    // Each step takes the schema one version forward, in one transaction with the
    // version's new number. The transaction writes from its start, and the version is read
    // again inside it: another process (the window and the tool's sync on a laptop's first
    // day) may have made or brought forward the tables meanwhile.
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!run(QStringLiteral("BEGIN IMMEDIATE"), why))
        return false;
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            *why = query.lastError().text();
            run(QStringLiteral("ROLLBACK"), nullptr);
            return false;
        }
        version = query.value(0).toInt();
    }
    if (version == kSchemaVersion) {
        run(QStringLiteral("ROLLBACK"), nullptr); // made meanwhile: nothing to write
        return true;
    }
    if (version > kSchemaVersion) {
        run(QStringLiteral("ROLLBACK"), nullptr);
        *why = QStringLiteral("%1 was just made by a newer version of Talvimo").arg(m_path);
        return false;
    }
    bool ok = true;
    if (version < 1) {
        for (const char *statement : kSchemaV1)
            ok = ok && run(QString::fromLatin1(statement), why);
    }
    if (version < 2) {
        for (const char *statement : kSchemaV2)
            ok = ok && run(QString::fromLatin1(statement), why);
        ok = ok && fillEventUuids(why);
        for (const char *statement : kSchemaV2Indexes)
            ok = ok && run(QString::fromLatin1(statement), why);
    }
    if (version < 3) {
        for (const char *statement : kSchemaV3)
            ok = ok && run(QString::fromLatin1(statement), why);
    }
    ok = ok && run(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion), why);
    if (!ok || !db.commit()) {
        if (ok)
            *why = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

bool Register::fillEventUuids(QString *why)
{
    // The events kept before UUIDs get the ones their keys give, as every new event does.
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QVariantList ids, uuids;
    {
        QSqlQuery keys(db);
        keys.setForwardOnly(true);
        if (!keys.exec(QStringLiteral("SELECT id, key FROM events WHERE uuid IS NULL"))) {
            *why = keys.lastError().text();
            return false;
        }
        while (keys.next()) {
            ids << keys.value(0);
            uuids << eventUuid(keys.value(1).toString());
        }
    }
    if (ids.isEmpty())
        return true;
    QSqlQuery fill(db);
    fill.prepare(QStringLiteral("UPDATE events SET uuid = ? WHERE id = ?"));
    fill.addBindValue(uuids);
    fill.addBindValue(ids);
    if (!fill.execBatch()) {
        *why = fill.lastError().text();
        return false;
    }
    return true;
}

bool Register::isEmpty() const
{
    return count("events") == 0;
}

qint64 Register::count(const char *table) const
{
    // Only the names of this file's own tables reach here.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1StringView(table))) ||
        !query.next())
        return 0;
    return query.value(0).toLongLong();
}

QString Register::meta(const QString &key) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return {};
    return textOf(query.value(0));
}

bool Register::setMeta(const QString &key, const QString &value, QString *why)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    return exec(query, why);
}

bool Register::begin(QString *why)
{
    if (m_readOnlyReason.size()) {
        *why = m_readOnlyReason;
        return false;
    }
    m_inTransaction = run(QStringLiteral("BEGIN IMMEDIATE"), why);
    return m_inTransaction;
}

bool Register::commit(QString *why)
{
    if (!run(QStringLiteral("COMMIT"), why))
        return false;
    m_inTransaction = false;
    return true;
}

void Register::rollback()
{
    run(QStringLiteral("ROLLBACK"), nullptr);
    m_inTransaction = false;
}

bool Register::hasEvent(const QString &key) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT 1 FROM events WHERE key = ?"));
    query.addBindValue(key);
    return query.exec() && query.next();
}

bool Register::hasUuid(const QString &uuid) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT 1 FROM events WHERE uuid = ?"));
    query.addBindValue(uuid);
    return query.exec() && query.next();
}

bool Register::isErased(const QString &uuid) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT 1 FROM erased WHERE uuid = ?"));
    query.addBindValue(uuid);
    return query.exec() && query.next();
}

QList<PendingEvent> Register::pending(int limit, QString *why) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, e.id FROM events e WHERE e.sent = 0 ORDER BY e.id "
                                 "LIMIT ?")
                      .arg(QLatin1StringView(kEventColumns)));
    query.addBindValue(limit);
    QList<PendingEvent> events;
    if (!exec(query, why))
        return events;
    QHash<QString, QByteArray> images;
    while (query.next()) {
        PendingEvent p;
        p.event = readEventRow(query);
        p.id = query.value(20).toLongLong();
        if (!p.event.imageSha256.isEmpty()) {
            auto found = images.constFind(p.event.imageSha256);
            if (found == images.cend())
                found = images.insert(p.event.imageSha256, image(p.event.imageSha256));
            p.event.image = *found;
        }
        events.append(p);
    }
    return events;
}

qint64 Register::pendingCount() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM events WHERE sent = 0")) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

bool Register::markSent(const QList<qint64> &ids, QString *why)
{
    if (isReadOnly()) {
        *why = m_readOnlyReason;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        *why = db.lastError().text();
        return false;
    }
    QVariantList values;
    for (qint64 id : ids)
        values << id;
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("UPDATE events SET sent = 1 WHERE id = ?"));
    mark.addBindValue(values);
    if (!mark.execBatch()) {
        *why = mark.lastError().text();
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        *why = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

bool Register::markAllUnsent(QString *why)
{
    if (isReadOnly()) {
        *why = m_readOnlyReason;
        return false;
    }
    return run(QStringLiteral("UPDATE events SET sent = 0"), why) &&
           run(QStringLiteral("UPDATE erasures SET sent = 0 WHERE events <> ''"), why);
}

QList<PendingErasure> Register::pendingErasures(QString *why) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    QList<PendingErasure> erasures;
    if (!query.exec(QStringLiteral("SELECT uuid, events FROM erasures WHERE sent = 0 "
                                   "ORDER BY rowid"))) {
        *why = query.lastError().text();
        return erasures;
    }
    while (query.next())
        erasures.append({query.value(0).toString(),
                         query.value(1).toString().split(u'\n', Qt::SkipEmptyParts)});
    return erasures;
}

qint64 Register::pendingErasureCount() const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT count(*) FROM erasures WHERE sent = 0")) ||
        !query.next())
        return 0;
    return query.value(0).toLongLong();
}

bool Register::markErasureSent(const QString &uuid, QString *why)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("UPDATE erasures SET sent = 1 WHERE uuid = ?"));
    query.addBindValue(uuid);
    return exec(query, why);
}

bool Register::keepErased(const QString &erasure, const QStringList &events, bool sent,
                          QString *why)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery row(db);
    row.prepare(QStringLiteral("INSERT INTO erasures(uuid, sent, events) VALUES(?, ?, ?)"));
    row.addBindValue(erasure);
    row.addBindValue(sent ? 1 : 0);
    row.addBindValue(events.join(u'\n'));
    if (!exec(row, why))
        return false;
    if (events.isEmpty())
        return true;
    QVariantList uuids;
    for (const QString &uuid : events)
        uuids << uuid;
    QSqlQuery erased(db);
    erased.prepare(QStringLiteral("INSERT OR IGNORE INTO erased(uuid) VALUES(?)"));
    erased.addBindValue(uuids);
    if (!erased.execBatch()) {
        *why = erased.lastError().text();
        return false;
    }
    return true;
}

bool Register::compact(QString *why)
{
    // Out of any transaction: the file is written anew without the freed pages, and the
    // log, which still holds the pages as they were, is emptied.
    QString reason;
    if (!run(QStringLiteral("VACUUM"), &reason) ||
        !run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), &reason)) {
        *why = QStringLiteral("the unit's rows are gone, but the file could not be compacted "
                              "(another program holds it open?): %1")
                   .arg(reason);
        return false;
    }
    return true;
}

bool Register::applyErasure(const QString &uuid, const QStringList &events, int *removed,
                            QString *why)
{
    *removed = 0;
    if (isReadOnly()) {
        *why = m_readOnlyReason;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    {
        QSqlQuery known(db);
        known.prepare(QStringLiteral("SELECT 1 FROM erasures WHERE uuid = ?"));
        known.addBindValue(uuid);
        if (!exec(known, why))
            return false;
        if (known.next())
            return true;
    }
    if (!begin(why))
        return false;
    auto fail = [&] {
        rollback();
        *removed = 0;
        return false;
    };
    {
        QList<qint64> units;
        for (const QString &event : events) {
            QSqlQuery unit(db);
            unit.prepare(QStringLiteral("SELECT unit_id FROM events WHERE uuid = ?"));
            unit.addBindValue(event);
            if (!exec(unit, why))
                return fail();
            if (!unit.next())
                continue;
            if (!unit.value(0).isNull() && !units.contains(unit.value(0).toLongLong()))
                units << unit.value(0).toLongLong();
            QSqlQuery remove(db);
            remove.prepare(QStringLiteral("DELETE FROM events WHERE uuid = ?"));
            remove.addBindValue(event);
            if (!exec(remove, why))
                return fail();
            *removed += remove.numRowsAffected() > 0 ? 1 : 0;
        }
        // A unit left with no event goes, its values with it; the others are told again by
        // the events they keep.
        for (qint64 unitId : std::as_const(units)) {
            if (!refreshOrRemoveUnit(unitId, why))
                return fail();
        }
        if (*removed > 0 && !removeUnkeptImages(why))
            return fail();
        if (!keepErased(uuid, events, true, why))
            return fail();
    }
    if (!commit(why))
        return fail();
    return *removed == 0 || compact(why);
}

bool Register::refreshOrRemoveUnit(qint64 unitId, QString *why)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery left(db);
    left.prepare(QStringLiteral("SELECT count(*) FROM events WHERE unit_id = ?"));
    left.addBindValue(unitId);
    if (!exec(left, why) || !left.next())
        return false;
    if (left.value(0).toLongLong() > 0)
        return refreshUnit(unitId, why);
    for (const char *statement :
         {"DELETE FROM unit_values WHERE unit_id = ?", "DELETE FROM units WHERE id = ?"}) {
        QSqlQuery query(db);
        query.prepare(QLatin1StringView(statement));
        query.addBindValue(unitId);
        if (!exec(query, why))
            return false;
    }
    return true;
}

bool Register::removeUnkeptImages(QString *why)
{
    QSqlQuery images(QSqlDatabase::database(m_connection, false));
    if (!images.exec(QStringLiteral(
            "DELETE FROM images WHERE sha256 NOT IN (SELECT image_sha FROM events WHERE"
            " image_sha IS NOT NULL) AND sha256 NOT IN (SELECT state_sha FROM units WHERE"
            " state_sha IS NOT NULL) AND sha256 NOT IN (SELECT first_image FROM units"
            " WHERE first_image IS NOT NULL)"))) {
        *why = images.lastError().text();
        return false;
    }
    return true;
}

bool Register::hasBackup(const QString &imageFileName) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT 1 FROM events WHERE backup_image = ?"));
    query.addBindValue(imageFileName);
    return query.exec() && query.next();
}

bool Register::storeImage(const QString &sha256, const QByteArray &image, QString *why)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO images(sha256, bytes) VALUES(?, ?)"));
    query.addBindValue(sha256);
    // An image is mostly erased bytes and the default texts: compressed, a tenth of its size.
    query.addBindValue(qCompress(image, 9));
    return exec(query, why);
}

qint64 Register::unitFor(const RegisterEvent &event, QString *why)
{
    const QString simKey = m_numbers.normalised(event.sim);
    if (simKey.isEmpty() && event.imageSha256.isEmpty())
        return 0; // a transfer that reached no unit's settings
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery find(db);
    if (!simKey.isEmpty()) {
        find.prepare(QStringLiteral("SELECT id FROM units WHERE sim_key = ?"));
        find.addBindValue(simKey);
    } else {
        find.prepare(QStringLiteral("SELECT id FROM units WHERE first_image = ?"));
        find.addBindValue(event.imageSha256);
    }
    if (!exec(find, why))
        return -1;
    if (find.next())
        return find.value(0).toLongLong();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO units(sim_key, first_image, sim) VALUES(?, ?, coalesce(?, ''))"));
    insert.addBindValue(nullable(simKey));
    insert.addBindValue(simKey.isEmpty() ? QVariant(event.imageSha256) : QVariant());
    insert.addBindValue(event.sim.trimmed());
    if (!exec(insert, why))
        return -1;
    return insert.lastInsertId().toLongLong();
}

Register::Added Register::record(const RegisterEvent &event, QString *why, Origin origin)
{
    if (!m_open) {
        *why = QCoreApplication::translate("Register", "the register is not open.");
        return Added::Failed;
    }
    if (isReadOnly()) {
        *why = m_readOnlyReason;
        return Added::Failed;
    }
    const QString uuid = event.uuid.isEmpty() ? eventUuid(event.key) : event.uuid;
    if (hasEvent(event.key) || hasUuid(uuid) || isErased(uuid))
        return Added::Known;
    // A transfer's backup is written before its journal line: another program catching up
    // in between takes it for a backup no line names, an event of its own. The transfer's
    // event takes its place, and the stand-in is erased, on the team's server too.
    std::optional<std::pair<qint64, QVariant>> standIn; // its row, and its unit
    QString standInUuid;
    if (!event.backupImage.isEmpty() && hasBackup(event.backupImage)) {
        const QString standInKey = QStringLiteral("backup:") + event.backupImage;
        QSqlQuery find(QSqlDatabase::database(m_connection, false));
        find.prepare(QStringLiteral("SELECT id, unit_id, uuid FROM events WHERE key = ?"));
        find.addBindValue(standInKey);
        if (event.key == standInKey || !exec(find, why) || !find.next())
            return Added::Known; // another transfer's, or the backup's own event again
        standIn.emplace(find.value(0).toLongLong(), find.value(1));
        standInUuid = find.value(2).toString();
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Inside an import's transaction already, or one of its own.
    const bool own = !m_inTransaction && db.transaction();
    if (!m_inTransaction && !own) {
        *why = db.lastError().text();
        return Added::Failed;
    }
    auto fail = [&] {
        if (own)
            db.rollback();
        return Added::Failed;
    };
    if (standIn) {
        QSqlQuery remove(db);
        remove.prepare(QStringLiteral("DELETE FROM events WHERE id = ?"));
        remove.addBindValue(standIn->first);
        if (!exec(remove, why))
            return fail();
        if (!standInUuid.isEmpty() &&
            !keepErased(QUuid::createUuid().toString(QUuid::WithoutBraces), {standInUuid}, false,
                        why))
            return fail();
    }
    if (!event.image.isEmpty() && !storeImage(event.imageSha256, event.image, why))
        return fail();
    const qint64 unitId = unitFor(event, why);
    if (unitId < 0)
        return fail();
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral(
        "INSERT INTO events(key, unit_id, time, utc_ms, direction, outcome, verify_failed, port,"
        " operator, host, profile, batch_label, batch_row, batch_run, half_written, backup_image,"
        " backup_profile, sim, image_sha, detail, version, uuid, sent)"
        " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(event.key);
    insert.addBindValue(unitId > 0 ? QVariant(unitId) : QVariant());
    bindEventFields(insert, event);
    insert.addBindValue(uuid);
    insert.addBindValue(origin == Origin::Team ? 1 : 0);
    if (!exec(insert, why))
        return fail();
    if (unitId > 0 && !refreshUnit(unitId, why))
        return fail();
    if (standIn && !standIn->second.isNull() && standIn->second.toLongLong() != unitId &&
        !refreshOrRemoveUnit(standIn->second.toLongLong(), why))
        return fail();
    if (own && !db.commit()) {
        *why = db.lastError().text();
        db.rollback();
        return Added::Failed;
    }
    return Added::New;
}

bool Register::refreshUnit(qint64 unitId, QString *why)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // What the unit's events say of it: the last one, how many, whether a download left it
    // half-written after the last one that finished, its last verify that passed, and the
    // newest settings known.
    QSqlQuery facts(db);
    facts.prepare(QStringLiteral(
        "SELECT"
        " (SELECT id FROM events WHERE unit_id = :u ORDER BY utc_ms DESC, id DESC LIMIT 1),"
        " (SELECT max(utc_ms) FROM events WHERE unit_id = :u),"
        " (SELECT count(*) FROM events WHERE unit_id = :u),"
        " (SELECT max(utc_ms) FROM events WHERE unit_id = :u AND half_written = 1),"
        " (SELECT max(utc_ms) FROM events WHERE unit_id = :u AND direction = 'download'"
        "  AND outcome = 0),"
        " (SELECT max(utc_ms) FROM events WHERE unit_id = :u AND direction = 'verify'"
        "  AND outcome = 0 AND verify_failed = 0),"
        " (SELECT e.image_sha FROM events e JOIN images i ON i.sha256 = e.image_sha"
        "  WHERE e.unit_id = :u AND e.outcome = 0 ORDER BY e.utc_ms DESC, e.id DESC LIMIT 1),"
        " (SELECT batch_label FROM events WHERE unit_id = :u AND batch_label IS NOT NULL"
        "  ORDER BY utc_ms DESC, id DESC LIMIT 1),"
        " (SELECT state_sha FROM units WHERE id = :u),"
        " (SELECT sim FROM events WHERE unit_id = :u AND sim IS NOT NULL"
        "  ORDER BY utc_ms DESC, id DESC LIMIT 1)"));
    facts.bindValue(QStringLiteral(":u"), unitId);
    if (!exec(facts, why) || !facts.next())
        return false;
    const QVariant halfMs = facts.value(3);
    const QVariant okMs = facts.value(4);
    const bool halfWritten =
        !halfMs.isNull() && (okMs.isNull() || halfMs.toLongLong() > okMs.toLongLong());
    const QString stateSha = textOf(facts.value(6));
    const bool stateChanged = stateSha != textOf(facts.value(8));

    QSqlQuery update(db);
    update.prepare(
        QStringLiteral("UPDATE units SET last_event = ?, last_ms = ?, events = ?, half_written = ?,"
                       " last_verified_ms = ?, label = coalesce(?, ''), state_sha = ?, sim = "
                       "coalesce(?, sim) WHERE id = ?"));
    update.addBindValue(facts.value(0));
    update.addBindValue(facts.value(1));
    update.addBindValue(facts.value(2));
    update.addBindValue(halfWritten ? 1 : 0);
    update.addBindValue(facts.value(5));
    update.addBindValue(textOf(facts.value(7)));
    update.addBindValue(nullable(stateSha));
    update.addBindValue(facts.value(9));
    update.addBindValue(unitId);
    if (!exec(update, why))
        return false;
    if (!stateChanged)
        return true;

    // The unit's settings as the searches read them: one row per field, and every value
    // in one case-folded text.
    QSqlQuery clear(db);
    clear.prepare(QStringLiteral("DELETE FROM unit_values WHERE unit_id = ?"));
    clear.addBindValue(unitId);
    if (!exec(clear, why))
        return false;
    if (stateSha.isEmpty()) {
        // No settings left (an erasure took them): nor may a search find what they held.
        QSqlQuery forget(db);
        forget.prepare(QStringLiteral("UPDATE units SET search_text = '' WHERE id = ?"));
        forget.addBindValue(unitId);
        return exec(forget, why);
    }
    const UnitValues values = unitValuesOf(image(stateSha), m_numbers);
    QVariantList units, fields, keys, texts, numbers;
    for (int i = 0; i < kFieldCount; ++i) {
        units << unitId;
        fields << i;
        keys << fieldKey(i);
        texts << values.values[i];
        numbers << (values.numbers[i].isNull() ? QVariant() : QVariant(values.numbers[i]));
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO unit_values(unit_id, field, key, value, number)"
                                  " VALUES(?, ?, ?, coalesce(?, ''), ?)"));
    insert.addBindValue(units);
    insert.addBindValue(fields);
    insert.addBindValue(keys);
    insert.addBindValue(texts);
    insert.addBindValue(numbers);
    if (!insert.execBatch()) {
        *why = insert.lastError().text();
        return false;
    }
    QSqlQuery search(db);
    search.prepare(QStringLiteral("UPDATE units SET search_text = ? WHERE id = ?"));
    search.addBindValue(values.searchText);
    search.addBindValue(unitId);
    return exec(search, why);
}

UnitSummary Register::summaryOf(const QSqlQuery &query) const
{
    UnitSummary u;
    u.id = query.value(0).toLongLong();
    u.sim = textOf(query.value(1));
    u.simKey = textOf(query.value(2));
    u.label = textOf(query.value(3));
    u.last = timeOf(query.value(4));
    u.lastDirection = textOf(query.value(5));
    u.lastOutcome = Outcome(query.value(6).toInt());
    u.lastVerifyFailed = query.value(7).toInt() != 0;
    u.operatorName = textOf(query.value(8));
    u.halfWritten = query.value(9).toInt() != 0;
    u.events = query.value(10).toInt();
    u.stateSha256 = textOf(query.value(11));
    u.lastVerified = timeOf(query.value(12));
    u.firstImage = textOf(query.value(13));
    return u;
}

QList<UnitSummary> Register::units(const UnitQuery &q, QString *why) const
{
    QStringList where;
    QVariantList values;
    if (!q.text.isEmpty()) {
        where << QStringLiteral("instr(u.search_text, ?) > 0");
        values << q.text.toCaseFolded();
    }
    if (!q.number.isEmpty()) {
        where << QStringLiteral("u.id IN (SELECT unit_id FROM unit_values WHERE number = ?)");
        values << m_numbers.normalised(q.number);
    }
    if (!q.fieldKey.isEmpty()) {
        const int field = fieldOfKey(q.fieldKey);
        if (field < 0) {
            *why = QCoreApplication::translate("Register", "no setting is called \"%1\".")
                       .arg(q.fieldKey);
            return {};
        }
        if (memoryMap()[std::size_t(field)].group == FieldGroup::Phone &&
            !q.fieldValue.trimmed().isEmpty()) {
            where << QStringLiteral(
                "u.id IN (SELECT unit_id FROM unit_values WHERE field = ? AND number = ?)");
            values << field << m_numbers.normalised(q.fieldValue);
        } else {
            where << QStringLiteral(
                "u.id IN (SELECT unit_id FROM unit_values WHERE key = ? AND value = ?)");
            // A value never given is the empty one: bound as NULL it would equal no value.
            values << fieldKey(field)
                   << (q.fieldValue.isNull() ? QStringLiteral("") : q.fieldValue);
        }
    }
    if (q.factoryPassword) {
        where << QStringLiteral(
            "u.id IN (SELECT unit_id FROM unit_values WHERE key = ? AND value = ?)");
        values << fieldKey(fieldIndex(u"edt_mm")) << QString::fromLatin1(kFactoryPassword);
    }
    if (q.halfWritten)
        where << QStringLiteral("u.half_written = 1");
    if (q.notVerifiedSince.isValid()) {
        where << QStringLiteral("(u.last_verified_ms IS NULL OR u.last_verified_ms < ?)");
        values << q.notVerifiedSince.toMSecsSinceEpoch();
    }
    QString statement = QStringLiteral("SELECT %1 FROM units u LEFT JOIN events e ON e.id = "
                                       "u.last_event")
                            .arg(QLatin1StringView(kUnitColumns));
    if (!where.isEmpty())
        statement += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    statement += QStringLiteral(" ORDER BY u.sim_key IS NULL, u.sim_key, u.id");
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant &v : values)
        query.addBindValue(v);
    QList<UnitSummary> result;
    if (!exec(query, why))
        return result;
    while (query.next())
        result.append(summaryOf(query));
    const QString folded = q.text.toCaseFolded();
    if (!folded.contains(u'\n'))
        return result;
    // The searched text holds the values one per line, so a text with a line break in it
    // can match across two settings: such a text is looked for in each value on its own.
    QSqlQuery held(QSqlDatabase::database(m_connection, false));
    held.setForwardOnly(true);
    held.prepare(QStringLiteral("SELECT value FROM unit_values WHERE unit_id = ?"));
    QList<UnitSummary> within;
    for (const UnitSummary &u : std::as_const(result)) {
        held.bindValue(0, u.id);
        if (!exec(held, why))
            return {};
        bool found = false;
        while (!found && held.next())
            found = held.value(0).toString().toCaseFolded().contains(folded);
        held.finish();
        if (found)
            within.append(u);
    }
    return within;
}

std::optional<UnitSummary> Register::unit(const QString &simOrId, QString *why) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    const QString text = simOrId.trimmed();
    if (text.startsWith(u'#')) {
        query.prepare(QStringLiteral("SELECT %1 FROM units u LEFT JOIN events e ON e.id = "
                                     "u.last_event WHERE u.id = ?")
                          .arg(QLatin1StringView(kUnitColumns)));
        query.addBindValue(text.mid(1).toLongLong());
    } else {
        query.prepare(QStringLiteral("SELECT %1 FROM units u LEFT JOIN events e ON e.id = "
                                     "u.last_event WHERE u.sim_key = ?")
                          .arg(QLatin1StringView(kUnitColumns)));
        query.addBindValue(m_numbers.normalised(text));
    }
    if (!exec(query, why))
        return std::nullopt;
    if (!query.next()) {
        *why = QCoreApplication::translate("Register", "the register knows no unit %1.").arg(text);
        return std::nullopt;
    }
    return summaryOf(query);
}

Register::UnitIds Register::unitIds() const
{
    UnitIds ids;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, sim_key, first_image FROM units")))
        return ids;
    while (query.next()) {
        if (!query.value(1).isNull())
            ids.bySimKey.insert(query.value(1).toString(), query.value(0).toLongLong());
        else if (!query.value(2).isNull())
            ids.byFirstImage.insert(query.value(2).toString(), query.value(0).toLongLong());
    }
    return ids;
}

bool Register::erase(qint64 unitId, RegisterErasure *removed, QString *why,
                     const QHash<QString, QString> &relabelledKeys)
{
    *removed = {};
    if (isReadOnly()) {
        *why = m_readOnlyReason;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!begin(why))
        return false;
    auto fail = [&] {
        rollback();
        *removed = {};
        return false;
    };
    {
        // The statements end with this block: a vacuum waits for none.
        // A batch's row is one unit, the one its download and verify name (the read before
        // holds whatever the unit held before): the row's events without a number (the read of a
        // unit fresh from the factory, a try that reached no unit) carry its label, so they
        // go with it. They are made the unit's here; the units they were told under are told
        // again, or go, once they are removed.
        const QString rowEvents = QStringLiteral(
            " FROM events WHERE coalesce(sim, '') = '' AND coalesce(batch_run, '') <> ''"
            " AND (batch_run, batch_row) IN (SELECT batch_run, batch_row FROM events"
            " WHERE unit_id = ? AND coalesce(batch_run, '') <> '' AND direction IN ('download', "
            "'verify'))");
        QList<qint64> rowsUnits;
        QSqlQuery rowsOwners(db);
        rowsOwners.prepare(QStringLiteral("SELECT DISTINCT unit_id") + rowEvents);
        rowsOwners.addBindValue(unitId);
        if (!exec(rowsOwners, why))
            return fail();
        while (rowsOwners.next()) {
            if (!rowsOwners.value(0).isNull() && rowsOwners.value(0).toLongLong() != unitId)
                rowsUnits << rowsOwners.value(0).toLongLong();
        }
        // Other units' events in the rows carry the unit's label: it goes. Each is told
        // again under a new UUID, the old one erased with the unit's, so that the team's
        // server and the other laptops take it anew without the label.
        QStringList erased;
        QSqlQuery labelled(db);
        labelled.prepare(QStringLiteral(
            "SELECT id, key, uuid, unit_id FROM events WHERE coalesce(sim, '') <> ''"
            " AND unit_id IS NOT ? AND batch_label IS NOT NULL AND coalesce(batch_run, '') <> ''"
            " AND (batch_run, batch_row) IN (SELECT batch_run, batch_row FROM events"
            " WHERE unit_id = ? AND coalesce(batch_run, '') <> '' AND direction IN ('download', "
            "'verify'))"));
        labelled.addBindValue(unitId);
        labelled.addBindValue(unitId);
        if (!exec(labelled, why))
            return fail();
        while (labelled.next()) {
            const QString key = labelled.value(1).toString();
            QSqlQuery unlabel(db);
            unlabel.prepare(QStringLiteral(
                "UPDATE events SET batch_label = NULL, key = ?, uuid = ?, sent = 0 WHERE id = ?"));
            unlabel.addBindValue(relabelledKeys.value(key, key));
            unlabel.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
            unlabel.addBindValue(labelled.value(0));
            if (!exec(unlabel, why))
                return fail();
            if (!labelled.value(2).isNull())
                erased << labelled.value(2).toString();
            const qint64 owner = labelled.value(3).toLongLong();
            if (!labelled.value(3).isNull() && !rowsUnits.contains(owner))
                rowsUnits << owner;
        }

        QSqlQuery takeRows(db);
        takeRows.prepare(QStringLiteral("UPDATE events SET unit_id = ? WHERE id IN (SELECT id") +
                         rowEvents + u')');
        takeRows.addBindValue(unitId);
        takeRows.addBindValue(unitId);
        if (!exec(takeRows, why))
            return fail();

        QSqlQuery named(db);
        named.prepare(QStringLiteral("SELECT DISTINCT sim, profile FROM events WHERE unit_id = ?"));
        named.addBindValue(unitId);
        if (!exec(named, why))
            return fail();
        while (named.next()) {
            const QString sim = textOf(named.value(0));
            const QString profile = textOf(named.value(1));
            if (!sim.isEmpty() && !removed->sims.contains(sim))
                removed->sims << sim;
            if (!profile.isEmpty() && !removed->profiles.contains(profile))
                removed->profiles << profile;
        }
        QSqlQuery unitSim(db);
        unitSim.prepare(QStringLiteral("SELECT sim FROM units WHERE id = ?"));
        unitSim.addBindValue(unitId);
        if (!exec(unitSim, why))
            return fail();
        if (unitSim.next() && !textOf(unitSim.value(0)).isEmpty() &&
            !removed->sims.contains(textOf(unitSim.value(0))))
            removed->sims.prepend(textOf(unitSim.value(0)));

        // The images of the unit's events and states that nothing else keeps.
        QSqlQuery images(db);
        images.prepare(QStringLiteral(
            "DELETE FROM images WHERE sha256 IN (SELECT image_sha FROM events WHERE unit_id = ?"
            " UNION SELECT state_sha FROM units WHERE id = ?"
            " UNION SELECT first_image FROM units WHERE id = ?)"
            " AND sha256 NOT IN (SELECT image_sha FROM events WHERE image_sha IS NOT NULL AND"
            " (unit_id IS NULL OR unit_id <> ?))"
            " AND sha256 NOT IN (SELECT state_sha FROM units WHERE state_sha IS NOT NULL AND"
            " id <> ?)"
            " AND sha256 NOT IN (SELECT first_image FROM units WHERE first_image IS NOT NULL AND"
            " id <> ?)"));
        for (int i = 0; i < 6; ++i)
            images.addBindValue(unitId);
        if (!exec(images, why))
            return fail();
        removed->images = images.numRowsAffected();
        // The events' UUIDs, kept as erased and sent to the team's server as one erasure.
        QSqlQuery uuids(db);
        uuids.prepare(QStringLiteral("SELECT uuid FROM events WHERE unit_id = ? AND uuid IS NOT "
                                     "NULL ORDER BY id"));
        uuids.addBindValue(unitId);
        if (!exec(uuids, why))
            return fail();
        while (uuids.next())
            erased << uuids.value(0).toString();
        if (!erased.isEmpty() &&
            !keepErased(QUuid::createUuid().toString(QUuid::WithoutBraces), erased, false, why))
            return fail();
        const char *const deletions[] = {
            "DELETE FROM unit_values WHERE unit_id = ?",
            "DELETE FROM events WHERE unit_id = ?",
            "DELETE FROM units WHERE id = ?",
        };
        for (const char *statement : deletions) {
            QSqlQuery query(db);
            query.prepare(QLatin1StringView(statement));
            query.addBindValue(unitId);
            if (!exec(query, why))
                return fail();
            if (statement == deletions[1])
                removed->events = query.numRowsAffected();
        }
        for (qint64 rowsUnit : std::as_const(rowsUnits)) {
            if (!refreshOrRemoveUnit(rowsUnit, why))
                return fail();
        }
        // What those units showed of the rows' events, and nothing else keeps.
        if (!rowsUnits.isEmpty() && !removeUnkeptImages(why))
            return fail();
    }
    if (!commit(why))
        return fail();
    return compact(why);
}

QByteArray Register::image(const QString &sha256) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("SELECT bytes FROM images WHERE sha256 = ?"));
    query.addBindValue(sha256);
    if (!query.exec() || !query.next())
        return {};
    return qUncompress(query.value(0).toByteArray());
}

QList<HistoryEntry> Register::history(qint64 unitId, QString *why) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, i.sha256 IS NOT NULL"
                                 " FROM events e LEFT JOIN images i ON i.sha256 = e.image_sha"
                                 " WHERE e.unit_id = ? ORDER BY e.utc_ms, e.id")
                      .arg(QLatin1StringView(kEventColumns)));
    query.addBindValue(unitId);
    if (!exec(query, why))
        return {};
    QList<KnownEvent> events;
    while (query.next())
        events.append({readEventRow(query), query.value(20).toBool()});
    return unitHistory(events, [this](const QString &sha256) { return image(sha256); });
}

} // namespace talvimo
