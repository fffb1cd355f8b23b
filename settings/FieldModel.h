#pragma once

#include "settings/MemoryMap.h"

#include <QObject>
#include <QString>
#include <array>

namespace talvimo {

// The settings as the user edits them: the text of every edit field and the state of the
// three siren check boxes, indexed like memoryMap(), plus the port name of the port
// selector. The window mirrors it both ways; conversion and profiles work on it, so they
// run without widgets. Setting a number field runs its change rule at once, as typing
// does; setting a field to the text it already holds is no change and runs no rule.
class FieldModel : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kInitialPortName = "com1";

    explicit FieldModel(QObject *parent = nullptr); // as a fresh window shows it

    QString text(int field) const;
    bool checked(int field) const;
    QString portName() const { return m_portName; }

    // By control name, for callers that think in the window's names; -1 names nothing.
    QString text(QAnyStringView name) const { return text(fieldIndex(name)); }

    void setText(int field, const QString &text);
    void setChecked(int field, bool on);
    void setPortName(const QString &name);

signals:
    void textChanged(int field, const QString &text);
    void checkedChanged(int field, bool checked);
    void portNameChanged(const QString &name);

private:
    static bool valid(int field) { return field >= 0 && field < kFieldCount; }

    std::array<QString, kFieldCount> m_texts;
    std::array<bool, kFieldCount> m_checked{};
    QString m_portName = QString::fromLatin1(kInitialPortName);
};

} // namespace talvimo
