// Typing into the window's edits as a user would: what the key filter refuses, the "+"
// rules, the length limits on typed and pasted text, the change rules, and texts that the
// engine sets longer than a user could type.
#include "PortSelector.h"
#include "TypedInput.h"
#include "settings/Profile.h"
#include "umset.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Drives a freshly shown Tfrm_mset with simulated key presses, pastes and engine-side writes, then
// checks that the QLineEdit and the engine's field text agree on the expected result. Each slot is
// data-driven: its _data function gives an edit's object name, the text the engine puts there
// first, the keys spelt as a string, and what must be shown. The press helper turns those key
// strings into QTest clicks, and type handles single characters; setField and field use
// talvimo::fieldIndex to write and read the engine's copy. init shows and activates a new window
// before every row and cleanup destroys it, so rows share no window state; the clipboard is
// global, and each slot whose keys paste sets it first. Two slots instead check ::typedCharacters
// on bare key events, and where the cursor lands in long texts the program sets.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// One typed character; those beyond ASCII come as a key event with that text, as a
// keyboard layout with them delivers it.
void type(QWidget *widget, QChar c)
{
    // ASCII goes through keyClicks, which maps each character to its key. Characters from 0x80 up
    // have no such key, so they are sent as Key_unknown carrying the character as event text, and
    // the edit must judge them by that text alone.
    if (c.unicode() < 0x80)
        QTest::keyClicks(widget, QString(c));
    else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Keys spelt in a row of a table: text is typed as it stands; the names in braces press
// the keys of that name ("{Home}", "{Shift+Left}", "{Ctrl+V}").
void press(QWidget *widget, const QString &keys)
{
    // Built once, on the first call. Only these brace names are known, and any other name fails
    // the QVERIFY2 with the name as its message. A literal '{' cannot be typed through this
    // helper, because it always starts a key name.
    static const QHash<QString, QPair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"Home", {Qt::Key_Home, Qt::NoModifier}},
        {"End", {Qt::Key_End, Qt::NoModifier}},
        {"Left", {Qt::Key_Left, Qt::NoModifier}},
        {"Right", {Qt::Key_Right, Qt::NoModifier}},
        {"Shift+Left", {Qt::Key_Left, Qt::ShiftModifier}},
        {"Shift+Right", {Qt::Key_Right, Qt::ShiftModifier}},
        {"Shift+Home", {Qt::Key_Home, Qt::ShiftModifier}},
        {"Delete", {Qt::Key_Delete, Qt::NoModifier}},
        {"Backspace", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Ctrl+A", {Qt::Key_A, Qt::ControlModifier}},
        {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier}},
        {"Ctrl+X", {Qt::Key_X, Qt::ControlModifier}},
        {"Ctrl+Z", {Qt::Key_Z, Qt::ControlModifier}},
        {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}},
        {"Ctrl+B", {Qt::Key_B, Qt::ControlModifier}},
        {"Shift+Insert", {Qt::Key_Insert, Qt::ShiftModifier}},
        {"Ctrl+Insert", {Qt::Key_Insert, Qt::ControlModifier}},
        {"Shift+Delete", {Qt::Key_Delete, Qt::ShiftModifier}},
    };
    qsizetype i = 0;
    while (i < keys.size()) {
        // A brace starts a key name that runs to the next '}'. For "{Home}5", Home is pressed,
        // then i jumps past the brace so that '5' is typed.
        if (keys[i] == u'{') {
            const qsizetype close = keys.indexOf(u'}', i);
            // mid takes the text strictly between the braces. For "{Ctrl+V}" at i = 0, close is 7,
            // and the name is the 6 characters from index 1.
            const QString name = keys.mid(i + 1, close - i - 1);
            // QVERIFY2 returns from press only. The failure is recorded, and the caller's later
            // checks then report on a half-typed edit.
            QVERIFY2(named.contains(name), qPrintable(name));
            // The pair's modifier is sent with the key, so "{Shift+Left}" extends the selection as
            // a held Shift would.
            QTest::keyClick(widget, named[name].first, named[name].second);
            i = close + 1;
        } else {
            // Everything outside braces, "+" included, is typed one character at a time, so each
            // character meets the key filter on its own.
            type(widget, keys[i]);
            ++i;
        }
    }
}

} // namespace

// One window per row, with helpers that reach its edits by object name and reach the engine's copy
// of their text.
class TestWindowTyping : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Destroying the window after every row keeps focus, selection and engine fields from carrying
    // into the next row.
    void cleanup() { m_window.reset(); }

    void typing_data();
    void typing();
    void refusedCharacters_data();
    void refusedCharacters();
    void paste_data();
    void paste();
    void editingShortcuts_data();
    void editingShortcuts();
    void pasteIsTyping_data();
    void pasteIsTyping();
    void setLongerThanTheLimit_data();
    void setLongerThanTheLimit();
    void typedCharacters_data();
    void typedCharacters();
    void programTextShowsItsStart_data();
    void programTextShowsItsStart();
    void programPortShowsItsStart_data();
    void programPortShowsItsStart();

