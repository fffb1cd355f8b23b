#pragma once

#include <QString>
#include <QStringList>

namespace talvimo {

// How long the program keeps what it records of the units, as the user's settings say. The
// window and the talvimo tool read the same file (~/.config/talvimo/configurator.conf on
// Linux; XDG_CONFIG_HOME moves it):
//   [retention]
//   backups=10     each unit's newest backups kept, besides its first, which stays for ever
//   traceDays=30   the serial traces of so many days kept
// Both are applied after every transfer and by `talvimo prune`.
struct RetentionPolicy
{
    static constexpr int kDefaultBackups = 10;
    static constexpr int kDefaultTraceDays = 30;
    // Beyond these a number is a typing mistake rather than a wish: ten years of traces.
    static constexpr int kMostBackups = 1000000;
    static constexpr int kMostTraceDays = 3650;

    int backups = kDefaultBackups;
    int traceDays = kDefaultTraceDays;

    // "each unit's first backup and its newest 10", for what the program says.
    QString backupsText() const;
    // "the traces of the last 30 days".
    QString tracesText() const;
};

// The policy as the settings give it. A value that is no whole number from 1 to its most
// counts as its default, so that a mistake in the file never removes more than the
// default would; `problems` (when given) says which, for the user to hear.
RetentionPolicy retentionPolicy(QStringList *problems = nullptr);

} // namespace talvimo
