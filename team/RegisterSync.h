#pragma once

#include "team/TeamServer.h"

#include <QString>

namespace talvimo {

class Register;

// What one sync did.
struct SyncResult
{
    bool reached = false; // the server answered and its tables are known
    int sent = 0;         // events of this laptop the server took
    int sentBefore = 0;   // events sent again whose first answer was lost: the server had them
    int fetched = 0;      // events of other installers added here
    qint64 waiting = 0;   // events of this laptop still to be sent
    int erasuresSent = 0; // erasures of this laptop the server has now
    int erased = 0;       // events removed here by other laptops' erasures
    qint64 erasuresWaiting = 0; // erasures of this laptop still to be sent
    TeamServer::Failure failure = TeamServer::Failure::None;
    QString problem;          // what went wrong and what to do; empty when all went
    bool localFailed = false; // this laptop's register could not be written
};

// The first half of a sync, on a server open(): this laptop's waiting events, then its
// erasures. Before a search on the server, so that its answer holds this laptop's own
// transfers and none of the units erased here.
SyncResult sendOutbox(Register &local, TeamServer &server);

// Sends the events this laptop's register holds and the server does not, then fetches
// those other installers sent since the last sync. Erasures go the same way: this laptop's
// are sent after its events (the server then refuses their events from anyone), and those
// of others are applied here before their events are fetched. An event is marked sent only after
// the server has committed it, and sent again by UUID when that answer is lost, so a
// broken connection loses and doubles nothing; a pull moves its mark on in the same
// transaction as the events it adds. Last, on a server that searches, what its searches read
// is brought up to date for this laptop's region (team/SearchIndex.h). Meant to run in the
// tool, never in the window's event loop: every statement waits for the server.
SyncResult syncRegister(Register &local, TeamServer &server);

} // namespace talvimo
