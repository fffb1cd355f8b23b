// core/PrivateFiles.h on Windows: access lists. A private folder's DACL is protected (it
// takes nothing from the folders above) and holds two entries, full control for this user
// and for SYSTEM, both inherited by the files and folders made inside. SYSTEM stays in, as
// Windows' own folders of a user's data have it: backups, the search index and the virus
// scanner run as SYSTEM. The Administrators are left out; they can take any folder, but
// are not let in by default.
#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "core/PrivateFolderRefusal.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <io.h>
#include <vector>
#include <windows.h>
// After windows.h:
#include <aclapi.h>
#include <sddl.h>

namespace talvimo {

namespace {

using Found = FolderFound;

// A security identifier held in bytes of its own.
class Sid
{
public:
    Sid() = default;
    explicit Sid(PSID sid)
    {
        if (sid != nullptr && ::IsValidSid(sid)) {
            m_bytes.resize(::GetLengthSid(sid));
            ::CopySid(DWORD(m_bytes.size()), m_bytes.data(), sid);
        }
    }
    static Sid wellKnown(WELL_KNOWN_SID_TYPE type)
    {
        Sid sid;
        DWORD size = SECURITY_MAX_SID_SIZE;
        sid.m_bytes.resize(size);
        if (!::CreateWellKnownSid(type, nullptr, sid.m_bytes.data(), &size))
            sid.m_bytes.clear();
        else
            sid.m_bytes.resize(size);
        return sid;
    }
    PSID get() const { return m_bytes.empty() ? nullptr : PSID(m_bytes.data()); }
    bool is(PSID other) const
    {
        return get() != nullptr && other != nullptr && ::EqualSid(get(), other);
    }

private:
    mutable std::vector<BYTE> m_bytes;
};

// The user this process runs as.
const Sid &currentUser()
{
    static const Sid user = [] {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
            return Sid();
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<BYTE> buffer(size);
        Sid sid;
        if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
            sid = Sid(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid);
        ::CloseHandle(token);
        return sid;
    }();
    return user;
}

const Sid &localSystem()
{
    static const Sid system = Sid::wellKnown(WinLocalSystemSid);
    return system;
}

std::wstring nativeName(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString accountName(PSID sid)
{
    wchar_t name[256];
    wchar_t domain[256];
    DWORD nameSize = 256;
    DWORD domainSize = 256;
    SID_NAME_USE use;
    if (::LookupAccountSidW(nullptr, sid, name, &nameSize, domain, &domainSize, &use)) {
        const QString account = QString::fromWCharArray(name, int(nameSize));
        return domainSize > 0 ? QString::fromWCharArray(domain, int(domainSize)) + u'\\' + account
                              : account;
    }
    wchar_t *text = nullptr;
    if (!::ConvertSidToStringSidW(sid, &text))
        return QStringLiteral("?");
    const QString shown = QString::fromWCharArray(text);
    ::LocalFree(text);
    return shown;
}

// This user's and SYSTEM's full control, and nothing else; for a folder, inherited by
// everything made inside.
std::vector<BYTE> privateAcl(bool folder)
{
    const BYTE inherit = folder ? BYTE(OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE) : BYTE(0);
    const PSID sids[] = {currentUser().get(), localSystem().get()};
    DWORD size = sizeof(ACL);
    for (PSID sid : sids)
        size += sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + ::GetLengthSid(sid);
    std::vector<BYTE> acl(size);
    ::InitializeAcl(reinterpret_cast<PACL>(acl.data()), size, ACL_REVISION);
    for (PSID sid : sids)
        ::AddAccessAllowedAceEx(reinterpret_cast<PACL>(acl.data()), ACL_REVISION, inherit,
                                FILE_ALL_ACCESS, sid);
    return acl;
}

// Whether the access list lets in no one but this user and SYSTEM, and, for a folder,
// passes that on to what is made inside and takes nothing from above.
bool isPrivate(PACL dacl, SECURITY_DESCRIPTOR_CONTROL control, bool folder)
{
    if (dacl == nullptr)
        return false; // no DACL: everyone may do anything
    if (folder && (control & SE_DACL_PROTECTED) == 0)
        return false;
    bool user = false;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void *entry = nullptr;
        if (!::GetAce(dacl, i, &entry))
            return false;
        const auto *header = static_cast<ACE_HEADER *>(entry);
        if (header->AceType == ACCESS_DENIED_ACE_TYPE)
            continue; // takes away, never gives
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            return false;
        const auto *allowed = static_cast<ACCESS_ALLOWED_ACE *>(entry);
        const PSID sid = PSID(&allowed->SidStart);
        if (currentUser().is(sid)) {
            const BYTE both = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
            if ((allowed->Mask & FILE_ALL_ACCESS) != FILE_ALL_ACCESS ||
                (folder && (header->AceFlags & both) != both))
                return false;
            user = true;
        } else if (!localSystem().is(sid)) {
            return false;
        }
    }
    return user;
}

// Gives the file or folder the private access list, unless it has it already (setting it
// on a folder walks everything inside, to pass it on).
bool tighten(const std::wstring &name, bool folder, DWORD *error)
{
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    DWORD result = ::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                           nullptr, nullptr, &dacl, nullptr, &descriptor);
    if (result == ERROR_SUCCESS) {
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        ::GetSecurityDescriptorControl(descriptor, &control, &revision);
        const bool already = isPrivate(dacl, control, folder);
        ::LocalFree(descriptor);
        if (already)
            return true;
    }
    std::vector<BYTE> acl = privateAcl(folder);
    result =
        ::SetNamedSecurityInfoW(const_cast<wchar_t *>(name.c_str()), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, reinterpret_cast<PACL>(acl.data()), nullptr);
    *error = result;
    return result == ERROR_SUCCESS;
}

// Looks at the folder itself, never through a link at its name, and tightens it.
Found tightenFolder(const QString &path, QString *owner, QString *error)
{
    const std::wstring name = nativeName(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        *error = qt_error_string(int(::GetLastError()));
        return Found::NotThere;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return Found::Link; // a junction or a symbolic link
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        *error = qt_error_string(ERROR_DIRECTORY);
        return Found::NotThere;
    }
    PSID ownerSid = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD result =
        ::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &ownerSid,
                                nullptr, nullptr, nullptr, &descriptor);
    if (result != ERROR_SUCCESS) {
        *error = qt_error_string(int(result));
        return Found::NotThere;
    }
    // A folder an administrator made for this user is owned by the Administrators, and one
    // a service made by SYSTEM: both can open every folder anyway. Any other owner could
    // give itself the right to read what the folder holds.
    const bool ours = currentUser().is(ownerSid) || localSystem().is(ownerSid) ||
                      ::IsWellKnownSid(ownerSid, WinBuiltinAdministratorsSid);
    if (!ours)
        *owner = accountName(ownerSid);
    ::LocalFree(descriptor);
    if (!ours)
        return Found::Foreign;
    DWORD refused = 0;
    tighten(name, true, &refused);
    return Found::Fine;
}

