/*
 * Runs the dialog that programs many units at once. start() checks the template and unit table,
 * builds one PortRig per ticked port and hands them to a ParallelBatch, which is started through
 * the event loop. The batch's signals name units by spreadsheet row; m_rowOnPort remembers which
 * table line each port is on, so each engine's progress lands on the right line. updateButtons()
 * locks the inputs while running() is true; finished() redraws every line from the batch's
 * results, and saveSummary() writes them as CSV.
 */
#include "BatchDialog.h"

#include "batch/BatchInput.h"
#include "batch/InputFile.h"
#include "batch/ParallelBatch.h"
#include "batch/UnitTable.h"
#include "diagnose/SerialTrace.h"
#include "diagnose/TraceFolder.h"
#include "link/SerialLink.h"
#include "records/TransferRecorder.h"
#include "register/RegisterKeeper.h"
#include "settings/FieldModel.h"
#include "settings/IniFile.h"
#include "settings/Profile.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"
#include "transfer/UnitText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace talvimo;

namespace {

// Column indexes of m_rows, in the order of the header labels set in the constructor.
enum Column { RowColumn, LabelColumn, PortColumn, PhaseColumn, ProgressColumn, OutcomeColumn };

// A CSV cell, quoted when it must be.
QString csvCell(const QString &text)
{
    // Only a comma, a quote or a newline forces quoting; inside the quotes each quote is doubled,
    // so `say "hi"` becomes `"say ""hi"""`.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A download session always reads as Writing; otherwise the purpose picks the word, and Settings
// falls through to plain Reading.
QString phaseOf(const SessionReport &report)
{
    if (report.isDownload())
        return BatchDialog::tr("Writing");
    switch (report.purpose) {
    case Purpose::Verify:
        return BatchDialog::tr("Verifying");
    case Purpose::Backup:
        return BatchDialog::tr("Reading first");
    case Purpose::Settings:
        break;
    }
    return BatchDialog::tr("Reading");
}

} // namespace

// One port's engine and records, as the tool makes them for each --port.
struct BatchDialog::PortRig
{
    // Members are built in declaration order, so host and link exist before the engine built on
    // them, and the engine before the recorder and trace built on it.
    PortRig() : engine(host, link), recorder(engine, {}), trace(engine) {}
    // The body runs before any member is destroyed, so the engine shuts down while its recorder
    // and trace still exist.
    ~PortRig() { engine.shutdown(); }

    HeadlessHost host;
    SerialLink link;
    Engine engine;
    TransferRecorder recorder;
    SerialTrace trace;
    // A second link per port, passed to the batch alongside the engine.
    SerialLink watchLink;
};

BatchDialog::BatchDialog(QWidget &window, const FieldModel &fields, const QStringList &ports)
    : QDialog(&window), m_fields(fields), m_template(new QLineEdit(this)),
      m_templateBrowse(new QPushButton(tr("Browse\u2026"), this)), m_table(new QLineEdit(this)),
      m_tableBrowse(new QPushButton(tr("Browse\u2026"), this)), m_ports(new QListWidget(this)),
      m_verify(new QCheckBox(tr("Read each unit back after writing it (verify)"), this)),
      m_problems(new QPlainTextEdit(this)), m_rows(new QTableWidget(0, 6, this)),
      m_start(new QPushButton(tr("Start"), this)), m_pause(new QPushButton(tr("Pause"), this)),
      m_stop(new QPushButton(tr("Stop"), this)),
      m_save(new QPushButton(tr("Save Summary\u2026"), this)),
      m_close(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("dlg_batch"));
    setWindowTitle(tr("Program Many Units"));
    resize(760, 560);