private:
    // Finds an edit by objectName among the window's children. The result is null when no child
    // has that name, so each caller checks it with QVERIFY before using it.
    QLineEdit *edit(const QString &name) { return m_window->findChild<QLineEdit *>(name); }
    // Puts a text into an edit as the engine would (a loaded profile, an upload).
    void setField(const QString &name, const QString &text)
    {
        // Writes through the engine rather than the widget, so the text reaches the edit by the
        // engine's own path, including the corrections seen in setLongerThanTheLimit, such as 100
        // shown as 24.
        m_window->engine().fields().setText(talvimo::fieldIndex(name), text);
    }
    QString field(const QString &name) const
    {
        // Reads the engine's copy, which the slots compare with the edit's text after the keys.
        return m_window->engine().fields().text(talvimo::fieldIndex(name));
    }

    // Replaced in init and reset in cleanup. Every helper reaches engine() through it, so the
    // helpers work only between those two calls.
    std::unique_ptr<Tfrm_mset> m_window;
};

// Runs before every row of every slot, giving each row a fresh, shown and active window.
void TestWindowTyping::init()
{
    m_window = std::make_unique<Tfrm_mset>();
    m_window->show();
    // Waiting for activation lets setFocus take effect before any key is sent; the row fails here
    // if the window never becomes active.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestWindowTyping::typing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start"); // set by the engine, cursor at its end
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    // "+" leads a telephone number or a password, once, into an empty edit only.
    QTest::newRow("plus into empty phone") << "edt_key1"
                                           << ""
                                           << "+"
                                           << "+";
    // The first '+' lands in the empty edit. The second finds the edit no longer empty and is
    // refused, leaving "+".
    QTest::newRow("second plus refused") << "edt_key1"
                                         << ""
                                         << "++"
                                         << "+";
    QTest::newRow("plus then digits") << "edt_call1"
                                      << ""
                                      << "+4412"
                                      << "+4412";
    // The cursor starts at the end of "12", so this '+' would follow digits.
    QTest::newRow("plus after digits refused") << "edt_own"
                                               << "12"
                                               << "+"
                                               << "12";
    // Home moves the cursor before the digits, but the edit is not empty, so '+' is still refused.
    QTest::newRow("plus before digits refused") << "edt_own"
                                                << "12"
                                                << "{Home}+"
                                                << "12";
    // The password edit follows the same '+' rule as the phone edits.
    QTest::newRow("plus into empty password") << "edt_mm"
                                              << ""
                                              << "+12"
                                              << "+12";
    // With an empty start the hour shows "0". Shift+Home selects all of it, yet '+' is still
    // refused: a time edit takes no '+' at all.
    QTest::newRow("plus into hour") << "edt_gkh1"
                                    << ""
                                    << "{Shift+Home}+"
                                    << "0";
    // As with the hour, the selected interval refuses '+' and keeps "0".
    QTest::newRow("plus over whole interval") << "edt_xjsj"
                                              << ""
                                              << "{Shift+Home}+"
                                              << "0";

    // Editing keys type no character and keep working in the filtered edits.
    QTest::newRow("home then digit") << "edt_key2"
                                     << "1234"
                                     << "{Home}5"
                                     << "51234";
    // Home then End puts the cursor back at the end, so '5' is appended.
    QTest::newRow("end then digit") << "edt_key2"
                                    << "1234"
                                    << "{Home}{End}5"
                                    << "12345";
    // Two Lefts put the cursor between '2' and '3', and Delete removes the '3'.
    QTest::newRow("left and delete") << "edt_key2"
                                     << "1234"
                                     << "{Left}{Left}{Delete}"
                                     << "124";
    // Home then Right puts the cursor after '1', and '9' goes in there.
    QTest::newRow("right") << "edt_key2"
                           << "1234"
                           << "{Home}{Right}9"
                           << "19234";
    QTest::newRow("backspace") << "edt_key2"
                               << "1234"
                               << "{Backspace}"
                               << "123";
    // Two Shift+Lefts select "34", and '9' replaces the selection: "12" + "9".
    QTest::newRow("shift+left selects") << "edt_key2"
                                        << "1234"
                                        << "{Shift+Left}{Shift+Left}9"
                                        << "129";
    // Home then Shift+Right selects the leading '8', which '1' replaces.
    QTest::newRow("shift+right selects") << "edt_mm"
                                         << "8062"
                                         << "{Home}{Shift+Right}1"
                                         << "1062";
    // The editing shortcuts act in a number edit, and what they bring in is judged as if
    // typed (more in editingShortcuts).
    QTest::newRow("ctrl+a selects") << "edt_key3"
                                    << "12"
                                    << "{Ctrl+A}3"
                                    << "3";
    // typing puts "99" on the clipboard before each row, so Ctrl+V appends "99" to "12".
    QTest::newRow("ctrl+v pastes") << "edt_key3"
                                   << "12"
                                   << "{Ctrl+V}"
                                   << "1299";
    // Shift+Left selects the last '2', and Ctrl+X removes it.
    QTest::newRow("ctrl+x cuts") << "edt_key3"
                                 << "12"
                                 << "{Shift+Left}{Ctrl+X}"
                                 << "1";
    // Hour edits take two digits. Of the pasted "99" only the first '9' fits after "1", and 19
    // stays within the hour's bound of 24.
    QTest::newRow("ctrl+v in hour, up to the limit") << "edt_gkf2"
                                                     << "1"
                                                     << "{Ctrl+V}"
                                                     << "19";
    // Ctrl with a letter that is no shortcut types nothing.
    QTest::newRow("ctrl+b types nothing") << "edt_key3"
                                          << "12"
                                          << "{Ctrl+B}"
                                          << "12";
    // Message edits have no key filter: editing shortcuts work there.
    QTest::newRow("message takes anything") << "edt_r2"
                                            << ""
                                            << "Mum: fell? -1.5% é"
                                            << "Mum: fell? -1.5% é";
    // Ctrl+A selects all of "abc", so 'x' replaces the whole text.
    QTest::newRow("message ctrl+a") << "edt_r2"
                                    << "abc"
                                    << "{Ctrl+A}x"
                                    << "x";
    // Appends the "99" that typing put on the clipboard; nothing is dropped from it.
    QTest::newRow("message ctrl+v") << "edt_r2"
                                    << "abc"
                                    << "{Ctrl+V}"
                                    << "abc99";

    // Typing limits: the character past the limit is refused, wherever the cursor is.
    QTest::newRow("21st phone digit")
        << "edt_gsms1" << QString(19, u'1') << "23" << QString(19, u'1') + "2";
    // The phone limit is 20. In the row above, 19 ones plus "23" keep only the "2"; here a full 20
    // refuses '9' even when it is typed at the start.
    QTest::newRow("21st phone digit at start")
        << "edt_gsms1" << QString(20, u'1') << "{Home}9" << QString(20, u'1');
    // The password limit is 4, so '5' is refused.
    QTest::newRow("5th password digit") << "edt_mm"
                                        << ""
                                        << "12345"
                                        << "1234";
    // Shift+Home selects the shown value so that typing replaces it. The third digit is refused,
    // so time edits take two digits.
    QTest::newRow("3rd time digit") << "edt_gjf3"
                                    << ""
                                    << "{Shift+Home}123"
                                    << "12";
    // Interval edits take three digits: "1234" keeps "123", which is within the bound of 240.
    QTest::newRow("4th interval digit") << "edt_xjsj"
                                        << ""
                                        << "{Shift+Home}1234"
                                        << "123";
    // The message limit is 64. With 63 'a's, 'b' fills the last place and 'c' is refused.
    QTest::newRow("65th message character")
        << "edt_wdt1" << QString(63, u'a') << "bc" << QString(63, u'a') + "b";
    // Backspace shortens "1234" to "123" and frees one place. '5' fills it and '6' is refused.
    QTest::newRow("limit counts after a deletion") << "edt_mm"
                                                   << "1234"
                                                   << "{Backspace}56"
                                                   << "1235";

    // Change rules act on what was typed.
    QTest::newRow("25 into hour") << "edt_dsh1"
                                  << ""
                                  << "{Shift+Home}25"
                                  << "24";
    // The hour's bound is 24. "25" comes out as "24", and "24" itself stays (next row).
    QTest::newRow("24 into hour") << "edt_dsh1"
                                  << ""
                                  << "{Shift+Home}24"
                                  << "24";
    // The minute's bound is 59, so "60" comes out as "59".
    QTest::newRow("60 into minute") << "edt_dsf4"
                                    << ""
                                    << "{Shift+Home}60"
                                    << "59";
    QTest::newRow("59 into minute") << "edt_dsf4"
                                    << ""
                                    << "{Shift+Home}59"
                                    << "59";
    QTest::newRow("241 into interval") << "edt_xjsj"
                                       << ""
                                       << "{Shift+Home}241"
                                       << "240";
    QTest::newRow("240 into interval") << "edt_xjsj"
                                       << ""
                                       << "{Shift+Home}240"
                                       << "240";
    // 999 is over 240 and comes out as the bound. It is not treated as a refused third digit,
    // which would have left "99".
    QTest::newRow("999 into interval") << "edt_xjsj"
                                       << ""
                                       << "{Shift+Home}999"
                                       << "240";
    // Deleting a whole time or interval leaves "0".
    QTest::newRow("delete whole hour") << "edt_gkh3"
                                       << "12"
                                       << "{Shift+Home}{Delete}"
                                       << "0";
    // Two Backspaces empty "12". The field is not left empty but shows "0".
    QTest::newRow("backspace whole minute") << "edt_gjf2"
                                            << "12"
                                            << "{Backspace}{Backspace}"
                                            << "0";
    // Shift+Home selects all of "120", and Backspace removes the selection, leaving "0" as in the
    // rows above.
    QTest::newRow("delete whole interval") << "edt_xjsj"
                                           << "120"
                                           << "{Shift+Home}{Backspace}"
                                           << "0";
    // After the refill, Shift+Home selects the "0" again, so '7' replaces it.
    QTest::newRow("then typed over") << "edt_gkh3"
                                     << "12"
                                     << "{Shift+Home}{Delete}{Shift+Home}7"
                                     << "7";
    // The "0" that refills an emptied field is selected: the next digits replace it.
    QTest::newRow("emptied hour, retyped") << "edt_gkh1"
                                           << "12"
                                           << "{Backspace}{Backspace}12"
                                           << "12";
    // Deleting the selection refills "0" and selects it, so "30" replaces it instead of following
    // it.
    QTest::newRow("emptied minute, retyped") << "edt_dsf1"
                                             << "45"
                                             << "{Shift+Home}{Delete}30"
                                             << "30";
    // Three digits typed over the selected refill make "120", within the interval's bound of 240.
    QTest::newRow("emptied interval, retyped") << "edt_xjsj"
                                               << "24"
                                               << "{Backspace}{Backspace}120"
                                               << "120";
    // The first Backspace leaves "0" selected. The second deletes that selection, which empties
    // the edit and brings back a selected "0"; '7' then replaces it.
    QTest::newRow("emptied hour, backspace again") << "edt_gkh1"
                                                   << "5"
                                                   << "{Backspace}{Backspace}7"
                                                   << "7";
    // Up to the selected "0", this is the row above. Typing '0' replaces it with an unselected
    // '0', so '7' is appended: "07", not "7".
    QTest::newRow("typed 0 is not selected") << "edt_gkh1"
                                             << "5"
                                             << "{Backspace}{Backspace}07"
                                             << "07";
}

