/*
 * Shows the units of the register in a table and the chosen unit's transfers in a tree. Each edit
 * of the search box queries this laptop's register at once. With a team register set, it also
 * restarts a typing pause, after which child `talvimo` processes search the team server; their
 * JSON answer replaces the table only when every one of them has ended cleanly. Choosing a row
 * fills the history, from the register or, for a server result, from one more child process. The
 * current history item picks the state that Load and Compare read from the register. `m_searches`
 * and `m_historySearch` hold the running processes, and stopServerSearches and endSearch retire
 * them.
 */
#include "UnitsDialog.h"

#include "ComparisonDialog.h"
#include "TeamSync.h"
#include "erasure/Erasure.h"
#include "records/Backups.h"
#include "records/FieldNames.h"
#include "records/ImageBytes.h"
#include "records/SettingsSource.h"
#include "register/Import.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/Profile.h"
#include "team/TeamSetting.h"
#include "transfer/Engine.h"
#include "transfer/UnitText.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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
#include <utility>

using namespace talvimo;

namespace {

// Data role on top-level history items whose entry carries a state, holding that state's image
// SHA-256; chosenState reads it back. The units table uses Qt::UserRole for its own key.
constexpr int kStateRole = Qt::UserRole + 1;

// A failed verify takes precedence over the outcome itself, and the result is passed through
// unitText for display.
QString outcomeOf(const RegisterEvent &e)
{
    return unitText(e.verifyFailed ? QStringLiteral("verify failed") : outcomeText(e.outcome));
}

// The outcome as `talvimo units --json` writes it: outcomeText(), or "verify failed".
void readOutcome(const QString &text, Outcome *outcome, bool *verifyFailed)
{
    *verifyFailed = text == u"verify failed";
    *outcome = *verifyFailed ? Outcome::Success : outcomeFromText(text).value_or(Outcome::Stopped);
}

// A unit as `talvimo units --json` lists it.
UnitSummary unitFromJson(const QJsonObject &o)
{
    // Missing keys leave 0, empty or false, so a unit with no "id" gets id 0 and unitKey falls
    // back past it.
    UnitSummary u;
    u.id = o.value(QStringLiteral("id")).toInteger();
    u.sim = o.value(QStringLiteral("sim")).toString();
    u.simKey = o.value(QStringLiteral("number")).toString();
    u.label = o.value(QStringLiteral("label")).toString();
    // An unparseable time gives an invalid QDateTime, which shows as an empty cell in the table.
    u.last =
        QDateTime::fromString(o.value(QStringLiteral("lastTransfer")).toString(), Qt::ISODateWithMs)
            .toLocalTime();
    u.lastDirection = o.value(QStringLiteral("direction")).toString();
    // "verify failed" sets the flag with Success as the outcome; any text outcomeFromText does not
    // know reads as Stopped.
    readOutcome(o.value(QStringLiteral("outcome")).toString(), &u.lastOutcome, &u.lastVerifyFailed);
    u.operatorName = o.value(QStringLiteral("operator")).toString();
    u.halfWritten = o.value(QStringLiteral("halfWritten")).toBool();
    u.events = o.value(QStringLiteral("events")).toInt();
    return u;
}

// A unit's history as `talvimo units show --json` gives it, newest first.
QList<HistoryEntry> historyFromJson(const QJsonArray &events)
{
    // Keeps the server's newest-first order, which showEntries and serverHistoryAnswered rely on.
    QList<HistoryEntry> history;
    for (const QJsonValue &value : events) {
        const QJsonObject o = value.toObject();
        HistoryEntry h;
        RegisterEvent &e = h.event;
        e.time =
            QDateTime::fromString(o.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        e.direction = o.value(QStringLiteral("direction")).toString();
        readOutcome(o.value(QStringLiteral("outcome")).toString(), &e.outcome, &e.verifyFailed);
        e.operatorName = o.value(QStringLiteral("operator")).toString();
        e.batchLabel = o.value(QStringLiteral("batchLabel")).toString();
        e.halfWritten = o.value(QStringLiteral("halfWritten")).toBool();
        e.imageSha256 = o.value(QStringLiteral("sha256")).toString();
        // Only entries marked as states get kStateRole in the tree and can be loaded or compared.
        h.state = e.isState();
        for (const QJsonValue &change : o.value(QStringLiteral("changes")).toArray()) {
            Difference d;
            d.label = change[QStringLiteral("label")].toString();
            d.key = change[QStringLiteral("key")].toString();
            d.first = change[QStringLiteral("old")].toString();
            d.second = change[QStringLiteral("new")].toString();
            h.changes << d;
        }
        history << h;
    }
    // The oldest state is the first settings known.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if (it->state) {
            it->first = true;
            break;
        }
    }
    return history;
}