    m_template->setObjectName(QStringLiteral("edt_batchtemplate"));
    m_template->setPlaceholderText(tr("The settings the window holds"));
    m_template->setAccessibleName(tr("Template profile"));
    m_templateBrowse->setObjectName(QStringLiteral("btn_batchtemplate"));
    m_templateBrowse->setAccessibleName(tr("Choose the template profile"));
    m_table->setObjectName(QStringLiteral("edt_batchunits"));
    m_table->setPlaceholderText(tr("A CSV table: a header row of profile keys, a row per unit"));
    m_table->setAccessibleName(tr("Unit table"));
    m_tableBrowse->setObjectName(QStringLiteral("btn_batchunits"));
    m_tableBrowse->setAccessibleName(tr("Choose the unit table"));
    m_ports->setObjectName(QStringLiteral("lst_batchports"));
    m_ports->setAccessibleName(tr("Ports"));
    m_ports->setMaximumHeight(90);
    // Each offered port starts unticked; checkedPorts reads the ticks back when Start is pressed.
    for (const QString &port : ports) {
        auto *item = new QListWidgetItem(port, m_ports);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_verify->setObjectName(QStringLiteral("chk_batchverify"));
    m_problems->setObjectName(QStringLiteral("txt_batchproblems"));
    m_problems->setAccessibleName(tr("Problems"));
    m_problems->setReadOnly(true);
    m_problems->setMaximumHeight(90);
    // Hidden until start() or a stopped port has something to say.
    m_problems->hide();
    m_rows->setObjectName(QStringLiteral("tbl_batchrows"));
    m_rows->setAccessibleName(tr("Units of the batch"));
    m_rows->setHorizontalHeaderLabels(
        {tr("Row"), tr("Label"), tr("Port"), tr("Phase"), tr("Progress"), tr("Outcome")});
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->verticalHeader()->hide();
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_start->setObjectName(QStringLiteral("btn_batchstart"));
    m_pause->setObjectName(QStringLiteral("btn_batchpause"));
    m_pause->setCheckable(true);
    m_stop->setObjectName(QStringLiteral("btn_batchstop"));
    m_save->setObjectName(QStringLiteral("btn_batchsave"));
    m_close->setObjectName(QStringLiteral("btn_batchclose"));

    auto *templateRow = new QHBoxLayout;
    templateRow->addWidget(m_template, 1);
    templateRow->addWidget(m_templateBrowse);
    auto *tableRow = new QHBoxLayout;
    tableRow->addWidget(m_table, 1);
    tableRow->addWidget(m_tableBrowse);
    auto *form = new QFormLayout;
    auto *templateLabel = new QLabel(tr("&Template:"), this);
    templateLabel->setBuddy(m_template);
    auto *tableLabel = new QLabel(tr("&Units:"), this);
    tableLabel->setBuddy(m_table);
    auto *portsLabel = new QLabel(tr("&Ports:"), this);
    portsLabel->setBuddy(m_ports);
    form->addRow(templateLabel, templateRow);
    form->addRow(tableLabel, tableRow);
    form->addRow(portsLabel, m_ports);
    form->addRow(QString(), m_verify);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_start, QDialogButtonBox::ActionRole);
    buttons->addButton(m_pause, QDialogButtonBox::ActionRole);
    buttons->addButton(m_stop, QDialogButtonBox::ActionRole);
    buttons->addButton(m_save, QDialogButtonBox::ActionRole);
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problems);
    layout->addWidget(m_rows, 1);
    layout->addWidget(buttons);

    connect(m_templateBrowse, &QPushButton::clicked, this, [this] {
        browse(m_template, tr("Template Profile"), tr("Profiles (*.sf);;All files (*)"));
    });
    connect(m_tableBrowse, &QPushButton::clicked, this, [this] {
        browse(m_table, tr("Unit Table"), tr("Tables (*.csv *.txt);;All files (*)"));
    });
    connect(m_start, &QPushButton::clicked, this, &BatchDialog::start);
    // Before Start only the caption changes; start() passes the button's state to the new batch.
    connect(m_pause, &QPushButton::toggled, this, [this](bool paused) {
        if (m_batch)
            m_batch->setPaused(paused);
        m_pause->setText(paused ? tr("Go On") : tr("Pause"));
    });
    connect(m_stop, &QPushButton::clicked, this, &BatchDialog::stop);
    connect(m_save, &QPushButton::clicked, this, &BatchDialog::saveSummaryAs);
    connect(buttons, &QDialogButtonBox::rejected, this, &BatchDialog::reject);
    updateButtons();
}