// Sets the engine text, focuses the edit with the cursor at the end, presses the row's keys, then
// checks that the edit and the engine field both hold the expected text.
void TestWindowTyping::typing()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, shown);

    // Rows that paste expect "99", so the clipboard is set before the keys.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QLineEdit *target = edit(name);
    QVERIFY(target);
    // The start text goes in through the engine before focus, and the edit shows it from there.
    setField(name, start);
    target->setFocus();
    // end(false) moves the cursor to the end without selecting, so typing starts after the start
    // text.
    target->end(false);
    press(target, keys);
    QCOMPARE(target->text(), shown);
    QCOMPARE(field(name), shown); // the engine sees what the window shows
}

void TestWindowTyping::refusedCharacters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    // One edit of each filtered kind used above (phones, password, hour, minute, interval), each
    // started at "1" so that a refused character shows as no change.
    const QString names[] = {"edt_own", "edt_call5", "edt_mm", "edt_gkh4", "edt_gjf4", "edt_xjsj"};
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name << "1";
}

// Types each refused character into a filtered edit holding "1", then checks that a digit still
// goes in.
void TestWindowTyping::refusedCharacters()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QLineEdit *target = edit(name);
    QVERIFY(target);
    // "1" is within every bound, so it shows unchanged, and the refusals below are measured
    // against it.
    setField(name, start);
    target->setFocus();
    target->end(false);
    // Letters, blanks, signs, points and anything else that is no digit or leading "+".
    for (QChar c : QStringLiteral("aZ -.,*/=#é\t")) {
        type(target, c);
        // Checked after every character, so the first character let through fails the row at once.
        QCOMPARE(target->text(), start);
    }
    // Return and Escape type no character and must leave the text as it is.
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Escape);
    QCOMPARE(target->text(), start);
    // A digit still goes in afterwards, which shows the edit is still usable; the engine then
    // holds "12".
    QTest::keyClicks(target, QStringLiteral("2"));
    QCOMPARE(target->text(), start + "2");
    QCOMPARE(field(name), start + "2");
}

