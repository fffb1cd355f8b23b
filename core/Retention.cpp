/*
 * Reads the retention numbers from the shared settings and puts them into words for messages.
 * retentionPolicy reads each key through setting(). A missing key gives the default silently. A
 * value that is not a whole number from 1 to its most also gives the default and is noted in
 * `problems`. backupsText and tracesText phrase the two numbers for what the program says.
 */
#include "core/Retention.h"

#include "core/SharedSettings.h"
#include "core/WholeNumber.h"

#include <QCoreApplication>

namespace talvimo {

namespace {

int setting(const QSettings &settings, const QString &key, int fallback, int most,
            QStringList *problems)
{
    const QVariant value = settings.value(key);
    // Only a value that is present but bad is reported.
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed();
    const std::optional<qint64> number = parseWholeNumber(text, most);
    // `most` goes to parseWholeNumber; this check adds the floor, so "0" or "-5" falls back to the
    // default.
    if (number && *number >= 1)
        return int(*number);
    if (problems)
        *problems << QCoreApplication::translate(
                         "Retention", "The setting %1=%2 in %3 is no whole number from 1 to %4; "
                                      "%5 counts.")
                         .arg(key, text, settings.fileName(), QString::number(most),
                              QString::number(fallback));
    return fallback;
}

} // namespace

QString RetentionPolicy::backupsText() const
{
    // One backup gets its own wording rather than "its newest 1".
    return backups == 1
               ? QCoreApplication::translate("Retention", "each unit's first and newest backup")
               : QCoreApplication::translate("Retention",
                                             "each unit's first backup and its newest %1")
                     .arg(backups);
}

QString RetentionPolicy::tracesText() const
{
    return traceDays == 1
               ? QCoreApplication::translate("Retention", "the traces of the last day")
               : QCoreApplication::translate("Retention", "the traces of the last %1 days")
                     .arg(traceDays);
}

RetentionPolicy retentionPolicy(QStringList *problems)
{
    // The window's settings file, which the tool shares for these keys.
    const SharedSettings settings;
    RetentionPolicy policy;
    policy.backups =
        setting(settings, QStringLiteral("retention/backups"), RetentionPolicy::kDefaultBackups,
                RetentionPolicy::kMostBackups, problems);
    policy.traceDays =
        setting(settings, QStringLiteral("retention/traceDays"), RetentionPolicy::kDefaultTraceDays,
                RetentionPolicy::kMostTraceDays, problems);
    return policy;
}

} // namespace talvimo