// Ends a search no longer wanted: killed, and gone once it has ended, so that no zombie
// stays behind it.
void endSearch(QObject *receiver, QProcess *process)
{
    // Cuts the process off from the dialog's slots first, so a killed search is never taken for an
    // answer by serverAnswered or serverHistoryAnswered.
    process->disconnect(receiver);
    // A process that has already ended will not emit finished again, so it is deleted now.
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Connected before the kill, so the finished signal the kill causes cannot be missed.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

// Tells a unit from the others in either answer.
QString unitKey(const UnitSummary &u)
{
    // SIM key first, then the register id, then the first image. For example, an empty simKey with
    // id 12 gives "#12". It is used to reselect the chosen row after a rebuild and to merge
    // duplicate server answers.
    return !u.simKey.isEmpty() ? u.simKey
           : u.id > 0          ? QStringLiteral("#%1").arg(u.id)
                               : u.firstImage;
}

} // namespace

// The register is opened here. If it fails, the search box is disabled and m_register is reset, so
// every later use checks it for null. Records are imported only into a writable register with a
// backups folder set. filter(QString()) then lists every unit, and with a team set it starts the
// typing pause.
UnitsDialog::UnitsDialog(QWidget &window, FieldModel &fields)
    : QDialog(&window), m_fields(fields), m_search(new QLineEdit(this)), m_where(new QLabel(this)),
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
    m_where->setObjectName(QStringLiteral("lbl_unitswhere"));
    m_where->setWordWrap(true);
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
    layout->addWidget(m_where);
    layout->addWidget(splitter, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_search, &QLineEdit::textChanged, this, &UnitsDialog::filter);
    connect(m_units, &QTableWidget::itemSelectionChanged, this, &UnitsDialog::showHistory);
    connect(m_history, &QTreeWidget::itemSelectionChanged, this, &UnitsDialog::enableUnitActions);
    // filter restarts this single-shot timer on each edit, so searchServer runs only after 300 ms
    // without typing.
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPause);
    connect(&m_typingPause, &QTimer::timeout, this, &UnitsDialog::searchServer);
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
    // A team URL decides whether server searches run and whether the where-label shows at all.
    m_teamSet = !teamSetting().url.isEmpty();
    m_where->setVisible(m_teamSet);
    filter(QString());
}

UnitsDialog::~UnitsDialog()
{
    // A search cut short changes nothing: what it sent first goes again at the next sync.
    stopServerSearches();
}

void UnitsDialog::stopServerSearches()
{
    // The members are emptied before the processes are ended, so serverHistoryAnswered's identity
    // check and serverAnswered's wait see none of them afterwards.
    QList<QProcess *> running = m_searches;
    if (m_historySearch)
        running << m_historySearch;
    m_searches.clear();
    m_historySearch = nullptr;
    for (QProcess *process : std::as_const(running))
        endSearch(this, process);
}

QProcess *UnitsDialog::startTool(const QStringList &arguments)
{
    // A program set by setToolProgram wins. Otherwise TeamSync::toolProgram() is used, and if that
    // is empty, plain "talvimo" is started.
    const QString tool = m_tool.isEmpty() ? TeamSync::toolProgram() : m_tool;
    auto *process = new QProcess(this);
    // Nor may a search that hangs keep the dialog waiting.
    QTimer::singleShot(kServerLimit, process, &QProcess::kill);
    process->start(tool.isEmpty() ? QStringLiteral("talvimo") : tool, arguments);
    return process;
}

