/*
 * Builds a settings sheet from the bytes a download would send, a source text naming the window
 * and its profile, and the operator and client labels, then either previews and prints it or saves
 * it as a PDF. Each command takes the image and the source once at its start and builds a fresh
 * sheet from them whenever it paints or saves, so only the choices change what the sheet shows
 * while a dialog is open. Both dialogs close open popups when they finish.
 */
#include "SheetActions.h"

#include "DialogPopups.h"
#include "WindowRecords.h"
#include "records/Backups.h"
#include "records/ImageBytes.h"
#include "register/ClientLabel.h"
#include "settings/FieldModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>

using namespace talvimo;

namespace {

// Each call stamps the current date and time; the client label is looked up from the SIM number
// found in the image.
SettingsSheet sheetOf(const QByteArray &image, const QString &source, const SheetChoices &choices)
{
    return SettingsSheet(image,
                         {source, QDateTime::currentDateTime(), operatorName(),
                          registeredClientLabel(simNumberOf(image))},
                         choices);
}

// "settings-sheet_+4917011112222_2024-05-01.pdf": the unit and the day, in characters any
// file system takes.
QString suggestedName(const SettingsSheet &sheet)
{
    QString sim = sheet.simNumber();
    // Keeps only letters, digits, plus and minus: "+49 170/11" becomes "+4917011".
    sim.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z+-]")));
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    // Without a SIM number the name holds the day alone.
    return sim.isEmpty() ? QStringLiteral("settings-sheet_%1.pdf").arg(day)
                         : QStringLiteral("settings-sheet_%1_%2.pdf").arg(sim, day);
}

} // namespace

SheetActions::SheetActions(QWidget &window, WindowRecords &records,
                           const talvimo::FieldModel &fields)
    : QObject(&window), m_window(window), m_records(records), m_fields(fields)
{}

void SheetActions::addTo(QMenu *menu)
{
    menu->addAction(tr("Print Settings Sheet…"), this, &SheetActions::printSheet)
        ->setObjectName(QStringLiteral("act_printSheet"));
    menu->addAction(tr("Save Settings Sheet as PDF…"), this, &SheetActions::saveSheetAsPdf)
        ->setObjectName(QStringLiteral("act_saveSheet"));
    menu->addSeparator();
}

QString SheetActions::sourceText() const
{
    const QString profile = m_records.recorder().profileFile();
    // Only the profile's file name appears, not its folder.
    return profile.isEmpty() ? QStringLiteral("Configurator window")
                             : QStringLiteral("Configurator window, profile %1")
                                   .arg(QFileInfo(profile).fileName());
}

SettingsSheet SheetActions::sheet(const SheetChoices &choices) const
{
    // Reads the fields afresh at every call, unlike the commands below.
    return sheetOf(downloadImage(m_fields), sourceText(), choices);
}

void SheetActions::printSheet()
{
    // The settings as they stand now, whatever changes while the preview is open.
    const QByteArray image = downloadImage(m_fields);
    const QString source = sourceText();
    SheetChoices choices;

    QPrinter printer(QPrinter::HighResolution);
    // The printer gets its paper before the preview opens, so the preview starts on it.
    sheetOf(image, source, choices).setUpPrinter(printer, localePaper());
    QPrintPreviewDialog preview(&printer, &m_window);
    preview.setWindowTitle(tr("Print Settings Sheet"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter *target) { sheetOf(image, source, choices).paint(*target); });

    auto *view = preview.findChild<QPrintPreviewWidget *>();
    // Without the preview's tool bar or its preview widget, the preview opens without the choices.
    if (auto *bar = preview.findChild<QToolBar *>(); bar && view) {
        bar->addSeparator();
        auto choice = [&](const QString &text, const QString &name, bool SheetChoices::*member) {
            QAction *action = bar->addAction(text);
            action->setObjectName(name);
            action->setCheckable(true);
            // Tied to the preview, so the connection ends with it; updatePreview asks for
            // paintRequested again, redrawing with the new choice.
            connect(action, &QAction::toggled, &preview, [&choices, member, view](bool on) {
                choices.*member = on;
                view->updatePreview();
            });
        };
        choice(tr("Changed Values Only"), QStringLiteral("act_sheetChangedOnly"),
               &SheetChoices::changedOnly);
        choice(tr("Show Password"), QStringLiteral("act_sheetShowPassword"),
               &SheetChoices::showPassword);
    }
    preview.exec();
}

void SheetActions::saveSheetAsPdf()
{
    const QByteArray image = downloadImage(m_fields);
    const QString source = sourceText();

    QFileDialog dialog(&m_window, tr("Save Settings Sheet as PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog); // the choices go below its list
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("PDF document(*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Order of folders: the last one saved to in this run, else the loaded profile's folder, else
    // the user's documents folder.
    QString folder = m_lastFolder;
    if (folder.isEmpty() && !m_records.recorder().profileFile().isEmpty())
        folder = QFileInfo(m_records.recorder().profileFile()).absolutePath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(folder);
    // The name depends only on the SIM number and the day, so the default choices do.
    dialog.selectFile(suggestedName(sheetOf(image, source, {})));
    closePopupsWhenFinished(dialog);

    auto *choices = new QWidget(&dialog);
    choices->setObjectName(QStringLiteral("sheetChoices"));
    auto *row = new QHBoxLayout(choices);
    row->setContentsMargins(0, 0, 0, 0);
    auto *changedOnly = new QCheckBox(tr("Changed values only"), choices);
    changedOnly->setObjectName(QStringLiteral("chk_sheetChangedOnly"));
    auto *showPassword = new QCheckBox(tr("Show password"), choices);
    showPassword->setObjectName(QStringLiteral("chk_sheetShowPassword"));
    auto *paperLabel = new QLabel(tr("Paper:"), choices);
    auto *paper = new QComboBox(choices);
    paper->setObjectName(QStringLiteral("cbo_sheetPaper"));
    paper->addItem(QStringLiteral("A4"), int(QPageSize::A4));
    paper->addItem(tr("Letter"), int(QPageSize::Letter));
    // Letter when the locale's paper is Letter, A4 for any other.
    paper->setCurrentIndex(localePaper() == QPageSize::Letter ? 1 : 0);
    paperLabel->setBuddy(paper);
    row->addWidget(changedOnly);
    row->addWidget(showPassword);
    row->addStretch();
    row->addWidget(paperLabel);
    row->addWidget(paper);
    // Appended as a new row spanning every column, and only when the dialog's layout is a grid.
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addWidget(choices, grid->rowCount(), 0, 1, grid->columnCount());

    // Cancelling leaves everything as it was, the remembered folder included.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Kept in the object only, so it lasts for this run of the window.
    m_lastFolder = QFileInfo(path).absolutePath();
    const SettingsSheet sheet =
        sheetOf(image, source, {changedOnly->isChecked(), showPassword->isChecked()});
    QString why;
    // The paper comes from the item data set above; saveSheet fills why when it fails.
    if (saveSheet(path, sheet.pdf(QPageSize::PageSizeId(paper->currentData().toInt())), &why))
        return;
    // Not modal to the application: the window's engine goes on meanwhile.
    auto *box = new QMessageBox(QMessageBox::Information, tr("Information"), tr("Sheet Not Saved"),
                                QMessageBox::Ok, &m_window);
    // The path in the platform's separators, then the reason on the next line.
    box->setInformativeText(QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), why));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, and the box deletes itself when closed.
    box->open();
}
