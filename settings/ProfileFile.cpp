#include "settings/ProfileFile.h"

#include "settings/Profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace talvimo {

namespace {

ProfileDocument refused(ProfileProblem problem, const QString &why)
{
    return {IniFile(), problem, why};
}

// The file's bytes, if it is a regular file of profile size that reads whole. A pipe or a
// device is never opened: either could block or never end.
ProfileDocument readBytes(const QString &fileName, QByteArray *bytes)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty())
        return refused(ProfileProblem::Missing,
                       QCoreApplication::translate("ProfileFile", "No file name was given."));
    if (!info.exists()) // a symbolic link to nothing included
        return refused(ProfileProblem::Missing,
                       QCoreApplication::translate("ProfileFile", "The file does not exist."));
    if (info.isDir())
        return refused(ProfileProblem::NotAFile,
                       QCoreApplication::translate("ProfileFile", "The name is a folder."));
    if (!info.isFile()) {
        return refused(ProfileProblem::NotAFile,
                       QCoreApplication::translate(
                           "ProfileFile", "The name is no regular file (a pipe or a device)."));
    }
    QFile file(info.filePath());
    if (file.open(QIODevice::ReadOnly))
        *bytes = file.read(kMaxProfileFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        return refused(ProfileProblem::Unreadable,
                       QCoreApplication::translate("ProfileFile", "The file cannot be read: %1")
                           .arg(file.errorString()));
    }
    if (bytes->size() > kMaxProfileFileSize) {
        return refused(ProfileProblem::TooLarge,
                       QCoreApplication::translate(
                           "ProfileFile", "The file is larger than a profile can be (%1 MB).")
                           .arg(kMaxProfileFileSize / (1024 * 1024)));
    }
    return {};
}

// Control characters that text files hold: blanks, line ends, and the end-of-file mark
// that old editors put at the end.
bool textControl(uint c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == 0x1A;
}

// NUL or another control character: no text file holds them, a binary file soon does, and
// so does UTF-16 without its byte order mark (a NUL beside every ASCII character).
bool looksBinary(const QByteArray &bytes, IniFile::Encoding encoding)
{
    const bool little = encoding == IniFile::Encoding::Utf16LE;
    const bool utf16 = little || encoding == IniFile::Encoding::Utf16BE;
    const qsizetype step = utf16 ? 2 : 1;
    for (qsizetype i = utf16 ? 2 : 0; i + step <= bytes.size(); i += step) {
        uint unit = uchar(bytes.at(i));
        if (utf16) {
            const uint next = uchar(bytes.at(i + 1));
            unit = little ? unit | next << 8 : unit << 8 | next;
        }
        if (unit < 0x20 && !textControl(unit))
            return true;
    }
    return false;
}

// The bytes as text of a profile's kind, whether or not they hold a profile.
ProfileDocument readText(const QByteArray &bytes)
{
    ProfileDocument document;
    document.ini = IniFile::parse(bytes);
    if (!document.ini.isSupported()) {
        return refused(
            ProfileProblem::BadEncoding,
            QCoreApplication::translate("ProfileFile",
                                        "The file starts as UTF-16 text but is no valid UTF-16."));
    }
    if (looksBinary(bytes, document.ini.encoding())) {
        return refused(ProfileProblem::NotText,
                       QCoreApplication::translate(
                           "ProfileFile", "The file is no text file: it holds NUL bytes or control "
                                          "characters (UTF-16 text needs its byte order mark)."));
    }
    return document;
}

bool holdsProfileValues(const IniFile &ini)
{
    return std::any_of(profileTable().begin(), profileTable().end(), [&](const ProfileEntry &e) {
        return ini.contains(QString::fromLatin1(e.section), QString::fromLatin1(e.key));
    });
}

} // namespace

ProfileDocument profileFromBytes(const QByteArray &bytes)
{
    ProfileDocument document = readText(bytes);
    if (document.usable() && !holdsProfileValues(document.ini)) {
        return refused(ProfileProblem::NoValues,
                       bytes.isEmpty()
                           ? QCoreApplication::translate("ProfileFile", "The file is empty.")
                           : QCoreApplication::translate(
                                 "ProfileFile", "The file holds none of a profile's keys."));
    }
    return document;
}

ProfileDocument readProfile(const QString &fileName)
{
    QByteArray bytes;
    const ProfileDocument file = readBytes(fileName, &bytes);
    return file.usable() ? profileFromBytes(bytes) : file;
}

ProfileDocument readProfileForSaving(const QString &fileName)
{
    if (!fileName.isEmpty() && !QFileInfo::exists(fileName))
        return {}; // a new file; a symbolic link to nothing gets its target
    QByteArray bytes;
    const ProfileDocument file = readBytes(fileName, &bytes);
    return file.usable() ? readText(bytes) : file;
}

} // namespace talvimo