void UnitsDialog::filter(const QString &text)
{
    // This laptop's register answers at once; the team server's answer follows.
    m_shown.clear();
    // The laptop's answer now shows, so the label and the actions must treat m_shown as local
    // again.
    m_fromServer = false;
    m_serverProblem.clear();
    if (m_register) {
        QString why;
        UnitQuery byText;
        byText.text = text.trimmed();
        // Units whose settings contain the text; an empty text matches every unit.
        m_shown = m_register->units(byText, &why);
        if (!byText.text.isEmpty()) {
            // The same text as a telephone number, in any way of writing it.
            UnitQuery byNumber;
            byNumber.number = byText.text;
            // Number matches are added only when their id is not listed yet. For example, a unit
            // found both ways appears once, in its text-match position.
            for (const UnitSummary &u : m_register->units(byNumber, &why)) {
                if (std::none_of(m_shown.begin(), m_shown.end(),
                                 [&](const UnitSummary &s) { return s.id == u.id; }))
                    m_shown.append(u);
            }
        }
    }
    showUnits();
    if (m_teamSet) {
        // A search of the previous text must not replace this one's answer.
        stopServerSearches();
        m_typingPause.start();
    }
    // Runs after the timer starts, so the label already says the server is being searched.
    sayWhere();
}

void UnitsDialog::showUnits()
{
    // The chosen unit is remembered by key, not by row, because the new list may order or filter
    // units differently.
    const int current = m_units->currentRow();
    const QString chosen = current >= 0 && current < m_units->rowCount()
                               ? m_units->item(current, 0)->data(Qt::UserRole).toString()
                               : QString();
    // Blocked so the rebuild does not call showHistory once per change. It is called once after
    // unblocking.
    QSignalBlocker quiet(m_units);
    m_units->setRowCount(int(m_shown.size()));
    // Without a previously chosen unit in the new list, the first row is selected; -1 leaves an
    // empty table unselected.
    int again = m_shown.isEmpty() ? -1 : 0;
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
        // The key lets the next rebuild, for example the server's answer replacing the laptop's,
        // reselect the same unit.
        m_units->item(row, 0)->setData(Qt::UserRole, unitKey(u));
        if (!chosen.isEmpty() && unitKey(u) == chosen)
            again = row;
    }
    m_units->resizeColumnsToContents();
    m_units->clearSelection();
    if (again >= 0)
        m_units->selectRow(again);
    quiet.unblock();
    showHistory();
}

void UnitsDialog::searchServer()
{
    stopServerSearches();
    const QString text = m_search->text().trimmed();
    // The text as typed, whatever it starts with: after "--", or in the option itself.
    const QStringList server{QStringLiteral("units"), QStringLiteral("--json"),
                             QStringLiteral("--server-only")};
    QList<QStringList> searches;
    // An empty text lists every unit with one process; otherwise two run, and serverAnswered waits
    // for both.
    if (text.isEmpty()) {
        searches << server;
    } else {
        // As this laptop's register is searched: the text in any setting, or as a number.
        searches << server + QStringList{QStringLiteral("search"), QStringLiteral("--"), text}
                 << server + QStringList{QStringLiteral("--number=") + text};
    }
    for (const QStringList &arguments : std::as_const(searches)) {
        QProcess *process = startTool(arguments);
        m_searches << process;
        connect(process, &QProcess::finished, this, &UnitsDialog::serverAnswered);
        // A process that fails to start never emits finished, so this error alone must trigger the
        // answer check. Its FailedToStart state is then read there as a problem.
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                serverAnswered();
        });
    }
    sayWhere();
}

