#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// Tools → Diagnose Port…: the port doctor's report on the port the selector names: the
// device, who may open it, who holds it, ModemManager, and whether it opens. "Check
// Again" runs every check anew, after the user has mended something.
class DiagnoseDialog : public QDialog
{
    Q_OBJECT

public:
    DiagnoseDialog(const QString &port, QWidget *parent = nullptr);

    QString reportText() const;
    bool portOpens() const { return m_opens; }

    // Runs every check on the port and shows the report.
    void check();

private:
    QString m_port;
    QLabel *m_verdict;
    QPlainTextEdit *m_report;
    bool m_opens = false;
};

// Opens the dialog for `port`, modal, and returns when it closes.
void showDiagnoseDialog(const QString &port, QWidget *parent);
