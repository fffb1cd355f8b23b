#pragma once

#include "settings/MemoryMap.h"

#include <QObject>
#include <QSet>
#include <array>

class PortSelector;
class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace talvimo {
class FieldModel;
}

// The window's settings controls and the field model, kept alike both ways: every edit,
// check box and the port selector shows what the model holds (typed, uploaded, loaded
// from a profile, or set by a change rule), and what the user does in them goes into the
// model. The edits that hold numbers take typed characters through the key filter, and
// every edit takes typing only up to its length limit; pasted, dropped and composed text
// meets the same rules, character by character, as if it had been typed. The change
// rules themselves are the model's: it applies them on every set.
class FieldBinding : public QObject
{
    Q_OBJECT

public:
    using Edits = std::array<QLineEdit *, talvimo::kFieldCount>;

    // Binds the controls under `form` named as the memory map's fields, and `ports`.
    FieldBinding(talvimo::FieldModel &fields, QWidget &form, PortSelector &ports,
                 QObject *parent = nullptr);

    // The edits, indexed like memoryMap(); null where a field has none (the flags).
    const Edits &edits() const { return m_edits; }

    // The key filter of the telephone, password and number edits: true lets the key
    // through to `edit`. The platform's editing shortcuts (select all, copy, paste, cut,
    // undo) type nothing and pass; the characters a key types are judged one by one.
    static bool edt_key1KeyPress(const QLineEdit &edit, const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindCheckBox(int field, QCheckBox *box);
    void bindEdit(int field, QLineEdit *edit);
    // A change the user made in an edit (typed, pasted, cut, undone): the key filter's
    // rules and the typing limit, then the model.
    void edited(int field);
    // What the model set, shown in its edit.
    void show(int field, const QString &text);

    talvimo::FieldModel &m_fields;
    Edits m_edits{};
    std::array<QCheckBox *, talvimo::kFieldCount> m_checks{};
    QSet<const QObject *> m_keyFiltered;
    QLineEdit *m_typingInto = nullptr; // the edit whose typing the model is taking
};
