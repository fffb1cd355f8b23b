#pragma once

#include "link/SerialLink.h"
#include "settings/MemoryMap.h"
#include "transfer/Engine.h"
#include "transfer/SessionHost.h"

#include <QFileDialog>
#include <QSet>
#include <QWidget>
#include <array>

namespace Ui {
class frm_mset;
}

class DeliveryMarks;
class PortSupport;
class HalfWrittenGuard;
class QCheckBox;
class ToolsMenu;
class WindowRecords;
class QKeyEvent;
class QLineEdit;

// The configurator's one window, frm_mset. It shows the settings fields, the buttons and
// the status bar, mirrors the engine's field model both ways, and implements the engine's
// host: status text, lamps and information boxes. Everything the buttons do is the
// engine's; the handlers here only hand over.
class Tfrm_mset : public QWidget, public talvimo::SessionHost
{
    Q_OBJECT

public:
    // `skinResource` names the style sheet that FormCreate applies; a missing or empty one
    // leaves the plain look.
    explicit Tfrm_mset(const QString &skinResource = QStringLiteral(":/mxskn"),
                       QWidget *parent = nullptr);
    ~Tfrm_mset() override;

    talvimo::Engine &engine() { return m_engine; }
    ToolsMenu &toolsMenu() { return *m_tools; }
    // Load Profile without its dialog: the file's values into the fields, or a box saying
    // why the file is no profile, every field left as it was. True when loaded.
    bool loadProfile(const QString &fileName);
    PortSupport &portSupport() { return *m_ports; }
    WindowRecords &records() { return *m_records; }

    void ShowStatus(const QString &text) override;
    void setLamp(talvimo::Lamp lamp, talvimo::LampColor color) override;
    talvimo::LampColor lampColor(talvimo::Lamp lamp) const override;
    void ShowInformation(const QString &text) override;

public slots:
    void btn_downClick();
    void btn_loadClick();
    void btn_stopClick();
    void btn_closecClick();
    void btn_saveClick();
    void btn_readClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Change handlers of the hour, minute and interval edits; the field model applies the
    // range rule itself.
    void edt_gkh1Change();
    void edt_gjf1Change();
    void edt_xjsjChange();
    // Change handler of the telephone, message and password edits.
    void edt_textChange();

private:
    void FormCreate();
    void applyFonts();
    void setUpDialog(QFileDialog &dialog, QFileDialog::AcceptMode mode);
    // The information box, with why under its text.
    void showInformation(const QString &text, const QString &why);
    void wireFields();
    // The key filter of the telephone, password and number edits: true lets the key
    // through to `edit`.
    bool edt_key1KeyPress(const QLineEdit &edit, const QKeyEvent &key) const;
    // A change the user made in an edit: typing limits and filter, then the model.
    void editChanged(QObject *sender);
    // Runs the dialog from the name last chosen in it; the chosen name, or empty.
    static QString chooseFile(QFileDialog &dialog, QString &lastChosen);

    Ui::frm_mset *ui;
    talvimo::SerialLink mycom;
    talvimo::Engine m_engine;
    QFileDialog opend;
    QFileDialog SaveD;
    QString m_skinResource;
    QString m_lastOpened;
    QString m_lastSaved;
    std::array<QLineEdit *, talvimo::kFieldCount> m_edits{};
    std::array<QCheckBox *, talvimo::kFieldCount> m_checks{};
    QSet<const QObject *> m_keyFiltered;
    WindowRecords *m_records = nullptr;
    DeliveryMarks *m_marks = nullptr;
    ToolsMenu *m_tools = nullptr;
    PortSupport *m_ports = nullptr;
    QLineEdit *m_typingInto = nullptr; // the edit whose typing the model is taking
    HalfWrittenGuard *m_guard = nullptr;
};
