#include "settings/IniFile.h"

#include "settings/Charset.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>

namespace talvimo {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");
const QByteArray kUtf16BeBom("\xFE\xFF");
const QByteArray kCrLf("\r\n");

// UTF-8 as it stands: a U+FEFF at the start of a value is a character of the value, not
// a byte order mark to drop (QString::fromUtf8 drops it, and the value would change on
// every save and load).
QString fromUtf8(QByteArrayView bytes)
{
    return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom)(bytes);
}

// Well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF, no
// sequence cut off at the end.
bool validUtf8(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        const uchar lead = uchar(bytes[i]);
        const int extra = lead < 0x80   ? 0
                          : lead < 0xC0 ? -1
                          : lead < 0xE0 ? 1
                          : lead < 0xF0 ? 2
                          : lead < 0xF8 ? 3
                                        : -1;
        if (extra < 0 || i + extra >= bytes.size())
            return false;
        char32_t code = extra == 0 ? lead : lead & (0x7F >> (extra + 1));
        for (int k = 1; k <= extra; ++k) {
            const uchar next = uchar(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = code << 6 | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += 1 + extra;
    }
    return true;
}

// Valid UTF-8 with at least one byte above 0x7F: text that Windows-1252 would turn into
// "Ã©" and the like.
bool readsAsUtf8(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; }) &&
           validUtf8(bytes);
}

// The text after a UTF-16 byte order mark as UTF-8, if it converts both ways unchanged
// (an odd byte or a lone surrogate would not come back).
std::optional<QByteArray> utf16ToUtf8(QByteArrayView payload, QStringConverter::Encoding encoding)
{
    if (payload.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(payload);
    const QByteArray utf8 = text.toUtf8();
    QStringEncoder encoder(encoding);
    if (decoder.hasError() || QByteArray(encoder(fromUtf8(utf8))) != payload)
        return std::nullopt;
    return utf8;
}

// The blanks the private-profile functions strip: those of the C locale except the line
// ends, which never reach the inside of a line.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

QByteArray trimmed(const QByteArray &bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isBlank(bytes.at(begin)))
        ++begin;
    while (end > begin && isBlank(bytes.at(end - 1)))
        --end;
    return bytes.mid(begin, end - begin);
}

bool isBlankLine(const QByteArray &bytes)
{
    return trimmed(bytes).isEmpty();
}

bool hasLineBreak(QStringView text)
{
    return text.contains(u'\r') || text.contains(u'\n');
}

