/*
 * Synchronises this laptop's register with the team server in two halves. sendOutbox pushes the
 * waiting events in batches and then the erasures. syncRegister opens the server, calls
 * sendOutbox, applies other laptops' erasures, pulls their events, and last updates the server's
 * search index. Progress lives in the register's meta keys: the server's id, the sequence of the
 * last event and of the last erasure fetched, and the time of the last clean sync. A step that
 * fails returns at once with a SyncResult whose waiting counts are read again from the register.
 */
#include "team/RegisterSync.h"

#include "register/Register.h"
#include "team/SearchIndex.h"

#include <QCoreApplication>

namespace talvimo {

namespace {

// Events pushed per round; a batch shorter than this ends the push loop, since nothing more was
// pending.
constexpr int kBatch = 500;
// Fetched events are added in transactions this small: a transfer recording its own event
// meanwhile waits for one of them at most, well within the register's busy timeout.
constexpr int kPullBatch = 200;

const QString kServerKey = QStringLiteral("team.server"); // the server's id
const QString kPulledKey = QStringLiteral("team.pulled"); // the last event fetched
// Written only after a sync that ended with no problem at all, as an ISO date in UTC.
const QString kLastSyncKey = QStringLiteral("team.lastSync");
const QString kErasuresPulledKey = QStringLiteral("team.erasuresPulled"); // the last erasure

// The notice given when this laptop holds erasures but the server's schema cannot take them; they
// stay pending here.
QString olderServerProblem(const QString &server, int schema)
{
    return QCoreApplication::translate(
               "RegisterSync",
               "The team register on %1 is of an older version (its schema %2) that cannot take "
               "erasures: the events of erased units stay on the server, and other laptops keep "
               "them. Its keeper runs team-register.sql of this version once more, which brings "
               "it forward; the erasures wait on this laptop until then.")
        .arg(server)
        .arg(schema);
}

// Built whenever the local register refuses a write; the result then also carries localFailed.
QString localProblem(const QString &why)
{
    return QCoreApplication::translate(
               "RegisterSync",
               "The register on this laptop cannot be written (%1). Nothing is lost: the server "
               "keeps the events and the next sync fetches them; talvimo register import makes "
               "the register again from the backups and the journal if it stays broken.")
        .arg(why);
}

} // namespace

// reached is set at once because the caller has already opened the server; the waiting counts are
// read up front so that any early return still reports them.
SyncResult sendOutbox(Register &local, TeamServer &server)
{
    SyncResult result;
    result.reached = true;
    result.waiting = local.pendingCount();
    result.erasuresWaiting = local.pendingErasureCount();
    // Every local failure reads both waiting counts again, since a partly done step may have
    // changed them.
    auto localFailure = [&](const QString &why) {
        result.localFailed = true;
        result.problem = localProblem(why);
        result.waiting = local.pendingCount();
        result.erasuresWaiting = local.pendingErasureCount();
        return result;
    };
    QString why;
    // Another server (or the same database made again): it has none of this laptop's
    // events, and numbers its own afresh.
    if (local.meta(kServerKey) != server.serverId() && !local.isReadOnly()) {
        if (!local.begin(&why))
            return localFailure(why);
        // All four changes share one transaction: should any fail, the rollback keeps the old
        // server id, so the next sync tries the whole reset again.
        if (!local.markAllUnsent(&why) || !local.setMeta(kServerKey, server.serverId(), &why) ||
            !local.setMeta(kPulledKey, QStringLiteral("0"), &why) ||
            !local.setMeta(kErasuresPulledKey, QStringLiteral("0"), &why) || !local.commit(&why)) {
            local.rollback();
            return localFailure(why);
        }
    }

    QList<qint64> marked;
    // For example, 1,200 waiting events go as 500, 500 and 200, and the short last batch ends the
    // loop; exactly 500 end on the following, empty batch.
    for (;;) {
        const QList<PendingEvent> batch = local.pending(kBatch, &why);
        if (batch.isEmpty())
            break;
        int added = 0;
        // A push failure leaves the rest pending; only waiting is read again here, and
        // erasuresWaiting keeps the value read at the start.
        if (!server.push(batch, &added)) {
            result.failure = server.failure();
            result.problem = server.problem();
            result.waiting = local.pendingCount();
            return result;
        }
        result.sent += added;
        // added counts what the server newly stored, and the rest it already held: 500 sent with
        // 480 added gives 20 sentBefore.
        result.sentBefore += int(batch.size()) - added;
        QList<qint64> ids;
        for (const PendingEvent &p : batch)
            ids << p.id;
        // Should this fail, the events are sent again next time and the server adds
        // nothing: they are known by UUID.
        if (!local.markSent(ids, &why))
            return localFailure(why);
        if (batch.size() < kBatch)
            break;
    }

    // This laptop's erasures, once its events are there: the server removes the events
    // and refuses them from now on.
    const QList<PendingErasure> erasures = local.pendingErasures(&why);
    // Recorded, but sending goes on: the events are already there, and syncRegister does not stop
    // fetching for OlderSchema.
    if (!erasures.isEmpty() && !server.takesErasures()) {
        result.problem = olderServerProblem(server.serverUrl(), server.serverSchema());
        result.failure = TeamServer::Failure::OlderSchema;
    }
    // Each erasure is marked sent right after the server takes it, so a break leaves only the ones
    // not yet taken pending.
    for (const PendingErasure &erasure : erasures) {
        if (!server.takesErasures())
            break;
        if (!server.pushErasure(erasure)) {
            result.failure = server.failure();
            result.problem = server.problem();
            result.waiting = local.pendingCount();
            result.erasuresWaiting = local.pendingErasureCount();
            return result;
        }
        // Should this fail, the erasure is sent again and the server, knowing it, does
        // nothing.
        if (!local.markErasureSent(erasure.uuid, &why))
            return localFailure(why);
        ++result.erasuresSent;
    }
    result.waiting = local.pendingCount();
    result.erasuresWaiting = local.pendingErasureCount();
    return result;
}

// When the server cannot be opened, neither side is touched.
SyncResult syncRegister(Register &local, TeamServer &server)
{
    SyncResult result;
    result.waiting = local.pendingCount();
    result.erasuresWaiting = local.pendingErasureCount();
    if (!server.open()) {
        result.failure = server.failure();
        result.problem = server.problem();
        return result;
    }
    // sendOutbox's result replaces the counts set above; only a local failure or a server failure
    // other than OlderSchema stops the fetch.
    result = sendOutbox(local, server);
    if (result.localFailed || (result.failure != TeamServer::Failure::None &&
                               result.failure != TeamServer::Failure::OlderSchema))
        return result;
    auto localFailure = [&](const QString &why) {
        result.localFailed = true;
        result.problem = localProblem(why);
        result.waiting = local.pendingCount();
        result.erasuresWaiting = local.pendingErasureCount();
        return result;
    };
    QString why;
    // Fetching writes here, so a read-only register stops after its events and erasures were sent.
    if (local.isReadOnly())
        return localFailure(local.readOnlyReason());
    // Other laptops' erasures before their events: what was erased is not fetched again.
    qint64 erasedAfter = local.meta(kErasuresPulledKey).toLongLong();
    while (server.takesErasures()) {
        const auto pulled = server.pullErasures(erasedAfter, kPullBatch);
        if (!pulled) {
            result.failure = server.failure();
            result.problem = server.problem();
            result.waiting = local.pendingCount();
            result.erasuresWaiting = local.pendingErasureCount();
            return result;
        }
        for (const TeamServer::PulledErasure &p : *pulled) {
            int removed = 0;
            if (!local.applyErasure(p.erasure.uuid, p.erasure.events, &removed, &why) ||
                !local.setMeta(kErasuresPulledKey, QString::number(p.seq), &why))
                return localFailure(why);
            result.erased += removed;
            erasedAfter = p.seq;
        }
        // A batch shorter than kPullBatch means the server had no more.
        if (pulled->size() < kPullBatch)
            break;
    }
    // A pull error stops this loop but keeps the batches already committed; because it sets
    // problem, the index update and the lastSync stamp are skipped.
    qint64 after = local.meta(kPulledKey).toLongLong();
    for (;;) {
        const auto pulled = server.pull(after, kPullBatch);
        if (!pulled) {
            result.failure = server.failure();
            result.problem = server.problem();
            break;
        }
        if (pulled->isEmpty())
            break;
        // A batch's events and its new mark commit together, so an interrupted sync neither loses
        // events nor fetches a committed batch again.
        if (!local.begin(&why))
            return localFailure(why);
        int added = 0;
        for (const TeamServer::Pulled &p : *pulled) {
            const Register::Added a = local.record(p.event, &why, Register::Origin::Team);
            if (a == Register::Added::Failed) {
                local.rollback();
                return localFailure(why);
            }
            // Only events new to the register count as fetched; those it already held add nothing.
            added += a == Register::Added::New ? 1 : 0;
        }
        if (!local.setMeta(kPulledKey, QString::number(pulled->last().seq), &why) ||
            !local.commit(&why)) {
            local.rollback();
            return localFailure(why);
        }
        result.fetched += added;
        after = pulled->last().seq;
        if (pulled->size() < kPullBatch)
            break;
    }
    // What the server's searches read, for this laptop's region: mostly of the images just
    // sent or fetched, which are here.
    bool indexed = false;
    // Skipped once any problem was recorded, the OlderSchema notice included; limit 0 reads
    // everything pending, and whether the index completed is not used here.
    if (result.problem.isEmpty() && server.takesSearches() &&
        !updateSearchIndex(server, local, 0, &indexed)) {
        result.failure = server.failure();
        result.problem = server.problem();
    }
    if (result.problem.isEmpty())
        local.setMeta(kLastSyncKey, QDateTime::currentDateTimeUtc().toString(Qt::ISODate), &why);
    result.waiting = local.pendingCount();
    result.erasuresWaiting = local.pendingErasureCount();
    return result;
}

} // namespace talvimo
