/*
 * Builds the sentence, in the user's language, that says why a folder the program keeps is
 * refused. folderRefusal picks a sentence by how the folder was found. It fills in the folder's
 * kind, translated by shownKind, and the path in the system's own form. A Fine or NotThere folder
 * falls through to the general sentence, which carries the system's error.
 */
#include "core/PrivateFolderRefusal.h"

#include <QCoreApplication>
#include <QDir>

namespace talvimo {

namespace {

// The folders the program keeps, as the callers name them in English; said in the user's
// language where they are refused.
[[maybe_unused]] constexpr const char *kFolderKinds[] = {
    QT_TRANSLATE_NOOP("PrivateFiles", "the data folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the cache folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the backups folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the traces folder"),
    QT_TRANSLATE_NOOP("PrivateFiles", "the journal's folder"),
};

// Looks the English kind up in the "PrivateFiles" context, where the QT_TRANSLATE_NOOP entries
// above are marked for translation; a kind with no translation comes back unchanged.
QString shownKind(const QString &kind)
{
    return QCoreApplication::translate("PrivateFiles", kind.toUtf8().constData());
}

} // namespace

QString folderRefusal(FolderFound found, const QString &kind, const QString &path,
                      const QString &owner, const QString &error)
{
    // The path reads in the system's own separators, e.g. backslashes on Windows, and is left as
    // it is elsewhere.
    const QString shown = QDir::toNativeSeparators(path);
    switch (found) {
    case FolderFound::Link:
        return QCoreApplication::translate("PrivateFiles",
                                           "%1 %2 is a symbolic link, which personal data is never "
                                           "written through")
            .arg(shownKind(kind), shown);
    case FolderFound::Foreign:
        return QCoreApplication::translate(
                   "PrivateFiles", "%1 %2 belongs to user %3, not to you, and personal data "
                                   "is kept only in a folder of your own")
            .arg(shownKind(kind), shown, owner);
    case FolderFound::Shared:
        return QCoreApplication::translate(
                   "PrivateFiles", "%1 %2 is a folder everyone keeps files in (its sticky bit is "
                                   "set), and personal data is kept only in a folder of your own")
            .arg(shownKind(kind), shown);
    // Fine has no sentence of its own, so a caller that passes it gets the general "cannot be
    // used" one below, as NotThere does.
    case FolderFound::Fine:
    case FolderFound::NotThere:
        break;
    }
    return QCoreApplication::translate("PrivateFiles", "%1 %2 cannot be used: %3")
        .arg(shownKind(kind), shown, error);
}

} // namespace talvimo
