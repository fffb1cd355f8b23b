#include "umset.h"

#include "AccessibleNames.h"
#include "CaptionFit.h"
#include "DeliveryMarks.h"
#include "FieldBinding.h"
#include "HalfWrittenGuard.h"
#include "MYStatusBar.h"
#include "PortSupport.h"
#include "StatusNote.h"
#include "TeamMark.h"
#include "TeamRegisterDialog.h"
#include "TeamSync.h"
#include "ToolsMenu.h"
#include "TransferProgress.h"
#include "WindowFont.h"
#include "WindowIcon.h"
#include "WindowRecords.h"
#include "settings/Profile.h"
#include "transfer/UnitText.h"
#include "ui_umset.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <exception>

using talvimo::memoryMap;

// Outside any namespace: the macro declares the resource initialiser there.
static void initResources()
{
    Q_INIT_RESOURCE(talvimo_app); // the resources live in a static library
}

namespace {

// A handler never lets a failure escape into the event loop; it says in the log what
// went wrong, and where.
template<typename Handler> void guarded(const char *where, Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        qCritical("%s: %s", where, e.what());
    } catch (...) {
        qCritical("%s: an exception that is no std::exception", where);
    }
}

const QColor kBannerRed(255, 0, 0);

} // namespace

Tfrm_mset::Tfrm_mset(const QString &skinResource, QWidget *parent)
    : QWidget(parent), ui(new Ui::frm_mset), m_engine(*this, mycom),
      opend(*this, QFileDialog::AcceptOpen), SaveD(*this, QFileDialog::AcceptSave),
      m_skinResource(skinResource)
{
    initResources();
    // The window's font before its controls exist: each is made in it, rather than made in
    // the application's font and then changed, which costs a second layout of every text.
    setFont(windowFont(kWindowFontPixels));
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(900, 690);
    setWindowIcon(configuratorIcon());
    applyBannerLook();

    connect(ui->btn_down, &QPushButton::clicked, this, &Tfrm_mset::btn_downClick);
    connect(ui->btn_load, &QPushButton::clicked, this, &Tfrm_mset::btn_loadClick);
    connect(ui->btn_stop, &QPushButton::clicked, this, &Tfrm_mset::btn_stopClick);
    connect(ui->btn_closec, &QPushButton::clicked, this, &Tfrm_mset::btn_closecClick);
    connect(ui->btn_save, &QPushButton::clicked, this, &Tfrm_mset::btn_saveClick);
    connect(ui->btn_read, &QPushButton::clicked, this, &Tfrm_mset::btn_readClick);
    m_fields = new FieldBinding(m_engine.fields(), *this, *ui->cbox_com, this);
    m_records = new WindowRecords(*this, m_engine);
    connect(m_records, &WindowRecords::loadRequested, this, &Tfrm_mset::loadProfile);
    connect(m_records, &WindowRecords::problemRecorded, this, &Tfrm_mset::ShowStatus);
    m_tools = new ToolsMenu(*this, *m_records, m_engine.fields());
    m_ports = new PortSupport(m_engine, *ui->MYSbar, this);

    FormCreate();
    fitCaptions(this);
    // The password, time and interval boxes are made for their few digits: all show.
    const FieldBinding::Edits &edits = m_fields->edits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (const int limit = memoryMap()[i].typingLimit(); edits[i] && limit <= 4)
            fitEditText(edits[i], QString(limit, u'0'));
    }
    auto *note = new StatusNote(*ui->MYSbar);
    new TransferProgress(*ui->MYSbar, m_engine);
    m_marks = new DeliveryMarks(m_engine.fields(), edits, *note, this);
    m_guard = new HalfWrittenGuard(*this, m_engine, *note);
    m_teamSync = new TeamSync(this);
    new TeamMark(*ui->MYSbar, *m_teamSync);
    auto keepMarkFree = [this, note] {
        note->keepRightFree(m_teamSync->state().url.isEmpty() ? 0 : TeamMark::kWidth);
    };
    keepMarkFree();
    connect(m_teamSync, &TeamSync::stateChanged, note, keepMarkFree);
    connect(m_tools, &ToolsMenu::teamRegisterChosen, this, [this] {
        auto *dialog = new TeamRegisterDialog(*m_teamSync, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    // A transfer's event is in this laptop's register now (the keeper came first): it
    // goes to the team register at once when the server can be reached.
    connect(&m_records->recorder(), &talvimo::TransferRecorder::recorded, m_teamSync, [this] {
        m_teamSync->refresh();
        m_teamSync->syncNow();
    });
    nameForAccessibility(*this);

    if (const QScreen *screen = this->screen()) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    }
    ui->cbox_com->setFocus();
}

Tfrm_mset::~Tfrm_mset()
{
    // The marks follow the keyboard focus, which moves while the children go: they must
    // go first, before the note and the field model they report on.
    delete m_marks;
    m_engine.shutdown();
    delete ui;
}

void Tfrm_mset::applyBannerLook()
{
    ui->Panel1->setFont(windowFont(kBannerFontPixels));
    QPalette banner = ui->Panel1->palette();
    banner.setColor(QPalette::WindowText, kBannerRed);
    ui->Panel1->setPalette(banner);
}

void Tfrm_mset::FormCreate()
{
    // Any failure leaves the plain look, without a box.
    guarded(Q_FUNC_INFO, [this] {
        QFile skin(m_skinResource);
        if (m_skinResource.isEmpty() || !skin.open(QIODevice::ReadOnly))
            return;
        const QString sheet = QString::fromUtf8(skin.readAll());
        if (!sheet.trimmed().isEmpty())
            setStyleSheet(sheet);
    });
}

void Tfrm_mset::ShowStatus(const QString &text)
{
    // The engine's texts are the unit's English ones; the window shows them in its language.
    guarded(Q_FUNC_INFO, [&] {
        ui->MYSbar->setPanelText(TMYStatusBar::kMessagePanel, talvimo::unitText(text));
    });
}

void Tfrm_mset::setLamp(talvimo::Lamp lamp, talvimo::LampColor color)
{
    TLamp *shape = lamp == talvimo::Lamp::Port ? ui->s_com : ui->s_status;
    shape->setFillColor(QColor::fromRgb(QRgb(color)));
}

talvimo::LampColor Tfrm_mset::lampColor(talvimo::Lamp lamp) const
{
    const TLamp *shape = lamp == talvimo::Lamp::Port ? ui->s_com : ui->s_status;
    return talvimo::LampColor(shape->fillColor().rgb() & 0xFFFFFFu);
}

void Tfrm_mset::ShowInformation(const QString &text)
{
    showInformation(talvimo::unitText(text), QString());
}

void Tfrm_mset::showInformation(const QString &text, const QString &why)
{
    QMessageBox box(QMessageBox::Information, tr("Information"), text, QMessageBox::Ok, this);
    box.setInformativeText(why);
    box.exec();
}

void Tfrm_mset::btn_downClick()
{
    guarded(Q_FUNC_INFO, [this] {
        if (m_guard->mayInterrupt(HalfWrittenGuard::Action::Download))
            m_records->startDownload();
    });
}

void Tfrm_mset::btn_loadClick()
{
    guarded(Q_FUNC_INFO, [this] {
        if (m_guard->mayInterrupt(HalfWrittenGuard::Action::Upload))
            m_engine.session().startUpload();
    });
}

void Tfrm_mset::btn_stopClick()
{
    guarded(Q_FUNC_INFO, [this] { m_engine.session().stop(); });
}

void Tfrm_mset::btn_closecClick()
{
    guarded(Q_FUNC_INFO, [this] { m_engine.session().closeSequence(); });
}

void Tfrm_mset::btn_saveClick()
{
    guarded(Q_FUNC_INFO, [this] {
        const QString fileName = SaveD.choose();
        if (fileName.isEmpty())
            return;
        QString why;
        if (!talvimo::SaveProfile(m_engine.fields(), fileName, &why))
            showInformation(tr("Profile Not Saved"),
                            QDir::toNativeSeparators(fileName) + u'\n' + why);
        else
            m_records->profileUsed(fileName);
    });
}

void Tfrm_mset::btn_readClick()
{
    guarded(Q_FUNC_INFO, [this] {
        const QString fileName = opend.choose();
        if (!fileName.isEmpty())
            loadProfile(fileName);
    });
}

bool Tfrm_mset::loadProfile(const QString &fileName)
{
    QString why;
    if (!talvimo::LoadProfile(m_engine.fields(), fileName, &why)) {
        // A file that is no profile leaves every field as it was, and says why.
        showInformation(tr("Profile Not Loaded"), QDir::toNativeSeparators(fileName) + u'\n' + why);
        return false;
    }
    m_records->profileUsed(fileName);
    return true;
}

void Tfrm_mset::closeEvent(QCloseEvent *event)
{
    if (!m_guard->mayInterrupt(HalfWrittenGuard::Action::Close)) {
        event->ignore();
        return;
    }
    // No timer may tick and no port stay open once the window goes.
    m_engine.shutdown();
    QWidget::closeEvent(event);
}
