#include "DiagnoseDialog.h"

#include "diagnose/PortDoctor.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DiagnoseDialog::DiagnoseDialog(const QString &port, QWidget *parent)
    : QDialog(parent), m_port(port), m_verdict(new QLabel(this)), m_report(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("dlg_diagnose"));
    setWindowTitle(tr("Diagnose Port"));
    m_verdict->setObjectName(QStringLiteral("lbl_verdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report->setObjectName(QStringLiteral("txt_report"));
    m_report->setReadOnly(true);
    m_report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setAccessibleName(tr("Port report"));
    m_report->setTabChangesFocus(true); // Tab leaves the report rather than typing into it
    // A cursor the arrow keys move, so that a screen reader can read the report line by line.
    m_report->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *again = buttons->addButton(tr("Check Again"), QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("btn_checkagain"));
    connect(again, &QPushButton::clicked, this, &DiagnoseDialog::check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_verdict);
    layout->addWidget(m_report, 1);
    layout->addWidget(buttons);
    resize(640, 420);
    check();
}

QString DiagnoseDialog::reportText() const
{
    return m_report->toPlainText();
}

void DiagnoseDialog::check()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const talvimo::PortDiagnosis diagnosis = talvimo::diagnosePort(m_port);
    QGuiApplication::restoreOverrideCursor();
    m_opens = diagnosis.opens;
    m_verdict->setText(diagnosis.opens
                           ? tr("Port \"%1\" opens.").arg(m_port)
                           : tr("Port \"%1\" does not open: %2").arg(m_port, diagnosis.reason));
    // Unwrapped: the text box wraps the lines at its own width.
    m_report->setPlainText(diagnosis.reportText(1 << 20));
    // The verdict, first thing a screen reader says about the report.
    m_report->setAccessibleDescription(m_verdict->text());
}

void showDiagnoseDialog(const QString &port, QWidget *parent)
{
    DiagnoseDialog dialog(port, parent);
    dialog.exec();
}