void TestWindowTyping::paste_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    // Cursor position before the paste. It is ignored for edt_gkh2, where paste selects all
    // instead.
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");

    // A message keeps what fits of a pasted text, at the cursor.
    QTest::newRow("message, long paste")
        << "edt_m1" << QString(60, u'a') << 60 << "0123456789" << QString(60, u'a') + "0123";
    // In the row above, 60 'a's leave four places, so "0123" of the ten characters is kept. Here
    // cursor 1 in 62 'a's leaves two places: "xy" goes in after the first 'a' and 'z' is dropped.
    QTest::newRow("message, paste mid-text") << "edt_m1" << QString(62, u'a') << 1 << "xyz"
                                             << "axy" + QString(61, u'a');
    // A full 64-character message takes nothing.
    QTest::newRow("message, full")
        << "edt_m1" << QString(64, u'a') << 64 << "x" << QString(64, u'a');
    // A number edit keeps only the digits (and a leading "+") of a pasted text, as if
    // they had been typed, then what fits.
    QTest::newRow("phone, mixed paste") << "edt_key1"
                                        << "" << 0 << "+12ab34 5678901234567890"
                                        << "+1234567890123456789";
    // The row above keeps the '+' and the digits, 21 characters, cut to 20:
    // "+1234567890123456789". Here '+' is not leading at position 2, so of "+5x6" only "56" goes
    // in between "12" and "34".
    QTest::newRow("phone, plus mid-text") << "edt_key1"
                                          << "1234" << 2 << "+5x6"
                                          << "125634";
    // A clipboard with no digit leaves the text untouched.
    QTest::newRow("phone, letters only") << "edt_key1"
                                         << "12" << 2 << "abc"
                                         << "12";
    // The empty start shows "0". paste selects all of it, so "7" replaces it.
    QTest::newRow("hour, paste past bound") << "edt_gkh2"
                                            << "" << 1 << "7"
                                            << "7";
    // The digits 2345 follow "1" at cursor 1 until the three-digit limit is reached: "123".
    QTest::newRow("interval, paste") << "edt_xjsj"
                                     << "1" << 1 << "x2345"
                                     << "123";
}

