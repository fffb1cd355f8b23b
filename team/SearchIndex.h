#pragma once

namespace talvimo {

class Register;
class TeamServer;

// What the team server's searches read, brought up to date for the region this laptop reads
// telephone numbers in (the server cannot read one): the SIM numbers and the settings images
// of the events its units have not taken in yet are read here and added there
// (team-register.sql: sim_keys, image_index), then the server takes those events into its
// units (refresh_units). Images come from `local` where it holds them, else from the server.
// Each batch is one transaction under the pushes' lock, so that no erasure meanwhile leaves
// what was read of an erased unit behind.
//
// At most `limit` numbers and images are read (0: all there are); `complete` says whether
// the server's units hold every event now. False when the server failed (server.failure()).
// Only for a server whose tables take searches (TeamServer::takesSearches()).
bool updateSearchIndex(TeamServer &server, const Register &local, int limit, bool *complete);

} // namespace talvimo
