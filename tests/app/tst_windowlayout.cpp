// The window as it opens: every control at its place with its caption or start text, its
// typing limit, key filter and change rule, and the tab order through them.
#include "CaptionFit.h"
#include "MYStatusBar.h"
#include "translations/Language.h"
#include "umset.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <array>
#include <memory>

using talvimo::ChangeRule;

namespace {

// Returns the text a widget shows, as a string to compare with the text column of
// storedLayout_data. Each cast tries one widget class, and the first class that matches decides.
// Group boxes give their title, line edits their current text, and combo boxes the text of their
// current item, so the editable cbox_com yields "com1".
QString caption(const QWidget *widget)
{
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    // Widgets with no caption, such as TMYStatusBar and TLamp, give an empty string, and their
    // rows carry "" in the text column.
    return {};
}

// Labels and check boxes may grow to show a caption whole in a wider font; they never
// move and never shrink.
bool mayGrow(const QWidget *widget)
{
    // Panel1 is a label but is left out, so the banner is held to its exact stored geometry. In
    // storedLayout a true result switches from comparing the exact rectangle to checking the
    // position exactly and the size as a lower bound.
    return (qobject_cast<const QLabel *>(widget) && widget->objectName() != u"Panel1") ||
           qobject_cast<const QCheckBox *>(widget);
}

// Gives the text that the change rule is expected to put in place of an oversized number. Hour
// gives "24", Minute "59" and Interval "240". ChangeRule::None falls through to an empty string,
// which storedLayout reads as "no bound: the typed text stays".
QString upperBoundText(ChangeRule rule)
{
    switch (rule) {
    case ChangeRule::Hour:
        return QStringLiteral("24");
    case ChangeRule::Minute:
        return QStringLiteral("59");
    case ChangeRule::Interval:
        return QStringLiteral("240");
    case ChangeRule::None:
        break;
    }
    return {};
}

} // namespace

// Checks the main settings window as it is built: stored geometry, captions, edit limits, key
// filters and change rules, tab order, fonts, caption fitting, the port selector and display
// scaling. Each test function works on a window of its own, which init and cleanup create and
// destroy.
class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function, so typing done in one test never carries over
    // into the next.
    void init() { m_window = std::make_unique<Tfrm_mset>(); }
    // Destroying the window means the next test sees the form's start texts and the model's start
    // values again.
    void cleanup() { m_window.reset(); }

    void storedLayout_data();
    void storedLayout();
    void tabOrder_data();
    void tabOrder();
    void ampersandShowsOnce_data();
    void ampersandShowsOnce();
    void fixedWindow();
    void fonts();
    void captionsShowWhole();
    void captionsShowWholeInEachLanguage_data();
    void captionsShowWholeInEachLanguage();
    void captionSizeIsTheLabelsOwn();
    void shortFieldsShowWhole_data();
    void shortFieldsShowWhole();
    void portSelector();
    void displayScale_data();
    void displayScale();

private:
    // Static and given the window as a parameter, so the language test can run the same fitting
    // checks on a window it builds itself after switching language.
    static void captionsFit(Tfrm_mset &window);

    std::unique_ptr<Tfrm_mset> m_window;
};