// Pastes through QLineEdit::paste with no key event, so the limits and the digit rule must also
// hold for text that is inserted directly.
void TestWindowTyping::paste()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);

    QLineEdit *target = edit(name);
    QVERIFY(target);
    setField(name, start);
    target->setFocus();
    if (name == u"edt_gkh2") // the hour shows "0": paste over it
        target->selectAll();
    else
        target->setCursorPosition(cursor);
    // Set once the cursor is placed; paste() reads it at the call.
    QGuiApplication::clipboard()->setText(clipboard);
    target->paste(); // as the context menu does: no key press involved
    QCOMPARE(target->text(), shown);
    QCOMPARE(field(name), shown);
}

void TestWindowTyping::editingShortcuts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start"); // set by the engine, cursor at its end
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("copied"); // the clipboard afterwards

    // Select all, then typing replaces the old text.
    QTest::newRow("ctrl+a, new password") << "edt_mm"
                                          << "8062"
                                          << ""
                                          << "{Ctrl+A}1234"
                                          << "1234"
                                          << "";
    // Selecting everything makes the edit count as empty for the '+' rule, so "+4930" replaces a
    // full number and keeps its '+'.
    QTest::newRow("ctrl+a, new phone") << "edt_call3"
                                       << "0401234567"
                                       << ""
                                       << "{Ctrl+A}+4930"
                                       << "+4930"
                                       << "";
    // An hour selected whole is replaced by '7', with no "0" refill in between.
    QTest::newRow("ctrl+a, new hour") << "edt_dsh2"
                                      << "12"
                                      << ""
                                      << "{Ctrl+A}7"
                                      << "7"
                                      << "";
    // A paste brings only what typing the same characters would.
    QTest::newRow("ctrl+v, letter in the password") << "edt_mm"
                                                    << ""
                                                    << "12a4"
                                                    << "{Ctrl+V}"
                                                    << "124"
                                                    << "12a4";
    // Only four digits of "123456" fit the password. The clipboard itself stays as it was, as the
    // last column checks.
    QTest::newRow("ctrl+v, past the password's limit") << "edt_mm"
                                                       << ""
                                                       << "123456"
                                                       << "{Ctrl+V}"
                                                       << "1234"
                                                       << "123456";
    // The paste replaces the selection, and the letter is dropped as in the row above.
    QTest::newRow("ctrl+a ctrl+v, over the password") << "edt_mm"
                                                      << "8062"
                                                      << "12a4"
                                                      << "{Ctrl+A}{Ctrl+V}"
                                                      << "124"
                                                      << "12a4";
    // The '+' does not lead after "12", so only "34" goes in.
    QTest::newRow("ctrl+v, plus after digits") << "edt_own"
                                               << "12"
                                               << "+34"
                                               << "{Ctrl+V}"
                                               << "1234"
                                               << "+34";
    // Over the selected "0", "99" is past the hour's bound and comes out as 24.
    QTest::newRow("ctrl+v, hour past bound") << "edt_gkh2"
                                             << "0"
                                             << "99"
                                             << "{Ctrl+A}{Ctrl+V}"
                                             << "24"
                                             << "99";
    // There are no digits to paste, so the interval keeps "24".
    QTest::newRow("ctrl+v, letters into the interval") << "edt_xjsj"
                                                       << "24"
                                                       << "abc"
                                                       << "{Ctrl+V}"
                                                       << "24"
                                                       << "abc";
    // Shift+Insert is the other paste key and gives the same "124" as Ctrl+V.
    QTest::newRow("shift+insert, as ctrl+v") << "edt_mm"
                                             << ""
                                             << "12a4"
                                             << "{Shift+Insert}"
                                             << "124"
                                             << "12a4";
    // Copy and cut hand the text over; cutting a time leaves "0" by its rule.
    QTest::newRow("ctrl+c, the password") << "edt_mm"
                                          << "8062"
                                          << "x"
                                          << "{Ctrl+A}{Ctrl+C}"
                                          << "8062"
                                          << "8062";
    // Shift+Home selects the whole number from the end. Ctrl+Insert copies it with its '+' and
    // leaves the edit as it was.
    QTest::newRow("ctrl+insert, a phone number") << "edt_call1"
                                                 << "+4930123"
                                                 << "x"
                                                 << "{Shift+Home}{Ctrl+Insert}"
                                                 << "+4930123"
                                                 << "+4930123";
    // The cut puts "12" on the clipboard, and the emptied hour refills with "0".
    QTest::newRow("ctrl+x, an hour") << "edt_gkh1"
                                     << "12"
                                     << "x"
                                     << "{Ctrl+A}{Ctrl+X}"
                                     << "0"
                                     << "12";
    // Two Shift+Lefts select "34", and Shift+Delete cuts them to the clipboard.
    QTest::newRow("shift+delete, part of a phone") << "edt_key2"
                                                   << "1234"
                                                   << "x"
                                                   << "{Shift+Left}{Shift+Left}{Shift+Delete}"
                                                   << "12"
                                                   << "34";
    // Undo takes back what was typed.
    QTest::newRow("ctrl+z, typing undone") << "edt_key2"
                                           << "12"
                                           << ""
                                           << "3{Ctrl+Z}"
                                           << "12"
                                           << "";
}

