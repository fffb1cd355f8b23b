#include "batch/UnitSettings.h"

#include "batch/CsvTable.h"
#include "batch/UnitTable.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"
#include "settings/SettingsImage.h"
#include "transfer/TransferGeometry.h"

namespace talvimo {

namespace {

const ProfileEntry &entryOf(const UnitCell &cell)
{
    return profileTable()[std::size_t(cell.entry)];
}

const ProfileEntry *simEntry()
{
    for (const ProfileEntry &entry : profileTable()) {
        if (qstrcmp(entry.control, "edt_own") == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace

int entryField(int entry)
{
    // Looked up once: a table of hundreds of units asks for every cell.
    static const QList<int> fields = [] {
        QList<int> all;
        for (const ProfileEntry &e : profileTable())
            all.append(fieldIndex(QLatin1StringView(e.control)));
        return all;
    }();
    return fields.value(entry, -1);
}

QString profileValue(const QString &cell)
{
    // The profile reader's rules for a value, on the text as written. A round trip through
    // a profile document would first put it in that document's character set, where a
    // character the unit lacks is already "?" and could no longer be told apart.
    QString value = trimmedBlanks(cell);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        value = value.mid(1, value.size() - 2);
    }
    value.truncate(IniFile::kMaxValueLength);
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    return value;
}

bool unitProfile(const IniFile &templ, const UnitRow &row, IniFile *profile)
{
    IniFile unit = templ;
    for (const UnitCell &cell : row.cells) {
        const ProfileEntry &entry = entryOf(cell);
        if (!unit.set(QString::fromLatin1(entry.section), QString::fromLatin1(entry.key),
                      cell.text))
            return false;
    }
    *profile = std::move(unit);
    return true;
}

bool applyUnitRow(const IniFile &templ, const UnitRow &row, FieldModel &fields)
{
    IniFile profile;
    if (!unitProfile(templ, row, &profile))
        return false;
    const QString port = fields.portName();
    applyProfile(fields, profile);
    fields.setPortName(port);
    return true;
}

QByteArray unitImage(const IniFile &templ, const UnitRow &row)
{
    FieldModel fields;
    if (!applyUnitRow(templ, row, fields))
        return QByteArray();
    // As a download builds it: erased, then the fields.
    SettingsImage image;
    image.ClearImage();
    FormToImage(fields, image);
    return image.bytes(0, geometry::kTransferSize).toByteArray();
}

QString unitSimNumber(const IniFile &templ, const UnitRow &row)
{
    const ProfileEntry *sim = simEntry();
    if (!sim)
        return QString();
    for (const UnitCell &cell : row.cells) {
        if (&entryOf(cell) == sim)
            return profileValue(cell.text);
    }
    return templ.get(QString::fromLatin1(sim->section), QString::fromLatin1(sim->key),
                     QString::fromLatin1(sim->loadDefault));
}

} // namespace talvimo