bool hasBlankEnds(QStringView text)
{
    auto blank = [](QChar c) { return c.unicode() < 0x80 && isBlank(char(c.unicode())); };
    return !text.isEmpty() && (blank(text.front()) || blank(text.back()));
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile IniFile::parse(const QByteArray &bytes)
{
    IniFile file;
    QByteArray body = bytes;
    if (bytes.startsWith(kUtf16LeBom) || bytes.startsWith(kUtf16BeBom)) {
        const bool little = bytes.startsWith(kUtf16LeBom);
        const auto utf8 =
            utf16ToUtf8(QByteArrayView(bytes).sliced(2),
                        little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        if (!utf8) {
            file.m_encoding = Encoding::Invalid;
            file.m_invalid = bytes;
            return file;
        }
        file.m_encoding = little ? Encoding::Utf16LE : Encoding::Utf16BE;
        body = *utf8;
    } else if (bytes.startsWith(kUtf8Bom)) {
        file.m_encoding = Encoding::Utf8Bom;
        body.remove(0, kUtf8Bom.size());
    } else if (readsAsUtf8(bytes)) {
        file.m_encoding = Encoding::Utf8;
    }

    // A line ends at CR LF, at a lone LF or at a lone CR.
    qsizetype start = 0;
    while (start < body.size()) {
        qsizetype stop = start;
        while (stop < body.size() && body.at(stop) != '\r' && body.at(stop) != '\n')
            ++stop;
        Line line;
        line.bytes = body.mid(start, stop - start);
        if (stop < body.size()) {
            const bool crLf =
                body.at(stop) == '\r' && stop + 1 < body.size() && body.at(stop + 1) == '\n';
            line.end = body.mid(stop, crLf ? 2 : 1);
        }
        file.classify(line);
        file.m_lines.push_back(std::move(line));
        start = stop + file.m_lines.back().end.size();
    }
    return file;
}

QByteArray IniFile::serialize() const
{
    QByteArray bytes;
    for (const Line &line : m_lines)
        bytes += line.bytes + line.end;
    switch (m_encoding) {
    case Encoding::Windows1252:
    case Encoding::Utf8:
        return bytes;
    case Encoding::Utf8Bom:
        return kUtf8Bom + bytes;
    case Encoding::Utf16LE:
        return kUtf16LeBom + QStringEncoder(QStringConverter::Utf16LE)(fromUtf8(bytes));
    case Encoding::Utf16BE:
        return kUtf16BeBom + QStringEncoder(QStringConverter::Utf16BE)(fromUtf8(bytes));
    case Encoding::Invalid:
        return m_invalid;
    }
    return bytes;
}

QString IniFile::decode(const QByteArray &bytes) const
{
    return linesInUtf8() || readsAsUtf8(bytes) ? fromUtf8(bytes) : charset::decode(bytes);
}

QByteArray IniFile::encode(const QString &text) const
{
    if (linesInUtf8())
        return text.toUtf8();
    // A text that Windows-1252 cannot hold (it would come back with "?") or whose bytes
    // would read back as UTF-8 ("Ã©" for one) is written in UTF-8, which reads back as
    // written.
    const QByteArray bytes = charset::encode(text);
    return readsAsUtf8(bytes) || charset::decode(bytes) != text ? text.toUtf8() : bytes;
}

void IniFile::classify(Line &line) const
{
    line.kind = Kind::Other;
    line.name.clear();
    line.rawKey.clear();

    // "[", name, "]", with anything after the last "]" ignored.
    const QByteArray text = trimmed(line.bytes);
    if (text.startsWith('[')) {
        const qsizetype close = text.lastIndexOf(']');
        if (close > 0) {
            line.kind = Kind::Header;
            line.name = decode(trimmed(text.mid(1, close - 1)));
            return;
        }
    }
    const qsizetype equals = line.bytes.indexOf('=');
    if (equals >= 0) {
        line.kind = Kind::Key;
        line.rawKey = trimmed(line.bytes.left(equals));
        line.name = decode(line.rawKey);
    }
}

bool IniFile::findSection(QStringView name, Range *range) const
{
    // The lines before the first header are the section "".
    std::size_t i = 0;
    if (name.isEmpty()) {
        while (i < m_lines.size() && m_lines[i].kind != Kind::Header)
            ++i;
        *range = {0, i};
        return true;
    }
    for (; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == Kind::Header && sameName(m_lines[i].name, name))
            break;
    }
    if (i == m_lines.size())
        return false;
    std::size_t end = i + 1;
    while (end < m_lines.size() && m_lines[end].kind != Kind::Header)
        ++end;
    *range = {i + 1, end};
    return true;
}

std::ptrdiff_t IniFile::findKey(const Range &range, QStringView key) const
{
    for (std::size_t i = range.begin; i < range.end; ++i) {
        if (m_lines[i].kind == Kind::Key && sameName(m_lines[i].name, key))
            return std::ptrdiff_t(i);
    }
    return -1;
}

bool IniFile::contains(QStringView section, QStringView key) const
{
    Range range{};
    return findSection(section, &range) && findKey(range, key) >= 0;
}

QString IniFile::get(QStringView section, QStringView key, const QString &defaultValue) const
{
    Range range{};
    if (!findSection(section, &range))
        return defaultValue;
    const std::ptrdiff_t at = findKey(range, key);
    if (at < 0)
        return defaultValue;

    const QByteArray &bytes = m_lines[std::size_t(at)].bytes;
    QString value = decode(trimmed(bytes.mid(bytes.indexOf('=') + 1)));
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    value.truncate(kMaxValueLength);
    // The platform hands values out as C strings: a NUL ends them.
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    return value;
}

bool IniFile::validSectionName(QStringView name)
{
    return !hasLineBreak(name) && !hasBlankEnds(name);
}

bool IniFile::validKeyName(QStringView name)
{
    return !name.isEmpty() && !name.contains(u'=') && !hasLineBreak(name) && !hasBlankEnds(name) &&
           !name.startsWith(u'[');
}

bool IniFile::validValue(QStringView value)
{
    return !hasLineBreak(value) && !value.contains(QChar(0));
}

void IniFile::insertLine(std::size_t at, const QByteArray &bytes)
{
    // The line before a new line needs an end of its own, even if it was the file's last.
    if (at > 0 && m_lines[at - 1].end.isEmpty())
        m_lines[at - 1].end = kCrLf;
    Line line;
    line.bytes = bytes;
    line.end = kCrLf;
    classify(line);
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(at), std::move(line));
}

bool IniFile::set(const QString &section, const QString &key, const QString &value)
{
    if (!isSupported() || !validSectionName(section) || !validKeyName(key) || !validValue(value))
        return false;

    const QByteArray newValue = '=' + encode(value);
    Range range{};
    if (!findSection(section, &range)) {
        insertLine(m_lines.size(), '[' + encode(section) + ']');
        insertLine(m_lines.size(), encode(key) + newValue);
        return true;
    }

    const std::ptrdiff_t at = findKey(range, key);
    if (at >= 0) {
        // The key keeps the spelling it has in the file; the line is written anew.
        Line &line = m_lines[std::size_t(at)];
        line.bytes = line.rawKey + newValue;
        line.end = kCrLf;
        return true;
    }

    // After the section's last non-blank line, so that blank lines before the next
    // section stay where they are.
    std::size_t after = range.end;
    while (after > range.begin && isBlankLine(m_lines[after - 1].bytes))
        --after;
    insertLine(after, encode(key) + newValue);
    return true;
}

} // namespace talvimo
