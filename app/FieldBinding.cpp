#include "FieldBinding.h"

#include "PortSelector.h"
#include "TypedInput.h"
#include "settings/FieldModel.h"
#include "settings/InputRules.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

using talvimo::FieldKind;
using talvimo::memoryMap;

FieldBinding::FieldBinding(talvimo::FieldModel &fields, QWidget &form, PortSelector &ports,
                           QObject *parent)
    : QObject(parent), m_fields(fields)
{
    for (int i = 0; i < talvimo::kFieldCount; ++i) {
        const talvimo::FieldDescriptor &field = memoryMap()[std::size_t(i)];
        const QString name = QString::fromLatin1(field.name);
        if (field.kind() == FieldKind::Flag) {
            auto *box = form.findChild<QCheckBox *>(name);
            Q_ASSERT(box);
            if (box)
                bindCheckBox(i, box);
        } else {
            auto *edit = form.findChild<QLineEdit *>(name);
            Q_ASSERT(edit);
            if (edit)
                bindEdit(i, edit);
        }
    }

    // What the engine sets (an upload, a loaded profile, a change rule) shows at once.
    connect(&fields, &talvimo::FieldModel::textChanged, this, &FieldBinding::show);
    connect(&fields, &talvimo::FieldModel::checkedChanged, this, [this](int field, bool on) {
        if (QCheckBox *box = m_checks[std::size_t(field)])
            box->setChecked(on);
    });

    ports.showPortName(fields.portName());
    connect(&ports, &QComboBox::currentTextChanged, &fields, &talvimo::FieldModel::setPortName);
    connect(&fields, &talvimo::FieldModel::portNameChanged, &ports, [&ports](const QString &name) {
        if (ports.currentText() != name)
            ports.showPortName(name);
    });
}

void FieldBinding::bindCheckBox(int field, QCheckBox *box)
{
    m_checks[std::size_t(field)] = box;
    box->setChecked(m_fields.checked(field));
    connect(box, &QCheckBox::toggled, this,
            [this, field](bool on) { m_fields.setChecked(field, on); });
}

void FieldBinding::bindEdit(int field, QLineEdit *edit)
{
    m_edits[std::size_t(field)] = edit;
    edit->setText(m_fields.text(field));
    edit->setCursorPosition(0);
    if (memoryMap()[std::size_t(field)].digitsOnly()) {
        m_keyFiltered.insert(edit);
        edit->installEventFilter(this);
    }
    // Typing only: a text the program sets is the model's already.
    connect(edit, &QLineEdit::textEdited, this, [this, field] { edited(field); });
}

void FieldBinding::show(int field, const QString &text)
{
    QLineEdit *edit = m_edits[std::size_t(field)];
    if (!edit || edit->text() == text)
        return;
    edit->setText(text);
    // A text the program set shows its start; one being typed keeps its cursor.
    if (edit != m_typingInto)
        edit->setCursorPosition(0);
}

bool FieldBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_keyFiltered.contains(watched)) {
        const auto *edit = static_cast<const QLineEdit *>(watched);
        return !edt_key1KeyPress(*edit, *static_cast<const QKeyEvent *>(event));
    }
    return QObject::eventFilter(watched, event);
}

bool FieldBinding::edt_key1KeyPress(const QLineEdit &edit, const QKeyEvent &key)
{
    // A shortcut types nothing itself; what a paste brings in is judged in edited().
    if (isEditingShortcut(key))
        return true;
    // Keys that type nothing (moving, deleting, leaving the edit) are not the filter's.
    const QString typed = typedCharacters(key);
    // What is typed over a selection replaces it: the characters meet the rest. So a "+"
    // typed over the whole of a number starts it anew.
    QString text = edit.text();
    if (edit.hasSelectedText())
        text.remove(edit.selectionStart(), edit.selectionLength());
    for (QChar c : typed) {
        if (!talvimo::edt_key1KeyPress(text, c))
            return false;
        text += c;
    }
    return true;
}

void FieldBinding::edited(int field)
{
    QLineEdit *edit = m_edits[std::size_t(field)];
    const talvimo::FieldDescriptor &descriptor = memoryMap()[std::size_t(field)];
    const QString before = m_fields.text(field);

    int cursor = edit->cursorPosition();
    QString text = edit->text();
    if (descriptor.digitsOnly())
        text = keepFilteredInsert(before, text, cursor); // pasted, dropped, composed
    const talvimo::TypedText typed =
        talvimo::limitTypedText(before, text, cursor, descriptor.typingLimit());
    if (typed.text != edit->text()) {
        edit->setText(typed.text);
        edit->setCursorPosition(typed.cursor);
    }
    m_typingInto = edit;
    m_fields.setText(field, typed.text); // the model runs the change rule
    m_typingInto = nullptr;
    // An emptied number is refilled with "0": selected, so that the next digit replaces it
    // (the cursor stands at its start, so Shift+Home keeps it selected).
    if (descriptor.rule != talvimo::ChangeRule::None && !talvimo::parseDecimal(typed.text) &&
        edit->text() == u"0")
        edit->setSelection(1, -1);
}
