/*
 * Holds the edited state per memoryMap() index: one text per field, one checked flag per field and
 * the port name. Each setter ignores an index outside the map or a field of the wrong kind, and
 * skips a value equal to the current one. A signal is emitted only after the value is stored.
 */
#include "settings/FieldModel.h"

#include "settings/InputRules.h"

namespace talvimo {

FieldModel::FieldModel(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < kFieldCount; ++i)
        m_texts[std::size_t(i)] = QString::fromLatin1(memoryMap()[std::size_t(i)].initialText);
}

QString FieldModel::text(int field) const
{
    return valid(field) ? m_texts[std::size_t(field)] : QString();
}

bool FieldModel::checked(int field) const
{
    return valid(field) && m_checked[std::size_t(field)];
}

void FieldModel::setText(int field, const QString &text)
{
    // Flag fields have no text to set, just as setChecked ignores non-flag fields.
    if (!valid(field) || memoryMap()[std::size_t(field)].kind() == FieldKind::Flag)
        return;
    QString &current = m_texts[std::size_t(field)];
    // The comparison uses the text as given, before the rule, so setting "30" on an hour field
    // that holds "24" still emits textChanged with "24".
    if (text == current)
        return;
    current = applyChangeRule(memoryMap()[std::size_t(field)].rule, text);
    emit textChanged(field, current);
}

void FieldModel::setChecked(int field, bool on)
{
    if (!valid(field) || memoryMap()[std::size_t(field)].kind() != FieldKind::Flag)
        return;
    if (m_checked[std::size_t(field)] == on)
        return;
    m_checked[std::size_t(field)] = on;
    emit checkedChanged(field, on);
}

void FieldModel::setPortName(const QString &name)
{
    if (name == m_portName)
        return;
    m_portName = name;
    emit portNameChanged(name);
}

} // namespace talvimo
