#include "batch/UnitCheck.h"

#include "batch/UnitSettings.h"
#include "batch/UnitTable.h"
#include "settings/DeliveryCheck.h"
#include "settings/IniFile.h"
#include "settings/MemoryMap.h"
#include "settings/Profile.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace talvimo {

namespace {

constexpr int kShownLength = 70;

QString quoted(const QString &value)
{
    const QString shown =
        value.size() > kShownLength ? value.left(kShownLength) + QChar(0x2026) : value;
    return QStringLiteral("\"%1\"").arg(shown);
}

// A siren option kept as a profile value: what the profile gives back after loading it.
// A value the option does not keep as written ("yes" where the profile writes 1) would
// otherwise switch it silently. Only the option's own key makes the trip through a
// profile: loading sets the option from nothing else, and saving writes it as on or off
// (a full load and save of all 57 values per cell made the checks of a large table slow).
QString keptByOption(const ProfileEntry &entry, const QString &value)
{
    const QString section = QString::fromLatin1(entry.section);
    const QString key = QString::fromLatin1(entry.key);
    IniFile in = IniFile::parse(QByteArrayLiteral("\xEF\xBB\xBF"));
    in.set(section, key, value);
    const bool on = in.get(section, key, QString::fromLatin1(entry.loadDefault)) ==
                    QLatin1StringView(kOptionOn);
    return QString::fromLatin1(on ? kOptionOn : kOptionOff);
}

// Why `value`, as the field of `entry` receives it, does not reach the unit as written.
QStringList valueProblems(int entryIndex, const QString &value)
{
    const ProfileEntry &entry = profileTable()[std::size_t(entryIndex)];
    const int field = entryField(entryIndex);
    if (field < 0)
        return {};
    const FieldDescriptor &descriptor = memoryMap()[std::size_t(field)];
    QStringList problems;
    if (descriptor.kind() == FieldKind::Flag) {
        const QString kept = keptByOption(entry, value);
        if (kept.compare(value, Qt::CaseInsensitive) != 0)
            problems.append(QCoreApplication::translate("Batch", "%1 is read as %2")
                                .arg(quoted(value), quoted(kept)));
        return problems;
    }
    for (const DeliveryIssue &issue : checkDelivery(field, value))
        problems.append(QStringLiteral("%1: %2").arg(quoted(value), issue.message));
    return problems;
}

const ProfileEntry &entryAt(int entry)
{
    return profileTable()[std::size_t(entry)];
}

// The SIM number's column as the table names it, else its key.
QString simColumn(const UnitTable &table)
{
    for (const UnitColumn &column : table.columns) {
        if (column.entry >= 0 && qstrcmp(entryAt(column.entry).control, "edt_own") == 0)
            return column.header;
    }
    return QStringLiteral("own");
}

} // namespace

void checkTemplate(const IniFile &templ, TableProblems &problems)
{
    const auto &table = profileTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QString key = QString::fromLatin1(table[i].key);
        const QString value = templ.get(QString::fromLatin1(table[i].section), key,
                                        QString::fromLatin1(table[i].loadDefault));
        for (const QString &message : valueProblems(int(i), value))
            problems.add({TableProblem::Template, 0, key, message});
    }
}

void checkUnits(const UnitTable &table, const IniFile &templ, TableProblems &problems)
{
    const QString simHeader = simColumn(table);
    QHash<QString, int> simRows; // SIM number -> the first row with it
    for (const UnitRow &row : table.rows) {
        if (!row.readable)
            continue;
        bool cellsFit = true;
        for (const UnitCell &cell : row.cells) {
            if (cell.text.contains(u'\r') || cell.text.contains(u'\n')) {
                problems.add({TableProblem::Table, row.row, cell.header,
                              QCoreApplication::translate(
                                  "Batch", "a line break, which no setting can hold")});
                cellsFit = false;
                continue;
            }
            if (trimmedBlanks(cell.text).size() > IniFile::kMaxValueLength) {
                // A profile keeps only the start, which could read as another number.
                problems.add(
                    {TableProblem::Table, row.row, cell.header,
                     QCoreApplication::translate("Batch",
                                                 "%1: longer than %2 characters, which no setting "
                                                 "keeps")
                         .arg(quoted(cell.text), QString::number(IniFile::kMaxValueLength))});
                continue;
            }
            for (const QString &message : valueProblems(cell.entry, profileValue(cell.text)))
                problems.add({TableProblem::Table, row.row, cell.header, message});
        }
        if (!cellsFit)
            continue;

        const QString sim = unitSimNumber(templ, row);
        if (sim.isEmpty())
            continue; // a unit may go without a SIM number; no two are the same by having none
        const auto first = simRows.constFind(sim);
        if (first == simRows.cend()) {
            simRows.insert(sim, row.row);
            continue;
        }
        const bool ownCell = std::any_of(row.cells.begin(), row.cells.end(), [](const UnitCell &c) {
            return qstrcmp(entryAt(c.entry).control, "edt_own") == 0;
        });
        const QString message =
            ownCell ? QCoreApplication::translate(
                          "Batch", "the SIM number %1 again, as in row %2: each unit needs its own")
                    : QCoreApplication::translate(
                          "Batch", "keeps the template's SIM number %1, the same as row %2's: "
                                   "each unit needs its own");
        problems.add({TableProblem::Table, row.row, simHeader,
                      message.arg(quoted(sim), QString::number(*first))});
    }
}

} // namespace talvimo
