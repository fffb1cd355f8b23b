#include "team/TeamAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace talvimo {

namespace {

// How long a connection may take before the server counts as out of reach: a laptop in
// the field learns it at once rather than after the system's two minutes.
constexpr int kConnectTimeoutSeconds = 5;

const QStringList kOptionKeys{
    QStringLiteral("sslmode"),          QStringLiteral("sslrootcert"),
    QStringLiteral("sslcert"),          QStringLiteral("sslkey"),
    QStringLiteral("sslcrl"),           QStringLiteral("connect_timeout"),
    QStringLiteral("application_name"),
};

} // namespace

bool TeamAddress::isLocal() const
{
    return host.isEmpty() || host.startsWith(u'/') || host == u"localhost" ||
           host == u"127.0.0.1" || host == u"::1";
}

TeamAddress TeamAddress::withShortConnectTimeout(int seconds) const
{
    TeamAddress a = *this;
    if (timeoutGiven)
        return a;
    a.options.removeIf([](const QString &o) { return o.startsWith(u"connect_timeout="); });
    a.options << QStringLiteral("connect_timeout=%1").arg(seconds);
    return a;
}

QString TeamAddress::shown(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    return url.password().isEmpty() ? text : url.toDisplayString(QUrl::RemovePassword);
}

std::optional<TeamAddress> TeamAddress::parse(const QString &text, QString *why)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"postgresql" && url.scheme() != u"postgres")) {
        *why = tr("\"%1\" is no PostgreSQL address such as "
                  "postgresql://installer@registry.example/care.")
                   .arg(shown(text));
        return std::nullopt;
    }
    const QString noPassword =
        tr("The address holds a password, which the settings would keep in the clear: put it "
           "in ~/.pgpass (or use a client certificate) and leave it out of the address.");
    if (!url.password().isEmpty()) {
        *why = noPassword;
        return std::nullopt;
    }
    TeamAddress a;
    a.url = url.toString();
    a.host = url.host();
    a.port = url.port(-1);
    a.user = url.userName(QUrl::FullyDecoded);
    a.database = url.path(QUrl::FullyDecoded).mid(1);
    // Values go to libpq between blanks: one with a blank, a quote or a backslash would
    // become keys of its own.
    static const QRegularExpression plain(QStringLiteral(R"(^[^\s'"\\;]+$)"));
    bool sslmode = false, timeout = false;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[key, value] : items) {
        if (key == u"password" || key == u"passfile") {
            *why = noPassword;
            return std::nullopt;
        }
        if (!plain.match(value).hasMatch()) {
            *why = tr("The value of %1 in the address may not hold blanks, quotes or "
                      "semicolons.")
                       .arg(key);
            return std::nullopt;
        }
        if (key == u"host")
            a.host = value;
        else if (key == u"port")
            a.port = value.toInt();
        else if (key == u"user")
            a.user = value;
        else if (key == u"dbname")
            a.database = value;
        else if (kOptionKeys.contains(key))
            a.options << key + u'=' + value;
        else {
            *why = tr("The address holds \"%1\", which is none of: host, port, user, dbname, "
                      "%2.")
                       .arg(key, kOptionKeys.join(QStringLiteral(", ")));
            return std::nullopt;
        }
        sslmode = sslmode || key == u"sslmode";
        timeout = timeout || key == u"connect_timeout";
    }
    if (a.database.isEmpty()) {
        *why = tr("The address names no database: postgresql://USER@HOST/DATABASE.");
        return std::nullopt;
    }
    if (!sslmode && !a.isLocal())
        a.options << QStringLiteral("sslmode=verify-full");
    a.timeoutGiven = timeout;
    if (!timeout)
        a.options << QStringLiteral("connect_timeout=%1").arg(kConnectTimeoutSeconds);
    return a;
}

} // namespace talvimo
