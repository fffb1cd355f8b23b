#pragma once

// The access list of a file or folder on Windows, read back as Windows keeps it, for the
// tests that check what the program's folders and files let in.
#include <QDir>
#include <QString>
#include <QStringList>
#include <windows.h>
// After windows.h:
#include <aclapi.h>
#include <sddl.h>

struct AccessList
{
    bool read = false;          // the list could be read
    bool protectedList = false; // it takes nothing from the folder above
    QStringList allowed;        // the SIDs let in, as "S-1-5-18", in the list's order
    QStringList denied;
    bool userHasAll = false; // this user has full control
    bool passedOn = false;   // this user's entry goes to the files and folders inside

    // wine keeps no access lists of their own: it makes them up from the file's mode bits
    // (SYSTEM among them, which lets in the others), keeping neither a list's protection
    // nor what it passes on. What a test reads back there says nothing of Windows.
    static bool madeUp() { return underWine(); }

    static bool underWine()
    {
        return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    }

    static QString sidText(PSID sid)
    {
        wchar_t *text = nullptr;
        if (!::ConvertSidToStringSidW(sid, &text))
            return {};
        const QString shown = QString::fromWCharArray(text);
        ::LocalFree(text);
        return shown;
    }

    static QString currentUser()
    {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
            return {};
        BYTE buffer[256];
        DWORD size = 0;
        QString sid;
        if (::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size))
            sid = sidText(reinterpret_cast<TOKEN_USER *>(buffer)->User.Sid);
        ::CloseHandle(token);
        return sid;
    }

    static AccessList of(const QString &path)
    {
        AccessList list;
        PACL dacl = nullptr;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        if (::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
            return list;
        list.read = dacl != nullptr;
        SECURITY_DESCRIPTOR_CONTROL control = 0;
        DWORD revision = 0;
        ::GetSecurityDescriptorControl(descriptor, &control, &revision);
        list.protectedList = (control & SE_DACL_PROTECTED) != 0;
        const QString user = currentUser();
        for (DWORD i = 0; dacl != nullptr && i < dacl->AceCount; ++i) {
            void *entry = nullptr;
            ::GetAce(dacl, i, &entry);
            const auto *header = static_cast<ACE_HEADER *>(entry);
            const auto *ace = static_cast<ACCESS_ALLOWED_ACE *>(entry); // same layout as denied
            const QString sid = sidText(PSID(const_cast<DWORD *>(&ace->SidStart)));
            if (header->AceType == ACCESS_DENIED_ACE_TYPE) {
                list.denied << sid;
                continue;
            }
            list.allowed << (header->AceType == ACCESS_ALLOWED_ACE_TYPE ? sid
                                                                        : QStringLiteral("?"));
            if (sid == user && (ace->Mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS) {
                list.userHasAll = true;
                const BYTE both = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
                list.passedOn = (header->AceFlags & both) == both;
            }
        }
        ::LocalFree(descriptor);
        return list;
    }

    // Only this user and SYSTEM are let in, the user with full control.
    bool onlyUserAndSystem() const
    {
        const QStringList ours = {currentUser(), QStringLiteral("S-1-5-18")};
        return read && userHasAll &&
               std::all_of(allowed.begin(), allowed.end(),
                           [&](const QString &sid) { return ours.contains(sid); });
    }

    QString shown() const
    {
        return QStringLiteral("read %1, protected %2, allowed %3, user has all %4, passed on %5")
            .arg(read)
            .arg(protectedList)
            .arg(allowed.join(u' '))
            .arg(userHasAll)
            .arg(passedOn);
    }
};
