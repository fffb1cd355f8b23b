// A Windows console as the command-line tool's terminal: standard input and error are
// terminals, the console takes the escapes that redraw the ports' lines, and text written
// to it shows every letter whatever the console's code page.
#include "core/Terminal.h"

#include <QtTest>
#include <windows.h>

using namespace talvimo;

class tst_TerminalWin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theConsoleIsATerminal();
    void itTakesTheEscapesWhereItCan();
    void textShowsAsWritten();

private:
    HANDLE m_output = INVALID_HANDLE_VALUE;
};

void tst_TerminalWin::initTestCase()
{
    // The console the test runs in, else one of its own, as standard input and error.
    DWORD mode = 0;
    if (!::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode)) {
        ::FreeConsole();
        if (!::AllocConsole())
            QSKIP("No console can be had here.");
    }
    const HANDLE input =
        ::CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    m_output =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (!::GetConsoleMode(input, &mode) || !::GetConsoleMode(m_output, &mode))
        QSKIP("This console has no modes (wine without a terminal).");
    ::SetStdHandle(STD_INPUT_HANDLE, input);
    ::SetStdHandle(STD_ERROR_HANDLE, m_output);
}

void tst_TerminalWin::theConsoleIsATerminal()
{
    QVERIFY(standardInputIsTerminal());
    QVERIFY(standardErrorIsTerminal());
}

void tst_TerminalWin::itTakesTheEscapesWhereItCan()
{
    const bool takes = standardErrorTakesEscapes();
    DWORD mode = 0;
    QVERIFY(::GetConsoleMode(m_output, &mode));
    // Windows 10 and later take them; an older console says no, and keeps its mode.
    QCOMPARE((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0, takes);
}

void tst_TerminalWin::textShowsAsWritten()
{
    CONSOLE_SCREEN_BUFFER_INFO info = {};
    QVERIFY(::GetConsoleScreenBufferInfo(m_output, &info));
    const QString text = QString::fromUtf8("Kirjoitetaan \xC3\xA4\xC3\xB6 \xE2\x82\xAC");
    writeToStandardError(text);
    wchar_t shown[64] = {};
    DWORD read = 0;
    QVERIFY(::ReadConsoleOutputCharacterW(m_output, shown, DWORD(text.size()),
                                          info.dwCursorPosition, &read));
    QCOMPARE(QString::fromWCharArray(shown, int(read)), text);
}

QTEST_GUILESS_MAIN(tst_TerminalWin)
#include "tst_terminal_win.moc"