// Makes the one folder with the private access list from the start.
bool createPrivateFolder(const QString &path, DWORD *error)
{
    std::vector<BYTE> acl = privateAcl(true);
    SECURITY_DESCRIPTOR descriptor;
    ::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
    ::SetSecurityDescriptorDacl(&descriptor, TRUE, reinterpret_cast<PACL>(acl.data()), FALSE);
    ::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, &descriptor, FALSE};
    if (::CreateDirectoryW(nativeName(path).c_str(), &attributes))
        return true;
    *error = ::GetLastError();
    return false;
}

bool keepHandlePrivate(HANDLE handle, DWORD *error)
{
    if (handle == INVALID_HANDLE_VALUE || ::GetFileType(handle) != FILE_TYPE_DISK)
        return true; // a console or a pipe named for an output is not ours to change
    wchar_t name[MAX_PATH + 8];
    const DWORD size = ::GetFinalPathNameByHandleW(handle, name, DWORD(std::size(name)),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    std::wstring path;
    if (size >= std::size(name)) {
        path.resize(size);
        if (::GetFinalPathNameByHandleW(handle, path.data(), size,
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS) != size - 1) {
            *error = ::GetLastError();
            return false;
        }
        path.resize(size - 1);
    } else if (size == 0) {
        *error = ::GetLastError();
        return false;
    } else {
        path.assign(name, size);
    }
    return tighten(path, false, error);
}

} // namespace

bool makeOwnFolder(const QString &path, QString *reason)
{
    DWORD error = 0;
    if (createPrivateFolder(path, &error))
        return true;
    *reason = qt_error_string(int(error));
    return false;
}

bool makePrivateFolder(const QString &path, const QString &kind, QString *why)
{
    const QString full = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    if (::GetFileAttributesW(nativeName(full).c_str()) == INVALID_FILE_ATTRIBUTES) {
        // Missing: made private from the start, so that nothing is ever in it while it is
        // open.
        const QString above = QFileInfo(full).path();
        QString reason;
        DWORD error = 0;
        if ((above != full && !QFileInfo(above).isDir() && !makeFolder(above, &reason)) ||
            (!createPrivateFolder(full, &error) && error != ERROR_ALREADY_EXISTS &&
             !makeFolder(full, &reason))) {
            if (why)
                *why = reason; // it names the folder that cannot be made, and why
            return false;
        }
    }
    QString owner;
    QString error;
    const Found found = tightenFolder(full, &owner, &error);
    if (found == Found::Fine)
        return true;
    if (why)
        *why = folderRefusal(found, kind, full, owner, error);
    return false;
}

void keepFolderPrivate(const QString &path)
{
    DWORD error = 0;
    if (!createPrivateFolder(path, &error) && error == ERROR_PATH_NOT_FOUND) {
        if (makeFolder(QFileInfo(path).path()))
            createPrivateFolder(path, &error);
    }
    QString owner;
    QString reason;
    tightenFolder(path, &owner, &reason);
}

bool keepFilePrivate(QFileDevice &file, QString *reason)
{
    // Qt hands out a file as a C runtime descriptor over its Windows handle.
    DWORD error = 0;
    if (keepHandlePrivate(reinterpret_cast<HANDLE>(::_get_osfhandle(file.handle())), &error))
        return true;
    if (reason)
        *reason = qt_error_string(int(error));
    return false;
}

bool keepDescriptorPrivate(int fd)
{
    DWORD error = 0;
    return keepHandlePrivate(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), &error);
}

bool keepPathPrivate(const QString &path)
{
    const std::wstring name = nativeName(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return false; // never through a link
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return true;
    DWORD error = 0;
    return tighten(name, false, &error);
}

void syncPrivately(QSettings &settings)
{
    // The native settings live in the registry, under the user's own key, which is this
    // user's alone already: there is no file to keep.
    if (settings.format() == QSettings::NativeFormat) {
        settings.sync();
        return;
    }
    const QString file = settings.fileName();
    if (QDir::isAbsolutePath(file))
        keepFolderPrivate(QFileInfo(file).path());
    settings.sync();
    if (QDir::isAbsolutePath(file))
        keepPathPrivate(file);
}

} // namespace talvimo
