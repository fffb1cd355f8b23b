#pragma once

#include <QFileDevice>
#include <QString>

class QSettings;

namespace talvimo {

// The program keeps personal data (clients' and relatives' telephone numbers, texts about
// their homes, the unit's password), so the folders it makes for it are for this user
// alone (0700) and every file it writes there is too (0600), whatever the umask.
//
// The system's own: modes on a POSIX system (PrivateFilesPosix.cpp). On Windows
// (PrivateFilesWin.cpp) "this user alone" is an access list that no longer takes what the
// folders above grant (a protected DACL) and grants full control to this user and to
// SYSTEM, which backs up, indexes and scans a user's own files; the files made inside
// inherit it. A link there is a reparse point (a junction or a symbolic link), and a folder
// is another user's when its owner is neither this user nor the Administrators (who made it
// for this user, or can take any folder anyway); Windows has no folder like /tmp whose
// sticky bit shares it.

// The permissions of every file the program writes into its own folders.
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes `path` (and the missing folders above it) a folder of this user's alone: made with
// mode 0700, or, when an earlier version made it open to others, tightened to 0700 (the
// files in it are tightened by whoever writes or keeps them). A folder that is a symbolic
// link, belongs to another user or is shared as /tmp is (its sticky bit) is refused, never
// written through: false, with `why` naming the folder as `kind` calls it ("the data
// folder /x is a symbolic link, ...").
bool makePrivateFolder(const QString &path, const QString &kind, QString *why = nullptr);

// Makes the one folder `path` (the folder above it is there) this user's alone from the
// start. False, with the system's reason in `reason`.
bool makeOwnFolder(const QString &path, QString *reason);

// The same for a folder the program shares with whatever else the user keeps there (the
// settings folder): made 0700 or tightened, but a link or another user's folder is left as
// it is, never refused.
void keepFolderPrivate(const QString &path);

// Tightens the open file to 0600 (an earlier version's file, or one just made under a
// lax umask). False when the system refuses, with its reason in `reason`.
bool keepFilePrivate(QFileDevice &file, QString *reason = nullptr);
// The same for an open descriptor.
bool keepDescriptorPrivate(int fd);
// The same for a file by its name; a missing file is no failure. The locks this process
// holds on the file stay held (on Linux it is never opened for reading or writing here).
bool keepPathPrivate(const QString &path);

// Writes `settings` to its file now (QSettings::sync), in a settings folder made or kept
// private, and the file 0600: what the program remembers of its user (recent profiles,
// ports) is the user's alone.
void syncPrivately(QSettings &settings);

} // namespace talvimo
