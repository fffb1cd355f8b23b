#pragma once

#include "register/Register.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;
namespace talvimo {
class FieldModel;
}

// Tools > Units...: the units of the register. The search box filters as one types (any
// setting's value, or a telephone number compared as a number); the selected unit's
// history shows each transfer with the settings it changed. "Load into Window" puts the
// chosen state into the fields as Load Profile would (nothing is sent); "Compare with
// Window" shows how the window differs from it. "Erase This Unit's Records..." removes
// every record of the selected unit (erasure/Erasure.h) once the user confirms it by the
// unit's name, and shows the receipt.
class UnitsDialog : public QDialog
{
    Q_OBJECT

public:
    // "Load into Window" puts a state into `fields`; the dialog opens over `window`.
    UnitsDialog(QWidget &window, talvimo::FieldModel &fields);
    ~UnitsDialog() override;

    QLineEdit *searchBox() const { return m_search; }
    QTableWidget *unitsTable() const { return m_units; }
    QTreeWidget *historyTree() const { return m_history; }
    QPushButton *loadButton() const { return m_load; }
    QPushButton *compareButton() const { return m_compare; }
    QPushButton *eraseButton() const { return m_erase; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);
    void fitHistoryColumns();
    void showHistory();
    QByteArray chosenState() const;
    void loadIntoWindow();
    void compareWithWindow();
    void eraseChosenUnit();

    talvimo::FieldModel &m_fields;
    std::unique_ptr<talvimo::Register> m_register;
    QList<talvimo::UnitSummary> m_shown;
    QLineEdit *m_search;
    QTableWidget *m_units;
    QTreeWidget *m_history;
    QPushButton *m_load;
    QPushButton *m_compare;
    QPushButton *m_erase;
};