// Declares one row per stored control. The place is in 96-dpi units and relative to the parent
// widget. A limit of -1 marks a control that is not a line edit. keyFilter means letters are
// refused, and rule names the clamp for typed numbers.
void TestWindowLayout::storedLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit"); // -1: not an edit
    QTest::addColumn<bool>("keyFilter");
    QTest::addColumn<ChangeRule>("rule");

    // The object name serves as both the row tag and the first column. The four-int place becomes
    // QRect(x, y, width, height), and the C strings are read as Latin-1.
    auto row = [](const char *name, const char *className, const char *parent,
                  std::array<int, 4> place, const char *text, int limit, bool keyFilter,
                  ChangeRule rule) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << QString::fromLatin1(parent)
                            << QRect(place[0], place[1], place[2], place[3])
                            << QString::fromLatin1(text) << limit << keyFilter << rule;
    };
    // clang-format off
    row("GroupBox1", "QGroupBox", "frm_mset", {391, 40, 114, 41}, "COM Settings", -1, false, ChangeRule::None);
    row("btn_down", "QPushButton", "frm_mset", {511, 52, 74, 25}, "Save Settings", -1, false, ChangeRule::None);
    row("btn_save", "QPushButton", "frm_mset", {680, 50, 65, 25}, "Save Profile", -1, false, ChangeRule::None);
    row("btn_read", "QPushButton", "frm_mset", {752, 49, 62, 25}, "Load Profile", -1, false, ChangeRule::None);
    row("btn_load", "QPushButton", "frm_mset", {596, 52, 77, 25}, "Read Settings", -1, false, ChangeRule::None);
    row("btn_stop", "QPushButton", "frm_mset", {820, 48, 61, 25}, "Stop", -1, false, ChangeRule::None);
    // Panel1 is the one label that mayGrow keeps at its exact geometry.
    row("Panel1", "QLabel", "frm_mset", {123, 2, 678, 31}, "Attention: Please switch on the unit after you press\"Save Settings\" button!", -1, false, ChangeRule::None);
    row("GroupBox6", "QGroupBox", "frm_mset", {8, 40, 377, 201}, "Telephone Number Settings", -1, false, ChangeRule::None);
    row("GroupBox7", "QGroupBox", "frm_mset", {11, 288, 878, 65}, "Watchdog Zone SMS Alert Message Contents: For monitoring activites of Daily Living. when the  detector in this  zone hasn't activated  will  alarm. ", -1, false, ChangeRule::None);
    // A doubled "&&" is the raw title with an escaped ampersand. caption() returns the title
    // unescaped, so the row keeps both characters, while ampersandShowsOnce checks what is shown
    // on screen.
    row("GroupBox8", "QGroupBox", "frm_mset", {8, 359, 881, 42}, "24Hrs Zones SMS Alert Message Contents: For monitoring Living Environment, like gas leakage, water leakage, smoke&& fire events.", -1, false, ChangeRule::None);
    row("GroupBox9", "QGroupBox", "frm_mset", {9, 407, 880, 42}, "Panic Button SMS Alert Message Contents: For portable panic buttons to ask for help in emergency condtions.", -1, false, ChangeRule::None);
    row("GroupBox10", "QGroupBox", "frm_mset", {10, 456, 879, 65}, "Extenal Power Status SMS Alert Message Contents", -1, false, ChangeRule::None);
    row("GroupBox11", "QGroupBox", "frm_mset", {8, 526, 881, 44}, "Big Red SOS Button && Self-Checking Report SMS Alert Message Contents", -1, false, ChangeRule::None);
    row("GroupBox2", "QGroupBox", "frm_mset", {391, 81, 498, 160}, "Basic Settings", -1, false, ChangeRule::None);
    row("CheckBox1", "QCheckBox", "frm_mset", {16, 592, 489, 17}, "   Click it to enable the wireless strobe siren sounds 4minutes when any Watchdog Zone activated.", -1, false, ChangeRule::None);
    row("CheckBox2", "QCheckBox", "frm_mset", {16, 616, 473, 17}, "   Click it to enable the wireless strobe siren sounds 4minutes when any 24Hrs Zone activated.", -1, false, ChangeRule::None);
    row("CheckBox3", "QCheckBox", "frm_mset", {16, 640, 697, 17}, "   Click it to enable the wireless strobe siren sounds 4minutes when any Panic Button activated.(Excludes the Big Red SOS Button on the panel.)", -1, false, ChangeRule::None);
    // The status bar has no caption of its own. Its two lamps are rows further down, with MYSbar
    // as their parent.
    row("MYSbar", "TMYStatusBar", "frm_mset", {0, 665, 900, 25}, "", -1, false, ChangeRule::None);
    row("Label52", "QLabel", "frm_mset", {8, 240, 875, 13}, "Tips: 1. The SMS Contents Max. 63 Characters, when the event activated, will send the SMS to all SMS Alert Numbers and dial the  Alarm Dial Numbers one by one for 3  times if nobody ", -1, false, ChangeRule::None);
    row("Label53", "QLabel", "frm_mset", {48, 256, 662, 13}, "answer the  calling. if any Alarm Dial Number answered it, the unit will create two way voice communication and not call the others  any more.", -1, false, ChangeRule::None);
    row("Label54", "QLabel", "frm_mset", {32, 272, 658, 13}, "2. The Self-Checking Report SMS and External power status condition  SMS will only send to the SMS Alert No.1,  will not dial any numbers.", -1, false, ChangeRule::None);
    row("Label29", "QLabel", "frm_mset", {8, 576, 509, 13}, "Wireless Siren(Optional Function) : Please ensure your product can support this function  before you setup it.", -1, false, ChangeRule::None);
    // The class name must be PortSelector exactly, since storedLayout compares it with the
    // metaObject's class name and not with an inherited one.
    row("cbox_com", "PortSelector", "GroupBox1", {56, 13, 49, 21}, "com1", -1, false, ChangeRule::None);
    // btn_closec is the only control that storedLayout expects to be hidden, which also keeps it
    // out of the tab order and out of caption fitting.
    row("btn_closec", "QPushButton", "GroupBox1", {72, 101, 57, 25}, "Close", -1, false, ChangeRule::None);
    row("Label1", "QLabel", "GroupBox1", {7, 16, 50, 17}, "Com Port", -1, false, ChangeRule::None);
    // The telephone-number edits each take 20 characters, refuse letters, have no change rule and
    // start empty.
    row("edt_own", "QLineEdit", "GroupBox6", {274, 13, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label2", "QLabel", "GroupBox6", {210, 17, 63, 17}, "SIMCard No.", -1, false, ChangeRule::None);
    row("edt_key1", "QLineEdit", "GroupBox6", {83, 16, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label3", "QLabel", "GroupBox6", {6, 19, 83, 17}, "Familiarity No. 1", -1, false, ChangeRule::None);
    row("edt_key2", "QLineEdit", "GroupBox6", {83, 44, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label4", "QLabel", "GroupBox6", {5, 47, 84, 17}, "Familiarity No. 2", -1, false, ChangeRule::None);
    row("edt_key3", "QLineEdit", "GroupBox6", {83, 72, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label5", "QLabel", "GroupBox6", {5, 75, 84, 17}, "Familiarity No. 3", -1, false, ChangeRule::None);
    row("edt_gsms1", "QLineEdit", "GroupBox6", {82, 100, 99, 21}, "", 20, true, ChangeRule::None);
    row("Label6", "QLabel", "GroupBox6", {7, 103, 74, 17}, "SMS Alert No.1", -1, false, ChangeRule::None);
    row("edt_gsms2", "QLineEdit", "GroupBox6", {82, 128, 99, 21}, "", 20, true, ChangeRule::None);
    row("Label7", "QLabel", "GroupBox6", {6, 131, 75, 17}, "SMS Alert No.2", -1, false, ChangeRule::None);
    row("edt_gsms3", "QLineEdit", "GroupBox6", {82, 157, 99, 21}, "", 20, true, ChangeRule::None);
    row("Label8", "QLabel", "GroupBox6", {5, 160, 76, 17}, "SMS Alert No.3", -1, false, ChangeRule::None);
    row("edt_call1", "QLineEdit", "GroupBox6", {274, 41, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label9", "QLabel", "GroupBox6", {197, 45, 76, 17}, "Alarm Dial No.1", -1, false, ChangeRule::None);
    row("edt_call2", "QLineEdit", "GroupBox6", {274, 70, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label11", "QLabel", "GroupBox6", {197, 73, 76, 17}, "Alarm Dial No.2", -1, false, ChangeRule::None);
    row("edt_call3", "QLineEdit", "GroupBox6", {274, 99, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label12", "QLabel", "GroupBox6", {197, 103, 76, 17}, "Alarm Dial No.3", -1, false, ChangeRule::None);
    row("edt_call4", "QLineEdit", "GroupBox6", {274, 128, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label13", "QLabel", "GroupBox6", {197, 131, 76, 17}, "Alarm Dial No.4", -1, false, ChangeRule::None);
    row("edt_call5", "QLineEdit", "GroupBox6", {274, 157, 97, 21}, "", 20, true, ChangeRule::None);
    row("Label14", "QLabel", "GroupBox6", {197, 161, 76, 17}, "Alarm Dial No.5", -1, false, ChangeRule::None);
    row("Label51", "QLabel", "GroupBox6", {8, 184, 276, 13}, "Tips: Please add the country code if can not receive SMS.", -1, false, ChangeRule::None);
    // The SMS message edits take 64 characters, accept letters and start with their default
    // message, which must also be the model's start text.
    row("edt_wdt1", "QLineEdit", "GroupBox7", {112, 16, 265, 21}, "Mum has not got up till now.", 64, false, ChangeRule::None);
    row("Label32", "QLabel", "GroupBox7", {8, 16, 95, 13}, "1st Watchdog Zone", -1, false, ChangeRule::None);
    row("edt_wdt2", "QLineEdit", "GroupBox7", {112, 40, 265, 21}, "Mum has not gone to kitchen till now.", 64, false, ChangeRule::None);
    row("Label33", "QLabel", "GroupBox7", {8, 40, 99, 13}, "2nd Watchdog Zone", -1, false, ChangeRule::None);
    row("edt_wdt3", "QLineEdit", "GroupBox7", {568, 16, 265, 21}, "Mum has not gone to dining room till now.", 64, false, ChangeRule::None);
    row("Label34", "QLabel", "GroupBox7", {464, 16, 96, 13}, "3rd Watchdog Zone", -1, false, ChangeRule::None);
    row("edt_wdt4", "QLineEdit", "GroupBox7", {568, 40, 265, 21}, "Mum has not gone to bathroom till now.", 64, false, ChangeRule::None);
    row("Label35", "QLabel", "GroupBox7", {464, 40, 96, 13}, "4th Watchdog Zone", -1, false, ChangeRule::None);
    row("edt_h1", "QLineEdit", "GroupBox8", {99, 16, 198, 21}, "Gas Leakage Detector Alarm", 64, false, ChangeRule::None);
    row("Label37", "QLabel", "GroupBox8", {16, 24, 73, 13}, "1st 24Hrs Zone", -1, false, ChangeRule::None);
    row("edt_h2", "QLineEdit", "GroupBox8", {387, 16, 198, 21}, "Smoke Detector Alarm", 64, false, ChangeRule::None);
    row("Label38", "QLabel", "GroupBox8", {304, 24, 77, 13}, "2nd 24Hrs Zone", -1, false, ChangeRule::None);
    row("edt_h3", "QLineEdit", "GroupBox8", {680, 16, 193, 21}, "Water Flood Detector Alarm", 64, false, ChangeRule::None);
    row("Label39", "QLabel", "GroupBox8", {600, 24, 74, 13}, "3rd 24Hrs Zone", -1, false, ChangeRule::None);
    row("edt_m1", "QLineEdit", "GroupBox9", {96, 16, 201, 21}, "Panic Button 1 asking for help!", 64, false, ChangeRule::None);
    row("Label40", "QLabel", "GroupBox9", {8, 24, 78, 13}, "1st Panic Button", -1, false, ChangeRule::None);
    row("edt_m2", "QLineEdit", "GroupBox9", {388, 16, 197, 21}, "Panic Button 2 asking for help!", 64, false, ChangeRule::None);
    row("Label41", "QLabel", "GroupBox9", {304, 24, 82, 13}, "2nd Panic Button", -1, false, ChangeRule::None);
    row("edt_m3", "QLineEdit", "GroupBox9", {680, 16, 193, 21}, "Panic Button 3 asking for help!", 64, false, ChangeRule::None);
    row("Label42", "QLabel", "GroupBox9", {592, 24, 79, 13}, "3rd Panic Button", -1, false, ChangeRule::None);
    row("edt_d1", "QLineEdit", "GroupBox10", {240, 16, 201, 21}, "AC Power Goes off for 30minutes.", 64, false, ChangeRule::None);
    row("Label43", "QLabel", "GroupBox10", {8, 24, 222, 13}, "When AC power Goes off more than 30minutes", -1, false, ChangeRule::None);
    row("edt_d2", "QLineEdit", "GroupBox10", {352, 40, 201, 21}, "AC Power Goes on now.", 64, false, ChangeRule::None);
    row("Label44", "QLabel", "GroupBox10", {8, 40, 332, 13}, "When AC Power goes on(Goes off more than 30minutes then goes on)", -1, false, ChangeRule::None);
    row("edt_d3", "QLineEdit", "GroupBox10", {680, 8, 191, 21}, "Backup battery with low battery now!", 64, false, ChangeRule::None);
    row("Label45", "QLabel", "GroupBox10", {512, 16, 159, 13}, "Backup Battery Low Voltage Alert", -1, false, ChangeRule::None);
    row("edt_r1", "QLineEdit", "GroupBox11", {112, 16, 265, 21}, "Panic Button asking for help!", 64, false, ChangeRule::None);
    row("Label46", "QLabel", "GroupBox11", {8, 24, 97, 13}, "Big Red SOS Button", -1, false, ChangeRule::None);
    row("edt_r2", "QLineEdit", "GroupBox11", {576, 16, 265, 21}, "Talvimo is working well.", 64, false, ChangeRule::None);
    row("Label47", "QLabel", "GroupBox11", {464, 24, 101, 13}, "Self-Checking Report", -1, false, ChangeRule::None);
    // The password edit takes four characters, refuses letters and has no clamp, so typing "999"
    // leaves "999".
    row("edt_mm", "QLineEdit", "GroupBox2", {354, 10, 31, 21}, "8062", 4, true, ChangeRule::None);
    // The timer hour and minute edits take two characters. They are clamped by the Hour or Minute
    // rule and start at "00".
    row("edt_gkh1", "QLineEdit", "GroupBox2", {307, 68, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gkf1", "QLineEdit", "GroupBox2", {341, 68, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_gjh1", "QLineEdit", "GroupBox2", {420, 67, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gjf1", "QLineEdit", "GroupBox2", {454, 67, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_gkh2", "QLineEdit", "GroupBox2", {307, 92, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gkf2", "QLineEdit", "GroupBox2", {341, 92, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_gjh2", "QLineEdit", "GroupBox2", {420, 91, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gjf2", "QLineEdit", "GroupBox2", {454, 91, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_gkh3", "QLineEdit", "GroupBox2", {308, 114, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gkf3", "QLineEdit", "GroupBox2", {342, 114, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_gjh3", "QLineEdit", "GroupBox2", {421, 113, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gjf3", "QLineEdit", "GroupBox2", {455, 113, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_gkh4", "QLineEdit", "GroupBox2", {309, 136, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gkf4", "QLineEdit", "GroupBox2", {343, 136, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_gjh4", "QLineEdit", "GroupBox2", {422, 135, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_gjf4", "QLineEdit", "GroupBox2", {456, 135, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_dsh1", "QLineEdit", "GroupBox2", {50, 68, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_dsf1", "QLineEdit", "GroupBox2", {84, 68, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_dsh2", "QLineEdit", "GroupBox2", {50, 92, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_dsf2", "QLineEdit", "GroupBox2", {84, 92, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_dsh3", "QLineEdit", "GroupBox2", {51, 114, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_dsf3", "QLineEdit", "GroupBox2", {85, 114, 25, 21}, "00", 2, true, ChangeRule::Minute);
    row("edt_dsh4", "QLineEdit", "GroupBox2", {52, 136, 25, 21}, "00", 2, true, ChangeRule::Hour);
    row("edt_dsf4", "QLineEdit", "GroupBox2", {86, 136, 25, 21}, "00", 2, true, ChangeRule::Minute);
    // The self-check gap takes three characters, so "999" fits whole and the Interval rule brings
    // it down to "240".
    row("edt_xjsj", "QLineEdit", "GroupBox2", {130, 11, 29, 21}, "24", 3, true, ChangeRule::Interval);
    row("Label27", "QLabel", "GroupBox2", {8, 15, 121, 13}, "Self-Checking Time Gap", -1, false, ChangeRule::None);
    row("Label28", "QLabel", "GroupBox2", {163, 13, 94, 13}, "Hours(0-240Hours)", -1, false, ChangeRule::None);
    row("Label10", "QLabel", "GroupBox2", {296, 16, 52, 13}, "Password", -1, false, ChangeRule::None);
    row("Label50", "QLabel", "GroupBox2", {400, 16, 39, 13}, "(4 digits)", -1, false, ChangeRule::None);
    row("Label48", "QLabel", "GroupBox2", {8, 40, 104, 13}, "Medicine Alert Timers:", -1, false, ChangeRule::None);
    row("Label55", "QLabel", "GroupBox2", {48, 56, 58, 13}, "Hour Minute", -1, false, ChangeRule::None);
    row("Label23", "QLabel", "GroupBox2", {8, 70, 41, 13}, "Timer 1", -1, false, ChangeRule::None);
    row("Label24", "QLabel", "GroupBox2", {10, 96, 39, 13}, "Timer 2", -1, false, ChangeRule::None);
    row("Label25", "QLabel", "GroupBox2", {11, 117, 38, 13}, "Timer 3", -1, false, ChangeRule::None);
    row("Label26", "QLabel", "GroupBox2", {8, 139, 41, 13}, "Timer  4", -1, false, ChangeRule::None);
    row("Label49", "QLabel", "GroupBox2", {144, 40, 145, 13}, "Watchdog Zone Time Preset:", -1, false, ChangeRule::None);
    row("Label30", "QLabel", "GroupBox2", {312, 40, 48, 13}, "Start Time", -1, false, ChangeRule::None);
    row("Label31", "QLabel", "GroupBox2", {424, 40, 45, 13}, "End Time", -1, false, ChangeRule::None);
    row("Label56", "QLabel", "GroupBox2", {304, 56, 64, 13}, "Hour   Minute", -1, false, ChangeRule::None);
    row("Label57", "QLabel", "GroupBox2", {424, 56, 58, 17}, "Hour Minute", -1, false, ChangeRule::None);
    row("Label15", "QLabel", "GroupBox2", {167, 72, 122, 13}, "1st  Watchdog ZoneTime", -1, false, ChangeRule::None);
    row("Label17", "QLabel", "GroupBox2", {167, 96, 130, 13}, "2nd Watchdog Zone Time", -1, false, ChangeRule::None);
    row("Label19", "QLabel", "GroupBox2", {168, 118, 129, 13}, "3rd Watchdog Zone Time", -1, false, ChangeRule::None);
    row("Label21", "QLabel", "GroupBox2", {169, 140, 128, 13}, "4th Watchdog Zone Time", -1, false, ChangeRule::None);
    row("Label16", "QLabel", "GroupBox2", {386, 70, 15, 13}, "---", -1, false, ChangeRule::None);
    row("Label18", "QLabel", "GroupBox2", {386, 94, 15, 13}, "---", -1, false, ChangeRule::None);
    row("Label20", "QLabel", "GroupBox2", {387, 116, 14, 13}, "---", -1, false, ChangeRule::None);
    row("Label22", "QLabel", "GroupBox2", {388, 138, 13, 13}, "---", -1, false, ChangeRule::None);
    // The lamps are placed relative to MYSbar. displayScale adds the bar's y of 665 to s_com's
    // place to find the lamp's middle in the window.
    row("s_com", "TLamp", "MYSbar", {149, 6, 15, 15}, "", -1, false, ChangeRule::None);
    row("s_status", "TLamp", "MYSbar", {270, 7, 15, 15}, "", -1, false, ChangeRule::None);
    // clang-format on
}

// Runs one stored control through its checks: class, parent, place, caption, focus and visibility.
// For line edits it goes on to the model link, the length limit, the key filter and the change
// rule, in that order, since each step types over the text the step before it left.
void TestWindowLayout::storedLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, keyFilter);
    QFETCH(ChangeRule, rule);

    // findChild searches the whole tree by object name. A control that has been renamed fails
    // here, before any other check.
    auto *widget = m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->metaObject()->className(), className);
    // Only the direct parent is compared, so an edit moved into a different group box fails even
    // if it stays at the same place on screen.
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // Worked example: Label2, stored at (210, 17) with size 63 x 17, passes at 70 x 17 but fails
    // at 60 x 17 or if it moves to (209, 17).
    if (mayGrow(widget)) {
        QCOMPARE(widget->pos(), place.topLeft());
        QVERIFY2(widget->width() >= place.width() && widget->height() >= place.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(widget->width()).arg(widget->height())));
    } else {
        QCOMPARE(widget->geometry(), place);
    }
    QCOMPARE(caption(widget), text);
    // Labels must not take focus, or Tab would stop on them and tabOrder would see extra names.
    if (qobject_cast<QLabel *>(widget))
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    // isHidden reflects an explicit hide and, unlike isVisible, does not depend on the window
    // having been shown, which it has not been here.
    QCOMPARE(widget->isHidden(), name == u"btn_closec");

    auto *edit = qobject_cast<QLineEdit *>(widget);
    // Every QLineEdit row has a positive limit and every other row has -1. The editable combo's
    // inner line edit is never looked up here, because its row names the combo.
    QCOMPARE(edit != nullptr, limit > 0);
    if (!edit)
        return;
    // fieldIndex maps the object name to the model's field. A negative index means the edit has no
    // field behind it.
    talvimo::FieldModel &fields = m_window->engine().fields();
    const int field = talvimo::fieldIndex(name);
    QVERIFY(field >= 0);
    QCOMPARE(fields.text(field), text); // the model starts where the form does
    edit->setFocus();

    // The limit: from one short of it, the first character is taken, the next refused.
    const QChar typed = keyFilter ? u'1' : u'a';
    // Filtered edits are typed with '1' because a letter would be refused before the limit could
    // be tested. Setting the model's text must show up in the edit, with the cursor at the end, so
    // that the clicks append. For limit 20 there are 19 ones, then "11" is typed and only the
    // first is taken, leaving 20 ones.
    fields.setText(field, QString(limit - 1, typed));
    QTest::keyClicks(edit, QString(2, typed));
    QCOMPARE(edit->text(), QString(limit, typed));

    // The key filter refuses a letter, over the whole text selected.
    edit->selectAll();
    // With everything selected, an accepted "x" replaces the whole text. A refused "x" leaves the
    // 20 (or 2, 3 or 4) typed characters unchanged.
    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(edit->text(), keyFilter ? QString(limit, typed) : QStringLiteral("x"));

    // The change rule brings a typed number down to its bound.
    const QString big = QStringLiteral("999").left(limit);
    edit->selectAll();
    QTest::keyClicks(edit, big);
    const QString bound = upperBoundText(rule);
    // Worked example: an Hour edit typed "99" must read "24", a Minute edit "59", and edt_xjsj
    // "999" must read "240". Rule None keeps "99" or "999".
    QCOMPARE(edit->text(), bound.isEmpty() ? big : bound);
    // The edit's final text must have reached the model as well, which checks the link from form
    // to model after checking model to form above.
    QCOMPARE(fields.text(field), edit->text());
}

// The same cycle is walked in both directions.
void TestWindowLayout::tabOrder_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

void TestWindowLayout::tabOrder()
{
    QFETCH(bool, backwards);
    // Lists the 62 focusable controls in Tab order, then cbox_com again, so the last press must
    // wrap back to the start. Because the list begins and ends with the same widget, reversing it
    // gives the Shift+Tab order: cbox_com, then CheckBox3, and so on back to cbox_com.
    QStringList expected = {
        "cbox_com",  "btn_down",  "btn_save",  "btn_read",  "btn_load",  "btn_stop",
        "edt_own",   "edt_key1",  "edt_key2",  "edt_key3",  "edt_gsms1", "edt_gsms2",
        "edt_gsms3", "edt_call1", "edt_call2", "edt_call3", "edt_call4", "edt_call5",
        "edt_wdt1",  "edt_wdt2",  "edt_wdt3",  "edt_wdt4",  "edt_h1",    "edt_h2",
        "edt_h3",    "edt_m1",    "edt_m2",    "edt_m3",    "edt_d1",    "edt_d2",
        "edt_d3",    "edt_r1",    "edt_r2",    "edt_mm",    "edt_gkh1",  "edt_gkf1",
        "edt_gjh1",  "edt_gjf1",  "edt_gkh2",  "edt_gkf2",  "edt_gjh2",  "edt_gjf2",
        "edt_gkh3",  "edt_gkf3",  "edt_gjh3",  "edt_gjf3",  "edt_gkh4",  "edt_gkf4",
        "edt_gjh4",  "edt_gjf4",  "edt_dsh1",  "edt_dsf1",  "edt_dsh2",  "edt_dsf2",
        "edt_dsh3",  "edt_dsf3",  "edt_dsh4",  "edt_dsf4",  "edt_xjsj",  "CheckBox1",
        "CheckBox2", "CheckBox3", "cbox_com"}; // and round again
    if (backwards)
        std::reverse(expected.begin(), expected.end());

    // Keyboard focus is only given out in the active window, so the test waits for activation
    // rather than just exposure.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    // The editable port selector's line edit stands for the selector itself.
    auto focused = [] {
        // Maps the focused widget to the name that is expected. An empty name marks "nothing
        // focused" and shows up as a mismatch in the list comparison.
        QWidget *widget = QApplication::focusWidget();
        if (widget && qobject_cast<QComboBox *>(widget->parentWidget()))
            widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    };
    // The starting focus is recorded before any key press. Each of the 62 presses then adds one
    // name, giving 63 names to compare with the 63 expected.
    QStringList visited{focused()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        // The key goes to whichever widget holds focus now, so the Tab handling under test is the
        // same one a user's key press would reach.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        visited << focused();
    }
    QCOMPARE(visited, expected);
}

// Each row pairs a group box with its title as it should read: the "&&" of the stored title turned
// into a single "&".
void TestWindowLayout::ampersandShowsOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("GroupBox8")
        << "GroupBox8"
        << "24Hrs Zones SMS Alert Message Contents: For monitoring Living "
           "Environment, like gas leakage, water leakage, smoke& fire events.";
    QTest::newRow("GroupBox11")
        << "GroupBox11"
        << "Big Red SOS Button & Self-Checking Report SMS Alert Message Contents";
}

void TestWindowLayout::ampersandShowsOnce()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    auto *box = m_window->findChild<QGroupBox *>(name);
    QVERIFY(box);
    // A doubled ampersand is an escaped one: no mnemonic, one "&" on screen.
    QVERIFY(QKeySequence::mnemonic(box->title()).isEmpty());
    // The accessibility name is the title as presented, with escapes resolved. Comparing it with
    // the single-"&" text checks what the user actually reads.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), shown);
}

void TestWindowLayout::fixedWindow()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frm_mset"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Talvimo Configurator Ver1.00"));
    const Qt::WindowFlags flags = m_window->windowFlags();
    // With CustomizeWindowHint set, the platform shows only the buttons that are asked for, so the
    // maximize button stays away even though it is a default hint.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint)); // only the hints below
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes fix the client area at 900 x 690, so the window cannot be
    // resized.
    QCOMPARE(m_window->minimumSize(), QSize(900, 690));
    QCOMPARE(m_window->maximumSize(), QSize(900, 690));

    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->size(), QSize(900, 690));
    // Centred on the screen, give or take the frame the platform puts around the window.
    const QRect screen = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    // The frame adds the platform's decorations around the 900 x 690 client area. Worked example:
    // a 916 x 729 frame gives max(16, 39) + 1 = 40 pixels of tolerance for each axis of the
    // centre.
    const int slack = std::max(frame.width() - 900, frame.height() - 690) + 1;
    QVERIFY(qAbs(frame.center().x() - screen.center().x()) <= slack);
    QVERIFY(qAbs(frame.center().y() - screen.center().y()) <= slack);
    // The keyboard starts in the port selector.
    QWidget *focus = m_window->focusWidget();
    QVERIFY(focus);
    // Focus in the editable selector lands in its inner line edit, so the check climbs one level
    // when the parent is cbox_com.
    if (focus->parentWidget() && focus->parentWidget()->objectName() == u"cbox_com")
        focus = focus->parentWidget();
    QCOMPARE(focus->objectName(), QStringLiteral("cbox_com"));
}

// Checks the banner's own font, colour, alignment and frame, then the 11-pixel font that every
// other widget shown in the window carries.
void TestWindowLayout::fonts()
{
    auto *banner = m_window->findChild<QLabel *>(QStringLiteral("Panel1"));
    QVERIFY(banner);
    QCOMPARE(banner->font().pixelSize(), 15);
    QCOMPARE(banner->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(banner->alignment(), Qt::AlignCenter);
    // Box with a sunken shadow: a lowered outer and a raised inner bevel.
    QCOMPARE(banner->frameShape(), QFrame::Box);
    QCOMPARE(banner->frameShadow(), QFrame::Sunken);

    // As the user sees it: a style sheet polishes the widgets when they are shown.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // findChildren is recursive. The window() test leaves out children that live in a top-level
    // window of their own, such as a combo's popup list, because they are not drawn in this
    // window.
    for (QWidget *widget : m_window->findChildren<QWidget *>()) {
        if (widget != banner && widget->window() == m_window.get())
            QVERIFY2(widget->font().pixelSize() == 11,
                     qPrintable(QStringLiteral("%1 %2 in %3")
                                    .arg(widget->metaObject()->className(), widget->objectName(),
                                         widget->parentWidget()->objectName())));
    }
    // The family is checked only where it is installed. On other machines the font falls back to
    // another family, and only the pixel size above is held to.
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        QCOMPARE(QFontInfo(m_window->font()).family(), QStringLiteral("MS Sans Serif"));
}

// With whatever fonts the machine has (the test also runs with DejaVu alone), every
// caption the window shows fits the room it is drawn in.
void TestWindowLayout::captionSizeIsTheLabelsOwn()
{
    // The fitting works a label's size out itself, with the label's fonts as they end up
    // (some condensed): it must be the label's own size hint, or captions are cut.
    int worked = 0;
    // captionSizeHint returns an invalid size for labels it does not handle. Those are skipped,
    // and any valid result must equal the label's own sizeHint exactly.
    for (QLabel *label : m_window->findChildren<QLabel *>()) {
        const QSize own = captionSizeHint(label);
        if (!own.isValid())
            continue;
        ++worked;
        QCOMPARE(own, label->sizeHint());
    }
    // The threshold of 50 makes sure the short path is really taken for most labels, so the
    // equality checks above are not passing on an empty loop.
    QVERIFY2(worked >= 50, "plain captions take the short way");
    // Not for the labels it does not know.
    QLabel rich(QStringLiteral("<b>rich</b>"));
    QVERIFY(!captionSizeHint(&rich).isValid());
    QLabel wrapped(QStringLiteral("wrapped"));
    wrapped.setWordWrap(true);
    QVERIFY(!captionSizeHint(&wrapped).isValid());
    // A framed label with a margin is handled, and the frame and margin must be counted the same
    // way sizeHint counts them.
    QLabel framed(QStringLiteral("framed, with a margin"));
    framed.setFrameShape(QFrame::Box);
    framed.setMargin(3);
    QCOMPARE(captionSizeHint(&framed), framed.sizeHint());
}

void TestWindowLayout::captionsShowWhole()
{
    // Runs the fitting checks in the default language, on the window that init built.
    captionsFit(*m_window);
}

void TestWindowLayout::captionsShowWholeInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    // One row for each shipped language, with the language code as the row tag.
    for (const QString &language : talvimo::shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The captions in every shipped language, fitted the same way: a translation longer than
// the English must still show whole where the form places it.
void TestWindowLayout::captionsShowWholeInEachLanguage()
{
    QFETCH(QString, language);
    // useLanguage returns the language it ended up choosing, so a language that fails to load
    // shows up as a mismatch here.
    QCOMPARE(talvimo::useLanguage(language), language);
    // The guard switches back to English when the function ends, including the early return of a
    // failed check, so later tests build their windows in English.
    const auto english = qScopeGuard([] { talvimo::useLanguage(QStringLiteral("en")); });
    // The window is built after the switch so that its captions are set translated from the start.
    // m_window, built by init before the switch, is not the window checked here.
    Tfrm_mset window;
    // The window speaks the language: its captions are not the English ones.
    auto *save = window.findChild<QPushButton *>(QStringLiteral("btn_down"));
    QVERIFY(save);
    // If btn_down still read the English text, the fitting below would only retest the English
    // captions.
    QVERIFY2(save->text() != u"Save Settings", qPrintable(save->text()));
    captionsFit(window);
}

// Shows the window and collects every visible label or button whose caption is wider than the room
// it is drawn in, or whose room runs past the window's right edge.
void TestWindowLayout::captionsFit(Tfrm_mset &window)
{
    // Waiting for exposure lets the style sheet polish the widgets, so the fonts measured are the
    // ones drawn.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the width is checked. Worked example: a room 120 wide that starts at x = 800 in the
    // window ends at 919, which is not below 900, so the caption counts as cut even if its text is
    // only 100 pixels wide.
    auto fits = [](const QWidget *widget, const QString &text, const QRect &room) {
        const int needed = widget->fontMetrics().horizontalAdvance(text);
        // Pixels do not leave the window either.
        const QRect inWindow(widget->mapTo(widget->window(), room.topLeft()), room.size());
        return needed <= room.width() && inWindow.right() < widget->window()->width();
    };
    // Every caption that does not fit is named, not just the first.
    QStringList cut;
    // contentsRect leaves out the label's frame and margin, which is the width its text is laid
    // out in.
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (label->isVisible() && !fits(label, label->text(), label->contentsRect()))
            cut << label->objectName() + u' ' + label->text();
    }
    // Buttons that are hidden or have no caption are skipped, which leaves out btn_closec.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool check = qobject_cast<QCheckBox *>(button);
        // The style's content rectangle leaves out a check box's indicator and a push button's
        // bevel, so the text is measured against the space actually left for it.
        const QRect room = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
        // The "&" markers are removed before measuring because they are not drawn. remove works on
        // the copy that text() returned, so the button's own text is not changed.
        if (!fits(button, button->text().remove(u'&'), room))
            cut << button->objectName() + u' ' + button->text();
    }
    // The message joins every cut caption, as object name and text, so one run reports all of
    // them.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// Each row gives the widest value a short field has to show: the selector's start port, the
// four-digit password, and the upper bounds that the change rules clamp to.
void TestWindowLayout::shortFieldsShowWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("port selector") << "cbox_com"
                                   << "com1";
    QTest::newRow("password") << "edt_mm"
                              << "8062";
    QTest::newRow("hour") << "edt_gkh1"
                          << "24";
    QTest::newRow("minute") << "edt_dsf4"
                            << "59";
    QTest::newRow("interval") << "edt_xjsj"
                              << "240";
}

void TestWindowLayout::shortFieldsShowWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    auto *edit = m_window->findChild<QLineEdit *>(name);
    // An editable combo has no QLineEdit child under its own name, so the combo's inner edit is
    // used and the text is set through the combo. Plain edits are set through the model instead,
    // which also checks that a model value reaches the form.
    if (auto *combo = m_window->findChild<QComboBox *>(name)) {
        edit = combo->lineEdit();
        combo->setCurrentText(text);
    } else {
        QVERIFY(edit);
        m_window->engine().fields().setText(talvimo::fieldIndex(name), text);
    }
    QCOMPARE(edit->text(), text);
    // The text stands whole inside the edit's own margins: nothing scrolled out of sight.
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The frame width is filled in as QLineEdit does when it paints, so the style returns the same
    // contents rectangle that the edit draws its text in.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    // Subtracting the QMargins shrinks the rectangle by the edit's text margins on every side.
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit) -
        edit->textMargins();
    // Worked example: contents 19 pixels wide leave 15 pixels for the text.
    const int room = contents.width() - 2 * 2; // QLineEdit's own margin on each side
    const int needed = edit->fontMetrics().horizontalAdvance(text);
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(room)));
    // The fit above is measured in the edit's font, so that font has to be the 11-pixel one used
    // everywhere else in the window.
    QCOMPARE(edit->font().pixelSize(), 11);
}

// Checks the selector's list, its start value, and the link to the model in both directions.
void TestWindowLayout::portSelector()
{
    auto *combo = m_window->findChild<QComboBox *>(QStringLiteral("cbox_com"));
    QVERIFY(combo);
    QVERIFY(combo->isEditable());
    // The specified five first; after them, once the list has opened, the machine's ports.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    // Items after the first five must name paths that exist on this machine.
    QCOMPARE(items.mid(0, 5), QStringList({"com1", "com2", "com3", "com4", "com5"}));
    for (const QString &item : items.mid(5))
        QVERIFY2(QFileInfo::exists(item), qPrintable(item));
    QCOMPARE(combo->currentText(), QStringLiteral("com1"));
    // The count is taken before typing, so the check below can see that committing a typed name
    // adds no item to the list.
    const int listed = combo->count();

    // Any typed name is taken, and the list stays as it is.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("/dev/ttyUSB7"));
    // Return commits the typed name. The currentText and count checks that follow show what
    // committing does.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo->currentText(), QStringLiteral("/dev/ttyUSB7"));
    // The committed name must reach the model's port name unchanged.
    QCOMPARE(m_window->engine().fields().portName(), QStringLiteral("/dev/ttyUSB7"));
    QCOMPARE(combo->count(), listed);

    // A name set by the engine (a loaded profile) shows as it is.
    m_window->engine().fields().setPortName(QStringLiteral(" com7 "));
    QCOMPARE(combo->currentText(), QStringLiteral(" com7 "));
}

// Each row names one display scale. Only the row that matches the scale the process runs at does
// any checking.
void TestWindowLayout::displayScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

// The display scale the test runs at (QT_SCALE_FACTOR; a test entry of its own runs the
// layout checks at each): every place stays in its 96-dpi units, drawn at the scale, and
// the pictures have the pixels for it.
void TestWindowLayout::displayScale()
{
    QFETCH(double, scale);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The window's device pixel ratio is the scale that is really in use. Rows for other scales
    // skip, so each QT_SCALE_FACTOR run checks exactly one row.
    const qreal actual = m_window->devicePixelRatio();
    if (!qFuzzyCompare(actual, scale))
        QSKIP(qPrintable(QStringLiteral("the display is at %1: the entry with QT_SCALE_FACTOR=%2 "
                                        "checks this one")
                             .arg(actual)
                             .arg(scale)));

    // Drawn whole at the scale: the window's picture has its pixels, 900 x 690 times it.
    const QPixmap shot = m_window->grab();
    QCOMPARE(shot.devicePixelRatio(), scale);
    // Worked example: at 1.25, 900 x 690 gives 1125 x 862.5, which toSize rounds to 1125 x 863.
    QCOMPARE(shot.size(), (QSizeF(900, 690) * scale).toSize());
    // Every control keeps its place in proportion (storedLayout checks the places in 96-dpi
    // units at this scale): in the picture, the port lamp's red stands at its stored
    // middle times the scale, and the window's face just left of the lamp.
    const QImage image = shot.toImage();
    // s_com sits at (149, 6) in the status bar, which sits at y = 665. Adding half of 15 gives
    // (156.5, 678.5). At 1.5 this becomes (234.75, 1017.75), read at pixel (235, 1018).
    const QPointF lampMiddle(149 + 7.5, 665 + 6 + 7.5);
    QCOMPARE(QColor(image.pixel((lampMiddle * scale).toPoint())), QColor(255, 0, 0));
    // Twelve units to the left, at x = 144.5, lies before the lamp's left edge at 149, so that
    // pixel must not be full red: either its red is below 255 or its green is above 0.
    QVERIFY(QColor(image.pixel(((lampMiddle - QPointF(12, 0)) * scale).toPoint())).red() < 255 ||
            QColor(image.pixel(((lampMiddle - QPointF(12, 0)) * scale).toPoint())).green() > 0);
    // The lamps are drawn at the display's pixels, not enlarged: round and sharp.
    for (const char *name : {"s_com", "s_status"}) {
        auto *lamp = m_window->findChild<TLamp *>(QLatin1StringView(name));
        QVERIFY(lamp);
        const QPixmap picture = lamp->grab();
        QCOMPARE(picture.devicePixelRatio(), scale);
        // Worked example: at 2.0 each lamp is 30 x 30 pixels. At 1.25, 18.75 rounds to 19 x 19.
        QCOMPARE(picture.size(), (QSizeF(15, 15) * scale).toSize());
        // The fill reaches the middle, the corners stay clear.
        const QImage round = picture.toImage();
        // A red middle with a corner that is not red tells a round lamp apart from a filled
        // square.
        QCOMPARE(QColor(round.pixel(round.width() / 2, round.height() / 2)), QColor(255, 0, 0));
        QVERIFY(QColor(round.pixel(0, 0)) != QColor(255, 0, 0));
    }
    // The window's icon has a picture with the pixels the title bar asks for.
    int largest = 0;
    // Finds the widest size among the sizes the icon offers.
    for (const QSize &size : m_window->windowIcon().availableSizes())
        largest = std::max(largest, size.width());
    // Worked example: at 1.25 the icon needs a picture at least 40 wide, at 1.5 at least 48, and
    // at 2.0 at least 64.
    QVERIFY2(largest >= qCeil(32 * scale), qPrintable(QString::number(largest)));
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
