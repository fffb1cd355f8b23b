/*
 * Maps a RegisterEvent to and from a SQL row by column position. readEventRow reads twenty columns
 * and bindEventFields binds nineteen values in turn: the time twice, and neither the key nor the
 * UUID. The caller's statement must list its columns in the same order. Empty texts are written as
 * NULL and read back from NULL as empty, so text fields round-trip unchanged.
 */
#include "register/EventRow.h"

#include <QVariant>

namespace talvimo {

namespace {

QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QString textIn(const QVariant &value)
{
    // A NULL column becomes an empty QString, the inverse of orNull.
    return value.isNull() ? QString() : value.toString();
}

} // namespace

RegisterEvent readEventRow(const QSqlQuery &query)
{
    RegisterEvent e;
    e.key = textIn(query.value(0));
    // A time text not in ISO form with milliseconds yields an invalid QDateTime rather than a
    // failure.
    e.time = QDateTime::fromString(textIn(query.value(1)), Qt::ISODateWithMs);
    e.direction = textIn(query.value(2));
    e.outcome = Outcome(query.value(3).toInt());
    e.verifyFailed = query.value(4).toInt() != 0;
    e.port = textIn(query.value(5));
    e.operatorName = textIn(query.value(6));
    e.host = textIn(query.value(7));
    e.profile = textIn(query.value(8));
    e.batchLabel = textIn(query.value(9));
    // A NULL batch row, written when there is no run, reads as 0.
    e.batchRow = query.value(10).toInt();
    e.batchRun = textIn(query.value(11));
    e.halfWritten = query.value(12).toInt() != 0;
    e.backupImage = textIn(query.value(13));
    e.backupProfile = textIn(query.value(14));
    e.sim = textIn(query.value(15));
    e.imageSha256 = textIn(query.value(16));
    e.detail = textIn(query.value(17));
    e.version = textIn(query.value(18));
    e.uuid = textIn(query.value(19));
    return e;
}

void bindEventFields(QSqlQuery &query, const RegisterEvent &event)
{
    // Converting to a fixed offset equal to the event's own keeps the same wall time, but makes
    // the ISO text carry an explicit offset such as "+02:00".
    const QDateTime time = event.time.toOffsetFromUtc(event.time.offsetFromUtc());
    query.addBindValue(time.toString(Qt::ISODateWithMs));
    // The epoch milliseconds give an order that does not depend on each row's offset.
    query.addBindValue(event.time.toMSecsSinceEpoch());
    query.addBindValue(event.direction);
    query.addBindValue(int(event.outcome));
    query.addBindValue(event.verifyFailed ? 1 : 0);
    query.addBindValue(orNull(event.port));
    query.addBindValue(orNull(event.operatorName));
    query.addBindValue(orNull(event.host));
    query.addBindValue(orNull(event.profile));
    query.addBindValue(orNull(event.batchLabel));
    // The batch row is NULL whenever there is no run, matching the reader's 0.
    query.addBindValue(event.batchRun.isEmpty() ? QVariant() : QVariant(event.batchRow));
    query.addBindValue(orNull(event.batchRun));
    query.addBindValue(event.halfWritten ? 1 : 0);
    query.addBindValue(orNull(event.backupImage));
    query.addBindValue(orNull(event.backupProfile));
    query.addBindValue(orNull(event.sim));
    query.addBindValue(orNull(event.imageSha256));
    query.addBindValue(orNull(event.detail));
    query.addBindValue(orNull(event.version));
}

} // namespace talvimo