// The batch holds pointers into m_rigs, so it is interrupted and dropped first. Interrupting lets
// each unit under way end as stopped.
BatchDialog::~BatchDialog()
{
    if (m_batch)
        m_batch->interrupt(); // each unit under way journalled as stopped
    m_batch.reset();
}

ParallelBatch *BatchDialog::batch() const
{
    return m_batch.get();
}

// False both before Start and after the end; m_batch stays after the end so its results can still
// be shown and saved.
bool BatchDialog::running() const
{
    return m_batch && !m_batch->isFinished();
}

// A cancelled file dialog returns an empty name, which leaves the field as it was; the field's
// text is the starting place.
void BatchDialog::browse(QLineEdit *edit, const QString &title, const QString &filter)
{
    const QString file = QFileDialog::getOpenFileName(this, title, edit->text(), filter);
    if (!file.isEmpty())
        edit->setText(file);
}

QStringList BatchDialog::checkedPorts() const
{
    QStringList ports;
    for (int i = 0; i < m_ports->count(); ++i)
        if (m_ports->item(i)->checkState() == Qt::Checked)
            ports << m_ports->item(i)->text();
    return ports;
}

void BatchDialog::start()
{
    // A second Start while a batch runs does nothing.
    if (running())
        return;
    // The template: the file chosen, else what the window holds.
    BatchInput input;
    const QString tableFile = m_table->text().trimmed();
    if (!m_template->text().trimmed().isEmpty()) {
        input = readBatchInput(m_template->text().trimmed(), tableFile);
    } else {
        // With no template file, the window's fields are stored in an in-memory ini. The table
        // file is read under the same size cap, and both are checked together.
        IniFile ini;
        storeProfile(m_fields, ini);
        QByteArray table;
        QString why;
        // A table that cannot be read stops here, before any check, with its reason shown.
        if (!readInputFile(tableFile, kMaxUnitTableFileSize, &table, &why)) {
            m_problems->setPlainText(tr("The unit table %1 cannot be used: %2")
                                         .arg(QFileInfo(tableFile).fileName(), why));
            m_problems->show();
            return;
        }
        input = checkBatchInput(ini.serialize(), table);
    }
    // Table notes are shown even for ready input; the input's problems and "Nothing was sent." are
    // added only when it is not ready.
    QStringList problems = input.table.notes;
    if (!input.ready())
        problems << input.problems.lines() << tr("Nothing was sent.");
    const QStringList ports = checkedPorts();
    // The port hint appears only for ready input, so it never mixes with the input's own problems.
    if (input.ready() && ports.isEmpty())
        problems << tr("Tick the ports the units are on.");
    m_problems->setPlainText(problems.join(u'\n'));
    m_problems->setVisible(!problems.isEmpty());
    if (!input.ready() || ports.isEmpty())
        return;

    // The old batch goes before the rigs it points into.
    m_batch.reset();
    m_rigs.clear();
    m_portNames = ports;
    // Every port starts on no line; the unitPolled handler fills in the line a port takes.
    m_rowOnPort = QList<int>(ports.size(), -1);
    QString whyNoTraces;
    const QString traces = traceDirectory(&whyNoTraces);
    QList<ParallelBatch::Port> batchPorts;
    for (int i = 0; i < ports.size(); ++i) {
        auto rig = std::make_unique<PortRig>();
        rig->engine.fields().setPortName(ports[i]);
        // With no template file the recorder gets an empty profile name, since the window's
        // settings come from no file.
        rig->recorder.setProfileFile(m_template->text().trimmed().isEmpty()
                                         ? QString()
                                         : QFileInfo(m_template->text()).absoluteFilePath());
        // Register problems are appended to the problems box rather than replacing the check's
        // text.
        keepInRegister(rig->recorder, [this](const QString &why) {
            m_problems->appendPlainText(why);
            m_problems->show();
        });
        rig->trace.setFolder(traces, whyNoTraces);
        // Each handler captures its port index i, so the engine's session and progress go to
        // whatever line m_rowOnPort holds for that port; -1 makes setRow do nothing.
        connect(&rig->engine, &Engine::sessionStarted, this,
                [this, i](const SessionReport &report) {
                    setRow(m_rowOnPort[i], PhaseColumn, phaseOf(report));
                    setRow(m_rowOnPort[i], ProgressColumn, QStringLiteral("0 %"));
                });
        // Whole per cent, computed in 64 bits so bytes*100 cannot overflow: 1536 of 4096 bytes
        // shows 37 %. A zero total is skipped to avoid dividing by zero.
        connect(&rig->engine, &Engine::progressChanged, this, [this, i](int bytes, int total) {
            if (total > 0)
                setRow(m_rowOnPort[i], ProgressColumn,
                       QStringLiteral("%1 %").arg(qint64(bytes) * 100 / total));
        });
        // The batch gets raw pointers into the rig. Moving the unique_ptr into m_rigs keeps those
        // addresses unchanged.
        batchPorts.append({&rig->engine, &rig->recorder, &rig->watchLink, ports[i]});
        m_rigs.push_back(std::move(rig));
    }

    BatchRun::Options options;
    options.verify = m_verify->isChecked();
    m_batch = std::make_unique<ParallelBatch>(batchPorts, input.templ, input.table, options);
    // A batch started with Pause already down starts paused.
    m_batch->setPaused(m_pause->isChecked());
    // One line per unit row, in table order, with every cell made now, because setRow only changes
    // existing items.
    m_rows->setRowCount(int(input.table.rows.size()));
    for (int i = 0; i < input.table.rows.size(); ++i) {
        const UnitRow &row = input.table.rows[i];
        const QStringList cells{QString::number(row.row), row.label, {}, tr("not started"), {}, {}};
        for (int c = 0; c < cells.size(); ++c)
            m_rows->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    // Signals name a unit by its spreadsheet row number, not by its index; indexOf maps one to the
    // other. With rows 2, 3 and 5, row 5 is index 2; an unknown row gives -1. The rows are copied
    // into the lambda because input is local to start().
    const auto indexOf = [rows = input.table.rows](int spreadsheetRow) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].row == spreadsheetRow)
                return i;
        return -1;
    };
    // A port taking a unit records that unit's line for its engine's later signals. The line shows
    // the power-on prompt with empty progress and outcome.
    connect(m_batch.get(), &ParallelBatch::unitPolled, this,
            [this, indexOf](int port, int, int, const UnitIdentity &unit) {
                const int index = indexOf(unit.row);
                m_rowOnPort[port] = index;
                setRow(index, PortColumn, m_portNames[port]);
                setRow(index, PhaseColumn, tr("Switch the unit on"));
                setRow(index, ProgressColumn, {});
                setRow(index, OutcomeColumn, {});
                updateButtons();
            });
    connect(m_batch.get(), &ParallelBatch::unitEnded, this,
            [this, indexOf](int, int, int, const UnitResult &result) {
                showResult(indexOf(result.unit.row), result);
                updateButtons();
            });
    connect(m_batch.get(), &ParallelBatch::unitNotBlank, this,
            [this, indexOf](int, int, int, const UnitIdentity &unit, const QString &sim) {
                setRow(indexOf(unit.row), PhaseColumn,
                       tr("The unit holds %1: not written; waiting for the next").arg(sim));
            });
    connect(m_batch.get(), &ParallelBatch::waitingForDeparture, this,
            [this, indexOf](int, const UnitIdentity &unit) {
                setRow(indexOf(unit.row), PhaseColumn, tr("Switch the unit off or unplug it"));
            });
    // A stopped port drops its line, so later signals from its engine touch none.
    connect(m_batch.get(), &ParallelBatch::portStopped, this,
            [this](int port, const QString &device, const QString &why) {
                m_problems->appendPlainText(
                    tr("The port %1 stopped (%2): the other ports go on.").arg(device, why));
                m_problems->show();
                m_rowOnPort[port] = -1;
            });
    // Queued, so finished() runs from the event loop after the batch's emit has returned.
    connect(m_batch.get(), &ParallelBatch::finished, this, &BatchDialog::finished,
            Qt::QueuedConnection);
    updateButtons();
    // Also queued, so start() returns and the buttons are redrawn before the batch begins.
    QMetaObject::invokeMethod(m_batch.get(), &ParallelBatch::start, Qt::QueuedConnection);
}