void TestWindowTyping::editingShortcuts()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, copied);

    // Rows that only copy or cut start with "x" on the clipboard, so a copy that did nothing would
    // show as "x" and fail.
    QGuiApplication::clipboard()->setText(clipboard);
    QLineEdit *target = edit(name);
    QVERIFY(target);
    setField(name, start);
    target->setFocus();
    target->end(false);
    press(target, keys);
    QCOMPARE(target->text(), shown);
    QCOMPARE(field(name), shown); // the engine sees what the window shows
    // Shows that copies and cuts reached the clipboard and that pastes left it unchanged.
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void TestWindowTyping::pasteIsTyping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");  // set by the engine, cursor at its end
    QTest::addColumn<QString>("before"); // keys before the paste or the typing
    QTest::addColumn<QString>("text");   // pasted, or typed character by character
    QTest::addColumn<QString>("shown");

    QTest::newRow("password, a letter") << "edt_mm"
                                        << ""
                                        << ""
                                        << "12a4"
                                        << "124";
    QTest::newRow("password, over all") << "edt_mm"
                                        << "8062"
                                        << "{Ctrl+A}"
                                        << "12a4"
                                        << "124";
    // '+' leads into the empty password. After it only three digits fit, because the '+' counts
    // toward the four.
    QTest::newRow("password, plus first") << "edt_mm"
                                          << ""
                                          << ""
                                          << "+1234"
                                          << "+123";
    // The blanks are refused and the second '+' does not lead, leaving '+' and eight digits.
    QTest::newRow("phone, blanks and plus") << "edt_gsms2"
                                            << ""
                                            << ""
                                            << "+49 30 12+34"
                                            << "+49301234";
    QTest::newRow("phone, in the middle") << "edt_call4"
                                          << "1234"
                                          << "{Left}{Left}"
                                          << "5x6"
                                          << "125634";
    // Over a whole selection, '+' is accepted as leading.
    QTest::newRow("phone, plus over all") << "edt_call3"
                                          << "0401234567"
                                          << "{Ctrl+A}"
                                          << "+4930"
                                          << "+4930";
    // With only "34" selected the text is not empty, so '+' is refused and '5' replaces "34".
    QTest::newRow("phone, plus over its end") << "edt_call3"
                                              << "1234"
                                              << "{Shift+Left}{Shift+Left}"
                                              << "+5"
                                              << "125";
    // 18 ones plus "23" reach the 20-character limit, and "45" is dropped.
    QTest::newRow("phone, past the limit") << "edt_call5" << QString(18, u'1') << ""
                                           << "2345" << QString(18, u'1') + "23";
    // 75 is over 59 and comes out as the bound.
    QTest::newRow("minute, past bound") << "edt_gjf1"
                                        << "0"
                                        << "{Ctrl+A}"
                                        << "75"
                                        << "59";
    // 'x' is dropped, then three digits fit: 234 is within 240, and '5' is refused.
    QTest::newRow("interval, letters first") << "edt_xjsj"
                                             << "0"
                                             << "{Ctrl+A}"
                                             << "x2345"
                                             << "234";
}

// Runs the same row twice, first typing the text key by key and then pasting it, and requires both
// runs to end the same.
void TestWindowTyping::pasteIsTyping()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QLineEdit *target = edit(name);
    QVERIFY(target);
    // Focus is set once. Each run resets the text and the cursor itself.
    target->setFocus();
    // Each run puts back the engine text and the cursor at its end, so the typing run and the
    // pasting run start from the same state before the row's "before" keys.
    const auto run = [&](const QString &keys) {
        setField(name, start);
        target->end(false);
        press(target, before);
        press(target, keys);
        // The shown text and the engine's copy, taken right after the keys.
        return std::make_pair(target->text(), field(name));
    };
    const auto byTyping = run(text); // one key a character: the texts hold no key names
    // Set between the runs, because only the paste run reads it.
    QGuiApplication::clipboard()->setText(text);
    const auto byPasting = run(QStringLiteral("{Ctrl+V}"));
    // The paste must match the typing, both must match the expected text, and the engine must
    // agree in both runs.
    QCOMPARE(byPasting.first, byTyping.first);
    QCOMPARE(byPasting.first, shown);
    QCOMPARE(byPasting.second, shown);
    QCOMPARE(byTyping.second, shown);
}

