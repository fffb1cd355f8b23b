#include "TypedInput.h"

#include "settings/InputRules.h"

#include <QKeyEvent>
#include <algorithm>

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

QString keepFilteredInsert(const QString &before, const QString &after, int &cursor)
{
    // The run between the common prefix and the common suffix is what arrived.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    if (inserted.isEmpty())
        return after;

    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    QString kept;
    for (qsizetype i = 0; i < inserted.size(); ++i) {
        const QChar c = inserted[i];
        // The first character meets the edit as it was, like a key typed over a selection.
        const QString editText = i == 0 ? before : head + kept + tail;
        // A backspace passes the key filter as a key that deletes; as text it is dropped.
        if (c != u'\b' && talvimo::edt_key1KeyPress(editText, c))
            kept += c;
    }
    if (kept == inserted)
        return after;
    cursor = int(prefix + kept.size());
    return head + kept + tail;
}
