#include "umset.h"

#include "AccessibleNames.h"
#include "CaptionFit.h"
#include "DeliveryMarks.h"
#include "DialogPopups.h"
#include "HalfWrittenGuard.h"
#include "PortSupport.h"
#include "StatusNote.h"
#include "ToolsMenu.h"
#include "TransferProgress.h"
#include "TypedInput.h"
#include "WindowFont.h"
#include "WindowRecords.h"
#include "settings/InputRules.h"
#include "settings/Profile.h"
#include "ui_umset.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <exception>

using talvimo::FieldKind;
using talvimo::memoryMap;

// Outside any namespace: the macro declares the resource initialiser there.
static void initResources()
{
    Q_INIT_RESOURCE(talvimo_app); // the resources live in a static library
}

namespace {

// A handler never lets a failure escape into the event loop.
template<typename Handler> void guarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &) {
    } catch (...) {
    }
}

constexpr int kStatusPanel = 5;
const QColor kBannerRed(255, 0, 0);

} // namespace

Tfrm_mset::Tfrm_mset(const QString &skinResource, QWidget *parent)
    : QWidget(parent), ui(new Ui::frm_mset), m_engine(*this, mycom), opend(this), SaveD(this),
      m_skinResource(skinResource)
{
    initResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(900, 690);
    QIcon icon(QStringLiteral(":/icons/talvimo.png"));
    icon.addFile(QStringLiteral(":/icons/talvimo-16.png"));
    setWindowIcon(icon);
    applyFonts();

    setUpDialog(opend, QFileDialog::AcceptOpen);
    setUpDialog(SaveD, QFileDialog::AcceptSave);

    connect(ui->btn_down, &QPushButton::clicked, this, &Tfrm_mset::btn_downClick);
    connect(ui->btn_load, &QPushButton::clicked, this, &Tfrm_mset::btn_loadClick);
    connect(ui->btn_stop, &QPushButton::clicked, this, &Tfrm_mset::btn_stopClick);
    connect(ui->btn_closec, &QPushButton::clicked, this, &Tfrm_mset::btn_closecClick);
    connect(ui->btn_save, &QPushButton::clicked, this, &Tfrm_mset::btn_saveClick);
    connect(ui->btn_read, &QPushButton::clicked, this, &Tfrm_mset::btn_readClick);
    wireFields();
    m_records = new WindowRecords(*this);
    m_tools = new ToolsMenu(*this);
    m_ports = new PortSupport(m_engine, *ui->MYSbar, kStatusPanel, this);

    FormCreate();
    fitCaptions(this);
    // The password, time and interval boxes are made for their few digits: all show.
    for (std::size_t i = 0; i < m_edits.size(); ++i) {
        if (const int limit = memoryMap()[i].typingLimit(); m_edits[i] && limit <= 4)
            fitEditText(m_edits[i], QString(limit, u'0'));
    }
    auto *note = new StatusNote(*ui->MYSbar);
    new TransferProgress(*ui->MYSbar, m_engine);
    m_marks = new DeliveryMarks(m_engine.fields(), m_edits, *note, this);
    m_guard = new HalfWrittenGuard(*this, m_engine, *note);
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

void Tfrm_mset::applyFonts()
{
    setFont(windowFont(kWindowFontPixels));
    ui->Panel1->setFont(windowFont(kBannerFontPixels));
    QPalette banner = ui->Panel1->palette();
    banner.setColor(QPalette::WindowText, kBannerRed);
    ui->Panel1->setPalette(banner);
}

void Tfrm_mset::setUpDialog(QFileDialog &dialog, QFileDialog::AcceptMode mode)
{
    dialog.setAcceptMode(mode);
    // Qt's own dialog everywhere: the same look and the same options on every platform.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(QFileDialog::AnyFile); // the chosen file need not exist
    dialog.setNameFilter(QStringLiteral("Settings file(*.sf)"));
    dialog.setDefaultSuffix(QStringLiteral("sf"));
    // No places bar beside the file list.
    dialog.setSidebarUrls({});
    if (QWidget *sidebar = dialog.findChild<QWidget *>(QStringLiteral("sidebar")))
        sidebar->hide();
    closePopupsWhenFinished(dialog);
}

void Tfrm_mset::wireFields()
{
    talvimo::FieldModel &fields = m_engine.fields();
    for (int i = 0; i < talvimo::kFieldCount; ++i) {
        const talvimo::FieldDescriptor &field = memoryMap()[std::size_t(i)];
        const QString name = QString::fromLatin1(field.name);
        if (field.kind() == FieldKind::Flag) {
            QCheckBox *box = findChild<QCheckBox *>(name);
            Q_ASSERT(box);
            if (!box)
                continue;
            m_checks[std::size_t(i)] = box;
            box->setChecked(fields.checked(i));
            connect(box, &QCheckBox::toggled, this,
                    [&fields, i](bool on) { fields.setChecked(i, on); });
            continue;
        }
        QLineEdit *edit = findChild<QLineEdit *>(name);
        Q_ASSERT(edit);
        if (!edit)
            continue;
        m_edits[std::size_t(i)] = edit;
        edit->setText(fields.text(i));
        edit->setCursorPosition(0);
        if (field.digitsOnly()) {
            m_keyFiltered.insert(edit);
            edit->installEventFilter(this);
        }
        switch (field.rule) {
        case talvimo::ChangeRule::Hour:
            connect(edit, &QLineEdit::textEdited, this, &Tfrm_mset::edt_gkh1Change);
            break;
        case talvimo::ChangeRule::Minute:
            connect(edit, &QLineEdit::textEdited, this, &Tfrm_mset::edt_gjf1Change);
            break;
        case talvimo::ChangeRule::Interval:
            connect(edit, &QLineEdit::textEdited, this, &Tfrm_mset::edt_xjsjChange);
            break;
        case talvimo::ChangeRule::None:
            connect(edit, &QLineEdit::textEdited, this, &Tfrm_mset::edt_textChange);
            break;
        }
    }

    // What the engine sets (an upload, a loaded profile, a change rule) shows at once.
    connect(&fields, &talvimo::FieldModel::textChanged, this,
            [this](int field, const QString &text) {
                QLineEdit *edit = m_edits[std::size_t(field)];
                if (!edit || edit->text() == text)
                    return;
                edit->setText(text);
                // A text the program set shows its start; one being typed keeps its cursor.
                if (edit != m_typingInto)
                    edit->setCursorPosition(0);
            });
    connect(&fields, &talvimo::FieldModel::checkedChanged, this, [this](int field, bool on) {
        if (QCheckBox *box = m_checks[std::size_t(field)])
            box->setChecked(on);
    });

    ui->cbox_com->showPortName(fields.portName());
    connect(ui->cbox_com, &QComboBox::currentTextChanged, &fields,
            &talvimo::FieldModel::setPortName);
    connect(&fields, &talvimo::FieldModel::portNameChanged, this, [this](const QString &name) {
        if (ui->cbox_com->currentText() != name)
            ui->cbox_com->showPortName(name);
    });
}

void Tfrm_mset::FormCreate()
{
    // Any failure leaves the plain look, without a word.
    guarded([this] {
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
    guarded([&] { ui->MYSbar->setPanelText(kStatusPanel, text); });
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
    showInformation(text, QString());
}

void Tfrm_mset::showInformation(const QString &text, const QString &why)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok,
                    this);
    box.setInformativeText(why);
    box.exec();
}

void Tfrm_mset::btn_downClick()
{
    guarded([this] {
        if (m_guard->mayInterrupt(HalfWrittenGuard::Action::Download))
            m_records->startDownload();
    });
}

void Tfrm_mset::btn_loadClick()
{
    guarded([this] {
        if (m_guard->mayInterrupt(HalfWrittenGuard::Action::Upload))
            m_engine.session().startUpload();
    });
}

void Tfrm_mset::btn_stopClick()
{
    guarded([this] { m_engine.session().stop(); });
}

void Tfrm_mset::btn_closecClick()
{
    guarded([this] { m_engine.session().closeSequence(); });
}

void Tfrm_mset::btn_saveClick()
{
    guarded([this] {
        const QString fileName = chooseFile(SaveD, m_lastSaved);
        if (fileName.isEmpty())
            return;
        QString why;
        if (!talvimo::SaveProfile(m_engine.fields(), fileName, &why))
            showInformation(QStringLiteral("Profile Not Saved"),
                            QDir::toNativeSeparators(fileName) + u'\n' + why);
        else
            m_records->profileUsed(fileName);
    });
}

void Tfrm_mset::btn_readClick()
{
    guarded([this] {
        const QString fileName = chooseFile(opend, m_lastOpened);
        if (!fileName.isEmpty())
            loadProfile(fileName);
    });
}

bool Tfrm_mset::loadProfile(const QString &fileName)
{
    QString why;
    if (!talvimo::LoadProfile(m_engine.fields(), fileName, &why)) {
        // A file that is no profile leaves every field as it was, and says why.
        showInformation(QStringLiteral("Profile Not Loaded"),
                        QDir::toNativeSeparators(fileName) + u'\n' + why);
        return false;
    }
    m_records->profileUsed(fileName);
    return true;
}

QString Tfrm_mset::chooseFile(QFileDialog &dialog, QString &lastChosen)
{
    if (!lastChosen.isEmpty())
        dialog.selectFile(lastChosen);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return {};
    lastChosen = chosen.front();
    return lastChosen;
}

bool Tfrm_mset::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && m_keyFiltered.contains(watched)) {
        const auto *edit = static_cast<const QLineEdit *>(watched);
        return !edt_key1KeyPress(*edit, *static_cast<const QKeyEvent *>(event));
    }
    return QWidget::eventFilter(watched, event);
}

