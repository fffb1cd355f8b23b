#pragma once

#include <QFileDevice>
#include <QString>

class QSettings;

namespace talvimo {

// The program keeps personal data (clients' and relatives' telephone numbers, texts about
// their homes, the unit's password), so the folders it makes for it are for this user
// alone (0700) and every file it writes there is too (0600), whatever the umask. On
// systems without POSIX modes these only make the folders.

// The permissions of every file the program writes into its own folders.
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Makes `path` (and the missing folders above it) a folder of this user's alone: made with
// mode 0700, or, when an earlier version made it open to others, tightened to 0700 (the
// files in it are tightened by whoever writes or keeps them). A folder that is a symbolic
// link, belongs to another user or is shared as /tmp is (its sticky bit) is refused, never
// written through: false, with `why` naming the folder as `kind` calls it ("the data
// folder /x is a symbolic link, ...").
bool makePrivateFolder(const QString &path, const QString &kind, QString *why = nullptr);

// The same for a folder the program shares with whatever else the user keeps there (the
// settings folder): made 0700 or tightened, but a link or another user's folder is left as
// it is, never refused.
void keepFolderPrivate(const QString &path);

// Tightens the open file to 0600 (an earlier version's file, or one just made under a
// lax umask). False when the system refuses.
bool keepFilePrivate(QFileDevice &file);
// The same for an open descriptor.
bool keepDescriptorPrivate(int fd);
// The same for a file by its name; a missing file is no failure.
bool keepPathPrivate(const QString &path);

// Writes `settings` to its file now (QSettings::sync), in a settings folder made or kept
// private, and the file 0600: what the program remembers of its user (recent profiles,
// ports) is the user's alone.
void syncPrivately(QSettings &settings);

} // namespace talvimo
