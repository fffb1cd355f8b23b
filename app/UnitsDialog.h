#pragma once

#include "register/Register.h"

#include <QDialog>
#include <QProcess>
#include <QTimer>
#include <chrono>
#include <memory>

class QLabel;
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
//
// With a team register set, each search runs on the team server too, through `talvimo units
// ... --server-only` as a child process (Qt's SQL drivers wait for every answer, and the
// window never waits for a server): the laptop's register answers at once, the server's
// answer replaces it when it comes, and the line under the search box says which one is
// shown. So does the history of a unit found on the server.
class UnitsDialog : public QDialog
{
    Q_OBJECT

public:
    // A server search still running after this is killed: it hangs.
    static constexpr std::chrono::seconds kServerLimit{20};
    // Typing waits this long before a search goes to the server.
    static constexpr std::chrono::milliseconds kTypingPause{300};

    // "Load into Window" puts a state into `fields`; the dialog opens over `window`.
    UnitsDialog(QWidget &window, talvimo::FieldModel &fields);
    ~UnitsDialog() override;

    QLineEdit *searchBox() const { return m_search; }
    QTableWidget *unitsTable() const { return m_units; }
    QTreeWidget *historyTree() const { return m_history; }
    QPushButton *loadButton() const { return m_load; }
    QPushButton *compareButton() const { return m_compare; }
    QPushButton *eraseButton() const { return m_erase; }
    // Where the units shown were searched.
    QLabel *whereLabel() const { return m_where; }
    // The talvimo tool the server's searches run (tests); TeamSync::toolProgram() otherwise.
    void setToolProgram(const QString &program) { m_tool = program; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &text);
    void showUnits();
    void searchServer();
    void serverAnswered();
    void sayWhere();
    void fitHistoryColumns();
    void showHistory();
    void showEntries(const QList<talvimo::HistoryEntry> &history);
    void serverHistoryAnswered(QProcess *process, qint64 unitRow);
    QProcess *startTool(const QStringList &arguments);
    void stopServerSearches();
    QByteArray chosenState() const;
    void enableUnitActions();
    void loadIntoWindow();
    void compareWithWindow();
    void eraseChosenUnit();

    talvimo::FieldModel &m_fields;
    std::unique_ptr<talvimo::Register> m_register;
    QList<talvimo::UnitSummary> m_shown;
    bool m_teamSet = false;
    bool m_fromServer = false; // m_shown is the server's answer
    QString m_serverProblem;   // why the server's answer is not shown
    QString m_tool;
    QTimer m_typingPause;
    QList<QProcess *> m_searches; // the server's search of the text, and of it as a number
    QProcess *m_historySearch = nullptr;
    QLineEdit *m_search;
    QLabel *m_where;
    QTableWidget *m_units;
    QTreeWidget *m_history;
    QPushButton *m_load;
    QPushButton *m_compare;
    QPushButton *m_erase;
};