void TestWindowTyping::setLongerThanTheLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("overLong"); // shown longer than a user could type

    // Numbers over the bound that the engine sets are brought to the bound: 100 and 255 show as
    // 24.
    QTest::newRow("hour 100") << "edt_gkh1"
                              << "100"
                              << "24" << false;
    QTest::newRow("hour 255") << "edt_gjh4"
                              << "255"
                              << "24" << false;
    QTest::newRow("minute 255") << "edt_dsf2"
                                << "255"
                                << "59" << false;
    QTest::newRow("interval 1000") << "edt_xjsj"
                                   << "1000"
                                   << "240" << false;
    // Negative values are kept as set. "-5" fits in two characters, so it is not over-long.
    QTest::newRow("hour -5") << "edt_gkh1"
                             << "-5"
                             << "-5" << false;
    // "-10" has three characters, one more than an hour takes by typing, so it is over-long.
    QTest::newRow("hour -10") << "edt_gkh1"
                              << "-10"
                              << "-10" << true;
    // Letters set into an hour show as "0".
    QTest::newRow("hour letters") << "edt_gkh1"
                                  << "ab"
                                  << "0" << false;
    // Ten characters over the phone limit of 20.
    QTest::newRow("30-character phone")
        << "edt_call2" << QString(30, u'7') << QString(30, u'7') << true;
    // A phone edit keeps letters the engine sets; at 4 characters it is under the limit.
    QTest::newRow("phone with letters") << "edt_key1"
                                        << "12ab"
                                        << "12ab" << false;
    // One digit over the password limit of four.
    QTest::newRow("5-character password") << "edt_mm"
                                          << "12345"
                                          << "12345" << true;
    // Six characters over the message limit of 64.
    QTest::newRow("70-character message")
        << "edt_d3" << QString(70, u'm') << QString(70, u'm') << true;
}

// Sets a value through the engine only and checks what the edit shows. Over-long rows then try
// typing and deleting.
void TestWindowTyping::setLongerThanTheLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, set);
    QFETCH(QString, shown);
    QFETCH(bool, overLong);

    QLineEdit *target = edit(name);
    QVERIFY(target);
    setField(name, set);
    // Compared right after the engine sets it, with no focus or key involved.
    QCOMPARE(target->text(), shown);
    // Rows within the limit end here. The others go on to check editing of an over-long text.
    if (!overLong)
        return;

    // Over-long text takes no more typing, but deleting works and keeps the rest.
    target->setFocus();
    target->end(false);
    // '1' would make the text longer still, so it is refused.
    QTest::keyClicks(target, QStringLiteral("1"));
    QCOMPARE(target->text(), shown);
    QTest::keyClick(target, Qt::Key_Backspace);
    // chopped(1) drops the last character: for "-10", Backspace leaves "-1", and for the password
    // it leaves "1234".
    QCOMPARE(target->text(), shown.chopped(1));
    QCOMPARE(field(name), shown.chopped(1));
}

void TestWindowTyping::typedCharacters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text"); // as the platform reports it
    QTest::addColumn<QString>("typed");

    // Plain keys type their text as reported.
    QTest::newRow("digit") << int(Qt::Key_5) << 0 << "5"
                           << "5";
    QTest::newRow("shift plus") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << "+"
                                << "+";
    // Backspace keeps "\b" as its typed text, unlike Delete and Tab below.
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "\b"
                               << "\b";
    // Moving keys report no text and type nothing.
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << ""
                          << "";
    QTest::newRow("shift end") << int(Qt::Key_End) << int(Qt::ShiftModifier) << ""
                               << "";
    // Some platforms report Delete and Tab with a character; they still type none.
    QTest::newRow("delete as 0x7f") << int(Qt::Key_Delete) << 0 << "\x7f"
                                    << "";
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t"
                         << "";
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "\t"
                             << "";
    // Ctrl+letter is its control code, whether the platform says so or not.
    QTest::newRow("ctrl+v as letter") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v"
                                      << "\x16";
    // Even with Shift held and an upper-case letter, the result is the same code. Ctrl+letter
    // gives the letter's place in the alphabet: V is 22, which is 0x16.
    QTest::newRow("ctrl+V as letter")
        << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier) << "V"
        << "\x16";
    // Already a control code, passed through as it is.
    QTest::newRow("ctrl+v as code") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16"
                                    << "\x16";
    // A is the first letter, so Ctrl+A gives 0x01.
    QTest::newRow("ctrl+a as letter") << int(Qt::Key_A) << int(Qt::ControlModifier) << "a"
                                      << "\x01";
    // AltGr arrives as Ctrl+Alt and types an ordinary character.
    QTest::newRow("altgr") << int(Qt::Key_At) << int(Qt::ControlModifier | Qt::AltModifier) << "@"
                           << "@";
}

void TestWindowTyping::typedCharacters()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    // Built directly and sent to no widget, so only the conversion itself is checked.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    // The leading :: reaches the free function. Inside this class, the unqualified name would be
    // this slot.
    QCOMPARE(::typedCharacters(event), typed);
}

