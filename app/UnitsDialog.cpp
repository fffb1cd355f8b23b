#include "UnitsDialog.h"

#include "ComparisonDialog.h"
#include "erasure/Erasure.h"
#include "records/Backups.h"
#include "records/FieldNames.h"
#include "records/ImageBytes.h"
#include "records/SettingsSource.h"
#include "register/Import.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/UnitText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace talvimo;

namespace {

constexpr int kStateRole = Qt::UserRole + 1;

QString outcomeOf(const RegisterEvent &e)
{
    return unitText(e.verifyFailed ? QStringLiteral("verify failed") : outcomeText(e.outcome));
}

} // namespace

UnitsDialog::UnitsDialog(QWidget &window, FieldModel &fields)
    : QDialog(&window), m_fields(fields), m_search(new QLineEdit(this)),
      m_units(new QTableWidget(0, 6, this)), m_history(new QTreeWidget(this)),
      m_load(new QPushButton(tr("Load into Window"), this)),
      m_compare(new QPushButton(tr("Compare with Window"), this)),
      m_erase(new QPushButton(tr("Erase This Unit's Records\u2026"), this))
{
    setObjectName(QStringLiteral("dlg_units"));
    setWindowTitle(tr("Units"));
    resize(760, 520);
    m_search->setObjectName(QStringLiteral("edt_unitsearch"));
    m_search->setPlaceholderText(tr("Search any setting, or a telephone number"));
    m_search->setClearButtonEnabled(true);
    m_units->setObjectName(QStringLiteral("tbl_units"));
    m_units->setHorizontalHeaderLabels({tr("SIM number"), tr("Label"), tr("Last transfer"),
                                        tr("Outcome"), tr("Operator"), tr("Half-written")});
    m_units->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_units->setSelectionMode(QAbstractItemView::SingleSelection);
    m_units->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_units->verticalHeader()->hide();
    m_units->setWordWrap(false);
    m_units->horizontalHeader()->setStretchLastSection(true);
    m_history->setObjectName(QStringLiteral("tree_history"));
    m_history->installEventFilter(this); // its columns follow its width
    m_history->setHeaderLabels({tr("Transfer"), tr("Old"), tr("New")});
    m_load->setObjectName(QStringLiteral("btn_loadunit"));
    m_compare->setObjectName(QStringLiteral("btn_compareunit"));
    m_erase->setObjectName(QStringLiteral("btn_eraseunit"));

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_units);
    splitter->addWidget(m_history);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_load, QDialogButtonBox::ActionRole);
    buttons->addButton(m_compare, QDialogButtonBox::ActionRole);
    buttons->addButton(m_erase, QDialogButtonBox::ActionRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_search);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &UnitsDialog::filter);
    connect(m_units, &QTableWidget::itemSelectionChanged, this, &UnitsDialog::showHistory);
    connect(m_history, &QTreeWidget::itemSelectionChanged, this, [this] {
        m_load->setEnabled(!chosenState().isEmpty());
        m_compare->setEnabled(!chosenState().isEmpty());
    });
    connect(m_load, &QPushButton::clicked, this, &UnitsDialog::loadIntoWindow);
    connect(m_compare, &QPushButton::clicked, this, &UnitsDialog::compareWithWindow);
    connect(m_erase, &QPushButton::clicked, this, &UnitsDialog::eraseChosenUnit);

    m_register = std::make_unique<Register>(Register::defaultPath());
    QString why;
    if (!m_register->open(&why)) {
        m_search->setEnabled(false);
        m_search->setPlaceholderText(tr("The register cannot be opened: %1").arg(why));
        m_register.reset();
    } else if (!m_register->isReadOnly() && !backupsDirectory().isEmpty()) {
        importRecords(*m_register, backupsDirectory()); // what is not in it yet
    }
    filter(QString());
}

UnitsDialog::~UnitsDialog() = default;

