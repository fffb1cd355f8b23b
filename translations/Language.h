#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages the window and the tool speak. English is their source and the default;
// the others are catalogs built into the programs, and Qt's own dialogs follow them with
// the catalogs Qt installs.
namespace talvimo {

// The languages shipped besides English, as two-letter codes: "fi", "sv", "de".
QStringList shippedLanguages();

// Each language's name as its speakers write it: "English", "Suomi", "Svenska", "Deutsch".
QString languageName(const QString &language);

// The language to speak: `choice` when it is English or a shipped language, else (empty,
// "auto" or unknown) the first of the system's languages that is shipped, and English
// when none is. The system's languages are those of LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
QString resolveLanguage(const QString &choice, const QLocale &system = QLocale::system());

// Makes the application speak `language` (resolved first), replacing what an earlier call
// installed: the program's catalog and Qt's own. English installs none. Returns the
// language now spoken; English when the catalog could not be loaded.
QString useLanguage(const QString &choice);

} // namespace talvimo