// Called as each process ends; it returns until all of them have stopped. Then one failed process,
// with the last failure's reason kept, discards the whole answer and the laptop's list stays.
void UnitsDialog::serverAnswered()
{
    for (const QProcess *process : std::as_const(m_searches)) {
        if (process->state() != QProcess::NotRunning)
            return; // the other half is still searching
    }
    QList<UnitSummary> found;
    QString problem;
    for (QProcess *process : std::as_const(m_searches)) {
        const QByteArray out = process->readAllStandardOutput();
        const QString err = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
        if (process->error() == QProcess::FailedToStart) {
            problem = tr("The talvimo tool could not be started: %1").arg(process->errorString());
        } else if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
            problem = err.isEmpty() ? tr("The search on the team server stopped.") : err;
        } else {
            // Output that is not a JSON array parses as an empty array: no units, and no problem
            // either.
            for (const QJsonValue &value : QJsonDocument::fromJson(out).array()) {
                const UnitSummary u = unitFromJson(value.toObject());
                // Duplicates across the two searches are dropped by unitKey, keeping the first
                // found.
                if (std::none_of(found.cbegin(), found.cend(),
                                 [&](const UnitSummary &s) { return unitKey(s) == unitKey(u); }))
                    found << u;
            }
        }
    }
    // Deleted only after their output has been read above.
    for (QProcess *process : std::as_const(m_searches))
        process->deleteLater();
    m_searches.clear();
    if (problem.isEmpty()) {
        m_shown = found;
        m_fromServer = true;
        showUnits();
    } else {
        m_serverProblem = problem;
    }
    sayWhere();
}

