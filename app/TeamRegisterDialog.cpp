/*
 * Builds the dialog from TeamSync's state and keeps its labels current. Every stateChanged reruns
 * showState, which rewrites the state lines and the problem label and decides whether Sync Now is
 * enabled. Save goes through save, which stores the typed address and, only when that succeeds,
 * rereads the setting and starts a sync before the dialog closes. Close just rejects. Sync Now is
 * wired straight to TeamSync::syncNow, so the dialog never runs a sync itself.
 */
#include "TeamRegisterDialog.h"

#include "TeamSync.h"
#include "team/TeamAddress.h"
#include "team/TeamSetting.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TeamRegisterDialog::TeamRegisterDialog(TeamSync &sync, QWidget *parent)
    : QDialog(parent), m_sync(sync), m_address(new QLineEdit(this)), m_state(new QLabel(this)),
      m_problem(new QLabel(this)), m_syncNow(new QPushButton(tr("Sync Now"), this))
{
    setWindowTitle(tr("Team Register"));
    setObjectName(QStringLiteral("TeamRegisterDialog"));
    m_address->setObjectName(QStringLiteral("edit_teamAddress"));
    m_address->setPlaceholderText(QStringLiteral("postgresql://installer@registry.example/care"));
    // The field starts with the stored address as TeamAddress::shown renders it, not with the raw
    // url.
    m_address->setText(talvimo::TeamAddress::shown(sync.state().url));
    m_address->setMinimumWidth(420);
    if (sync.state().fromEnvironment) {
        // The environment's address is used while it is set: typing another would not be.
        m_address->setReadOnly(true);
    }
    auto *addressLabel = new QLabel(tr("&Address:"), this);
    addressLabel->setBuddy(m_address);
    m_address->setAccessibleName(tr("Address of the team register"));

    auto *hint = new QLabel(
        tr("The team's register on a PostgreSQL server, which every installer's laptop sends "
           "its transfers to and fetches the others' from. The password never goes here: put "
           "it in ~/.pgpass, or use a client certificate. A server that is not this computer "
           "is reached with TLS and its certificate checked."),
        this);
    hint->setWordWrap(true);
    m_state->setObjectName(QStringLiteral("label_teamState"));
    m_state->setWordWrap(true);
    m_problem->setObjectName(QStringLiteral("label_teamProblem"));
    m_problem->setWordWrap(true);
    // The problem can be selected, so its text can be copied out.
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *form = new QFormLayout;
    form->addRow(addressLabel, m_address);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Close, this);
    m_syncNow->setObjectName(QStringLiteral("btn_syncNow"));
    buttons->addButton(m_syncNow, QDialogButtonBox::ActionRole);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(m_state);
    layout->addWidget(m_problem);
    layout->addStretch();
    layout->addWidget(buttons);

    // Accepted is handled here rather than wired to accept, so a failed save keeps the dialog open
    // with its reason showing.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_syncNow, &QPushButton::clicked, &m_sync, &TeamSync::syncNow);
    connect(&m_sync, &TeamSync::stateChanged, this, &TeamRegisterDialog::showState);
    showState();
}

QString TeamRegisterDialog::stateText() const
{
    return m_state->text();
}

QString TeamRegisterDialog::problemText() const
{
    return m_problem->text();
}

bool TeamRegisterDialog::save()
{
    // With the address coming from the environment there is nothing to store, so Save closes the
    // dialog as a success without a refresh or a sync.
    if (m_sync.state().fromEnvironment)
        return true;
    QString why;
    // storeTeamUrl decides whether the typed text can be kept and fills in why when it cannot.
    // That reason stays in the problem label until the next showState overwrites it with the
    // sync's own problem.
    if (!talvimo::storeTeamUrl(m_address->text(), &why)) {
        m_problem->setText(why);
        m_address->setFocus();
        return false;
    }
    // The refresh has to come first, because syncNow returns at once while the state's url is
    // empty, so the new address must be read before a sync can start.
    m_sync.refresh();
    m_sync.syncNow();
    return true;
}

void TeamRegisterDialog::showState()
{
    const TeamSync::State &s = m_sync.state();
    QStringList lines;
    if (s.fromEnvironment)
        lines << tr("TALVIMO_REGISTER_URL sets the address while it is set.");
    if (s.url.isEmpty()) {
        lines << tr("No team register is set: this laptop's register is its own.");
    } else {
        // A count of zero takes the plural form: "0 events of this laptop wait to be sent."
        lines << (s.waiting == 1 ? tr("1 event of this laptop waits to be sent.")
                                 : tr("%1 events of this laptop wait to be sent.").arg(s.waiting));
        // A running sync comes first, then the local time of the last sync that went through, and
        // otherwise a line saying none has.
        lines << (s.running              ? tr("A sync is under way.")
                  : s.lastSync.isValid() ? tr("Last sync: %1.")
                                               .arg(s.lastSync.toLocalTime().toString(
                                                   QStringLiteral("yyyy-MM-dd HH:mm")))
                                         : tr("No sync has gone through yet."));
    }
    m_state->setText(lines.join(u'\n'));
    m_problem->setText(s.problem);
    // The button is off while a sync runs, since syncNow would ignore the click then, and it is
    // also off while no address is set.
    m_syncNow->setEnabled(!s.url.isEmpty() && !s.running);
}
