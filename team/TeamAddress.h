#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace talvimo {

// Where the team's register is: a PostgreSQL address as libpq reads one,
// postgresql://USER@HOST:PORT/DATABASE?sslmode=verify-full, with the folder of a Unix
// socket as ?host=/run/postgresql. Never a password: libpq finds it in ~/.pgpass, or a
// client certificate stands for it. A host that is not this machine is reached with TLS
// and its certificate checked unless the address says otherwise.
struct TeamAddress
{
    QString url;  // as given
    QString host; // a name, an address or a socket's folder; empty: libpq's default
    int port = -1;
    QString database;
    QString user;
    QStringList options;       // libpq's key=value, no blanks in them
    bool timeoutGiven = false; // the address names connect_timeout itself

    bool isLocal() const;
    // The address for a search, which must answer at once or leave the laptop's register to
    // answer: a connect timeout of `seconds` unless the address names one of its own.
    TeamAddress withShortConnectTimeout(int seconds) const;
    // The address with a password refused, unknown keys refused, and TLS and a short
    // connect timeout added where the address says nothing of them. nullopt, with `why`.
    static std::optional<TeamAddress> parse(const QString &url, QString *why);

    // `text` as it may be shown or printed: a password in it left out.
    static QString shown(const QString &text);

    Q_DECLARE_TR_FUNCTIONS(TeamAddress) // last: it leaves what follows private
};

} // namespace talvimo
