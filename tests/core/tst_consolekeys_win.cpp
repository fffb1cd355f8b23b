// A Windows console's input events as standard input: typed characters in UTF-8, Enter as a
// line end, Ctrl+Z as the end, and nothing for releases, mouse and focus events.
#include "core/ConsoleKeys.h"

#include <QtTest>
#include <vector>

using namespace talvimo;

// QFETCH and the test columns need the vector of records registered as a metatype, or the rows
// below would not compile.
Q_DECLARE_METATYPE(std::vector<INPUT_RECORD>)

namespace {

// One key record. By default the key goes down once and carries no virtual key. The character
// lives in UnicodeChar, which is zero for keys such as Shift that type nothing.
INPUT_RECORD key(char16_t c, WORD virtualKey = 0, bool down = true, WORD repeat = 1)
{
    INPUT_RECORD record = {};
    record.EventType = KEY_EVENT;
    record.Event.KeyEvent.bKeyDown = down;
    record.Event.KeyEvent.wRepeatCount = repeat;
    record.Event.KeyEvent.wVirtualKeyCode = virtualKey;
    record.Event.KeyEvent.uChar.UnicodeChar = wchar_t(c);
    return record;
}

INPUT_RECORD enter()
{
    // Enter arrives as a carriage return with VK_RETURN, and the rows expect it to come out as
    // "\n".
    return key(u'\r', VK_RETURN);
}

// A record of the given type with every event field zero, standing for an event that types
// nothing.
INPUT_RECORD other(WORD type)
{
    INPUT_RECORD record = {};
    record.EventType = type;
    return record;
}

} // namespace

class tst_ConsoleKeysWin : public QObject
{
    Q_OBJECT

private slots:
    void keysAsStandardInput_data();
    void keysAsStandardInput();
};

void tst_ConsoleKeysWin::keysAsStandardInput_data()
{
    QTest::addColumn<std::vector<INPUT_RECORD>>("events");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ended");
    // Pressing and releasing Enter gives one line end. The release adds nothing.
    QTest::newRow("Enter") << std::vector<INPUT_RECORD>{enter(), key(u'\r', VK_RETURN, false)}
                           << QByteArray("\n") << false;
    QTest::newRow("a line") << std::vector<INPUT_RECORD>{key(u'o'), key(u'k'), enter()}
                            << QByteArray("ok\n") << false;
    // Two letters and a surrogate pair split over two records. The pair must be joined into one
    // character of four bytes, making nine bytes in all.
    QTest::newRow("letters beyond ASCII")
        << std::vector<INPUT_RECORD>{key(u'\u00e4'), key(u'\u20ac'), key(0xD83D), key(0xDE00)}
        << QByteArray("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80") << false;
    // A repeat count of 3 stands for three presses and gives three line ends.
    QTest::newRow("Enter held down") << std::vector<INPUT_RECORD>{key(u'\r', VK_RETURN, true, 3)}
                                     << QByteArray("\n\n\n") << false;
    QTest::newRow("shift, mouse, focus and size stand for nothing")
        << std::vector<INPUT_RECORD>{key(0, VK_SHIFT), other(MOUSE_EVENT), other(FOCUS_EVENT),
                                     other(WINDOW_BUFFER_SIZE_EVENT), enter()}
        << QByteArray("\n") << false;
    // The Enter after Ctrl+Z is missing from the bytes, and the end flag is set.
    QTest::newRow("Ctrl+Z ends, and what follows is not read")
        << std::vector<INPUT_RECORD>{enter(), key(0x1A, 'Z'), enter()} << QByteArray("\n") << true;
}

void tst_ConsoleKeysWin::keysAsStandardInput()
{
    QFETCH(std::vector<INPUT_RECORD>, events);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ended);
    bool end = false;
    // The flag starts false, so in a row whose end is false, the call must leave it unset.
    QCOMPARE(consoleKeyBytes(events.data(), DWORD(events.size()), &end), bytes);
    QCOMPARE(end, ended);
}

QTEST_GUILESS_MAIN(tst_ConsoleKeysWin)
#include "tst_consolekeys_win.moc"
