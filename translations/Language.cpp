#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace talvimo {

namespace {

const QString kEnglish = QStringLiteral("en");

// The two catalogs installed now; replaced as a whole by the next call.
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

void removeInstalled()
{
    for (auto *slot : {&g_program, &g_qt}) {
        if (*slot)
            QCoreApplication::removeTranslator(slot->get());
        slot->reset();
    }
}

} // namespace

QStringList shippedLanguages()
{
    return {QStringLiteral("fi"), QStringLiteral("sv"), QStringLiteral("de")};
}

QString languageName(const QString &language)
{
    if (language == u"fi")
        return QStringLiteral("Suomi");
    if (language == u"sv")
        return QStringLiteral("Svenska");
    if (language == u"de")
        return QStringLiteral("Deutsch");
    return QStringLiteral("English");
}

QString resolveLanguage(const QString &choice, const QLocale &system)
{
    if (choice == kEnglish || shippedLanguages().contains(choice))
        return choice;
    // "fi-FI", "sv", "de-AT", "C": the language is the part before the first dash.
    for (const QString &wanted : system.uiLanguages()) {
        const QString language = wanted.section(u'-', 0, 0).toLower();
        if (language == kEnglish || shippedLanguages().contains(language))
            return language;
    }
    return kEnglish;
}

QString useLanguage(const QString &choice)
{
    const QString language = resolveLanguage(choice);
    removeInstalled();
    if (language == kEnglish)
        return kEnglish;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/talvimo_%1.qm").arg(language)))
        return kEnglish;
    QCoreApplication::installTranslator(program.get());
    g_program = std::move(program);
    // Qt's catalog for the language: "qt_fi" names the modules' catalogs (qtbase_fi, ...);
    // Swedish has one older catalog of its own under that name. Without it, Qt's dialogs
    // stay English.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qt_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        g_qt = std::move(qt);
    }
    return language;
}

} // namespace talvimo
