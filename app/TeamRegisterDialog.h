#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class TeamSync;

// Tools → Team Register…: the address of the team's register on a PostgreSQL server, how
// many events of this laptop wait to be sent, the last sync and its problem. Save keeps the
// address (checked; never with a password) and syncs at once; Sync Now syncs without
// waiting for the next round. The sync itself runs in a child process: the dialog never
// waits for the server.
class TeamRegisterDialog : public QDialog
{
    Q_OBJECT

public:
    TeamRegisterDialog(TeamSync &sync, QWidget *parent = nullptr);

    QLineEdit *addressEdit() const { return m_address; }
    QString stateText() const;
    QString problemText() const;

    // Keeps the address typed in; false, with the reason shown, when it cannot be kept.
    bool save();

private:
    void showState();

    TeamSync &m_sync;
    QLineEdit *m_address;
    QLabel *m_state;
    QLabel *m_problem;
    QPushButton *m_syncNow;
};
