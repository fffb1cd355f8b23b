#pragma once

#include "ProfileDialog.h"
#include "link/SerialLink.h"
#include "transfer/Engine.h"
#include "transfer/SessionHost.h"

#include <QWidget>

namespace Ui {
class frm_mset;
}

class DeliveryMarks;
class FieldBinding;
class HalfWrittenGuard;
class PortSupport;
class TeamSync;
class ToolsMenu;
class WindowRecords;

// The configurator's one window, frm_mset. It shows the settings fields, the buttons and
// the status bar, and implements the engine's host: status text, lamps and information
// boxes. Everything the buttons do is the engine's; the handlers here only hand over.
// The helpers beside it each get the engine and the widgets they touch, and report back
// with signals; the window alone connects them.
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
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void applyBannerLook();
    // The information box, with why under its text.
    void showInformation(const QString &text, const QString &why);

    Ui::frm_mset *ui;
    talvimo::SerialLink mycom;
    talvimo::Engine m_engine;
    ProfileDialog opend;
    ProfileDialog SaveD;
    QString m_skinResource;
    FieldBinding *m_fields = nullptr;
    WindowRecords *m_records = nullptr;
    DeliveryMarks *m_marks = nullptr;
    ToolsMenu *m_tools = nullptr;
    PortSupport *m_ports = nullptr;
    HalfWrittenGuard *m_guard = nullptr;
    TeamSync *m_teamSync = nullptr;
};