bool Tfrm_mset::edt_key1KeyPress(const QLineEdit &edit, const QKeyEvent &key) const
{
    // Keys that type nothing (moving, deleting, leaving the edit) are not the filter's.
    const QString typed = typedCharacters(key);
    QString text = edit.text();
    for (QChar c : typed) {
        if (!talvimo::edt_key1KeyPress(text, c))
            return false;
        text += c;
    }
    return true;
}

void Tfrm_mset::edt_gkh1Change()
{
    editChanged(sender());
}

void Tfrm_mset::edt_gjf1Change()
{
    editChanged(sender());
}

void Tfrm_mset::edt_xjsjChange()
{
    editChanged(sender());
}

void Tfrm_mset::edt_textChange()
{
    editChanged(sender());
}

void Tfrm_mset::editChanged(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    const int field = edit ? talvimo::fieldIndex(edit->objectName()) : -1;
    if (field < 0)
        return;
    const talvimo::FieldDescriptor &descriptor = memoryMap()[std::size_t(field)];
    talvimo::FieldModel &fields = m_engine.fields();
    const QString before = fields.text(field);

    int cursor = edit->cursorPosition();
    QString text = edit->text();
    if (descriptor.digitsOnly())
        text = keepFilteredInsert(before, text, cursor); // pasted, dropped, composed
    const talvimo::TypedText typed =
        talvimo::limitTypedText(before, text, cursor, descriptor.typingLimit());
    if (typed.text != edit->text()) {
        edit->setText(typed.text);
        edit->setCursorPosition(typed.cursor);
    }
    m_typingInto = edit;
    fields.setText(field, typed.text); // the model runs the change rule
    m_typingInto = nullptr;
    // An emptied number is refilled with "0": selected, so that the next digit replaces it
    // (the cursor stands at its start, so Shift+Home keeps it selected).
    if (descriptor.rule != talvimo::ChangeRule::None && !talvimo::parseDecimal(typed.text) &&
        edit->text() == u"0")
        edit->setSelection(1, -1);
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
