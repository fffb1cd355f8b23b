#include "core/ConsoleKeys.h"

#include <QString>

namespace talvimo {

QByteArray consoleKeyBytes(const INPUT_RECORD *records, DWORD count, bool *ended)
{
    QByteArray bytes;
    QString pending; // a character outside the BMP comes as two key events
    for (DWORD i = 0; i < count && !*ended; ++i) {
        const KEY_EVENT_RECORD &key = records[i].Event.KeyEvent;
        if (records[i].EventType != KEY_EVENT || !key.bKeyDown)
            continue;
        const char16_t c = char16_t(key.uChar.UnicodeChar);
        // A key held down comes once, with the times it repeated.
        const int times = qMax(1, int(key.wRepeatCount));
        if (key.wVirtualKeyCode == VK_RETURN || c == u'\r') {
            bytes += QByteArray(times, '\n');
        } else if (c == 0x1A) {
            *ended = true; // Ctrl+Z
        } else if (QChar::isHighSurrogate(c)) {
            pending = QChar(c);
        } else if (c != 0) {
            const QByteArray text = (pending + QChar(c)).toUtf8();
            pending.clear();
            for (int n = 0; n < times; ++n)
                bytes += text;
        }
    }
    return bytes;
}

} // namespace talvimo
