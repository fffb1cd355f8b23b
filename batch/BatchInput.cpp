#include "batch/BatchInput.h"

#include "batch/InputFile.h"
#include "batch/UnitCheck.h"
#include "settings/Profile.h"

#include <optional>

namespace talvimo {

namespace {

// Whether the document is a profile at all: a table or some other file given as the
// template reads as holding no key, and would send every unit blank numbers.
bool holdsAProfileKey(const IniFile &templ)
{
    const QString missing = QStringLiteral("\n"); // no value read from a file holds one
    for (const ProfileEntry &entry : profileTable()) {
        if (templ.get(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                      missing) != missing)
            return true;
    }
    return false;
}

// The template, or nothing when it is no profile that can be read.
std::optional<IniFile> readTemplate(const QByteArray &bytes, TableProblems &problems)
{
    IniFile templ = IniFile::parse(bytes);
    QString why;
    if (!templ.isSupported())
        why = QStringLiteral("the template is UTF-16 text, which a profile cannot be");
    else if (!holdsAProfileKey(templ))
        why = QStringLiteral("the template holds none of a profile's keys: is it a profile?");
    if (!why.isEmpty()) {
        problems.add({TableProblem::Template, 0, QString(), why});
        return std::nullopt;
    }
    checkTemplate(templ, problems);
    return templ;
}

BatchInput judge(const std::optional<QByteArray> &templateBytes,
                 const std::optional<QByteArray> &tableBytes, TableProblems fileProblems)
{
    BatchInput input;
    std::optional<IniFile> templ;
    if (templateBytes)
        templ = readTemplate(*templateBytes, fileProblems);
    if (templ)
        input.templ = *templ;
    TableProblems reading;
    TableProblems values;
    if (tableBytes) {
        input.table = readUnitTable(*tableBytes, reading);
        if (templ)
            checkUnits(input.table, *templ, values);
    }
    input.problems = TableProblems::merged(TableProblems::merged(fileProblems, reading), values);
    return input;
}

std::optional<QByteArray> readFile(const QString &what, const QString &fileName, qint64 limit,
                                   TableProblems &problems)
{
    QByteArray bytes;
    QString why;
    if (readInputFile(fileName, limit, &bytes, &why))
        return bytes;
    problems.add({TableProblem::File, 0, QString(),
                  QStringLiteral("The %1 %2 cannot be read: %3.").arg(what, fileName, why)});
    return std::nullopt;
}

} // namespace

BatchInput checkBatchInput(const QByteArray &templateBytes, const QByteArray &tableBytes)
{
    return judge(templateBytes, tableBytes, TableProblems());
}

BatchInput readBatchInput(const QString &templateFile, const QString &tableFile)
{
    TableProblems problems;
    const auto templ =
        readFile(QStringLiteral("template"), templateFile, kMaxProfileFileSize, problems);
    const auto table =
        readFile(QStringLiteral("unit table"), tableFile, kMaxUnitTableFileSize, problems);
    return judge(templ, table, problems);
}

} // namespace talvimo
