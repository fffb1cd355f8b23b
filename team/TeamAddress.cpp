#include "team/TeamAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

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
    if (host.isEmpty())
        return true;
    // libpq tries each host of a comma-separated list in turn: all must be this machine.
    const QStringList hosts = host.split(u',');
    return std::all_of(hosts.begin(), hosts.end(), [](const QString &h) {
        return h.startsWith(u'/') || h == u"localhost" || h == u"127.0.0.1" || h == u"::1";
    });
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
    QString out = text;
    // The password after the user's name: after "://", up to the last "@" before the path,
    // as a reader of any leniency may take it.
    const qsizetype start = out.indexOf(QStringLiteral("://"));
    if (start >= 0) {
        const qsizetype path = out.indexOf(u'/', start + 3);
        const qsizetype at = out.lastIndexOf(u'@', path < 0 ? -1 : path - 1);
        const qsizetype colon = at > start ? out.indexOf(u':', start + 3) : -1;
        if (colon >= 0 && colon < at)
            out.replace(colon + 1, at - colon - 1, QStringLiteral("***"));
    }
    // The value of every key that reads as "password", in a query or in libpq's key=value
    // form, its key percent-encoded or not, its value quoted or not.
    static const QRegularExpression pair(
        QStringLiteral(R"(([^\s?&;=]+)\s*=\s*('(?:[^'\\]|\\.)*'?|[^\s&#]*))"));
    qsizetype from = 0;
    for (QRegularExpressionMatch m = pair.match(out); m.hasMatch(); m = pair.match(out, from)) {
        const QString key = QUrl::fromPercentEncoding(m.captured(1).toUtf8()).trimmed();
        if (key.endsWith(QStringLiteral("password"), Qt::CaseInsensitive)) {
            out.replace(m.capturedStart(2), m.capturedLength(2), QStringLiteral("***"));
            from = m.capturedStart(2) + 3;
        } else {
            from = m.capturedEnd(1); // a value may hold further pairs, as a lax reader sees it
        }
    }
    return out;
}

std::optional<TeamAddress> TeamAddress::parse(const QString &text, QString *why)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString noAddress = tr("\"%1\" is no PostgreSQL address such as "
                                 "postgresql://installer@registry.example/care.")
                                  .arg(shown(text));
    // libpq's addresses have no fragment: what followed "#" would be kept, and never read.
    if (!url.isValid() || (url.scheme() != u"postgresql" && url.scheme() != u"postgres") ||
        url.hasFragment()) {
        *why = noAddress;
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
    // Encoded as typed: the pretty form would hold blanks, which no address may. QUrl writes
    // a few characters (noncharacters beyond the first plane) in a form that reads back as
    // others: such an address would be another once kept.
    a.url = url.toString(QUrl::FullyEncoded);
    if (QUrl(a.url, QUrl::StrictMode) != url) {
        *why = noAddress;
        return std::nullopt;
    }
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
    // libpq's connection text ends at a NUL, and a line break is no part of a name: the
    // options after it, TLS among them, would be lost.
    for (const QString &part : {a.host, a.user, a.database, a.options.join(QString())}) {
        if (std::any_of(part.begin(), part.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; })) {
            *why = noAddress;
            return std::nullopt;
        }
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
