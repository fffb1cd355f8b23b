// The team register's address fed any text: as typed, with a password put into it where
// an address holds one (after the user's name, as an option, in libpq's key=value form),
// as TALVIMO_REGISTER_URL, and as the stored setting.
// Invariants: the password never shows in what the address gives for showing (shown(), a
// refusal's reason) nor in an address accepted, plainly or percent-encoded; an accepted
// address holds no control character (libpq's strings would end at a NUL); its stored form
// reads back, from the setting too, to the same host, port, database, user and options;
// and every host it names that is not surely this machine (a socket's folder,
// "localhost", 127.0.0.1 or ::1, each of libpq's comma-separated hosts on its own) is
// reached with TLS: the address's own sslmode, or verify-full when it names none.

#include "FuzzApp.h"
#include "team/TeamAddress.h"
#include "team/TeamSetting.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace talvimo;

namespace {

const QString kPassword = QStringLiteral("Qx7Pw9Zk");

// The settings go to a folder of this process's own, never the user's.
const QString &configFolder()
{
    static QTemporaryDir dir;
    static const bool set = [] {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        qunsetenv("TALVIMO_REGISTER_URL");
        return true;
    }();
    Q_UNUSED(set);
    static const QString path = dir.path();
    return path;
}

bool holdsPassword(const QString &text)
{
    return text.contains(kPassword, Qt::CaseInsensitive) ||
           QUrl::fromPercentEncoding(text.toUtf8()).contains(kPassword, Qt::CaseInsensitive);
}

bool holdsControl(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// The password as an address may carry it: each character plain or percent-encoded.
QString passwordWritten(std::uint8_t how)
{
    QString out;
    for (qsizetype i = 0; i < kPassword.size(); ++i) {
        if (how & (1u << (i % 8)))
            out += QStringLiteral("%%1").arg(kPassword[i].unicode(), 2, 16, QLatin1Char('0'));
        else
            out += kPassword[i];
    }
    return out;
}

// Whether libpq's host (a comma-separated list) is this machine throughout.
bool surelyLocal(const QString &host)
{
    if (host.isEmpty())
        return true; // libpq's default: the socket's folder it was built with
    const QStringList hosts = host.split(u',');
    return std::all_of(hosts.begin(), hosts.end(), [](const QString &h) {
        return h.startsWith(u'/') || h == u"localhost" || h == u"127.0.0.1" || h == u"::1";
    });
}

bool sameAddress(const TeamAddress &a, const TeamAddress &b)
{
    return a.host == b.host && a.port == b.port && a.database == b.database && a.user == b.user &&
           a.options == b.options;
}

void checkAccepted(const QString &text, const TeamAddress &a, bool withPassword)
{
    for (const QString &part : {a.url, a.host, a.database, a.user, a.options.join(u' ')}) {
        FUZZ_CHECK(!holdsControl(part));
        if (withPassword)
            FUZZ_CHECK(!holdsPassword(part));
    }
    FUZZ_CHECK(!a.database.isEmpty());
    const auto items = QUrlQuery(QUrl(text.trimmed())).queryItems(QUrl::FullyDecoded);
    const bool ownMode = std::any_of(items.begin(), items.end(),
                                     [](const auto &item) { return item.first == u"sslmode"; });
    if (!surelyLocal(a.host)) {
        FUZZ_CHECK(std::any_of(a.options.begin(), a.options.end(),
                               [](const QString &o) { return o.startsWith(u"sslmode="); }));
        if (!ownMode)
            FUZZ_CHECK(a.options.contains(QStringLiteral("sslmode=verify-full")));
    }
    // The stored form reads back to the same address.
    QString why;
    const auto again = TeamAddress::parse(a.url, &why);
    FUZZ_CHECK(again && sameAddress(*again, a) && again->url == a.url);
}

void checkText(const QString &text, bool withPassword, std::uint8_t how)
{
    const QString shown = TeamAddress::shown(text);
    if (withPassword)
        FUZZ_CHECK(!holdsPassword(shown));
    QString why;
    const auto address = TeamAddress::parse(text, &why);
    if (!address) {
        FUZZ_CHECK(!why.isEmpty());
        if (withPassword)
            FUZZ_CHECK(!holdsPassword(why));
        return;
    }
    checkAccepted(text, *address, withPassword);

    if (how & 0x20) {
        // Kept as the setting, and read back from it.
        configFolder();
        QString whyNot;
        FUZZ_CHECK(storeTeamUrl(text, &whyNot));
        const TeamSetting setting = teamSetting();
        FUZZ_CHECK(setting.source == TeamSetting::Source::Settings && setting.url == address->url);
        const auto stored = TeamAddress::parse(setting.url, &whyNot);
        FUZZ_CHECK(stored && sameAddress(*stored, *address));
        FUZZ_CHECK(storeTeamUrl(QString(), &whyNot));
    }
    if ((how & 0x40) && !text.contains(QChar(0))) {
        // From the environment, which wins over the setting.
#ifdef Q_OS_WIN
        // Qt puts a variable in the ANSI code page but reads it back wide: a text beyond
        // that code page would not come back as it went, as it does from a real environment.
        _wputenv_s(L"TALVIMO_REGISTER_URL", reinterpret_cast<const wchar_t *>(text.utf16()));
#else
        qputenv("TALVIMO_REGISTER_URL", text.toUtf8());
#endif
        const TeamSetting setting = teamSetting();
        qunsetenv("TALVIMO_REGISTER_URL");
        FUZZ_CHECK(setting.source == TeamSetting::Source::Environment);
        const auto fromEnvironment = TeamAddress::parse(setting.url, &why);
        FUZZ_CHECK(fromEnvironment && sameAddress(*fromEnvironment, *address));
    }
}

// Any bytes as the settings file's value of the address: read, parsed, shown.
void checkStoredBytes(const QByteArray &bytes)
{
    QFile file(configFolder() + QStringLiteral("/talvimo/configurator.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // Qt keeps a value of another type than text as "@Variant(" and its binary form, and
    // reads that without a bound on what it allocates: that is Qt's trust in its own file,
    // not the address's. A text that begins with '@' is written as Qt writes one, "@@".
    file.write("[team]\nregisterUrl=" + (bytes.startsWith('@') ? '@' + bytes : bytes) + '\n');
    file.close();
    const TeamSetting setting = teamSetting();
    TeamAddress::shown(setting.url);
    QString why;
    TeamAddress::parse(setting.url, &why);
    QFile::remove(file.fileName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    if (size < 2)
        return 0;
    const std::uint8_t how = data[0];
    const std::uint8_t encoding = data[1];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QString text = QString::fromUtf8(bytes);
    // Where the input holds the password itself, it is not one the address was given.
    const bool passwordAlready = holdsPassword(text);

    switch (passwordAlready && how % 8 < 4 ? 0 : how % 8) {
    case 1: {
        // After a user's name: only characters a name can hold before the colon.
        qsizetype end = 0;
        while (end < text.size() && end < 24 && !QStringLiteral(":/?#@[]\\").contains(text[end]) &&
               text[end].unicode() > 0x20)
            ++end;
        const QString scheme =
            encoding & 0x80 ? QStringLiteral("postgres://") : QStringLiteral("postgresql://");
        // The name's own '@' is the one after the password.
        const qsizetype rest = end < text.size() && text[end] == u'@' ? end + 1 : end;
        checkText(scheme + text.left(end) + u':' + passwordWritten(encoding) + u'@' +
                      text.mid(rest),
                  true, how);
        break;
    }
    case 2: {
        static const char *const keys[] = {"password", "pass%77ord", "%70assword", "sslpassword"};
        const QString key = QLatin1StringView(keys[(encoding >> 6) & 3]);
        checkText(text + (text.contains(u'?') ? u'&' : u'?') + key + u'=' +
                      passwordWritten(encoding),
                  true, how);
        break;
    }
    case 3:
        checkText(QStringLiteral("host=%1 password=%2 dbname=care").arg(text, kPassword), true,
                  how);
        break;
    case 4:
        checkStoredBytes(bytes);
        break;
    default:
        checkText(text, false, how);
        break;
    }
    return 0;
}
