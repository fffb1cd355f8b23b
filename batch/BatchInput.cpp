#include "batch/BatchInput.h"

#include "batch/InputFile.h"
#include "batch/UnitCheck.h"
#include "settings/Profile.h"
#include "settings/ProfileFile.h"

#include <QCoreApplication>
#include <optional>

namespace talvimo {

namespace {

// The template, or nothing when it is no profile that can be used: a table or some
// other file given as the template reads as holding no key, and would send every unit
// blank numbers.
std::optional<IniFile> judgeTemplate(const QString &fileName, const ProfileDocument &profile,
                                     TableProblems &problems)
{
    if (!profile.usable()) {
        // "The file does not exist." reads on as "the template ... cannot be used: the file
        // does not exist".
        QString why = profile.why;
        if (why.endsWith(u'.'))
            why.chop(1);
        if (!why.isEmpty())
            why[0] = why[0].toLower();
        const QString which =
            fileName.isEmpty()
                ? QCoreApplication::translate("Batch", "the template")
                : QCoreApplication::translate("Batch", "the template %1").arg(fileName);
        problems.add(
            {TableProblem::Template, 0, QString(),
             QCoreApplication::translate("Batch", "%1 cannot be used: %2").arg(which, why)});
        return std::nullopt;
    }
    checkTemplate(profile.ini, problems);
    return profile.ini;
}

BatchInput judge(const std::optional<IniFile> &templ, const std::optional<QByteArray> &tableBytes,
                 TableProblems fileProblems)
{
    BatchInput input;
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
                  QCoreApplication::translate("Batch", "The %1 %2 cannot be read: %3.")
                      .arg(what, fileName, why)});
    return std::nullopt;
}

} // namespace

BatchInput checkBatchInput(const QByteArray &templateBytes, const QByteArray &tableBytes)
{
    TableProblems problems;
    const auto templ = judgeTemplate(QString(), profileFromBytes(templateBytes), problems);
    return judge(templ, tableBytes, problems);
}

BatchInput readBatchInput(const QString &templateFile, const QString &tableFile)
{
    TableProblems problems;
    const auto templ = judgeTemplate(templateFile, readProfile(templateFile), problems);
    const auto table = readFile(QCoreApplication::translate("Batch", "unit table"), tableFile,
                                kMaxUnitTableFileSize, problems);
    return judge(templ, table, problems);
}

} // namespace talvimo