void UnitsDialog::sayWhere()
{
    if (!m_teamSet)
        return;
    // An empty problem clears the tool tip.
    m_where->setToolTip(m_serverProblem);
    if (m_fromServer) {
        m_where->setText(tr("Searched on the team server: every installer's transfers."));
        return;
    }
    // No register, or no "team.lastSync" entry, gives an invalid time and the "not synced yet"
    // wording.
    const QDateTime last =
        m_register
            ? QDateTime::fromString(m_register->meta(QStringLiteral("team.lastSync")), Qt::ISODate)
            : QDateTime();
    const QString laptop =
        last.isValid()
            ? tr("Searched on this laptop's register, as of the last sync at %1.")
                  .arg(last.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
            : tr("Searched on this laptop's register only: it has not synced with the team "
                 "server yet.");
    // A pending or running search is reported before a failure, and a failure before the plain
    // laptop wording.
    if (!m_searches.isEmpty() || m_typingPause.isActive())
        m_where->setText(laptop + u' ' + tr("Searching the team server\u2026"));
    else if (!m_serverProblem.isEmpty())
        m_where->setText(laptop + u' ' +
                         tr("The team server could not be searched (the reason shows when the "
                            "mouse rests here)."));
    else
        m_where->setText(laptop);
}

void UnitsDialog::showHistory()
{
    // std::exchange clears the member before the old process is ended, so any late answer from it
    // fails the identity check.
    if (m_historySearch) // the history of the unit chosen before
        endSearch(this, std::exchange(m_historySearch, nullptr));
    const int row = m_units->currentRow();
    const bool chosen = row >= 0 && row < m_shown.size();
    QList<HistoryEntry> history;
    if (chosen && m_fromServer) {
        // The unit as the server knows it, every installer's transfers of it.
        const UnitSummary &u = m_shown[row];
        // Like unitKey but without the image fallback, since the server is asked by number or
        // register id only.
        const QString key = !u.simKey.isEmpty() ? u.simKey
                            : u.id > 0          ? QStringLiteral("#%1").arg(u.id)
                                                : QString();
        if (!key.isEmpty()) {
            // "--" keeps a key that starts with "-" from being read as an option.
            m_historySearch = startTool({QStringLiteral("units"), QStringLiteral("show"),
                                         QStringLiteral("--json"), QStringLiteral("--server-only"),
                                         QStringLiteral("--"), key});
            QProcess *process = m_historySearch;
            // The row is captured so the answer updates the unit that was chosen when the search
            // began.
            connect(process, &QProcess::finished, this,
                    [this, process, row] { serverHistoryAnswered(process, row); });
            connect(process, &QProcess::errorOccurred, this,
                    [this, process, row](QProcess::ProcessError error) {
                        if (error == QProcess::FailedToStart)
                            serverHistoryAnswered(process, row);
                    });
        }
        m_history->clear();
        // A placeholder until the answer comes, or for good when the unit has no key to ask by;
        // spanning the columns lets it read across.
        auto *item = new QTreeWidgetItem(
            m_history, {key.isEmpty() ? tr("This unit's transfers reach this laptop's register "
                                           "with the next sync.")
                                      : tr("Reading the unit's history on the team server\u2026")});
        item->setFirstColumnSpanned(true);
        fitHistoryColumns();
        enableUnitActions();
        return;
    }
    // Without a register or a chosen row, the empty list just clears the tree.
    if (m_register && chosen) {
        QString why;
        history = m_register->history(m_shown[row].id, &why);
    }
    showEntries(history);
}

void UnitsDialog::serverHistoryAnswered(QProcess *process, qint64 unitRow)
{
    // Answers from a history search that was superseded or stopped are ignored.
    if (process != m_historySearch)
        return;
    m_historySearch = nullptr;
    process->deleteLater();
    // Counts as answered only when the process started, exited normally and returned 0; anything
    // else falls back below.
    const bool answered = process->error() != QProcess::FailedToStart &&
                          process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    const QJsonObject unit = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
    QList<HistoryEntry> history;
    if (answered) {
        history = historyFromJson(unit.value(QStringLiteral("history")).toArray());
        // Its last known settings, for a transfer that told none.
        for (const HistoryEntry &h : std::as_const(history)) {
            // The bound check keeps a stored row from indexing past a list that has since shrunk.
            if (h.state && unitRow < m_shown.size()) {
                m_shown[unitRow].stateSha256 = h.event.imageSha256;
                break;
            }
        }
    } else if (m_register && unitRow < m_shown.size() && m_shown[unitRow].id > 0) {
        // The server stopped answering: the history this laptop's register holds.
        QString why;
        history = m_register->history(m_shown[unitRow].id, &why);
    }
    showEntries(history);
}

void UnitsDialog::showEntries(const QList<HistoryEntry> &entries)
{
    m_history->clear();
    for (const HistoryEntry &h : entries) {
        const RegisterEvent &e = h.event;
        // The line reads as time, direction and outcome, separated by two spaces, then the
        // optional half-written, batch and operator notes.
        QString text = QStringLiteral("%1  %2  %3")
                           .arg(e.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), e.direction,
                                outcomeOf(e));
        if (e.halfWritten)
            text += tr(", half-written");
        if (!e.batchLabel.isEmpty())
            text += tr(", batch: %1").arg(e.batchLabel);
        if (!e.operatorName.isEmpty())
            text += tr(", by %1").arg(e.operatorName);
        auto *item = new QTreeWidgetItem(m_history, {text});
        item->setFirstColumnSpanned(true); // the line of the transfer reads across
        item->setToolTip(0, text);
        // Only states are given an image hash, so picking a failed transfer makes chosenState fall
        // back to the unit's latest state.
        if (h.state)
            item->setData(0, kStateRole, e.imageSha256);
        if (h.first)
            new QTreeWidgetItem(item, {tr("the first settings known")});
        for (const Difference &d : h.changes) {
            auto *change = new QTreeWidgetItem(item, {shownFieldLabel(d.label), d.first, d.second});
            change->setToolTip(1, d.first);
            change->setToolTip(2, d.second);
        }
        item->setExpanded(true);
    }
    // Selects the newest transfer, so Load and Compare default to it.
    if (m_history->topLevelItemCount() > 0)
        m_history->setCurrentItem(m_history->topLevelItem(0));
    fitHistoryColumns();
    enableUnitActions();
}

