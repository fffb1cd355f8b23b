// The profile reader and writer fed arbitrary files.
// Invariants: no value longer than 2047 characters; an untouched file serialises to its
// own bytes, whatever its encoding; every value set reads back as set; a profile loaded
// from the file, saved and loaded again gives the same fields; the same text reads the
// same in UTF-8, UTF-16 (either byte order) and UTF-8 with its byte order mark; a file
// judged usable as a profile holds a profile key and no NUL.

#include "FuzzApp.h"
#include "settings/Charset.h"
#include "settings/FieldModel.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"

#include <QStringEncoder>
#include <cstddef>
#include <cstdint>

using namespace talvimo;

namespace {

bool quoted(const QString &text)
{
    return text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') &&
           text.back() == text.front();
}

bool blankAtAnEnd(const QString &text)
{
    // The C locale's blanks, as the private-profile functions strip them.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f'; };
    return !text.isEmpty() && (blank(text.front()) || blank(text.back()));
}

// A text the rules give back unchanged: no blanks at its ends, no enclosing quotes.
bool stable(const QString &value)
{
    return IniFile::validValue(value) && value.size() <= IniFile::kMaxValueLength &&
           !blankAtAnEnd(value) && !quoted(value);
}

void checkDocument(const QByteArray &bytes)
{
    IniFile ini = IniFile::parse(bytes);
    FUZZ_CHECK(ini.serialize() == bytes);
    for (const ProfileEntry &entry : profileTable()) {
        const QString value =
            ini.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key), QString());
        FUZZ_CHECK(value.size() <= IniFile::kMaxValueLength);
    }

    // Values cut from the input itself, set into the file and read back.
    QList<std::pair<const ProfileEntry *, QString>> set;
    for (qsizetype at = 0; at < bytes.size() && set.size() < 8; at += 11) {
        const QString value = charset::decode(bytes.mid(at, 11)); // text a profile can hold
        const ProfileEntry &entry = profileTable()[std::size_t(set.size() * 7)];
        if (stable(value) &&
            ini.set(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key), value))
            set.append({&entry, value});
    }
    const IniFile reread = IniFile::parse(ini.serialize());
    for (const auto &[entry, value] : set) {
        FUZZ_CHECK(reread.get(QString::fromLatin1(entry->section), QString::fromLatin1(entry->key),
                              QStringLiteral("\x01")) == value);
    }
}

void checkProfile(const QByteArray &bytes)
{
    // The profile's own reading and writing, on the document: the file around them is a
    // read and a safe replace, which the tests cover.
    const IniFile file = IniFile::parse(bytes);
    FieldModel loaded;
    applyProfile(loaded, file);
    for (int f = 0; f < kFieldCount; ++f)
        FUZZ_CHECK(loaded.text(f).size() <= IniFile::kMaxValueLength);
    IniFile saved = file;
    if (!saved.isSupported() || !storeProfile(loaded, saved))
        return; // e.g. a text holding a line break: refused, and nothing written
    FieldModel reloaded;
    applyProfile(reloaded, IniFile::parse(saved.serialize()));
    FUZZ_CHECK(reloaded.portName() == loaded.portName() || !stable(loaded.portName()));
    for (int f = 0; f < kFieldCount; ++f)
        FUZZ_CHECK(reloaded.text(f) == loaded.text(f) || !stable(loaded.text(f)));
}

QString valueOf(const IniFile &ini, const ProfileEntry &entry)
{
    return ini.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                   QStringLiteral("\n")); // a default no value can be
}

// Text that reads as UTF-8 (or plain ASCII) must read the same from its UTF-16 and
// byte-order-marked forms: one reading of lines, blanks, quotes and lengths for all.
void checkEncodings(const QByteArray &bytes)
{
    const IniFile plain = IniFile::parse(bytes);
    const bool utf8 =
        plain.encoding() == IniFile::Encoding::Utf8 ||
        (plain.encoding() == IniFile::Encoding::Windows1252 &&
         std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }));
    const QString text = QString::fromUtf8(bytes);
    if (!utf8 || text.startsWith(QChar(0xFEFF)))
        return;
    const QByteArray forms[] = {
        "\xEF\xBB\xBF" + bytes,
        "\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE)(text),
        "\xFE\xFF" + QStringEncoder(QStringConverter::Utf16BE)(text),
    };
    for (const QByteArray &form : forms) {
        const IniFile other = IniFile::parse(form);
        FUZZ_CHECK(other.isSupported() && other.serialize() == form);
        for (const ProfileEntry &entry : profileTable())
            FUZZ_CHECK(valueOf(other, entry) == valueOf(plain, entry));
        const ProfileDocument judged = profileFromBytes(form);
        FUZZ_CHECK(judged.usable() == profileFromBytes(bytes).usable());
    }
}

void checkJudgement(const QByteArray &bytes)
{
    const ProfileDocument document = profileFromBytes(bytes);
    FUZZ_CHECK(document.usable() == document.why.isEmpty());
    if (!document.usable())
        return;
    FUZZ_CHECK(document.ini.isSupported());
    const IniFile::Encoding encoding = document.ini.encoding();
    if (encoding != IniFile::Encoding::Utf16LE && encoding != IniFile::Encoding::Utf16BE)
        FUZZ_CHECK(!bytes.contains('\0'));
    FUZZ_CHECK(
        std::any_of(profileTable().begin(), profileTable().end(),
                    [&](const ProfileEntry &e) { return valueOf(document.ini, e) != u"\n"; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkDocument(bytes);
    checkProfile(bytes);
    checkEncodings(bytes);
    checkJudgement(bytes);
    return 0;
}
