#include "settings/IniFile.h"

#include "settings/Charset.h"

namespace talvimo {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kCrLf("\r\n");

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
    if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        file.m_utf16 = bytes;
        return file;
    }
    if (body.startsWith(kUtf8Bom)) {
        file.m_utf8 = true;
        body.remove(0, kUtf8Bom.size());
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
    if (!isSupported())
        return m_utf16;
    QByteArray bytes = m_utf8 ? kUtf8Bom : QByteArray();
    for (const Line &line : m_lines)
        bytes += line.bytes + line.end;
    return bytes;
}

QString IniFile::decode(const QByteArray &bytes) const
{
    return m_utf8 ? QString::fromUtf8(bytes) : charset::decode(bytes);
}

QByteArray IniFile::encode(const QString &text) const
{
    return m_utf8 ? text.toUtf8() : charset::encode(text);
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
