/*
 * Builds the whole comparison in the constructor: a summary sentence, then a read-only table with
 * one row per difference, then a Close button. Once built, nothing changes it; summary() and
 * table() only hand out the widgets made here. An empty list of differences shows the summary
 * alone, in a smaller window.
 */
#include "ComparisonDialog.h"

#include "records/FieldNames.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Upper limit, in pixels, for the width of the two value columns after they are sized to their
// contents.
constexpr int kMaxValueWidth = 300;

} // namespace

ComparisonDialog::ComparisonDialog(const QString &title, const QString &other,
                                   const QList<talvimo::Difference> &differences, QWidget *parent)
    : QDialog(parent), m_summary(new QLabel(this)), m_table(new QTableWidget(this))
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("dlg_comparison"));
    m_summary->setObjectName(QStringLiteral("lbl_summary"));
    m_summary->setWordWrap(true);
    m_table->setObjectName(QStringLiteral("table_differences"));

    // Only the first character is lowered, so "The unit" reads "the unit" in the middle of a
    // sentence and the rest keeps its case.
    const QString otherLower = other.left(1).toLower() + other.mid(1);
    if (differences.isEmpty()) {
        m_summary->setText(
            tr("This window and %1 hold exactly the same settings.").arg(otherLower));
    } else {
        // The count picks its own wording: 1 gives "1 setting differs", and 3 gives "3 settings
        // differ".
        const QString count = differences.size() == 1
                                  ? tr("1 setting differs")
                                  : tr("%1 settings differ").arg(differences.size());
        m_summary->setText(tr("%1 between this window and %2.").arg(count, otherLower));
    }

    m_table->setColumnCount(3);
    m_table->setHorizontalHeaderLabels({tr("Field"), tr("This window"), other});
    m_table->setRowCount(int(differences.size()));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table, to the Close button; the arrows move within it.
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(tr("Settings that differ"));
    // The table's description repeats the summary, so a screen reader announces how many settings
    // differ when it reaches the table.
    m_table->setAccessibleDescription(m_summary->text());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < differences.size(); ++row) {
        const talvimo::Difference &d = differences[row];
        auto *field = new QTableWidgetItem(talvimo::shownFieldLabel(d.label));
        // A field's tooltip names its profile key only when the difference carries one.
        if (!d.key.isEmpty())
            field->setToolTip(tr("Profile key: %1").arg(d.key));
        m_table->setItem(row, 0, field);
        m_table->setItem(row, 1, new QTableWidgetItem(d.first));
        m_table->setItem(row, 2, new QTableWidgetItem(d.second));
    }
    m_table->resizeColumnsToContents();
    // Columns are first sized to their contents and then capped: a column measured at 450 becomes
    // 300, and one at 120 stays 120.
    for (int column = 1; column < 3; ++column) // a 64-character text need not fill the screen
        m_table->setColumnWidth(column, std::min(m_table->columnWidth(column), kMaxValueWidth));
    // With no differences, the table is hidden and only the summary shows.
    m_table->setVisible(!differences.isEmpty());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(differences.isEmpty() ? QSize(420, 120) : QSize(760, 420));
}
