/*
 * Reads the profile that a command was given and reports on standard error what the command cannot
 * use. readProfileArgument parses and judges the file, and returns the IniFile, or nullopt after
 * printing the file's reason and then the caller's consequence. listDeliveryIssues checks a
 * profile that has been read, prints one line per value the unit would not get as written, and
 * ends with a count.
 */
#include "ProfileInput.h"

#include "Cli.h"
#include "settings/Profile.h"
#include "settings/ProfileCheck.h"

namespace talvimo::cli {

std::optional<IniFile> readProfileArgument(const QString &fileName, const QString &consequence)
{
    ProfileDocument document = readProfile(fileName);
    if (!document.usable()) {
        say(QStringLiteral("%1: %2").arg(fileName, document.why));
        say(consequence);
        return std::nullopt;
    }
    // The document is local, so its ini is moved out rather than copied.
    return std::move(document.ini);
}

int listDeliveryIssues(const QString &fileName, const IniFile &profile)
{
    const QList<ProfileIssue> issues = checkProfileDelivery(profile);
    for (const ProfileIssue &found : issues) {
        const DeliveryIssue &issue = found.issue;
        QString line = QStringLiteral("%1: [%2] %3: %4")
                           .arg(fileName, QLatin1StringView(found.entry->section),
                                QLatin1StringView(found.entry->key), issue.message);
        // Only a Replaced issue adds, in quotes, what the unit receives instead; other kinds stop
        // at the message.
        if (issue.kind == DeliveryIssue::Replaced)
            line += QStringLiteral(": \"%1\"").arg(issue.received);
        say(line);
    }
    if (!issues.isEmpty()) {
        say(issues.size() == 1
                ? Cli::tr("1 value will not reach the unit as written.")
                : Cli::tr("%1 values will not reach the unit as written.").arg(issues.size()));
    }
    // Zero when nothing was flagged, in which case nothing at all was printed.
    return int(issues.size());
}

} // namespace talvimo::cli