// An index of -1 from indexOf or m_rowOnPort, or any index outside the table, is ignored, as is a
// missing cell.
void BatchDialog::setRow(int index, int column, const QString &text)
{
    if (index < 0 || index >= m_rows->rowCount())
        return;
    if (QTableWidgetItem *item = m_rows->item(index, column))
        item->setText(text);
}

// A unit that ended Done shows "done" and 100 %. Any other ending puts its text in both Phase and
// Outcome and leaves Progress at its last value.
void BatchDialog::showResult(int index, const UnitResult &result)
{
    setRow(index, PortColumn, result.port);
    setRow(index, PhaseColumn,
           result.state == UnitResult::Done ? tr("done") : unitText(result.text()));
    setRow(index, OutcomeColumn, unitText(result.text()));
    if (result.state == UnitResult::Done)
        setRow(index, ProgressColumn, QStringLiteral("100 %"));
}

void BatchDialog::stop()
{
    if (!running())
        return;
    // The question is asked only while the batch is busy; No, the default, leaves it running.
    if (m_batch->busy() &&
        QMessageBox::question(this, tr("Stop the Batch"),
                              tr("A unit is being written. Stop every port now? A unit cut "
                                 "off while it is written holds part of its new settings "
                                 "and must be written again."),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    m_batch->interrupt();
}

void BatchDialog::reject()
{
    // Escape while running goes to stop() instead of closing, so the dialog never closes
    // mid-batch; once the batch has ended it closes as usual.
    if (running())
        return stop();
    QDialog::reject();
}

void BatchDialog::finished()
{
    // results[i] is written to table line i, replacing the live phase text with each final
    // outcome.
    const QList<UnitResult> results = m_batch->results();
    for (int i = 0; i < results.size(); ++i)
        showResult(i, results[i]);
    updateButtons();
    emit batchFinished();
}

bool BatchDialog::saveSummary(const QString &file, QString *why) const
{
    // Before any batch this returns false and leaves `why` untouched.
    if (!m_batch)
        return false;
    // Data for other programs: the columns and outcomes stay in English, as the tool's.
    QString csv = QStringLiteral("row,label,sim,port,outcome\n");
    // Each result becomes one line, e.g. row 4 labelled `Gate, A` starts `4,"Gate, A",`; the row
    // number needs no quoting.
    for (const UnitResult &r : m_batch->results())
        csv += QStringList{QString::number(r.unit.row), csvCell(r.unit.label),
                           csvCell(r.unit.simNumber), csvCell(r.port), csvCell(r.text())}
                   .join(u',') +
               u'\n';
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(csv.toUtf8()) < 0 || !out.commit()) {
        if (why)
            *why = out.errorString();
        return false;
    }
    return true;
}

void BatchDialog::saveSummaryAs()
{
    const QString file = QFileDialog::getSaveFileName(
        this, tr("Save Summary"), QStringLiteral("batch-summary.csv"), tr("CSV tables (*.csv)"));
    QString why;
    // A cancelled dialog gives an empty name: nothing is saved and no warning shown.
    if (!file.isEmpty() && !saveSummary(file, &why))
        QMessageBox::warning(this, tr("Save Summary"),
                             tr("The summary was not saved: %1").arg(why));
}

void BatchDialog::updateButtons()
{
    // Inputs, Start and Close are enabled only while idle, Pause and Stop only while running, and
    // Save only once a batch exists and has ended.
    const bool busy = running();
    for (QWidget *w : std::initializer_list<QWidget *>{m_template, m_templateBrowse, m_table,
                                                       m_tableBrowse, m_ports, m_verify, m_start})
        w->setEnabled(!busy);
    m_pause->setEnabled(busy);
    m_stop->setEnabled(busy);
    m_save->setEnabled(m_batch && !busy);
    m_close->setEnabled(!busy);
}
