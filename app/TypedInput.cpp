#include "TypedInput.h"

#include "settings/InputRules.h"

#include <QKeyEvent>
#include <algorithm>
#include <iterator>

QString typedCharacters(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Delete: // some platforms report Delete as the character 0x7F
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    QString text = key.text();
    const Qt::KeyboardModifiers mods = key.modifiers();
    // Ctrl+Alt is AltGr on some keyboards and types ordinary characters.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && text.size() == 1) {
        const char16_t c = text.front().toUpper().unicode();
        if (c >= u'@' && c <= u'_')
            text = QChar(char16_t(c - u'@'));
    }
    return text;
}

bool isEditingShortcut(const QKeyEvent &key)
{
    static constexpr QKeySequence::StandardKey kEditing[] = {
        QKeySequence::SelectAll,
        QKeySequence::Deselect,
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,
        QKeySequence::MoveToEndOfBlock,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,
        QKeySequence::SelectEndOfBlock,
    };
    return std::any_of(std::begin(kEditing), std::end(kEditing),
                       [&key](QKeySequence::StandardKey k) { return key.matches(k); });
}

QString keepFilteredInsert(const QString &before, const QString &after, int &cursor)
{
    // What follows the cursor was there before; what precedes the arrived run is the
    // common prefix. The run between them arrived, in place of whatever was selected.
    const qsizetype suffix = std::min<qsizetype>(after.size() - cursor, before.size());
    const qsizetype maxPrefix = std::min<qsizetype>(cursor, before.size() - suffix);
    qsizetype prefix = 0;
    while (prefix < maxPrefix && before[prefix] == after[prefix])
        ++prefix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    if (inserted.isEmpty())
        return after;

    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    QString kept;
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted[i];
        // Each character meets the edit as typing it would: what it replaced is gone.
        const QString editText = head + kept + tail;
        // A backspace passes the key filter as a key that deletes; as text it is dropped.
        if (c != u'\b' && talvimo::edt_key1KeyPress(editText, c))
            kept += c;
    }
    if (kept == inserted)
        return after;
    cursor = int(prefix + kept.size());
    return head + kept + tail;
}
