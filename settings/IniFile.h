#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace talvimo {

// An INI (private-profile) file held in memory, read and updated by the rules of the
// Windows private-profile functions:
// - "[name]" opens a section; the lines before the first section form the section "".
//   When a section name occurs twice, only its first occurrence is read and written.
// - A line with "=" is a key; the key name is the text before the first "=" and the value
//   the text after it. Lines without "=" are no keys but are kept; a comment (";") is an
//   ordinary line, so ";mm=1" is the key ";mm", not "mm". When a key occurs twice in a
//   section, only its first occurrence counts.
// - Section and key names are matched without regard to letter case and to blanks at
//   their ends.
// - A value loses the blanks at both ends, then one pair of enclosing quotation marks
//   (single or double, the same at both ends), and is cut to 2047 characters and at a
//   NUL, where the platform's C strings end.
// - Setting a key rewrites its line as "key=value", keeping the key's spelling; a missing
//   key goes after the last non-blank line of its section, a missing section at the end
//   of the file. Every other line keeps its bytes and its line end; the lines written
//   end in CR LF.
// Text is Windows-1252, as the platform's functions read a file without a byte order mark.
// Editors also save profiles in UTF-8 or UTF-16, and each file is read and written in its
// own encoding, so that "é" never turns into "Ã©" and the lines a save leaves alone keep
// their bytes:
// - after a UTF-16 byte order mark (little or big endian), UTF-16, as the platform reads it;
// - after the UTF-8 byte order mark, UTF-8, as the platform reads it;
// - without a mark, a file that is valid UTF-8 and holds a byte above 0x7F is UTF-8 (no
//   Windows-1252 text of words reads as valid UTF-8), and the values written go in UTF-8.
//   In any other file a value that is valid UTF-8 beyond ASCII still reads as UTF-8: a
//   file an editor wrote in UTF-8 and the old program then saved into holds both. So a
//   value written into such a file goes in Windows-1252 unless that would lose it: a
//   character Windows-1252 lacks, or bytes that would read back as UTF-8, and then in
//   UTF-8.
// A file that starts with a UTF-16 mark but is no valid UTF-16 reads as holding nothing,
// setting a key in it is refused, and it serialises unchanged.
class IniFile
{
public:
    static constexpr int kMaxValueLength = 2047;

    enum class Encoding {
        Windows1252, // no byte order mark; a value valid as UTF-8 beyond ASCII reads as UTF-8
        Utf8,        // no byte order mark, valid UTF-8 beyond ASCII throughout
        Utf8Bom,
        Utf16LE, // with its byte order mark
        Utf16BE, // with its byte order mark
        Invalid, // a UTF-16 byte order mark over something that is no UTF-16
    };

    IniFile() = default; // an empty file
    static IniFile parse(const QByteArray &bytes);
    QByteArray serialize() const;

    Encoding encoding() const { return m_encoding; }
    bool isSupported() const { return m_encoding != Encoding::Invalid; }

    // Whether the section holds the key (matched as get() matches them).
    bool contains(QStringView section, QStringView key) const;

    // The value of the key, or `defaultValue` when the section or the key is missing.
    // A key with nothing after its "=" gives the empty text.
    QString get(QStringView section, QStringView key, const QString &defaultValue) const;

    // Sets the key's value, adding the key or the section when missing. Refuses (false,
    // nothing changed) a value or name with a line break, which would end the line and
    // let the rest of the text be read as keys of its own, a value with a NUL, which
    // would read back cut, and names the rules could not find again.
    bool set(const QString &section, const QString &key, const QString &value);

    // Names that read back as themselves: a section name without line breaks or blanks at
    // its ends; a key name that is not empty, holds no "=" or line break, has no blanks at
    // its ends and does not start with "[". A value without line breaks or NULs.
    static bool validSectionName(QStringView name);
    static bool validKeyName(QStringView name);
    static bool validValue(QStringView value);

private:
    enum class Kind { Other, Header, Key };
    struct Line
    {
        QByteArray bytes; // as in the file, without the line end
        QByteArray end;   // "\r\n", "\n", "\r", or empty for a last line without one
        Kind kind = Kind::Other;
        QString name;      // the section name of a header, the key name of a key
        QByteArray rawKey; // the key name's bytes as spelt in the file
    };
    struct Range
    {
        std::size_t begin; // first line after the header
        std::size_t end;   // the next header, or the end of the file
    };

    void classify(Line &line) const;
    QString decode(const QByteArray &bytes) const;
    QByteArray encode(const QString &text) const;
    bool findSection(QStringView name, Range *range) const;
    std::ptrdiff_t findKey(const Range &range, QStringView key) const;
    void insertLine(std::size_t at, const QByteArray &bytes);

    // The lines hold UTF-8 in every encoding but Windows-1252 (UTF-16 is converted on the
    // way in and out).
    bool linesInUtf8() const { return m_encoding != Encoding::Windows1252; }

    std::vector<Line> m_lines;
    Encoding m_encoding = Encoding::Windows1252;
    QByteArray m_invalid; // the whole of an Invalid file, kept as it came
};

} // namespace talvimo
