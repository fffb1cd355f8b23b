#pragma once

#include "batch/BatchRun.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
namespace talvimo {
class FieldModel;
class ParallelBatch;
} // namespace talvimo

// Tools > Program Many Units...: the batch of the command-line tool in the window. The user
// chooses the template (by default the settings the window holds), the unit table, the
// ports (ticked in a list) and whether each unit is read back; the table and the template
// are checked first, and their problems are listed as the tool lists them, with nothing
// sent. While it runs, a line per row shows its port, its phase, its progress and how it
// ended; Pause keeps the ports from taking another row, Stop ends every port (asking first
// while a unit is being written). At the end, Save Summary... writes the rows' outcomes as
// CSV. The work is batch/ParallelBatch's, one engine per port, beside the window's own.
class BatchDialog : public QDialog
{
    Q_OBJECT

public:
    // `fields`: the window's settings, the template when no file is chosen. `ports`: the
    // ports the list offers, as the port selector names them.
    BatchDialog(QWidget &window, const talvimo::FieldModel &fields, const QStringList &ports);
    ~BatchDialog() override;

    QLineEdit *templateEdit() const { return m_template; }
    QLineEdit *tableEdit() const { return m_table; }
    QListWidget *portList() const { return m_ports; }
    QCheckBox *verifyBox() const { return m_verify; }
    QPlainTextEdit *problemsBox() const { return m_problems; }
    QTableWidget *rowsTable() const { return m_rows; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *pauseButton() const { return m_pause; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *saveButton() const { return m_save; }

    // The batch under way or ended; none before Start.
    talvimo::ParallelBatch *batch() const;
    bool running() const;

    // The summary as CSV (row, label, SIM number, port, outcome), to `file`.
    bool saveSummary(const QString &file, QString *why = nullptr) const;

public slots:
    void start();
    void stop();
    void reject() override; // while the batch runs: Stop

signals:
    void batchFinished();

private:
    struct PortRig;

    void browse(QLineEdit *edit, const QString &title, const QString &filter);
    QStringList checkedPorts() const;
    void setRow(int index, int column, const QString &text);
    void showResult(int index, const talvimo::UnitResult &result);
    void finished();
    void saveSummaryAs();
    void updateButtons();

    const talvimo::FieldModel &m_fields;
    QLineEdit *m_template;
    QPushButton *m_templateBrowse;
    QLineEdit *m_table;
    QPushButton *m_tableBrowse;
    QListWidget *m_ports;
    QCheckBox *m_verify;
    QPlainTextEdit *m_problems;
    QTableWidget *m_rows;
    QPushButton *m_start;
    QPushButton *m_pause;
    QPushButton *m_stop;
    QPushButton *m_save;
    QPushButton *m_close;
    std::vector<std::unique_ptr<PortRig>> m_rigs;
    std::unique_ptr<talvimo::ParallelBatch> m_batch;
    QStringList m_portNames; // of the batch, by its port index
    QList<int> m_rowOnPort;  // the row (index) under way on each port, -1 for none
};
