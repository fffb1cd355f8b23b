#pragma once

#include "records/Comparison.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// Shows how the window's settings compare with another set (the unit's, or a file's): a
// table of the fields that differ, with both values, or the word that both hold exactly
// the same settings.
class ComparisonDialog : public QDialog
{
    Q_OBJECT

public:
    // `other` names the second set in the table's header and the summary: "The unit",
    // "The file".
    ComparisonDialog(const QString &title, const QString &other,
                     const QList<talvimo::Difference> &differences, QWidget *parent = nullptr);

    QLabel *summary() const { return m_summary; }
    QTableWidget *table() const { return m_table; }

private:
    QLabel *m_summary;
    QTableWidget *m_table;
};
