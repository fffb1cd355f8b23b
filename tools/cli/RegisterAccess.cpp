#include "RegisterAccess.h"

#include "Cli.h"
#include "records/Backups.h"
#include "register/Import.h"
#include "team/TeamSetting.h"

namespace talvimo::cli {

std::unique_ptr<Register> openRegister()
{
    auto reg = std::make_unique<Register>(Register::defaultPath());
    QString why;
    if (!reg->open(&why)) {
        say(Cli::tr("talvimo: the unit register cannot be opened: %1").arg(why));
        say(Cli::tr("talvimo register import makes it again from the backups and the "
                    "journal."));
        return nullptr;
    }
    if (reg->isReadOnly()) {
        say(reg->readOnlyReason());
        return reg;
    }
    const QString folder = backupsDirectory();
    if (folder.isEmpty())
        return reg;
    const ImportResult caught = importRecords(*reg, folder);
    if (!caught.ok)
        say(Cli::tr("talvimo: the register was not brought up to date: %1")
                .arg(caught.problems.join(u' ')));
    else if (!caught.problems.isEmpty())
        say(Cli::tr("talvimo: %1 of the backups and journal lines could not be read "
                    "(talvimo register import lists them).")
                .arg(caught.problems.size()));
    return reg;
}

void sayWhichRegister(const Register &reg, const QString &command)
{
    if (teamSetting().url.isEmpty())
        return;
    const QDateTime last =
        QDateTime::fromString(reg.meta(QStringLiteral("team.lastSync")), Qt::ISODate);
    say(last.isValid()
            ? Cli::tr("%1: searched this laptop's register, which holds the team register's "
                      "events as of the last sync (%2); talvimo register sync fetches newer ones.")
                  .arg(command, last.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
            : Cli::tr("%1: searched this laptop's register only: no sync with the team register "
                      "has gone through yet (talvimo register sync).")
                  .arg(command));
}

std::optional<UnitQuery> UnitFilterOptions::read(const QCommandLineParser &parser,
                                                 const QString &text) const
{
    UnitQuery query;
    query.text = text;
    query.number = parser.value(number);
    if (parser.isSet(field)) {
        const QString pair = parser.value(field);
        const qsizetype equals = pair.indexOf(u'=');
        if (equals <= 0) {
            say(Cli::tr("--field takes KEY=VALUE, not \"%1\".").arg(pair));
            return std::nullopt;
        }
        query.fieldKey = pair.left(equals).trimmed();
        query.fieldValue = pair.mid(equals + 1);
    }
    query.factoryPassword = parser.isSet(factoryPassword);
    query.halfWritten = parser.isSet(halfWritten);
    if (parser.isSet(notVerifiedSince)) {
        const QString date = parser.value(notVerifiedSince).trimmed();
        QDateTime since = QDateTime::fromString(date, Qt::ISODate);
        if (!since.isValid()) {
            const QDate day = QDate::fromString(date, Qt::ISODate);
            if (day.isValid())
                since = day.startOfDay();
        }
        if (!since.isValid()) {
            say(Cli::tr("--not-verified-since takes a date such as 2024-05-01, not "
                        "\"%1\".")
                    .arg(date));
            return std::nullopt;
        }
        query.notVerifiedSince = since;
    }
    return query;
}

QString timeText(const QDateTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
}

std::optional<QList<UnitSummary>> findUnits(const Register &reg, const UnitQuery &query,
                                            const QString &command)
{
    QString why;
    QList<UnitSummary> units = reg.units(query, &why);
    if (!why.isEmpty()) {
        say(QStringLiteral("%1: %2").arg(command, why));
        return std::nullopt;
    }
    return units;
}

QJsonObject unitJson(const UnitSummary &unit)
{
    QJsonObject o;
    o[QStringLiteral("sim")] = unit.sim;
    o[QStringLiteral("number")] = unit.simKey;
    o[QStringLiteral("id")] = unit.id;
    o[QStringLiteral("label")] = unit.label;
    o[QStringLiteral("lastTransfer")] =
        unit.last.isValid()
            ? unit.last.toOffsetFromUtc(unit.last.offsetFromUtc()).toString(Qt::ISODateWithMs)
            : QString();
    o[QStringLiteral("direction")] = unit.lastDirection;
    o[QStringLiteral("outcome")] = unit.lastOutcomeText();
    o[QStringLiteral("operator")] = unit.operatorName;
    o[QStringLiteral("halfWritten")] = unit.halfWritten;
    o[QStringLiteral("events")] = unit.events;
    return o;
}

} // namespace talvimo::cli