void UnitsDialog::filter(const QString &text)
{
    m_shown.clear();
    if (m_register) {
        QString why;
        UnitQuery byText;
        byText.text = text.trimmed();
        m_shown = m_register->units(byText, &why);
        if (!byText.text.isEmpty()) {
            // The same text as a telephone number, in any way of writing it.
            UnitQuery byNumber;
            byNumber.number = byText.text;
            for (const UnitSummary &u : m_register->units(byNumber, &why)) {
                if (std::none_of(m_shown.begin(), m_shown.end(),
                                 [&](const UnitSummary &s) { return s.id == u.id; }))
                    m_shown.append(u);
            }
        }
    }
    m_units->setRowCount(int(m_shown.size()));
    for (int row = 0; row < m_shown.size(); ++row) {
        const UnitSummary &u = m_shown[row];
        const QStringList cells{u.name(),
                                u.label,
                                u.last.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                unitText(u.lastOutcomeText()),
                                u.operatorName,
                                u.halfWritten ? tr("yes") : tr("no")};
        for (int column = 0; column < cells.size(); ++column)
            m_units->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_units->resizeColumnsToContents();
    if (!m_shown.isEmpty())
        m_units->selectRow(0);
    else
        showHistory();
}

void UnitsDialog::showHistory()
{
    m_history->clear();
    const int row = m_units->currentRow();
    if (m_register && row >= 0 && row < m_shown.size()) {
        QString why;
        for (const HistoryEntry &h : m_register->history(m_shown[row].id, &why)) {
            const RegisterEvent &e = h.event;
            QString text = QStringLiteral("%1  %2  %3")
                               .arg(e.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                    e.direction, outcomeOf(e));
            if (e.halfWritten)
                text += tr(", half-written");
            if (!e.batchLabel.isEmpty())
                text += tr(", batch: %1").arg(e.batchLabel);
            if (!e.operatorName.isEmpty())
                text += tr(", by %1").arg(e.operatorName);
            auto *item = new QTreeWidgetItem(m_history, {text});
            item->setFirstColumnSpanned(true); // the line of the transfer reads across
            item->setToolTip(0, text);
            if (h.state)
                item->setData(0, kStateRole, e.imageSha256);
            if (h.first)
                new QTreeWidgetItem(item, {tr("the first settings known")});
            for (const Difference &d : h.changes) {
                auto *change =
                    new QTreeWidgetItem(item, {shownFieldLabel(d.label), d.first, d.second});
                change->setToolTip(1, d.first);
                change->setToolTip(2, d.second);
            }
            item->setExpanded(true);
        }
        if (m_history->topLevelItemCount() > 0)
            m_history->setCurrentItem(m_history->topLevelItem(0));
    }
    fitHistoryColumns();
    m_load->setEnabled(!chosenState().isEmpty());
    m_compare->setEnabled(!chosenState().isEmpty());
}

// The labels of the changes as wide as the widest, the old and new values sharing the rest
// alike (a long text is cut short, and shows whole in its tool tip).
void UnitsDialog::fitHistoryColumns()
{
    int labels = m_history->fontMetrics().horizontalAdvance(m_history->headerItem()->text(0));
    for (int i = 0; i < m_history->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *transfer = m_history->topLevelItem(i);
        for (int c = 0; c < transfer->childCount(); ++c)
            labels = std::max(
                labels, m_history->fontMetrics().horizontalAdvance(transfer->child(c)->text(0)));
    }
    const int margins = 3 * m_history->indentation(); // the level, the branch, a gap
    // The tree's own width: its viewport learns its size only once the dialog shows.
    const int width = m_history->width() - 2 * m_history->frameWidth();
    const int first = std::min(labels + margins, width / 2);
    m_history->setColumnWidth(0, first);
    m_history->setColumnWidth(1, (width - first) / 2);
}

bool UnitsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_history && event->type() == QEvent::Resize)
        fitHistoryColumns();
    return QDialog::eventFilter(watched, event);
}

QByteArray UnitsDialog::chosenState() const
{
    const QTreeWidgetItem *item = m_history->currentItem();
    while (item && item->parent())
        item = item->parent();
    if (!m_register)
        return {};
    // A transfer that told no settings (one that failed): the unit's last known ones.
    QString sha = item ? item->data(0, kStateRole).toString() : QString();
    const int row = m_units->currentRow();
    if (sha.isEmpty() && row >= 0 && row < m_shown.size())
        sha = m_shown[row].stateSha256;
    return sha.isEmpty() ? QByteArray() : m_register->image(sha);
}

void UnitsDialog::loadIntoWindow()
{
    const QByteArray image = chosenState();
    if (image.isEmpty())
        return;
    // As Load Profile would: the state as a profile, read into the fields; the port stays.
    FieldModel state;
    ImageToForm(imageFromBytes(image), state);
    state.setPortName(m_fields.portName());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("unit.sf"));
    QString why;
    if (!dir.isValid() || !SaveProfile(state, file, &why) || !LoadProfile(m_fields, file, &why))
        QMessageBox::warning(this, tr("Not Loaded"),
                             tr("The unit's settings were not loaded: %1").arg(why));
}

void UnitsDialog::compareWithWindow()
{
    const QByteArray image = chosenState();
    if (image.isEmpty())
        return;
    auto *dialog = new ComparisonDialog(tr("Compare with Window"), tr("The unit"),
                                        compareImages(downloadImage(m_fields), image), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void UnitsDialog::eraseChosenUnit()
{
    const int row = m_units->currentRow();
    if (!m_register || row < 0 || row >= m_shown.size())
        return;
    QString why;
    const std::optional<ErasureTarget> target =
        m_register->isReadOnly()
            ? std::nullopt
            : erasureTarget(*m_register, QStringLiteral("#%1").arg(m_shown[row].id), &why);
    if (!target) {
        QMessageBox::warning(this, tr("Not Erased"),
                             m_register->isReadOnly() ? m_register->readOnlyReason() : why);
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("Erase This Unit's Records"),
        tr("Erase every record of unit %1?\n\nIts backups, the serial traces that "
           "hold its number and its rows in the register are removed; its journal "
           "lines keep only the time, direction and outcome. Profiles saved "
           "elsewhere stay. This cannot be undone.")
            .arg(target->name()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    const ErasureReceipt receipt = eraseUnit(*m_register, *target, ErasureFolders::ofThisUser());
    QMessageBox box(receipt.problems.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                    tr("Unit's Records Erased"), receipt.lines().join(u'\n'), QMessageBox::Ok,
                    this);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    filter(m_search->text());
}