void UnitsDialog::enableUnitActions()
{
    // Load and Compare need a state image that chosenState can read from this laptop's register.
    const bool state = !chosenState().isEmpty();
    // A unit found on the team server whose settings or records this laptop has not fetched.
    const QString notHere = tr("This unit's settings and records reach this laptop's register "
                               "with the next sync.");
    for (QPushButton *button : {m_load, m_compare}) {
        button->setEnabled(state);
        button->setToolTip(!state && m_fromServer ? notHere : QString());
    }
    const int row = m_units->currentRow();
    // A server result with an id above 0 is also in this register, so it can be erased here.
    const bool here = row >= 0 && row < m_shown.size() && m_shown[row].id > 0;
    m_erase->setEnabled(!m_fromServer || here);
    // The tool tip explains a disabled button only when a row is chosen.
    m_erase->setToolTip(m_fromServer && !here && row >= 0 ? notHere : QString());
}

// The labels of the changes as wide as the widest, the old and new values sharing the rest
// alike (a long text is cut short, and shows whole in its tool tip).
void UnitsDialog::fitHistoryColumns()
{
    // Starts from the header's width, so an empty tree still gets a sensible first column.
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
    // The label column is capped at half the width. For example, width 600, labels 120 and
    // indentation 20 give margins 60 and first = min(180, 300) = 180. Column 1 then gets (600 -
    // 180) / 2 = 210, and the last column takes what remains.
    const int first = std::min(labels + margins, width / 2);
    m_history->setColumnWidth(0, first);
    m_history->setColumnWidth(1, (width - first) / 2);
}

bool UnitsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on afterwards; the filter only refits the columns and never consumes the
    // resize.
    if (watched == m_history && event->type() == QEvent::Resize)
        fitHistoryColumns();
    return QDialog::eventFilter(watched, event);
}

QByteArray UnitsDialog::chosenState() const
{
    // A change row stands for its transfer, so the walk climbs to the top-level item that carries
    // kStateRole.
    const QTreeWidgetItem *item = m_history->currentItem();
    while (item && item->parent())
        item = item->parent();
    // Images are read only from this laptop's register, even for a unit found on the server.
    if (!m_register)
        return {};
    // A transfer that told no settings (one that failed): the unit's last known ones.
    QString sha = item ? item->data(0, kStateRole).toString() : QString();
    const int row = m_units->currentRow();
    if (sha.isEmpty() && row >= 0 && row < m_shown.size())
        sha = m_shown[row].stateSha256;
    // A hash this register has no image for gives whatever image() returns, which the callers
    // treat as nothing to do when empty.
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
    // The window's current port is copied in, so loading never changes the port.
    state.setPortName(m_fields.portName());
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("unit.sf"));
    QString why;
    // The chain stops at the first failure, and `why` holds that step's reason.
    if (!dir.isValid() || !SaveProfile(state, file, &why) || !LoadProfile(m_fields, file, &why))
        QMessageBox::warning(this, tr("Not Loaded"),
                             tr("The unit's settings were not loaded: %1").arg(why));
}

void UnitsDialog::compareWithWindow()
{
    const QByteArray image = chosenState();
    if (image.isEmpty())
        return;
    // The window's fields as an image, compared with the chosen state; the dialog is not modal and
    // deletes itself on close.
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
    // A read-only register is not asked for a target; its own reason is shown instead.
    const std::optional<ErasureTarget> target =
        m_register->isReadOnly()
            ? std::nullopt
            : erasureTarget(*m_register, QStringLiteral("#%1").arg(m_shown[row].id), &why);
    if (!target) {
        QMessageBox::warning(this, tr("Not Erased"),
                             m_register->isReadOnly() ? m_register->readOnlyReason() : why);
        return;
    }
    // No is the default button, so pressing Enter does not erase.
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
    // Lets the user copy the receipt's lines.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
    // Reruns the current search, so the erased unit leaves the list and, with a team set, the
    // server is searched again.
    filter(m_search->text());
}