void TestWindowTyping::programTextShowsItsStart_data()
{
    // How the long text reaches the box. Each route ends with the cursor checked at 0.
    QTest::addColumn<QString>("how");
    QTest::addRow("start-up") << "start-up";
    QTest::addRow("set by the engine (an upload)") << "engine";
    QTest::addRow("set into the focused box") << "focused";
    QTest::addRow("profile load") << "profile";
}

void TestWindowTyping::programTextShowsItsStart()
{
    QFETCH(QString, how);
    const QString name = QStringLiteral("edt_d3");
    QLineEdit *target = edit(name);
    QVERIFY(target);
    // Longer than edt_d3's box; the horizontalAdvance check below confirms this before the cursor
    // is judged.
    const QString text = QStringLiteral("Backup battery with low battery now! Call the neighbour.");
    if (how == u"start-up") {
        // Longer than its box with some fonts (DejaVu), not with others: every box starts
        // at the start of its text.
        QCOMPARE(target->text(), QStringLiteral("Backup battery with low battery now!"));
        // Only boxes with a field index of 0 or more are checked, so other line edits in the
        // window are skipped.
        for (QLineEdit *box : m_window->findChildren<QLineEdit *>()) {
            if (talvimo::fieldIndex(box->objectName()) >= 0)
                QVERIFY2(box->cursorPosition() == 0, qPrintable(box->objectName()));
        }
        // Start-up sets no text and needs no width check, so this route ends here.
        return;
    } else if (how == u"engine" || how == u"focused") {
        // This row sets the text while the box has focus, which must still leave the cursor at 0.
        if (how == u"focused")
            target->setFocus();
        setField(name, text);
    } else {
        // The directory and its file are removed when dir goes out of scope at the end of this
        // branch, after LoadProfile has read the file.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("p.sf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A [DAC] section with the key d3, written as Latin-1 with CRLF line ends; the comparison
        // below checks that it loads into edt_d3.
        file.write("[DAC]\r\nd3=" + text.toLatin1() + "\r\n");
        // Closed before loading, so the written bytes are in the file when LoadProfile opens it.
        file.close();
        // Loads into the engine's fields, not into the window; the edit gets its text from there.
        talvimo::LoadProfile(m_window->engine().fields(), file.fileName());
        QCOMPARE(target->text(), text);
    }
    // Makes sure the text overflows the box; otherwise a cursor at 0 would prove nothing.
    QVERIFY(target->fontMetrics().horizontalAdvance(target->text()) > target->width());
    QCOMPARE(target->cursorPosition(), 0);

    // Typing at the end of it keeps the cursor where the typing is.
    target->setFocus();
    // end(false) moves the cursor to the end without selecting.
    target->end(false);
    QTest::keyClicks(target, QStringLiteral("!"));
    // After '!' is typed, the cursor sits behind it at the full length, so the show-the-start
    // behaviour applies only to text the program sets.
    QCOMPARE(target->cursorPosition(), target->text().size());
}

void TestWindowTyping::programPortShowsItsStart_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("set by the engine (the remembered port)") << "engine";
    QTest::addRow("profile load") << "profile";
    QTest::addRow("picked from the list") << "list";
}

// Puts a long device path into the port chooser by one of three routes, then checks that its line
// edit shows the start of the path.
void TestWindowTyping::programPortShowsItsStart()
{
    QFETCH(QString, how);
    auto *ports = m_window->findChild<PortSelector *>(QStringLiteral("cbox_com"));
    // The chooser must have a line edit, because the cursor is checked there.
    QVERIFY(ports && ports->lineEdit());
    const QString device =
        QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    if (how == u"engine") {
        // Sets the port name in the engine's fields, not in the chooser, the way the engine puts
        // back a remembered port.
        m_window->engine().fields().setPortName(device);
    } else if (how == u"profile") {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("p.sf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A [COM] section with the key ComName, in the same file layout as in
        // programTextShowsItsStart.
        file.write("[COM]\r\nComName=" + device.toLatin1() + "\r\n");
        file.close();
        talvimo::LoadProfile(m_window->engine().fields(), file.fileName());
    } else {
        // Replaces where the chooser gets its entries: the list from talvimo::portList({}) with
        // the long device appended last.
        ports->setPortSource([device] {
            QList<talvimo::PortEntry> list = talvimo::portList({});
            list.append({device, device, QStringLiteral("FT232R USB UART"), {}, {}, {}, {}, false});
            return list;
        });
        // Rebuilds the items from the new source before one is picked.
        ports->refreshPorts();
        const int picked = ports->count() - 1;
        ports->setCurrentIndex(picked);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so it is emitted here as a user's pick would emit it.
        emit ports->activated(picked);
    }
    // Each of the three routes must end with the full device path as the current text.
    QCOMPARE(ports->currentText(), device);
    // The path must be wider than the line edit, so that a cursor at 0 means its start is what
    // shows.
    QVERIFY(ports->fontMetrics().horizontalAdvance(device) > ports->lineEdit()->width());
    QCOMPARE(ports->lineEdit()->cursorPosition(), 0);
}

// Creates the application that the widgets and the clipboard need, then runs every slot above.
QTEST_MAIN(TestWindowTyping)
#include "tst_windowtyping.moc"
