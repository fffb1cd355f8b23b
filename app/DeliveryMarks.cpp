/*
 * Works out, for each field, why its text would not reach the unit as it shows, and puts that on
 * the field's edit and in the status note. The constructor checks every field once, then checks
 * one field again on each textChanged from the model. check() stores the field's issues in
 * m_issues, sets the edit's mark, tooltip and accessible description, and refreshes the note when
 * that field has the keyboard. focusMoved() records the focused edit in m_focused, and noteFor()
 * builds the note from m_issues.
 */
#include "DeliveryMarks.h"

#include "settings/FieldModel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

using namespace talvimo;

namespace {

const QColor kWarning(0xd9, 0x82, 0x2b);
const QColor kQuiet(0x7a, 0x8c, 0xa3);
// Side of the corner triangle in pixels for a warning; a hint draws one 2 pixels smaller, so 5.
constexpr int kCorner = 7;

// The text is only marked for the translation catalog here; it is translated where tr() is applied
// to it.
const char *const kFactoryHint = QT_TRANSLATE_NOOP(
    "DeliveryMarks", "factory password: change it so that only you can reconfigure the unit");

// The mark drawn over an edit: a frame and a corner for a value that will arrive changed,
// a smaller corner alone for a hint. It takes no input and leaves the text uncovered.
class Mark : public QWidget
{
public:
    enum Kind { None, Hint, Warning };

    explicit Mark(QLineEdit &edit) : QWidget(&edit)
    {
        setObjectName(QStringLiteral("deliveryMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(edit.rect());
        // A child of a styled edit does not take its font by itself.
        setFont(edit.font());
        hide();
    }

    Kind kind() const { return m_kind; }
    void setKind(Kind kind)
    {
        m_kind = kind;
        // None hides the mark. update() repaints it, because a switch between Hint and Warning
        // leaves it visible either way.
        setVisible(kind != None);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor colour = m_kind == Warning ? kWarning : kQuiet;
        if (m_kind == Warning) {
            painter.setPen(colour);
            // The rectangle is shrunk by one pixel so that the one-pixel pen stays inside the
            // widget.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        const int corner = m_kind == Warning ? kCorner : kCorner - 2;
        const int w = width();
        // Top-right triangle: for a width of 100 and a warning, its points are (93,0), (100,0) and
        // (100,7).
        const QPoint triangle[] = {{w - corner, 0}, {w, 0}, {w, corner}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPolygon(triangle, 3);
    }

private:
    Kind m_kind = None;
};

Mark *markOf(QLineEdit &edit)
{
    // Looks only among the edit's direct children for the mark's object name and creates a mark
    // only on the first check, so later checks reuse the one mark instead of stacking new ones.
    auto *mark = edit.findChild<Mark *>(QStringLiteral("deliveryMark"), Qt::FindDirectChildrenOnly);
    return mark ? mark : new Mark(edit);
}

QString joinedMessages(const QList<DeliveryIssue> &issues)
{
    QStringList messages;
    for (const DeliveryIssue &issue : issues)
        messages.append(issue.message);
    return messages.join(u'\n');
}

// What a screen reader says about an edit: what it is for (the form's description), then
// why it is marked, which the tooltip shows the mouse.
void describe(QLineEdit &edit, const QString &why)
{
    // On the first call, the form's own description is saved in a dynamic property, so every later
    // call adds the reason to that saved text and not to an earlier reason. An empty reason brings
    // back the form's text alone.
    static const char *const kOwn = "formDescription";
    QVariant own = edit.property(kOwn);
    if (!own.isValid()) {
        own = edit.accessibleDescription();
        edit.setProperty(kOwn, own);
    }
    const QString text = own.toString();
    edit.setAccessibleDescription(why.isEmpty() ? text : text.isEmpty() ? why : text + u' ' + why);
}

bool isPassword(int field)
{
    return memoryMap()[std::size_t(field)].group == FieldGroup::Password;
}

bool isSmsText(int field)
{
    return memoryMap()[std::size_t(field)].group == FieldGroup::Message;
}

} // namespace

DeliveryMarks::DeliveryMarks(FieldModel &fields, const std::array<QLineEdit *, kFieldCount> &edits,
                             StatusNote &note, QObject *parent)
    : QObject(parent), m_fields(fields), m_edits(edits), m_note(note)
{
    for (int i = 0; i < kFieldCount; ++i)
        check(i);
    connect(&fields, &FieldModel::textChanged, this, [this](int field) { check(field); });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { focusMoved(now); });
}

const QList<DeliveryIssue> &DeliveryMarks::issues(int field) const
{
    static const QList<DeliveryIssue> none;
    // A field out of range gets one shared empty list.
    return field >= 0 && field < kFieldCount ? m_issues[std::size_t(field)] : none;
}

bool DeliveryMarks::hasFactoryPassword() const
{
    // The factory password check reads the text of the field named edt_mm.
    return m_fields.text(u"edt_mm") == QLatin1StringView(kFactoryPassword);
}

StatusNote::Note DeliveryMarks::noteFor(int field) const
{
    if (field < 0 || field >= kFieldCount)
        return {};
    StatusNote::Note note;
    QStringList parts;
    // An SMS text is counted with unitLength; a count over 63 turns the tone to warning even when
    // there are no issues, for example "70 of 63 characters".
    if (isSmsText(field)) {
        const int used = unitLength(m_fields.text(field));
        parts.append(tr("%1 of %2 characters").arg(used).arg(kSmsCharacters));
        if (used > kSmsCharacters)
            note.tone = StatusNote::Tone::Warning;
    }
    const QList<DeliveryIssue> &found = issues(field);
    for (const DeliveryIssue &issue : found)
        parts.append(issue.message);
    // The factory hint is added only when the field has no issues, the same condition check() uses
    // for the Hint mark.
    if (!found.isEmpty())
        note.tone = StatusNote::Tone::Warning;
    else if (isPassword(field) && hasFactoryPassword())
        parts.append(tr(kFactoryHint));
    note.text = parts.join(QStringLiteral(" \u2014 "));
    return note;
}

void DeliveryMarks::check(int field)
{
    if (field < 0 || field >= kFieldCount)
        return;
    m_issues[std::size_t(field)] = checkDelivery(field, m_fields.text(field));
    if (QLineEdit *edit = m_edits[std::size_t(field)]) {
        const QList<DeliveryIssue> &found = m_issues[std::size_t(field)];
        const bool hint = found.isEmpty() && isPassword(field) && hasFactoryPassword();
        markOf(*edit)->setKind(!found.isEmpty() ? Mark::Warning : hint ? Mark::Hint : Mark::None);
        const QString why = !found.isEmpty() ? joinedMessages(found)
                            : hint           ? kFactoryHint
                                             : QString();
        edit->setToolTip(why);
        describe(*edit, why);
    }
    // The note is redrawn only when the field just checked is the one that has the keyboard.
    if (field == m_focused)
        showNoteFor(field);
}

void DeliveryMarks::focusMoved(QWidget *now)
{
    // When focus moves to anything that is not one of the edits, m_focused stays at -1, and
    // noteFor(-1) gives an empty note, which clears the field note.
    m_focused = -1;
    for (int i = 0; i < kFieldCount; ++i) {
        if (now && m_edits[std::size_t(i)] == now)
            m_focused = i;
    }
    showNoteFor(m_focused);
}

void DeliveryMarks::showNoteFor(int field)
{
    m_note.setFieldNote(noteFor(field));
}
